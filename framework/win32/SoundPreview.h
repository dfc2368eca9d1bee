#pragma once
// A sound effect previewed where the maker chooses it: judged by the
// game's reader, played on the editor's MCI entry when the reader lets it
// reach a player, with a box when either has something to say
// (framework/SoundPreview.h).

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/SoundPreview.h"
#include "framework/win32/MciSound.h"

// Plays file on the entry of the set as PlayMciFile does (a .wav or .mid
// file; while the set is switched off nothing plays) unless the game's
// reader found it damaged, then tells what was wrong with it in an error
// box. A file the game's reader refuses is told whether or not it played.
eSoundPreview PreviewSoundFile(HWND hNotify, cMciSound& set, int32_t index, const std::string& file);
