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
    using Init = cCtrlTextInit;

    cCtrlText() : cCtrlEdit(3) {}

    void Create(cWindow* pParent, const cCtrlTextInit& init);
    void Attach(cWindow* pParent, const cCtrlTextInit& init) { Create(pParent, init); }
    void DataToCtrl() override { UpdateControl(); }
    void CtrlToData() override;
    // The bound string into the item.
    void UpdateControl();
    // Puts text into the item as the previous text, cut to the limits; the
    // bound string changes only at the next CtrlToData.
    cCtrlText& SetText(const std::string& text);
    // The item's text within the read limit; the bound string is untouched.
    void GetText(std::string& text) const;
    void OnChange() override;

    const sTextLimits& Limits() const { return m_Limits; }

    std::string* m_pText = nullptr;
    sTextLimits m_Limits;
    int32_t m_Extra[4] = {};
    bool m_bSetting = false;
    std::string m_Previous;
    int32_t m_SavedSelStart = 0;
    int32_t m_SavedSelEnd = 0;
};
