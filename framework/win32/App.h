#pragma once
// The editor's application object: its modeless dialogs and property sheets,
// so that the message loop can hand them their keyboard messages and the
// program can show, hide, enable or disable them all at once. The objects
// are owned elsewhere.

#include <windows.h>

#include <functional>
#include <list>
#include <memory>

class cDialog;
class cPropSheet;

class cApp {
public:
    // A dialog already listed is not listed twice.
    void AddDialog(cDialog* pDialog);
    // False when the dialog was not listed.
    bool RemoveDialog(cDialog* pDialog);
    bool HasDialog(const cDialog* pDialog) const;

    // A sheet with the holder that owns it; the holder is reset (the sheet
    // deleted) once the sheet's OK or Cancel button has closed it.
    void AddSheet(cPropSheet* pSheet, std::unique_ptr<cPropSheet>* pHolder);
    bool RemoveSheet(cPropSheet* pSheet);

    // 1 when the message was consumed: the loop must neither translate nor
    // dispatch it.
    int PreTranslate(MSG* pMsg);

    void ShowAll(bool bShow);
    void EnableAll(bool bEnable);

private:
    struct sSheetEntry {
        cPropSheet* pSheet;
        std::unique_ptr<cPropSheet>* pHolder;
    };
    bool TranslateAccelerators(MSG* pMsg);
    bool DestroyClosedSheet();

    std::list<cDialog*> m_Dialogs;
    std::list<sSheetEntry> m_Sheets;
};

// Takes every waiting message through cApp::PreTranslate (when pApp is
// given), TranslateMessage and DispatchMessageW. False when WM_QUIT came;
// exitCode then holds its wParam.
bool PumpMessages(cApp* pApp, int& exitCode);

// The programs' message loop: when the queue is empty, idle runs (when
// given) and returns true to be called again at once, false to wait for the
// next message. Returns the exit code of WM_QUIT.
int RunMessageLoop(cApp* pApp, const std::function<bool()>& idle);
