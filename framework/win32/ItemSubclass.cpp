/*
 * Swaps an item's window procedure for the control's own and back; m_PrevProc doubles as the
 * installed flag.
 */
#include "framework/win32/ItemSubclass.h"

void cItemSubclass::Install(HWND hWnd, void* pOwner, WNDPROC proc)
{
    if (!hWnd || m_PrevProc) {
        return;
    }
    // Set before the procedure, so that proc can find its owner from the first message.
    SetPropW(hWnd, m_pProperty, pOwner);
    m_PrevProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
}

void cItemSubclass::Remove(HWND hWnd, const void* pOwner)
{
    if (m_PrevProc && hWnd && IsWindow(hWnd) && GetPropW(hWnd, m_pProperty) == pOwner) {
        SetWindowLongPtrW(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_PrevProc));
        RemovePropW(hWnd, m_pProperty);
    }
    m_PrevProc = nullptr;
}
