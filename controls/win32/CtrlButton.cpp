#include "controls/win32/CtrlButton.h"

void cCtrlBitmap::Attach(cWindow* pParent, const Init& init)
{
    cCtrl::Attach(pParent, init.Id);
    if (init.Width != 0 && init.Height != 0) {
        Resize(init.Width, init.Height);
    }
    m_Window.AttachWindow(m_hWnd);
    m_Surface.Create(m_Window.Width(), m_Window.Height(), 32, false);
}

void cCtrlBitmap::Present()
{
    m_Window.Blt(0, 0, m_Surface.Width(), m_Surface.Height(), m_Surface, 0, 0);
}
