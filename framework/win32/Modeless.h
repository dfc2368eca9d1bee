#pragma once
// What the application's message loop needs of a modeless window (a dialog,
// a property-sheet page, a property sheet): its top-level window, its
// accelerator tables, its keyboard navigation, and whether its own buttons
// have closed it. The application knows its windows only through this.

#include <windows.h>

// The messages that a dialog's keyboard navigation or an accelerator table
// can take; every other message a dialog would only dispatch, as the loop
// does.
inline bool IsKeyboardMessage(UINT msg)
{
    return msg >= WM_KEYFIRST && msg <= WM_KEYLAST;
}

class iModeless {
public:
    // The window shown, hidden, enabled and disabled with the others; null
    // while there is none.
    virtual HWND ModelessWindow() const = 0;
    // True when one of the window's accelerator tables translated the
    // message; hActive is the active window.
    virtual bool TranslateAccelerators(MSG* pMsg, HWND hActive) = 0;
    // True when the window's keyboard navigation took the message.
    virtual bool TakeDialogMessage(MSG* pMsg) = 0;
    // A window that its own OK or Cancel button has closed is destroyed
    // (its object may go with it); true when that happened.
    virtual bool DestroyIfClosed() = 0;
    // The per-frame work of the window, run by the editor's idle tick.
    virtual void OnFrame() {}

protected:
    ~iModeless() = default;
};
