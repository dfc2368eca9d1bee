#pragma once
// The typed value edit (kind 2) with its spin buddy (kind 9), and the
// slider (kind 10) whose position is mirrored into a value edit. The rules
// live in the portable model (controls/ValueEdit.h); these classes move
// texts between it and the edit box, filter typed characters and turn
// input-method results into digits.

#include <cstdint>
#include <optional>
#include <string>

#include "controls/ValueEdit.h"
#include "framework/DialogRules.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/ItemSubclass.h"

inline constexpr wchar_t kEditValProperty[] = L"CTRL_EDITVAL_CLASS";

// The up-down buddy of a value edit. It only steps: the edit answers every
// step itself (the dialog tells the up-down it was handled), so the
// up-down's own position never changes and it never writes the edit's text.
class cCtrlSpin : public cCtrl {
public:
    cCtrlSpin() : cCtrl(kCtrlSpin) {}
    void Attach(cWindow* pParent, uint16_t id, HWND hBuddy, double min, double max);
    void SetRange(double min, double max);

    HWND m_hBuddy = nullptr;
    bool m_bSigned = false;
};

// The window side of every value edit, whatever its value type.
class cEditValBase : public cCtrlEdit {
public:
    cEditValBase() : cCtrlEdit(kCtrlValue) {}
    ~cEditValBase() override;

    int Enable(bool bEnable) override;
    void OnChange() override;
    void OnKillFocus() override;
    int OnNotify(WPARAM wParam, LPARAM lParam) override;
    bool ShowUnseenCorrection() override;

    // The item's text (at most 1024 bytes).
    std::string ItemText() const;
    // The field's last correction in words, naming it as field (see
    // cValueEditModel::CorrectionText): what was typed and what it shows.
    std::string CorrectionText(const std::string& field) const;
    const cValueEditModel& Model() const { return m_Model; }

    cCtrlSpin m_Spin;

protected:
    void AttachEdit(cWindow* pParent, uint16_t id, const sValueEditRange& range, uint16_t spinId);
    void SetRangeOf(double min, double max);
    // Shows the value the field stores; whether its text changed.
    bool ShowStored();
    // Shows the text the model asks for (nothing when it asks for none).
    void Show(const std::optional<std::string>& text);
    void ShowValue(double value) { Show(m_Model.SetValue(value)); }
    // The value the text stores, the field left as it is: a dialog may
    // store while the user is still typing (to show the value elsewhere).
    double StoredValue() { return m_Model.Stored(ItemText()); }

    cValueEditModel m_Model;

private:
    static LRESULT CALLBACK EditValProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    cItemSubclass m_Subclass{kEditValProperty};
    // The field corrected its text as the focus left it for a button.
    bool m_bCorrectedUnseen = false;
    // What the user had typed when the field last corrected it.
    std::string m_TypedBeforeCorrection;
};

template <class T>
struct cCtrlEditValInit {
    uint16_t Id = 0;
    T* pValue = nullptr;
    T Min{};
    T Max{};
    uint16_t SpinId = 0;  // 0: no spin
    T Step{};

    void Set(uint16_t id, T* pBound, T min, T max, uint16_t spinId, T step)
    {
        Id = id;
        pValue = pBound;
        Min = min;
        Max = max;
        SpinId = spinId;
        Step = step;
    }
};

template <class T>
class cCtrlEditVal : public cEditValBase {
public:
    using Init = cCtrlEditValInit<T>;

    void Attach(cWindow* pParent, const Init& init)
    {
        m_pValue = init.pValue;
        AttachEdit(pParent, init.Id, {TypeCodeOf<T>(), static_cast<double>(init.Min), static_cast<double>(init.Max),
                                      static_cast<double>(init.Step)},
                   init.SpinId);
        if (m_pValue) {
            SetValue(*m_pValue);
        }
    }
    void SetValue(T value) { ShowValue(static_cast<double>(value)); }
    T ReadText() { return ToValueType<T>(m_Model.ReadText(ItemText())); }
    void SetRange(T min, T max) { SetRangeOf(static_cast<double>(min), static_cast<double>(max)); }

    void DataToCtrl() override
    {
        if (m_pValue) {
            SetValue(*m_pValue);
        }
    }
    // What OK stores: the text's value within the edit's range (OK has
    // shown a correction not seen yet, see ShowUnseenCorrection).
    void CtrlToData() override
    {
        if (m_pValue) {
            *m_pValue = ToValueType<T>(StoredValue());
        }
    }

    T* m_pValue = nullptr;
};

struct cCtrlSliderInit {
    uint16_t Id = 0;
    int32_t* pValue = nullptr;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t PageSize = 0;
    int32_t LineSize = 0;
    uint16_t BuddyId = 0;  // 0: no buddy edit

    void Set(uint16_t id, int32_t* pBound, int32_t min, int32_t max, int32_t pageSize, int32_t lineSize,
             uint16_t buddyId)
    {
        *this = {id, pBound, min, max, pageSize, lineSize, buddyId};
    }
};

// A track bar bound to an int. The buddy edit only shows the position:
// what is typed into it is filtered but never read.
class cCtrlSlider : public cCtrl {
public:
    using Init = cCtrlSliderInit;

    cCtrlSlider() : cCtrl(kCtrlTrack) {}
    void Attach(cWindow* pParent, const Init& init);
    void SetPos(int32_t value);
    int32_t GetPos() const;

    int Enable(bool bEnable) override;
    void DataToCtrl() override;
    void CtrlToData() override;
    int OnScroll(int32_t code, LPARAM lParam) override;

    int32_t* m_pValue = nullptr;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
    int32_t m_PageSize = 0;
    int32_t m_LineSize = 0;
    cCtrlEditVal<int32_t> m_Buddy;
};
