#pragma once
// The game's only window: 640x480, of class "Marrowquill4". Its procedure
// closes the game in order and serves the game threads' requests for
// anything that needs a window: the name-entry and file dialogs, replays,
// sound effects, music and Direct3D device recovery.

#include <windows.h>

#include "framework/win32/App.h"
#include "framework/win32/Window.h"

// Requests of the game threads (sent, not posted).
constexpr UINT kMsgNameEntry = WM_USER + 1;      // name-entry dialog
constexpr UINT kMsgChooseFreePlay = WM_USER + 2;  // stage or replay file, then free play
constexpr UINT kMsgChooseReplay = WM_USER + 3;   // replay file, then its playback
constexpr UINT kMsgSaveReplay = WM_USER + 4;     // wParam 0 the current replay, 1 the previous one
constexpr UINT kMsgPlaySound = WM_USER + 5;      // wParam: sound entry
constexpr UINT kMsgMusic = WM_USER + 6;          // wParam: command 0-4, lParam: music row
constexpr UINT kMsgRestartMusic = WM_USER + 7;   // wParam: 1 music on, 0 off
constexpr UINT kMsgRestoreDevice = WM_USER + 100;

constexpr int32_t kGameWidth = 640;
constexpr int32_t kGameHeight = 480;

class cGameWnd : public cWindow {
public:
    bool m_bAttached = false;
    bool m_bCreated = false;
};

class cGameProgram;

// Registers the class and creates the program's main window (client
// 640x480 at (100, 100), an empty title); null on failure. The window
// keeps the program in its user data from WM_NCCREATE on.
HWND CreateGameWindow(cGameProgram& program, HINSTANCE hInstance);

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
