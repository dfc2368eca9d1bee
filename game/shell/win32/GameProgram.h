#pragma once
// The game program from its start to its exit code: logs, the single
// instance, the main window, the editor's notices, start-up, the game
// thread and the window's message loop, and the orderly end.

#include <windows.h>

#include <string>

int RunGameProgram(HINSTANCE hInstance, const std::string& commandLine, int nCmdShow);
