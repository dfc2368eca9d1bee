/*
 * Plays a dialog without a window: each control of a form gets a state object that is loaded from
 * its field, changed by simulated input and written back on OK. Input sets the state first and
 * then goes through Notify, which calls the form's handler and afterwards its Draw; Slide skips
 * the handler. The form answers through the view methods, which change the same states, so a test
 * reads the effect of the rules there. The host itself writes fields only in Store and, ahead of
 * OK, in SetComboMin.
 */
#include "FormHost.h"

#include <gtest/gtest.h>

#include "data/expression/ExprChecker.h"
#include "framework/FormatString.h"
#include "support/FakePrompt.h"

namespace {

// The value edit knows types by the kValue codes, so a field type that needs its own parsing or
// limits there needs a case here; types without one share kValueOther.
int32_t TypeCodeOf(eFieldType type)
{
    switch (type) {
    case eFieldType::I8: return kValueChar;
    case eFieldType::U8: return kValueUChar;
    case eFieldType::I16: return kValueShort;
    case eFieldType::I32: return kValueInt;
    case eFieldType::F64: return kValueDouble;
    default: return kValueOther;
    }
}

}  // namespace

bool cFakeFlowServices::CheckExpression(const std::string& text)
{
    // Noted before the check runs, so rejected text is listed too.
    m_CheckedCodes.push_back(text);
    cFakePrompt prompt;
    // The leading :: is needed: inside this method the plain name finds the one-argument member.
    const int result = ::CheckExpression(text, 0, &prompt);
    m_Errors.insert(m_Errors.end(), prompt.m_Errors.begin(), prompt.m_Errors.end());
    return result != 0;
}

// The controls are loaded before Init because the form may read and change them there. Notify
// drops everything until m_bInitialised is set, and the first Draw comes last, so it shows the
// state Init left.
cFormHost::cFormHost(cFlowForm& form) : m_Form(form)
{
    for (const sFormCtrl& spec : form.Ctrls()) {
        // On the heap because the combo binding keeps the addresses of Box and ComboValue; moving
        // the pointer into the map leaves them in place.
        auto pState = std::make_unique<sState>();
        sState& s = *pState;
        s.pSpec = &spec;
        switch (spec.Kind) {
        case eFormCtrl::Combo: {
            cCtrlComboInit<int32_t> init;
            init.Set(spec.Id, &s.ComboValue, spec.pItems, spec.pList, spec.Offset, nullptr);
            s.Combo.Attach(&s.Box, init);
            // The binding works on an int32_t copy, whatever the field's type, and the copy must
            // be filled before DataToCtrl selects its item.
            s.ComboValue = static_cast<int32_t>(spec.Field.Get());
            s.Combo.DataToCtrl();
            break;
        }
        case eFormCtrl::Edit:
            s.Edit.Setup({TypeCodeOf(spec.Field.Type), spec.Min, spec.Max, spec.Step});
            s.Text = s.Edit.SetValue(spec.Field.Get()).value_or("");
            break;
        case eFormCtrl::Check: s.CheckState = static_cast<int32_t>(spec.Field.Get()); break;
        case eFormCtrl::Text: s.Text = *static_cast<std::string*>(spec.Field.p); break;
        case eFormCtrl::Slider: s.SliderPos = static_cast<int32_t>(spec.Field.Get()); break;
        default: break;
        }
        // Only reports the duplicate; the later control then replaces the earlier one in the map.
        EXPECT_EQ(0u, m_States.count(spec.Id)) << "control " << spec.Id << " twice";
        m_States[spec.Id] = std::move(pState);
    }
    const std::string caption = form.Caption();
    if (!caption.empty()) {
        m_Caption = caption;
    }
    form.Init(*this);
    m_bInitialised = true;
    form.Draw(*this);
}

// An unknown id fails the test without ending it. The fallback is static so that the reference
// outlives the call, and what is set on it is seen by the next unknown id.
cFormHost::sState& cFormHost::State(uint16_t id)
{
    auto it = m_States.find(id);
    if (it == m_States.end()) {
        ADD_FAILURE() << "control " << id << " is not in the form";
        static sState s_Missing;
        return s_Missing;
    }
    return *it->second;
}

const cFormHost::sState& cFormHost::State(uint16_t id) const
{
    return const_cast<cFormHost*>(this)->State(id);
}

// A button goes to OnButton and other controls to OnNotify, never both. Draw follows so that the
// pictures match what the handler changed.
void cFormHost::Notify(uint16_t id, uint32_t code)
{
    if (!m_bInitialised || !m_Form.IsBound(id)) {
        return;
    }
    if (State(id).pSpec->Kind == eFormCtrl::Button) {
        m_Form.OnButton(*this, id);
    } else {
        m_Form.OnNotify(*this, id, code);
    }
    m_Form.Draw(*this);
}

void cFormHost::Pick(uint16_t id, int32_t position)
{
    sState& s = State(id);
    EXPECT_TRUE(s.bEnabled) << "combo " << id << " is disabled";
    EXPECT_LT(position, s.Box.GetCount()) << "combo " << id;
    s.Box.Pick(position);
    Notify(id, kNotifySelChange);
}

void cFormHost::Type(uint16_t id, const std::string& text)
{
    sState& s = State(id);
    EXPECT_TRUE(s.bEnabled) << "control " << id << " is disabled";
    if (s.pSpec->Kind == eFormCtrl::Text) {
        sTextEdit current;
        current.Text = text;
        // The caret sits behind the last character, as after typing the whole text; the limits get
        // the old text beside the new one.
        current.SelStart = current.SelEnd = static_cast<int32_t>(text.size());
        s.Text = ApplyTextLimits(TextLimitsOf(*s.pSpec), s.Text, current, false, false).Text;
    } else {
        // Change returns a text only when it replaces the input: with a maximum of 119, "200"
        // becomes "119".
        s.Text = s.Edit.Change(text).value_or(text);
    }
    Notify(id, kNotifyEditChange);
}

void cFormHost::Click(uint16_t id)
{
    sState& s = State(id);
    EXPECT_TRUE(s.bEnabled) << "control " << id << " is disabled";
    if (s.pSpec->Kind == eFormCtrl::Check) {
        s.CheckState = s.CheckState ? 0 : 1;
    }
    Notify(id, kNotifyClicked);
}

void cFormHost::Slide(uint16_t id, int32_t position)
{
    sState& s = State(id);
    s.SliderPos = position < s.pSpec->Min ? static_cast<int32_t>(s.pSpec->Min)
                  : position > s.pSpec->Max ? static_cast<int32_t>(s.pSpec->Max)
                                            : position;
    if (m_bInitialised) {
        m_Form.Draw(*this);
    }
}

// Disabled and hidden controls are stored like the others, so a value typed before its control was
// disabled still reaches the record.
void cFormHost::Store()
{
    for (auto& [id, pState] : m_States) {
        sState& s = *pState;
        const sFormCtrl& spec = *s.pSpec;
        switch (spec.Kind) {
        case eFormCtrl::Combo: {
            int32_t value = 0;
            // Without a selected item the field keeps its value, such as a row the list does not
            // offer.
            if (s.Combo.SelectedValue(value)) {
                spec.Field.Set(value);
            }
            break;
        }
        case eFormCtrl::Edit: spec.Field.Set(s.Edit.Stored(s.Text)); break;
        case eFormCtrl::Check: spec.Field.Set(s.CheckState); break;
        case eFormCtrl::Text: *static_cast<std::string*>(spec.Field.p) = s.Text; break;
        case eFormCtrl::Slider: spec.Field.Set(s.SliderPos); break;
        default: break;
        }
    }
}

// A refusal by CanStore comes before any write, and the host stays usable: a test can correct the
// input and call Ok again.
bool cFormHost::Ok()
{
    if (!m_Form.CanStore(*this)) {
        return false;
    }
    Store();
    m_Form.AfterStore();
    m_Form.BeforeEnd();
    return true;
}

// BeforeEnd also ends a successful Ok, so clean-up placed there runs on both ways out.
void cFormHost::Cancel()
{
    m_Form.BeforeEnd();
}

int32_t cFormHost::Selected(uint16_t id)
{
    return State(id).Combo.GetData();
}

double cFormHost::Typed(uint16_t id)
{
    sState& s = State(id);
    return s.Edit.ReadText(s.Text);
}

void cFormHost::SetRange(uint16_t id, double min, double max)
{
    sState& s = State(id);
    s.Edit.SetRange(min, max);
    // Sets the current number again so that the text follows the new limits.
    SetValue(id, s.Edit.ReadText(s.Text));
}

void cFormHost::SetValue(uint16_t id, double value)
{
    sState& s = State(id);
    if (auto text = s.Edit.SetValue(value)) {
        s.Text = *text;
    }
}

// The binding raises the field itself, as the window's combo does; a
// combo that showed nothing shows the field's value.
void cFormHost::SetComboMin(uint16_t id, int32_t min)
{
    sState& s = State(id);
    // Must be read before SetMin, which can alter the selection.
    const bool bSelected = s.Box.GetCurSel() != -1;
    s.Combo.SetMin(min);
    if (s.pSpec && s.pSpec->Field.Get() < min) {
        s.pSpec->Field.Set(min);
    }
    if (!bSelected) {
        s.ComboValue = static_cast<int32_t>(s.pSpec->Field.Get());
        s.Combo.DataToCtrl();
    }
}

void cFormHost::FillPicture(uint16_t id, uint8_t red, uint8_t green, uint8_t blue)
{
    std::string text;
    FormatString(text, "fill %u %d %d %d", id, red, green, blue);
    m_Drawn.push_back(text);
}

void cFormHost::DrawShotImage(uint16_t id, int32_t n)
{
    std::string text;
    FormatString(text, "shot %u %d", id, n);
    m_Drawn.push_back(text);
}

void cFormHost::DrawGraphic(uint16_t id, int32_t kind, int32_t number, int32_t shift)
{
    std::string text;
    FormatString(text, "graphic %u %d %d %d", id, kind, number, shift);
    m_Drawn.push_back(text);
}
