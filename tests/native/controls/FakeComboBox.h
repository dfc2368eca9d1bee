#pragma once
// A drop-down list of the tests' own with the answers of the platform's
// combo box: selecting a position outside the items clears the selection.

#include <string>
#include <vector>

#include "controls/ComboBox.h"

class cFakeComboBox : public iComboBox {
public:
    void ResetContent() override
    {
        m_Items.clear();
        m_Sel = -1;
    }
    void AddString(const std::string& text) override { m_Items.push_back(text); }
    int32_t GetCount() const override { return static_cast<int32_t>(m_Items.size()); }
    int32_t GetCurSel() const override { return m_Sel; }
    void SetCurSel(int32_t position) override { m_Sel = position >= 0 && position < GetCount() ? position : -1; }

    // The user picks an item.
    void Pick(int32_t position) { SetCurSel(position); }
    std::string Selected() const { return m_Sel >= 0 ? m_Items[static_cast<size_t>(m_Sel)] : "(none)"; }

    std::vector<std::string> m_Items;
    int32_t m_Sel = -1;
};
