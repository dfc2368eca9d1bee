// The editor program's entry: logs, the one-instance guard, the window
// class the game's notices look for, then the program object's run.

#include <windows.h>
#include <mmsystem.h>

#include <memory>

#include "editor/shell/win32/EditorProgram.h"
#include "editor/stage/EditorIds.h"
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
    int exitCode = 0;
    if (RegisterMainClass(hInstance)) {
        // On the heap: it holds the whole project.
        const auto pProgram = std::make_unique<cEditorProgram>();
        exitCode = pProgram->Run(hInstance);
    }
    if (hMutex) {
        CloseHandle(hMutex);
    }
    return exitCode;
}
