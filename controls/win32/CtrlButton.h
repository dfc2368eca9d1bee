#pragma once
// Push buttons that a dialog finds, enables, shows and hides by id (kinds
// 0 and 1: no binding, clicks are the dialog's own), and the picture
// (kind 4): an item the owning dialog draws into a GDI surface of the
// item's client size and copies to the item when it needs to; the item
// paints the surface itself whenever it is drawn.

#include <cstdint>

#include "framework/DialogRules.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/GdiSurface.h"
#include "framework/win32/ItemSubclass.h"

inline constexpr wchar_t kBitmapProperty[] = L"CTRL_BITMAP_CLASS";

struct cCtrlButtonInit {
    uint16_t Id = 0;

    void Set(uint16_t id) { Id = id; }
};

class cCtrlButton : public cCtrl {
public:
    using Init = cCtrlButtonInit;

    cCtrlButton() : cCtrl(kCtrlButton) {}
    void Attach(cWindow* pParent, const Init& init) { cCtrl::Attach(pParent, init.Id); }

protected:
    explicit cCtrlButton(int32_t kind) : cCtrl(kind) {}
};

// The same button under kind 0.
class cCtrlPlainButton : public cCtrlButton {
public:
    cCtrlPlainButton() : cCtrlButton(kCtrlPlainButton) {}
};

struct cCtrlBitmapInit {
    uint16_t Id = 0;
    int32_t Width = 0;   // 0, 0: the item keeps its size
    int32_t Height = 0;

    void Set(uint16_t id, int32_t width, int32_t height)
    {
        Id = id;
        Width = width;
        Height = height;
    }
};

class cCtrlBitmap : public cCtrl {
public:
    using Init = cCtrlBitmapInit;

    cCtrlBitmap() : cCtrl(kCtrlPicture) {}
    // Moved only before it is attached (a dialog's entries are made then).
    cCtrlBitmap(cCtrlBitmap&&) = default;
    cCtrlBitmap& operator=(cCtrlBitmap&&) = default;
    ~cCtrlBitmap() override;

    // Sizes the item to the block's width and height where it stands (both
    // non-zero), takes the item's DC as the window surface and creates the
    // drawing surface, 32 bits per pixel, of the item's client size. From
    // then on the item paints the drawing surface instead of itself, so
    // what the dialog drew shows as soon as the item does (a dialog draws
    // before it is on the screen) and again after anything covered it.
    void Attach(cWindow* pParent, const Init& init);
    // Copies the drawing surface to the item.
    void Present();

    cGdiSurface m_Window;   // draws on the item itself
    cGdiSurface m_Surface;  // what the dialog draws into

private:
    static LRESULT CALLBACK PictureProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    void PaintInto(HDC hDC) const;

    cItemSubclass m_Subclass{kBitmapProperty};
};
