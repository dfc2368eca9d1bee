#pragma once
// A sound effect previewed where the maker chooses it: played on the
// editor's MCI entry and judged by the game's reader, with a box when
// either has something to say (framework/SoundPreview.h).

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/SoundPreview.h"
#include "framework/win32/MciSound.h"

// Plays file on the entry of the set as PlayMciFile does (a .wav or .mid
// file; while the set is switched off nothing plays), then tells what was
// wrong with it in an error box. A file the game's reader refuses is told
// whether or not it played.
eSoundPreview PreviewSoundFile(HWND hNotify, cMciSound& set, int32_t index, const std::string& file);
