#pragma once
// A DIB section selected into a memory device context of its own: a picture
// in the program's memory that GDI draws on and the processor reads and
// writes directly (after GdiFlush).

#include <windows.h>

#include <cstdint>

// Makes the picture the header describes; on failure every handle is null.
bool CreateDibDc(const BITMAPINFO* pInfo, HDC& hDC, HBITMAP& hBitmap, HGDIOBJ& hOld, uint8_t*& pBits);
// Frees what CreateDibDc made and nulls the handles; harmless on null ones.
void FreeDibDc(HDC& hDC, HBITMAP& hBitmap, HGDIOBJ& hOld, uint8_t*& pBits);
