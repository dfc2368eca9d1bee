/*
 * Gives a dialog picture a drawing surface that stands in for the item's own painting. Attach
 * sizes the item, creates the surface to match and then installs PictureProc, which copies the
 * surface whenever Windows asks for a paint. Present makes the same copy at once, without waiting
 * for a paint message.
 */
#include "controls/win32/CtrlButton.h"

void cCtrlBitmap::Attach(cWindow* pParent, const Init& init)
{
    cCtrl::Attach(pParent, init.Id);
    // Resizing comes first because the surface below takes its size from the item.
    if (init.Width != 0 && init.Height != 0) {
        Resize(init.Width, init.Height);
    }
    m_Window.AttachWindow(m_hWnd);
    m_Surface.Create(m_Window.Width(), m_Window.Height(), 32, false);
    m_Subclass.Install(m_hWnd, this, &cCtrlBitmap::PictureProc);
}

cCtrlBitmap::~cCtrlBitmap()
{
    m_Subclass.Remove(m_hWnd, this);
}

void cCtrlBitmap::Present()
{
    m_Window.Blt(0, 0, m_Surface.Width(), m_Surface.Height(), m_Surface, 0, 0);
}

void cCtrlBitmap::PaintInto(HDC hDC) const
{
    BitBlt(hDC, 0, 0, m_Surface.Width(), m_Surface.Height(), m_Surface.Dc(), 0, 0, SRCCOPY);
}

LRESULT CALLBACK cCtrlBitmap::PictureProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* pPicture = static_cast<cCtrlBitmap*>(GetPropW(hWnd, kBitmapProperty));
    if (!pPicture || !pPicture->m_Subclass.IsInstalled()) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    // Fetched before the switch, since WM_DESTROY removes the subclass and must still be passed
    // on.
    WNDPROC prev = pPicture->m_Subclass.Previous();
    switch (msg) {
    case WM_DESTROY:
        pPicture->m_Subclass.Remove(hWnd, pPicture);
        break;
    case WM_ERASEBKGND:
        return 1;  // the surface covers the whole item
    case WM_PAINT: {
        PAINTSTRUCT ps;
        if (HDC hDC = BeginPaint(hWnd, &ps)) {
            pPicture->PaintInto(hDC);
            EndPaint(hWnd, &ps);
        }
        return 0;
    }
    case WM_PRINTCLIENT:
        pPicture->PaintInto(reinterpret_cast<HDC>(wParam));
        return 0;
    default:
        break;
    }
    return CallWindowProcW(prev, hWnd, msg, wParam, lParam);
}
