#pragma once
// The editor's application object: its modeless dialogs and property sheets,
// so that the message loop can hand them their keyboard messages and the
// program can show, hide, enable or disable them all at once. The windows
// are owned elsewhere and known here only as modeless windows.

#include <windows.h>

#include <functional>
#include <list>

#include "framework/win32/Modeless.h"

class cApp {
public:
    // A dialog already listed is not listed twice.
    void AddDialog(iModeless* pDialog);
    // False when the dialog was not listed.
    bool RemoveDialog(iModeless* pDialog);
    bool HasDialog(const iModeless* pDialog) const;

    void AddSheet(iModeless* pSheet);
    bool RemoveSheet(iModeless* pSheet);
    bool HasSheet(const iModeless* pSheet) const;

    // 1 when the message was consumed: the loop must neither translate nor
    // dispatch it.
    int PreTranslate(MSG* pMsg);

    void ShowAll(bool bShow);
    void EnableAll(bool bEnable);
    // The per-frame work of every modeless dialog, in registration order.
    void FrameAll();

private:
    template <class F>
    void ForEachWindow(F action);

    std::list<iModeless*> m_Dialogs;
    std::list<iModeless*> m_Sheets;
};

// Takes every waiting message through cApp::PreTranslate (when pApp is
// given), TranslateMessage and DispatchMessageW. False when WM_QUIT came;
// exitCode then holds its wParam.
bool PumpMessages(cApp* pApp, int& exitCode);

// The programs' message loop: when the queue is empty, idle runs (when
// given) and returns true to be called again at once, false to wait for the
// next message. Returns the exit code of WM_QUIT.
int RunMessageLoop(cApp* pApp, const std::function<bool()>& idle);
