#!/usr/bin/env bash
# Builds the programs and starts the game under Wine (./run.sh editor starts
# the editor). The program runs in build/run, the project folder: a copy of
# the bundled project that the native build writes (build/native/project),
# where it also writes its logs. Files of the bundled project replace older
# copies in build/run; newer ones (edited or saved there) are kept.
set -eu
cd "$(dirname "$0")"
program=Game
[ "${1:-}" = "editor" ] && program=Editor
tools/setup.sh
tools/build.sh native
tools/build.sh win32 Editor Game
tree=$(tools/wine-tree.sh)
[ "$tree" = win32 ] || tools/build.sh "$tree" Editor Game
mkdir -p build/run
cp -R -u build/native/project/. build/run/
# Both programs: the editor starts the game for test play.
cp "build/$tree/Editor.exe" "build/$tree/Game.exe" build/run/
# OGG music: the programs load Vox.dll from their own folder.
cp "build/$tree/Vox.dll" build/run/
status=0
tools/with-wine.sh tools/wine-run.sh "build/run/$program.exe" || status=$?
for log in build/run/Report_*.txt; do
    [ -f "$log" ] && { echo "--- $log"; cat "$log"; }
done
exit $status
