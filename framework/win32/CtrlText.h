#pragma once
// The multi-line text edit bound to a string, with limits on lines,
// characters per line and characters in all (CP932 double-byte characters
// optionally counted as one).

#include "framework/TextLimits.h"
#include "framework/win32/Ctrl.h"

struct cCtrlTextInit {
    uint16_t Id = 0;
    std::string* pText = nullptr;
    int32_t TotalLimit = 0;      // 0: 4096
    int32_t LineLimit = 0;       // 0: 1024
    int32_t LineCountLimit = 0;  // 0: 32
    bool bDoubleAsOne = false;
    int32_t Extra[4] = {};       // read by the editing dialogs that own the edit

    // A one-line answer of at most maximum characters.
    void Set(uint16_t id, std::string* pBound, int32_t maximum, bool bDoubleByte);
};

class cCtrlText : public cCtrlEdit {
public:
    cCtrlText() : cCtrlEdit(3) {}

    void Create(cWindow* pParent, const cCtrlTextInit& init);
    void UpdateControl() override;
    void StoreValue() override;
    void OnChange() override;

    const sTextLimits& Limits() const { return m_Limits; }

    std::string* m_pText = nullptr;
    sTextLimits m_Limits;
    int32_t m_Extra[4] = {};
    bool m_bSetting = false;
    std::string m_Previous;
    int32_t m_SavedSelStart = 0;
    int32_t m_SavedSelEnd = 0;
    bool m_bBusy = false;
};
