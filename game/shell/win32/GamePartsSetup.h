#pragma once
// Fills the program's parts with those the game has: the scenes in their
// slots and the work behind the main window's requests.

class cGameProgram;

void InstallGameParts(cGameProgram& program);
