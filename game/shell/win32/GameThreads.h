#pragma once
// The game's threads besides the window thread: the game loop (Game), the
// pause wait (Pause), the ranking view while results are saved
// (ResultSave) and the stage reader (StageLoad). A thread that needs a
// window sends its request to the main window and waits for the answer.

#include <windows.h>

#include <atomic>

#include "framework/win32/Thread.h"
#include "game/shell/ShellState.h"

class cGameProgram;

class cGameThreads {
public:
    cThread Game;
    cThread Pause;
    cThread ResultSave;
    cThread StageLoad;

    // Starts the game loop of the program and waits until its queue takes
    // messages. False when the thread can't be started or ends at once.
    bool StartGame(cGameProgram& program);

    // Around the modal name-entry dialog: every game thread stops where it is.
    void SuspendAll();
    void ResumeAll();

    // Stops the four game threads in order (StageLoad, Pause, ResultSave,
    // Game): each is asked to quit while the window thread serves what the
    // thread sends it, and is terminated only when it has not ended after a
    // grace time.
    void StopAll();
    // Stops whatever still runs, without serving the window: only for a run
    // cut short before the window closed (the threads end before what they
    // use goes).
    void StopLeftOver();
    // True once StopAll had to terminate a thread: what it held may stay
    // held, so the clean-up must not wait on the display or the sound.
    bool OneWasTerminated() const { return m_bTerminated.load(); }

private:
    std::atomic<bool> m_bTerminated{false};
};

// The game loop: a frame whenever the application is active, until WM_QUIT
// or a frame that fails (lost surfaces that stay lost: WM_CLOSE to the main
// window). Its parameter is the cGameProgram.
unsigned __stdcall GameLoopProc(void* pProgram);

// For a game thread: sends the message to the main window and returns once
// it has been handled; false (nothing sent) when the window is gone or
// closing, so that a closing window never waits for a game thread that
// waits for it.
bool SendToMainWindow(const sShellState& state, UINT message, WPARAM wParam, LPARAM lParam = 0);

// For a game thread: sends a request to the main window and waits for its
// done flag. Failed at once when the window is gone or closing, or when a
// WM_QUIT for the waiting thread arrives (it is posted again).
eRequestResult SendWindowRequest(sShellState& state, UINT message, WPARAM wParam);
// For a game thread: the name-entry dialog; returns when it has closed.
void SendNameEntryRequest(sShellState& state);
