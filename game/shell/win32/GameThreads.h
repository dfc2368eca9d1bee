#pragma once
// The game's threads besides the window thread: the game loop (thGame),
// the pause wait (thPause), the ranking view while results are saved
// (thResultSave) and the stage reader (thStageLoad). A thread that needs a
// window sends its request to the main window and waits for the answer.

#include <windows.h>

#include "framework/win32/Thread.h"
#include "game/shell/GameParts.h"

extern cThread thGame;
extern cThread thPause;
extern cThread thResultSave;
extern cThread thStageLoad;

// The game loop: a frame whenever the application is active, until WM_QUIT
// or a frame that fails (lost surfaces that stay lost: WM_CLOSE to the main
// window).
unsigned __stdcall GameLoopProc(void* pArg);

// Starts the game loop and waits until its queue takes messages. False
// when the thread can't be started or ends at once.
bool StartGameThread();

// Around the modal name-entry dialog: every game thread stops where it is.
void SuspendThreads();
void ResumeThreads();

// Stops the four game threads in order (thStageLoad, thPause, thResultSave,
// thGame): each is asked to quit while the window thread serves what the
// thread sends it, and is terminated only when it has not ended after a
// grace time.
void StopGameThreads();
// True once StopGameThreads had to terminate a thread: what it held may
// stay held, so the clean-up must not wait on the display or the sound.
bool AGameThreadWasTerminated();

// For a game thread: sends the message to the main window and returns once
// it has been handled; false (nothing sent) when the window is gone or
// closing, so that a closing window never waits for a game thread that
// waits for it.
bool SendToMainWindow(UINT message, WPARAM wParam, LPARAM lParam = 0);

// For a game thread: sends a request to the main window and waits for its
// done flag. Failed at once when the window is gone or closing, or when a
// WM_QUIT for the waiting thread arrives (it is posted again).
eRequestResult SendWindowRequest(UINT message, WPARAM wParam);
// For a game thread: the name-entry dialog; returns when it has closed.
void SendNameEntryRequest();
