#pragma once
// What the game's later parts give the shell: the six scenes, the player's
// input and options, and the work behind the main window's requests. An
// entry left empty means the part is not there yet and the shell does
// without it: no scene of that type, no input, the options' defaults, and
// requests that fail.

#include <cstdint>
#include <functional>
#include <string>

#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"

// The player options start-up needs (user_data\Option.dat).
struct sStartOptions {
    int32_t Colour = 0;    // 8-bit palette variant 0-23
    int32_t bMusic = 1;    // music on
    int32_t SeVolume = 7;  // sound-effect volume 0-10
};

struct sGameParts {
    sSceneTable Scenes;
    // The input records' repeat and button masks and the key configuration
    // (user_data\KeyConfig.dat), at start-up.
    std::function<void()> InitInput;
    // Player 1's devices into the first input record, once a frame.
    std::function<void()> PollInput;
    std::function<sStartOptions()> LoadOptions;
    // Loads a stage file for free play (StartFreePlay); any other result
    // than Loaded has been reported.
    std::function<ePlayStageLoad(const std::string& path, eStageVersion version)> StartFreePlay;
    // For a game thread: the player chooses a stage or replay file, which is
    // loaded for free play (Done); Cancelled when no file was chosen.
    std::function<eRequestResult()> RequestStageFile;
    // Asks the play scene to stop (the main window closes while the pause
    // thread runs).
    std::function<void()> RequestPlayStop;
    // The modal name-entry dialog.
    std::function<void()> RunNameEntry;
    // Reads a replay file for playback; false when it was refused (the
    // player has been told; the game goes on).
    std::function<bool(const std::string& path)> ReadReplay;
    // Asks for a file and writes the current (0) or the previous (1) replay
    // (Refused: it could not be written, the player has been told).
    std::function<eRequestResult(int32_t which)> SaveReplay;
};
