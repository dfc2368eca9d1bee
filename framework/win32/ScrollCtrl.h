#pragma once
// A scroll bar control of its own (SB_CTL) or the driver of a window's own
// scroll bar; no context menu on it.

#include "framework/win32/Ctrl.h"
#include "framework/win32/ItemSubclass.h"

inline constexpr wchar_t kScrollCtrlProperty[] = L"CTRL_SCROLL_CLASS";

struct sScrollCtrlInit {
    uint16_t Id = 0;
    HWND hTarget = nullptr;  // null: the control itself
    int32_t Bar = SB_CTL;    // SB_HORZ or SB_VERT with a target
    int32_t Reserved = 0;
    int32_t Min = 0;
    int32_t Max = 0;
    int32_t Page = 0;
    bool bRedraw = true;
};

class cScrollCtrl : public cCtrl {
public:
    cScrollCtrl() : cCtrl(11) {}
    ~cScrollCtrl() override;

    void Create(cWindow* pParent, const sScrollCtrlInit& init);
    void SetRange(int32_t min, int32_t max, int32_t page);
    int32_t GetPos() const;
    // Sets the position (the platform clamps it) and returns the one it took.
    int32_t SetPos(int32_t pos);
    int32_t Scroll(int32_t delta);
    // The position a scroll code asks for (trackPos for SB_THUMBTRACK),
    // set; returns the new position.
    int32_t ApplyScrollCode(int32_t code, int32_t trackPos);

    HWND m_hTarget = nullptr;
    int32_t m_Bar = SB_CTL;
    int32_t m_Min = 0;
    int32_t m_Max = 0;
    int32_t m_Page = 0;
    bool m_bRedraw = true;

private:
    HWND BarWindow() const { return m_hTarget ? m_hTarget : m_hWnd; }
    int BarKind() const { return m_hTarget ? m_Bar : SB_CTL; }
    static LRESULT CALLBACK ScrollCtrlProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);

    cItemSubclass m_Subclass{kScrollCtrlProperty};
};
