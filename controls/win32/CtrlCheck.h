#pragma once
// The check box (kind 5) bound to a flag of a record: the flag's value is
// the box's state (0 unchecked, 1 checked, 2 indeterminate), a char flag
// taken with its sign, an unsigned char without. A click changes only the
// box; the flag takes its state when the dialog stores its controls.

#include <cstdint>

#include "framework/DialogRules.h"
#include "framework/win32/Ctrl.h"

template <class T>
struct cCtrlDesc {
    uint16_t Id = 0;
    T* pValue = nullptr;

    void Set(uint16_t id, T* pBound)
    {
        Id = id;
        pValue = pBound;
    }
};

template <class T>
class cCtrlCheck : public cCtrl {
public:
    using Init = cCtrlDesc<T>;

    cCtrlCheck() : cCtrl(kCtrlCheck) {}

    void Attach(cWindow* pParent, const Init& init)
    {
        cCtrl::Attach(pParent, init.Id);
        m_pValue = init.pValue;
    }
    // The box only; the bound value is not touched.
    void SetCheck(int32_t state) { SendMessageW(m_hWnd, BM_SETCHECK, static_cast<WPARAM>(state), 0); }
    int32_t GetCheck() const { return static_cast<int32_t>(SendMessageW(m_hWnd, BM_GETCHECK, 0, 0)); }

    void DataToCtrl() override
    {
        if (m_pValue) {
            SetCheck(static_cast<int32_t>(*m_pValue));
        }
    }
    void CtrlToData() override
    {
        if (m_pValue) {
            *m_pValue = static_cast<T>(GetCheck());
        }
    }

    T* m_pValue = nullptr;
};
