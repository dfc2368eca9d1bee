#pragma once
// Push buttons that a dialog finds, enables, shows and hides by id (kinds
// 0 and 1: no binding, clicks are the dialog's own), and the picture
// (kind 4): an item the owning dialog draws into a GDI surface of the
// item's client size and copies to the item when it needs to.

#include <cstdint>

#include "framework/DialogRules.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/GdiSurface.h"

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

    // Sizes the item to the block's width and height where it stands (both
    // non-zero), takes the item's DC as the window surface and creates the
    // drawing surface, 32 bits per pixel, of the item's client size.
    void Attach(cWindow* pParent, const Init& init);
    // Copies the drawing surface to the item.
    void Present();

    cGdiSurface m_Window;   // draws on the item itself
    cGdiSurface m_Surface;  // what the dialog draws into
};
