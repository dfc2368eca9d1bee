// The game program: its one cGameProgram, made here on the heap (the
// session it holds is large) and run.

#include <windows.h>

#include <memory>

#include "framework/win32/WideText.h"
#include "game/shell/win32/GameProgram.h"

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR lpCmdLine, int nCmdShow)
{
    const auto program = std::make_unique<cGameProgram>();
    return program->Run(hInstance, WideToCp932(lpCmdLine ? lpCmdLine : L""), nCmdShow);
}
