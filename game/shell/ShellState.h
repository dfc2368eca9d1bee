#pragma once
// The state of the game shell that the window thread and the game threads
// share, held by the scene manager. The flags one thread writes while another polls them are atomic;
// the rest is written at start-up, before the game thread runs, or handed
// over by a thread that waits for the other (SendMessage, a thread's end).

#include <atomic>
#include <cstdint>
#include <string>

#include "game/shell/BootData.h"
#include "game/shell/StartupTimes.h"
#include "game/shell/SystemIni.h"

// How a request the main window served for a game thread ended.
enum class eRequestResult : int32_t {
    Done,
    Cancelled,  // the player closed a file dialog
    Refused,    // a replay that could not be read or written, a stage the game cannot
                // hold: reported, the game goes on
    Failed      // reported; the game closes
};

struct sShellState {
    int32_t bTestPlay = 0;       // started by the editor (show command SW_SHOW)
    int32_t bStageTestPlay = 0;  // started on a stage or replay file
    int32_t bWindowed = 0;
    int32_t bNoFlip = 1;         // DirectDraw presents by copying
    std::string StartFile;       // System.ini's FreeStage, or the command line
    sSystemIniSettings Ini;
    // The stage music: its row, and whether it loops (set by play before it
    // asks for the music).
    int32_t StageMusicNo = 0;
    int32_t StageMusicLoop = 1;
    cBootData Boot;
    // Written by the window thread until the game thread starts, then by
    // the game thread alone.
    cStartupTimes Startup;

    // The game loop runs frames only while the application is active.
    std::atomic<int32_t> AppActive{0};
    // The window shows the back buffer once the game thread runs.
    std::atomic<int32_t> bGameThreadUp{0};
    // Requests served by the main window for a game thread.
    std::atomic<int32_t> bRequestDone{0};
    std::atomic<eRequestResult> RequestResult{eRequestResult::Cancelled};
    std::atomic<int32_t> bNameEntryDone{0};
    // Set when the main window starts closing: requests are refused from
    // then on, so that no game thread waits for a window that is going.
    std::atomic<int32_t> bClosing{0};
};
