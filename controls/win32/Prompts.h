#pragma once
// The editor's generic prompts: a number, a one-line text, and the wait
// message shown during long operations, kept by whoever shows it.

#include <memory>
#include <string>

#include "controls/PromptsIds.h"
#include "controls/win32/CtrlEditVal.h"
#include "framework/win32/CtrlText.h"
#include "framework/win32/Dialog.h"


// Where a prompt goes: at a screen position, or by an owner control.
struct sPromptPlace {
    int32_t X = kNoPosition;
    int32_t Y = kNoPosition;
    cCtrl* pOwnerCtrl = nullptr;
    bool bCentre = false;

    static sPromptPlace At(int32_t x, int32_t y) { return {x, y, nullptr, false}; }
    static sPromptPlace By(cCtrl* pCtrl, bool bCentre) { return {kNoPosition, kNoPosition, pCtrl, bCentre}; }
};

// A prompt placed as asked, with its caption; OK stores its controls and
// ends with IDOK, Cancel ends with 0.
class cPromptDlg : public cDialog {
public:
    cPromptDlg(uint16_t templateId, cWindow* pOwner, cApp* pApp, const sPromptPlace& place);
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    std::string m_Caption;
};

class cValueInputDlg : public cPromptDlg {
public:
    cValueInputDlg(cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
        : cPromptDlg(kValuePromptTemplate, pOwner, pApp, place)
    {
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    cCtrlEditValInit<int32_t> m_Init;
    cCtrlEditVal<int32_t> m_Edit;
};

class cStringInputDlg : public cPromptDlg {
public:
    cStringInputDlg(cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
        : cPromptDlg(kStringPromptTemplate, pOwner, pApp, place)
    {
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    std::string* m_pText = nullptr;
    std::string m_Answer;  // the edit works on a copy until OK
    cCtrlTextInit m_Init;
    cCtrlText m_Edit;
};

class cMessageWnd : public cPromptDlg {
public:
    cMessageWnd(cWindow* pOwner, cApp* pApp, const sPromptPlace& place)
        : cPromptDlg(kMessageWndTemplate, pOwner, pApp, place)
    {
    }
    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;

    std::string m_Message;
};

// IDOK when the user pressed OK (the value is then written back), else 0.
INT_PTR PromptValue(cWindow* pOwner, cApp* pApp, int32_t* pValue, int32_t min, int32_t max,
                    const std::string& caption, const sPromptPlace& place);
// One line of at most maximum characters (double-byte characters counted
// as one when bDoubleByte).
INT_PTR PromptString(cWindow* pOwner, cApp* pApp, std::string* pText, int32_t maximum, bool bDoubleByte,
                     const std::string& caption, const sPromptPlace& place);

// Opens the wait message modelessly in the holder (one a caller going
// before is replaced) with every other registered window disabled;
// CloseProgressWindow closes it and enables them again.
void ShowProgressWindow(std::unique_ptr<cMessageWnd>& holder, cWindow* pOwner, cApp* pApp, const std::string& message,
                        const std::string& caption, const sPromptPlace& place, bool bWaitCursor);
void CloseProgressWindow(std::unique_ptr<cMessageWnd>& holder);
