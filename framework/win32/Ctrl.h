#pragma once
// The base of every dialog control object and the framework operations on
// it. The data-bound control kinds (controls/) derive from it; the dialog
// base routes notifications to the virtual operations. A control knows its
// parent only as a window (its item window's parent, the target of its
// commands), never the dialog class that lists it.

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/FormatString.h"

class cWindow;

class cCtrl {
public:
    explicit cCtrl(int32_t kind = 0) : m_Kind(kind) {}
    virtual ~cCtrl() = default;

    // The operations the dialog drives (a kind overrides what it needs).
    virtual int Enable(bool bEnable);
    virtual void DataToCtrl() {}  // bound value into the control
    virtual void CtrlToData() {}  // control back into the bound value
    virtual void OnChange() {}    // EN_UPDATE or a selection change
    virtual int OnNotify(WPARAM, LPARAM) { return 0; }
    virtual int OnScroll(int32_t, LPARAM) { return 0; }
    virtual void SyncSelection() {}
    virtual void OnKillFocus() {}
    virtual void AfterCommand() {}  // record lists, after every command
    virtual void OnKeyDown(WPARAM, LPARAM, int32_t) {}
    // Before OK: whether the control has just corrected what was typed in
    // it where the user could not see it (the value still being typed, or
    // corrected as the focus left for a button). Such a control shows the
    // value it stores and takes the focus, so the user sees it.
    virtual bool ShowUnseenCorrection() { return false; }

    void Attach(cWindow* pParent, uint16_t id);
    void UpdatePos();
    void Resize(int32_t width, int32_t height);
    int HitTest(POINT screenPoint) const;
    void Show(bool bShow);
    void RemoveStyle(DWORD bits);
    int HasStyle(DWORD bits) const;
    int IsEnabled() const;
    void SetText(const std::string& text);
    void SetTextF(const char* format, ...) MQ_PRINTF(2, 3);
    void GetText(std::string& text) const;
    void SetString(const std::string& text);

    cWindow* m_pParent = nullptr;
    HWND m_hParent = nullptr;
    uint16_t m_Id = 0;
    HWND m_hWnd = nullptr;
    int32_t m_Kind = 0;
    int32_t m_ScreenX = 0;
    int32_t m_ScreenY = 0;
    int32_t m_X = 0;
    int32_t m_Y = 0;
    int32_t m_Width = 0;
    int32_t m_Height = 0;
    std::string m_ToolTip;
    bool m_bBusy = false;  // set while the control rewrites its own item
};

// The edit-box base of the value and text edits.
class cCtrlEdit : public cCtrl {
public:
    using cCtrl::cCtrl;
};

// A dialog item's text (CP932) through a 5120-byte buffer: at most
// min(maximum, 5119) bytes, never half a double-byte character.
void GetDlgItemString(HWND hDlg, int id, std::string& text, size_t maximum);
void SetDlgItemString(HWND hDlg, int id, const std::string& text);

// A window's text as CP932, cut to maxBytes.
std::string ReadWindowText(HWND hWnd, size_t maxBytes);
