#include "support/win32/Screenshot.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

bool SaveScreenshot(const std::string& name)
{
    const char* folder = std::getenv("MQ_SHOTS");
    if (!folder || !*folder) {
        return false;
    }
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hScreen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &pBits,
                                       nullptr, 0);
    bool bSaved = false;
    if (hBitmap && pBits) {
        HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
        BitBlt(hMemory, 0, 0, width, height, hScreen, 0, 0, SRCCOPY);
        GdiFlush();
        const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
        const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof header;
        file.bfSize = file.bfOffBits + imageBytes;
        const std::string path = std::string(folder) + "\\" + name + ".bmp";
        if (FILE* fp = std::fopen(path.c_str(), "wb")) {
            bSaved = std::fwrite(&file, sizeof file, 1, fp) == 1 && std::fwrite(&header, sizeof header, 1, fp) == 1 &&
                     std::fwrite(pBits, 1, imageBytes, fp) == imageBytes;
            bSaved = std::fclose(fp) == 0 && bSaved;
        }
        SelectObject(hMemory, hOld);
        DeleteObject(hBitmap);
    }
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);
    return bSaved;
}
