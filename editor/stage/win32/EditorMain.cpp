// The editor program.

#include <windows.h>
#include <mmsystem.h>

#include "framework/win32/ProgramLogs.h"
#include "framework/win32/Win32Platform.h"

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    timeBeginPeriod(1);
    InstallWin32Platform();
    int exitCode = 0;
    if (!StartProgramLogs(AbsolutePath("Report_Editor.txt"), "EC_Editor.txt")) {
        exitCode = 1;
    }
    timeEndPeriod(1);
    return exitCode;
}
