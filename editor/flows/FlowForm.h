#pragma once
// The rules of one editing dialog of flows, apart from its window: which
// controls it has and which record fields they are bound to, the defaults
// written into a new record, what it enables, fills and computes when a
// control changes, what it checks before OK stores the controls and what it
// does with its own buttons. A dialog (win32/FlowFormDlg) or a test host
// shows the controls and calls these rules through iFormView.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/vocabulary/NameList.h"
#include "editor/flows/FlowEnv.h"
#include "framework/TextLimits.h"

enum class eFormCtrl : int32_t { Edit, Combo, Check, Text, Slider, Button, Picture, Label };

enum class eFieldType : int32_t { None, I8, U8, I16, I32, F64, Str };

// A record field a control is bound to.
struct sFieldRef {
    eFieldType Type = eFieldType::None;
    void* p = nullptr;

    sFieldRef() = default;
    sFieldRef(int8_t* q) : Type(eFieldType::I8), p(q) {}
    sFieldRef(uint8_t* q) : Type(eFieldType::U8), p(q) {}
    sFieldRef(int16_t* q) : Type(eFieldType::I16), p(q) {}
    sFieldRef(int32_t* q) : Type(eFieldType::I32), p(q) {}
    sFieldRef(double* q) : Type(eFieldType::F64), p(q) {}
    sFieldRef(std::string* q) : Type(eFieldType::Str), p(q) {}

    // Numeric fields as a double and back (converted to the field's type).
    double Get() const;
    void Set(double value) const;
};

struct sFormCtrl {
    eFormCtrl Kind = eFormCtrl::Label;
    uint16_t Id = 0;
    uint16_t BuddyId = 0;  // an edit's spin button, a slider's value edit
    sFieldRef Field;
    // Edits: range and step. Sliders: range, page size (Step) and line size.
    double Min = 0;
    double Max = 0;
    double Step = 1;
    int32_t LineSize = 1;
    // Combos: fixed items (ended by "") or a list the form keeps; the value
    // of the first item.
    const char* const* pItems = nullptr;
    const std::vector<std::string>* pList = nullptr;
    int32_t Offset = 0;
    // Texts: at most MaxChars read back (double-byte characters as one with
    // bDoubleAsOne); line-limited texts: LineChars per line, Lines lines.
    int32_t MaxChars = 0;
    bool bDoubleAsOne = false;
    int32_t LineChars = 0;
    int32_t Lines = 0;
    // Pictures: the size the control takes.
    int32_t Width = 0;
    int32_t Height = 0;
};

// The limits of a text control: one line of at most MaxChars, or Lines
// lines of at most LineChars.
sTextLimits TextLimitsOf(const sFormCtrl& ctrl);

// Notification codes the rules tell apart.
constexpr uint32_t kNotifyClicked = 0;         // BN_CLICKED
constexpr uint32_t kNotifySelChange = 1;       // CBN_SELCHANGE
constexpr uint32_t kNotifyEditChange = 0x300;  // EN_CHANGE

// What the rules see of a dialog's controls and do to them. The values are
// those the controls show now, not yet stored in the record.
class iFormView {
public:
    virtual ~iFormView() = default;
    // The value the selected item of a combo stands for (offset - 1 when
    // none is selected).
    virtual int32_t Selected(uint16_t id) = 0;
    virtual int32_t Checked(uint16_t id) = 0;
    // The number typed in a value edit (limited to its type, not its range).
    virtual double Typed(uint16_t id) = 0;
    // A text edit's text as it would be stored.
    virtual std::string TextOf(uint16_t id) = 0;
    virtual int32_t SliderPos(uint16_t id) = 0;

    virtual void Enable(uint16_t id, bool bEnable) = 0;
    virtual void Show(uint16_t id, bool bShow) = 0;
    virtual void SetCheck(uint16_t id, int32_t state) = 0;
    // A value edit's new range; the edit shows its value again within it.
    virtual void SetRange(uint16_t id, double min, double max) = 0;
    // A value put into a value edit (shown within its range).
    virtual void SetValue(uint16_t id, double value) = 0;
    // A combo's items, its value selected again where the items have it.
    virtual void SetItems(uint16_t id, const char* const* items) = 0;
    virtual void SetItemList(uint16_t id, const std::vector<std::string>* items) = 0;
    // The value of a combo's first item; a bound value below it is raised,
    // and a combo that showed no item then shows the bound value.
    virtual void SetComboMin(uint16_t id, int32_t min) = 0;
    virtual void SetLabel(uint16_t id, const std::string& text) = 0;
    virtual void SetCaption(const std::string& text) = 0;

    // Pictures.
    virtual void FillPicture(uint16_t id, uint8_t red, uint8_t green, uint8_t blue) = 0;
    // Shot image n (bmp\Shot.bmp: four strips of thirty 16 x 16 images).
    virtual void DrawShotImage(uint16_t id, int32_t n) = 0;
    // A graphic of a kind (0 to 4) with its number and frame shift, as a
    // character shows it.
    virtual void DrawGraphic(uint16_t id, int32_t kind, int32_t number, int32_t shift) = 0;
};

class cFlowForm {
public:
    cFlowForm(uint16_t templateId, const sFlowEnv& env) : m_TemplateId(templateId), m_Env(env) {}
    virtual ~cFlowForm() = default;
    cFlowForm(const cFlowForm&) = delete;
    cFlowForm& operator=(const cFlowForm&) = delete;

    uint16_t TemplateId() const { return m_TemplateId; }
    const std::vector<sFormCtrl>& Ctrls() const { return m_Ctrls; }
    const sFormCtrl* FindCtrl(uint16_t id) const;
    // Whether a control notifies the rules (every bound control, the
    // form's own buttons); OK and Cancel are the dialog's.
    bool IsBound(uint16_t id) const { return FindCtrl(id) != nullptr; }

    // Once the controls show the record: the dialog's first update.
    virtual void Init(iFormView& view) { Update(view); }
    // The update after a change of a bound control (UpdateCtrls).
    virtual void Update(iFormView&) {}
    // A notification of a bound control once initialised: the update,
    // unless the dialog treats the control apart.
    virtual void OnNotify(iFormView& view, uint16_t id, uint32_t code);
    // A click of one of the form's own buttons.
    virtual void OnButton(iFormView&, uint16_t) {}
    // OK: whether the controls may be stored; false keeps the dialog open
    // (after its message).
    virtual bool CanStore(iFormView&) { return true; }
    // After OK stored the controls.
    virtual void AfterStore() {}
    // OK or Cancel, just before the dialog ends.
    virtual void BeforeEnd() {}
    // After every handled message, once initialised: the previews.
    virtual void Draw(iFormView&) {}
    // The dialog's caption; empty keeps the template's.
    virtual std::string Caption() const { return {}; }

    const sFlowEnv& Env() const { return m_Env; }
    // The services the rules ask (the dialog that shows the form).
    void SetServices(iFlowServices* pServices) { m_Env.pServices = pServices; }

protected:
    template <class T>
    sFormCtrl& AddEdit(uint16_t id, uint16_t spinId, T* pField, double min, double max, double step = 1)
    {
        sFormCtrl& c = Add(eFormCtrl::Edit, id, sFieldRef(pField));
        c.BuddyId = spinId;
        c.Min = min;
        c.Max = max;
        c.Step = step;
        return c;
    }
    template <class T>
    sFormCtrl& AddCombo(uint16_t id, T* pField, const cNameList& names, int32_t offset = 0)
    {
        sFormCtrl& c = Add(eFormCtrl::Combo, id, sFieldRef(pField));
        c.pItems = names.Names();
        c.Offset = offset;
        return c;
    }
    template <class T>
    sFormCtrl& AddComboList(uint16_t id, T* pField, const std::vector<std::string>* pList, int32_t offset = 0)
    {
        sFormCtrl& c = Add(eFormCtrl::Combo, id, sFieldRef(pField));
        c.pList = pList;
        c.Offset = offset;
        return c;
    }
    template <class T>
    sFormCtrl& AddCheck(uint16_t id, T* pField)
    {
        return Add(eFormCtrl::Check, id, sFieldRef(pField));
    }
    sFormCtrl& AddText(uint16_t id, std::string* pField, int32_t maxChars, bool bDoubleAsOne);
    sFormCtrl& AddLines(uint16_t id, std::string* pField, int32_t lineChars, int32_t lines);
    sFormCtrl& AddSlider(uint16_t id, uint16_t buddyId, int32_t* pField, int32_t min, int32_t max, int32_t page,
                         int32_t line);
    sFormCtrl& AddButton(uint16_t id) { return Add(eFormCtrl::Button, id, sFieldRef()); }
    sFormCtrl& AddPicture(uint16_t id, int32_t width, int32_t height);
    sFormCtrl& AddLabel(uint16_t id) { return Add(eFormCtrl::Label, id, sFieldRef()); }

    // Enables or disables several controls.
    static void EnableAll(iFormView& view, std::initializer_list<uint16_t> ids, bool bEnable);

    uint16_t m_TemplateId;
    sFlowEnv m_Env;
    std::vector<sFormCtrl> m_Ctrls;

private:
    sFormCtrl& Add(eFormCtrl kind, uint16_t id, sFieldRef field);
};
