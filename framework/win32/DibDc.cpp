/*
 * Pairs a DIB section with a memory device context and takes both down again through the same four
 * references.
 */
#include "framework/win32/DibDc.h"

bool CreateDibDc(const BITMAPINFO* pInfo, HDC& hDC, HBITMAP& hBitmap, HGDIOBJ& hOld, uint8_t*& pBits)
{
    void* pv = nullptr;
    hDC = nullptr;
    hOld = nullptr;
    pBits = nullptr;
    hBitmap = CreateDIBSection(nullptr, pInfo, DIB_RGB_COLORS, &pv, nullptr, 0);
    if (!hBitmap) {
        return false;
    }
    hDC = CreateCompatibleDC(nullptr);
    if (!hDC) {
        // The bitmap was made first, so a missing DC must not leak it.
        DeleteObject(hBitmap);
        hBitmap = nullptr;
        return false;
    }
    hOld = SelectObject(hDC, hBitmap);
    pBits = static_cast<uint8_t*>(pv);
    return true;
}

void FreeDibDc(HDC& hDC, HBITMAP& hBitmap, HGDIOBJ& hOld, uint8_t*& pBits)
{
    if (hDC) {
        // With the old bitmap back in the DC, ours is free to be deleted below.
        if (hOld) {
            SelectObject(hDC, hOld);
        }
        DeleteDC(hDC);
    }
    if (hBitmap) {
        DeleteObject(hBitmap);
    }
    hDC = nullptr;
    hBitmap = nullptr;
    hOld = nullptr;
    pBits = nullptr;
}
