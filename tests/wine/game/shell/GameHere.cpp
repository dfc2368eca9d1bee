#include "GameHere.h"

#include "framework/win32/Win32Platform.h"
#include "game/shell/GameParts.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/GamePartsSetup.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/InitGame.h"

cGameHere::cGameHere(const std::string& folder) : m_OldFolder(std::filesystem::current_path())
{
    std::filesystem::current_path(folder);
}

cGameHere::~cGameHere()
{
    std::filesystem::current_path(m_OldFolder);
}

HWND cGameHere::Start(const std::string& commandLine, void (*pollInput)())
{
    InstallGameParts();
    if (pollInput) {
        GameParts().PollInput = pollInput;
    }
    HWND hWnd = CreateGameWindow(GetModuleHandleW(nullptr));
    if (!hWnd) {
        return nullptr;
    }
    Win32Platform().SetMainWindow(hWnd);
    if (!InitGame(commandLine, SW_SHOWNORMAL)) {
        return nullptr;
    }
    ShellState().bGameThreadUp = 1;
    if (!StartGameThread()) {
        return nullptr;
    }
    SetForegroundWindow(hWnd);
    return hWnd;
}

bool RunUntilQuit(int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (static_cast<int>(GetTickCount() - start) < timeoutMs) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return true;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    return false;
}
