#pragma once
// Fills GameParts() with the parts the game has: the scenes in their slots
// and the work behind the main window's requests.

void InstallGameParts();
