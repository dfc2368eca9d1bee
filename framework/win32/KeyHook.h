#pragma once
// The thread keyboard hook that copies the keys reaching the active dialog
// to the dialog window itself (navigation keys as kHookKeyMessage), while
// leaving Enter to an open input-method composition, and Enter and Escape to
// a focused control that takes them as its own.

#include <windows.h>

#include "framework/KeyHookRule.h"

class cHook {
public:
    cHook() = default;
    virtual ~cHook();

    // Registers the dialog window and installs the hook once per thread;
    // 1 when a hook is installed.
    int Install(HWND hDlg, bool bModeless);

    HWND m_hWnd = nullptr;
    bool m_bModeless = false;
};

void RemoveKeyboardHook();
// The Control-held state of the hook, handed to the controls' OnKey.
int32_t HookControlHeld();
LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam);
