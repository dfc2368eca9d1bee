// The game program.

#include <windows.h>

#include "framework/win32/WideText.h"
#include "game/shell/win32/GameProgram.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR lpCmdLine, int nCmdShow)
{
    return RunGameProgram(hInstance, WideToCp932(lpCmdLine ? lpCmdLine : L""), nCmdShow);
}
