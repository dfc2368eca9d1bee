#pragma once
// The game's main window on the desktop.

class cWindow;

// Moves the window (cWindow::Move) so that it sits in the middle of the
// desktop, both rectangles taken from GetWindowRect.
void CenterWindow(cWindow& window);
