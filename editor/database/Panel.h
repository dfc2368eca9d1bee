#pragma once
// The bound controls of one page or dialog, apart from its window: which
// control edits which record field, with its range, items or length, and
// what the page's rules see of its controls and do to them (iPanelView).
// A page's window builds its data-bound controls from the panel; native
// tests build controls of their own from it on the same portable models.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

enum class ePanelCtrl : int32_t { Edit, Combo, Check, Text, Button, Picture };

enum class ePanelField : int32_t { None, I8, U8, I16, I32, F64, Str };

// The record field a control is bound to.
struct sPanelField {
    ePanelField Type = ePanelField::None;
    void* p = nullptr;

    sPanelField() = default;
    sPanelField(int8_t* q) : Type(ePanelField::I8), p(q) {}
    sPanelField(uint8_t* q) : Type(ePanelField::U8), p(q) {}
    sPanelField(int16_t* q) : Type(ePanelField::I16), p(q) {}
    sPanelField(int32_t* q) : Type(ePanelField::I32), p(q) {}
    sPanelField(double* q) : Type(ePanelField::F64), p(q) {}
    sPanelField(std::string* q) : Type(ePanelField::Str), p(q) {}

    // A numeric field as a double and back (converted to the field's type).
    double Get() const;
    void Set(double value) const;
    std::string* Text() const { return Type == ePanelField::Str ? static_cast<std::string*>(p) : nullptr; }
};

struct sPanelCtrl {
    ePanelCtrl Kind = ePanelCtrl::Button;
    uint16_t Id = 0;
    sPanelField Field;
    // Edits: the spin buddy (0 none), range and step.
    uint16_t Spin = 0;
    double Min = 0;
    double Max = 0;
    double Step = 1;
    // Combos: fixed items (ended by an empty text) or a list the owner
    // keeps; the value of the first item, or a value per position.
    const char* const* pItems = nullptr;
    const std::vector<std::string>* pItemList = nullptr;
    int32_t Offset = 0;
    const std::vector<int32_t>* pTable = nullptr;
    // Texts: one line of at most MaxChars characters (a double-byte
    // character counting as one with bDoubleAsOne).
    int32_t MaxChars = 0;
    bool bDoubleAsOne = false;
    // Pictures: the size the item takes (0, 0 keeps its own).
    int32_t Width = 0;
    int32_t Height = 0;
};

class cPanel {
public:
    template <class T>
    sPanelCtrl& AddEdit(uint16_t id, uint16_t spin, T* pField, double min, double max, double step = 1)
    {
        sPanelCtrl& c = Add(ePanelCtrl::Edit, id, sPanelField(pField));
        c.Spin = spin;
        c.Min = min;
        c.Max = max;
        c.Step = step;
        return c;
    }
    // Items ended by an empty text; the first stands for offset.
    template <class T>
    sPanelCtrl& AddCombo(uint16_t id, T* pField, const char* const* items, int32_t offset = 0)
    {
        sPanelCtrl& c = Add(ePanelCtrl::Combo, id, sPanelField(pField));
        c.pItems = items;
        c.Offset = offset;
        return c;
    }
    template <class T>
    sPanelCtrl& AddComboList(uint16_t id, T* pField, const std::vector<std::string>* pItems, int32_t offset = 0)
    {
        sPanelCtrl& c = Add(ePanelCtrl::Combo, id, sPanelField(pField));
        c.pItemList = pItems;
        c.Offset = offset;
        return c;
    }
    // The value of each position from a conversion table.
    sPanelCtrl& AddComboTable(uint16_t id, int32_t* pField, const char* const* items,
                              const std::vector<int32_t>* pTable);
    template <class T>
    sPanelCtrl& AddCheck(uint16_t id, T* pField)
    {
        return Add(ePanelCtrl::Check, id, sPanelField(pField));
    }
    // One line of at most maxChars characters.
    sPanelCtrl& AddText(uint16_t id, std::string* pField, int32_t maxChars, bool bDoubleAsOne);
    sPanelCtrl& AddButton(uint16_t id) { return Add(ePanelCtrl::Button, id, sPanelField()); }
    sPanelCtrl& AddPicture(uint16_t id, int32_t width, int32_t height);

    const std::vector<sPanelCtrl>& Ctrls() const { return m_Ctrls; }
    const sPanelCtrl* Find(uint16_t id) const;
    bool Has(uint16_t id) const { return Find(id) != nullptr; }
    void Clear() { m_Ctrls.clear(); }

private:
    sPanelCtrl& Add(ePanelCtrl kind, uint16_t id, sPanelField field);

    std::vector<sPanelCtrl> m_Ctrls;
};

// What a page's rules see of its controls and do to them. Values are what
// the controls show now, not yet stored in the fields.
class iPanelView {
public:
    virtual bool IsChecked(uint16_t id) = 0;
    // The value of the selected item; the offset - 1 when none is.
    virtual int32_t ComboValue(uint16_t id) = 0;
    // The number typed in a value edit (limited to its type, not its range).
    virtual double EditValue(uint16_t id) = 0;
    virtual std::string Text(uint16_t id) = 0;

    virtual void Enable(uint16_t id, bool bEnable) = 0;
    virtual void Show(uint16_t id, bool bShow) = 0;
    virtual void SetCheck(uint16_t id, int32_t state) = 0;
    // A value edit's new range; it shows its value again within it.
    virtual void SetRange(uint16_t id, double min, double max) = 0;
    // A value put into a value edit (shown within its range).
    virtual void SetEditValue(uint16_t id, double value) = 0;
    // A text edit's text, as if typed (stored with the other controls).
    virtual void SetText(uint16_t id, const std::string& text) = 0;
    // The text of a label of the template.
    virtual void SetLabel(uint16_t id, const std::string& text) = 0;

    void EnableAll(std::initializer_list<uint16_t> ids, bool bEnable);

protected:
    ~iPanelView() = default;
};
