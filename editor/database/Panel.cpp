/*
 * Moves numbers between controls and record fields of different types, and collects the control
 * descriptions of a page. Each Add method appends a plain description through cPanel::Add and then
 * fills in what its kind needs. Fields and tables are held as bare pointers that the panel does
 * not own.
 */
#include "editor/database/Panel.h"

#include <cmath>

double sPanelField::Get() const
{
    switch (Type) {
    case ePanelField::I8: return *static_cast<int8_t*>(p);
    case ePanelField::U8: return *static_cast<uint8_t*>(p);
    case ePanelField::I16: return *static_cast<int16_t*>(p);
    case ePanelField::I32: return *static_cast<int32_t*>(p);
    case ePanelField::F64: return *static_cast<double*>(p);
    default: return 0;
    }
}

void sPanelField::Set(double value) const
{
    // Whole-number fields drop the fraction toward zero, so 2.9 stores 2 and -2.9 stores -2, while
    // F64 keeps the value as given. The narrowing casts do not clamp: 300 put into a U8 becomes
    // 44, so range limits must be applied beforehand.
    const int64_t n = static_cast<int64_t>(std::trunc(value));
    switch (Type) {
    case ePanelField::I8: *static_cast<int8_t*>(p) = static_cast<int8_t>(n); break;
    case ePanelField::U8: *static_cast<uint8_t*>(p) = static_cast<uint8_t>(n); break;
    case ePanelField::I16: *static_cast<int16_t*>(p) = static_cast<int16_t>(n); break;
    case ePanelField::I32: *static_cast<int32_t*>(p) = static_cast<int32_t>(n); break;
    case ePanelField::F64: *static_cast<double*>(p) = value; break;
    default: break;
    }
}

sPanelCtrl& cPanel::Add(ePanelCtrl kind, uint16_t id, sPanelField field)
{
    sPanelCtrl c;
    c.Kind = kind;
    c.Id = id;
    c.Field = field;
    m_Ctrls.push_back(c);
    // The reference points into the vector, so finish with it before adding another control, which
    // may move the elements.
    return m_Ctrls.back();
}

sPanelCtrl& cPanel::AddComboTable(uint16_t id, int32_t* pField, const char* const* items,
                                  const std::vector<int32_t>* pTable)
{
    sPanelCtrl& c = Add(ePanelCtrl::Combo, id, sPanelField(pField));
    c.pItems = items;
    c.pTable = pTable;
    return c;
}

sPanelCtrl& cPanel::AddText(uint16_t id, std::string* pField, int32_t maxChars, bool bDoubleAsOne)
{
    sPanelCtrl& c = Add(ePanelCtrl::Text, id, sPanelField(pField));
    c.MaxChars = maxChars;
    c.bDoubleAsOne = bDoubleAsOne;
    return c;
}

sPanelCtrl& cPanel::AddPicture(uint16_t id, int32_t width, int32_t height)
{
    sPanelCtrl& c = Add(ePanelCtrl::Picture, id, sPanelField());
    c.Width = width;
    c.Height = height;
    return c;
}

const sPanelCtrl* cPanel::Find(uint16_t id) const
{
    for (const sPanelCtrl& c : m_Ctrls) {
        // With a repeated id the control added first is found.
        if (c.Id == id) {
            return &c;
        }
    }
    return nullptr;
}

void iPanelView::EnableAll(std::initializer_list<uint16_t> ids, bool bEnable)
{
    for (uint16_t id : ids) {
        Enable(id, bEnable);
    }
}
