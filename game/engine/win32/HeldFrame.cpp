/*
 * Keeps one bitmap of a window's client area and paints it back on request. Hold takes the copy,
 * Paint can draw it any number of times, and until Drop frees it a further Hold changes nothing.
 * One mutex guards the bitmap and its size, so the calls may come from different threads.
 */
#include "game/engine/win32/HeldFrame.h"

void cHeldFrame::Hold(HWND hWnd)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    RECT client = {};
    if (m_hBitmap || !hWnd || !GetClientRect(hWnd, &client) || client.right <= 0 || client.bottom <= 0) {
        return;
    }
    HDC window = GetDC(hWnd);
    if (!window) {
        return;
    }
    HDC memory = CreateCompatibleDC(window);
    HBITMAP bitmap = memory ? CreateCompatibleBitmap(window, client.right, client.bottom) : nullptr;
    if (bitmap) {
        HGDIOBJ old = SelectObject(memory, bitmap);
        BitBlt(memory, 0, 0, client.right, client.bottom, window, 0, 0, SRCCOPY);
        // A bitmap can be selected into one device context at a time, so it is taken out here for
        // Paint to select later.
        SelectObject(memory, old);
        m_hBitmap = bitmap;
        m_Width = client.right;
        m_Height = client.bottom;
    }
    if (memory) {
        DeleteDC(memory);
    }
    ReleaseDC(hWnd, window);
}

bool cHeldFrame::Paint(HDC hdc)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_hBitmap || !hdc) {
        return false;
    }
    HDC memory = CreateCompatibleDC(hdc);
    if (!memory) {
        return false;
    }
    // Paint likewise hands the bitmap back before its context goes, ready for the next call or for
    // Drop.
    HGDIOBJ old = SelectObject(memory, m_hBitmap);
    BitBlt(hdc, 0, 0, m_Width, m_Height, memory, 0, 0, SRCCOPY);
    SelectObject(memory, old);
    DeleteDC(memory);
    return true;
}

void cHeldFrame::Drop()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_hBitmap) {
        DeleteObject(m_hBitmap);
        m_hBitmap = nullptr;
    }
}

bool cHeldFrame::IsHeld()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_hBitmap != nullptr;
}
