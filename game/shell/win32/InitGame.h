#pragma once
// Start-up after the main window exists: project data, System.ini and the
// start-up dialog, the display, fonts, input, sound and music, the world
// map and the common palette, and the start file. False abandons the start;
// whatever went wrong has been shown to the player (a cancelled start-up
// dialog is the player's own choice and shows nothing).

#include <string>

class cGameProgram;

bool InitGame(cGameProgram& program, const std::string& commandLine, int nCmdShow);
// Releases what InitGame acquired (also after a failed start).
void UnInitGame(cGameProgram& program);
