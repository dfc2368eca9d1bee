// The game program.

#include <windows.h>

#include "framework/win32/ProgramLogs.h"
#include "framework/win32/Win32Platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    InstallWin32Platform();
    Win32Platform().SetAlwaysPostClose(true);
    if (!StartProgramLogs("Report_Game.txt", "EC_Game.txt")) {
        return 1;
    }
    return 0;
}
