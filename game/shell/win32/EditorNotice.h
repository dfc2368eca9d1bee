#pragma once
// The game's side of test play: the notices to the editor's main window
// (class "Marrowquill4", title "Marrowquill4") that a test play has begun
// and has ended. They go only to such a window, never to the game's own
// (which has the same class), and an editor that does not answer holds the
// game no longer than the notices' time limit.

#include <windows.h>

#include <cstdint>

constexpr ULONG_PTR kNoticeEnd = 0;
constexpr ULONG_PTR kNoticeStart = 1;
// The end notice's value: the start failed, or the game closed.
constexpr int32_t kEndStartFailed = 0;
constexpr int32_t kEndClosed = 1;
// How long a notice waits for the editor.
constexpr UINT kNoticeTimeoutMs = 5000;

// The editor's window, or null.
HWND FindEditorWindow(HWND hGame);
// WM_COPYDATA with dwData and the 32-bit value to the editor's window;
// false when there is none or it did not answer in time.
bool NotifyEditor(HWND hGame, ULONG_PTR dwData, int32_t value);
void NotifyEditorStart(HWND hGame);
void NotifyEditorEnd(HWND hGame, int32_t code);
