// The editor program: logs, the one-instance guard, the window class the
// game's notices look for, start-up, the message loop with its idle tick,
// shut-down.

#include <windows.h>
#include <mmsystem.h>

#include "editor/stage/EditorIds.h"
#include "editor/stage/win32/EditorShell.h"
#include "editor/stage/win32/MainWnd.h"
#include "editor/world/win32/SettingsWindows.h"
#include "framework/win32/Dialog.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/ProgramLogs.h"
#include "framework/win32/Win32Platform.h"

namespace {

bool RegisterMainClass(HINSTANCE hInstance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = &cMainWnd::WndProc;
    wc.hInstance = hInstance;
    wc.hIcon = LoadIconW(hInstance, MAKEINTRESOURCEW(kEditorIconId));
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kMainWindowClass;
    return RegisterClassExW(&wc) != 0;
}

// Messages first (accelerators and dialog keys through the application);
// with none waiting, the idle tick while the editor is the active
// application, else a wait for the next message.
int RunEditorLoop()
{
    sEditorShell& shell = EditorShell();
    for (;;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return static_cast<int>(msg.wParam);
            }
            if (!shell.App.PreTranslate(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        } else if (!shell.bAppActive) {
            WaitMessage();
        } else if (IdleTick() == 0) {
            return 0;
        }
    }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int)
{
    timeBeginPeriod(1);
    SetPageScrollIds(kPageBarHId, kPageBarVId);
    InstallWin32Platform();
    // Every close of the main window goes through WM_CLOSE, which offers to
    // save first.
    Win32Platform().SetAlwaysPostClose(true);
    if (!StartProgramLogs(AbsolutePath("Report_Editor.txt"), "EC_Editor.txt")) {
        return 0;
    }
    HANDLE hMutex = CreateMutexW(nullptr, FALSE, L"エディター");
    if (hMutex && GetLastError() == ERROR_ALREADY_EXISTS) {
        MessageBoxSafe(nullptr, "既に起動しています", "二重起動", MB_OK);
        CloseHandle(hMutex);
        return 0;
    }
    InstallSettingsWindows();
    if (!RegisterMainClass(hInstance) || !EditorStartup(hInstance)) {
        if (hMutex) {
            CloseHandle(hMutex);
        }
        return 0;
    }
    const int exitCode = RunEditorLoop();
    CloseSettingsWindows();
    EditorShutdown();
    if (hMutex) {
        CloseHandle(hMutex);
    }
    return exitCode;
}
