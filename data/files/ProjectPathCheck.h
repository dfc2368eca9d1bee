#pragma once
// Paths named by project files. A project may come from someone else, so a
// path read from one must not lead the programs to files outside the project
// folder (the current directory): such a path is refused where it is read.

#include <string>

// A relative path that stays inside the folder it is relative to: no root,
// drive, share or stream (':'), no device name (NUL, CON, COM1 ...), and no
// ".." that climbs above the start.
// The empty path names nothing and passes.
bool IsInsideProjectFolder(const std::string& path);

// 1 when the path names something inside the project folder (or is empty);
// the path then has the relative form of MakeRelativePath (an absolute path
// into the project folder or ".\data\x" becomes "data\x").
// 0, with the path unchanged, for anything else.
int CheckProjectPath(std::string& path);

// Checks a path read from the file 'source'; a path outside the project is
// replaced and noted in the report log. False when it was replaced.
bool KeepProjectPath(std::string& path, const std::string& replacement, const char* what,
                     const std::string& source);
