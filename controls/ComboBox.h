#pragma once
// What a combo box binding needs of its drop-down list: the combo-box
// messages it sends (CB_...). The Windows view sends them to a real combo
// box; tests give one of their own.

#include <cstdint>
#include <string>

class iComboBox {
public:
    virtual void ResetContent() = 0;
    virtual void AddString(const std::string& text) = 0;
    virtual int32_t GetCount() const = 0;
    // -1 when no item is selected.
    virtual int32_t GetCurSel() const = 0;
    // A position outside the items clears the selection.
    virtual void SetCurSel(int32_t position) = 0;

protected:
    ~iComboBox() = default;
};
