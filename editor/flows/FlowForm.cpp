/*
 * Builds the control list of a dialog and converts numbers between controls and record fields. The
 * Add helpers append to m_Ctrls, and a bound entry keeps a raw pointer into the edited record,
 * which must stay in place while the form is used. Notifications end in Update unless a form
 * overrides OnNotify.
 */
#include "editor/flows/FlowForm.h"

#include <cmath>

namespace {

template <class T>
void SetAs(void* p, double value)
{
    *static_cast<T*>(p) = static_cast<T>(value);
}

}  // namespace

double sFieldRef::Get() const
{
    switch (Type) {
    case eFieldType::I8: return *static_cast<const int8_t*>(p);
    case eFieldType::U8: return *static_cast<const uint8_t*>(p);
    case eFieldType::I16: return *static_cast<const int16_t*>(p);
    case eFieldType::I32: return *static_cast<const int32_t*>(p);
    case eFieldType::F64: return *static_cast<const double*>(p);
    // None and Str read as 0 here and are ignored by Set, so text has to be stored another way.
    default: return 0;
    }
}

void sFieldRef::Set(double value) const
{
    // Fractions are dropped toward zero for integer fields: -2.7 is stored as -2. The caller keeps
    // the value within the field's type, as nothing is clamped here.
    if (Type != eFieldType::F64) {
        value = std::trunc(value);
    }
    switch (Type) {
    case eFieldType::I8: SetAs<int8_t>(p, value); break;
    case eFieldType::U8: SetAs<uint8_t>(p, value); break;
    case eFieldType::I16: SetAs<int16_t>(p, value); break;
    case eFieldType::I32: SetAs<int32_t>(p, value); break;
    case eFieldType::F64: SetAs<double>(p, value); break;
    default: break;
    }
}

sTextLimits TextLimitsOf(const sFormCtrl& ctrl)
{
    sTextLimits limits;
    limits.TotalLimit = ctrl.MaxChars + 1;
    limits.bDoubleAsOne = ctrl.bDoubleAsOne;
    // AddText leaves Lines at 0 and so takes the single-line branch.
    if (ctrl.Lines > 0) {
        limits.LineLimit = ctrl.LineChars;
        limits.LineCountLimit = ctrl.Lines;
    } else {
        limits.LineLimit = ctrl.bDoubleAsOne ? ctrl.MaxChars : 1024;
        limits.LineCountLimit = 1;
    }
    return limits;
}

const sFormCtrl* cFlowForm::FindCtrl(uint16_t id) const
{
    for (const sFormCtrl& c : m_Ctrls) {
        if (c.Id == id) {
            return &c;
        }
    }
    return nullptr;
}

void cFlowForm::OnNotify(iFormView& view, uint16_t, uint32_t)
{
    Update(view);
}

sFormCtrl& cFlowForm::Add(eFormCtrl kind, uint16_t id, sFieldRef field)
{
    sFormCtrl c;
    c.Kind = kind;
    c.Id = id;
    c.Field = field;
    m_Ctrls.push_back(c);
    // The reference holds only until the next Add, since push_back may move the entries; set
    // further properties at once.
    return m_Ctrls.back();
}

sFormCtrl& cFlowForm::AddText(uint16_t id, std::string* pField, int32_t maxChars, bool bDoubleAsOne)
{
    sFormCtrl& c = Add(eFormCtrl::Text, id, sFieldRef(pField));
    c.MaxChars = maxChars;
    c.bDoubleAsOne = bDoubleAsOne;
    return c;
}

sFormCtrl& cFlowForm::AddLines(uint16_t id, std::string* pField, int32_t lineChars, int32_t lines)
{
    sFormCtrl& c = Add(eFormCtrl::Text, id, sFieldRef(pField));
    c.LineChars = lineChars;
    c.Lines = lines;
    c.bDoubleAsOne = true;
    // Each line gets two characters more, enough for a CR LF pair: 3 lines of 20 give 66, and
    // TextLimitsOf then sets TotalLimit to 67.
    c.MaxChars = lines * (lineChars + 2);
    return c;
}

sFormCtrl& cFlowForm::AddSlider(uint16_t id, uint16_t buddyId, int32_t* pField, int32_t min, int32_t max,
                                int32_t page, int32_t line)
{
    sFormCtrl& c = Add(eFormCtrl::Slider, id, sFieldRef(pField));
    c.BuddyId = buddyId;
    c.Min = min;
    c.Max = max;
    c.Step = page;
    c.LineSize = line;
    return c;
}

sFormCtrl& cFlowForm::AddPicture(uint16_t id, int32_t width, int32_t height)
{
    sFormCtrl& c = Add(eFormCtrl::Picture, id, sFieldRef());
    c.Width = width;
    c.Height = height;
    return c;
}

void cFlowForm::EnableAll(iFormView& view, std::initializer_list<uint16_t> ids, bool bEnable)
{
    for (uint16_t id : ids) {
        view.Enable(id, bEnable);
    }
}
