#pragma once
// The replays of the running game at the window: the replay chosen in the
// title's file dialog, the save dialog of F1 and F2, and the keys polled by
// play. The main window serves the dialogs; the game threads ask for them.

#include <windows.h>

#include <cstdint>
#include <string>

#include "game/shell/ShellState.h"

class cGameProgram;
class cDisplay;
class cGameReplays;

// On the window thread. A replay file read for playback: false when it was
// refused (the player was told).
bool OpenReplayFile(cGameReplays& replays, const std::string& path);
// On the window thread: the save dialog with the proposed name, then the
// current (0) or previous (1) attempt written: Done, Cancelled, or Refused
// when the file could not be written (the player was told).
eRequestResult SaveReplayWithDialog(cDisplay& display, cGameReplays& replays, HWND hOwner, int32_t which);

// On a game thread, once a frame of play: F1 and F2. 1 when a replay was
// saved (the frame ends there), else 0.
int CheckReplaySaveKeys(cGameProgram& program, bool bPlaying, bool bReplayKeys);
