#pragma once
// Message boxes at the Windows boundary: owner windows, the fullscreen
// display of the game, the exit question and the cursor helpers.

#include <windows.h>

#include <string>

#include "framework/MessageBoxes.h"

// Shows a box over a fullscreen display. The game's drawing interface
// installs one while it holds a fullscreen DirectDraw display (an ordinary
// box would be invisible there) and removes it with null.
class cDisplayMessageBox {
public:
    virtual int Show(HWND owner, const std::string& text, const std::string& caption, UINT style) = 0;

protected:
    ~cDisplayMessageBox() = default;
};
// Returns the box installed before.
cDisplayMessageBox* SetDisplayMessageBox(cDisplayMessageBox* pShow);

// MessageBoxW with the CP932 texts converted; returns the button pressed.
// Goes through the display's box while one is installed.
int MessageBoxSafe(HWND owner, const std::string& text, const std::string& caption, UINT style);
// The box itself, without the display's handling.
int MessageBoxDirect(HWND owner, const std::string& text, const std::string& caption, UINT style);
int MessageBoxActive(const std::string& text, const std::string& caption, UINT style);
int ErrorBoxOwnerF(HWND owner, const char* format, ...) MQ_PRINTF(2, 3);
// "終了しますか？" with yes and no; true on yes.
bool ConfirmExit(HWND owner);

// A window that can't be created: silent unless the error log is on, then a
// beep and the shutdown of the program.
void OutOfResources();

void SetWaitCursor();
void SetArrowCursor();
