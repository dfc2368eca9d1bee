/*
 * Saves the primary screen as a 24-bit BMP once its picture has stopped changing. The screen is
 * copied into a DIB section repeatedly, with messages pumped between copies so that this thread's
 * windows can paint, and the last copy is written behind the two BMP headers. The folder is read
 * from the environment at each call; without one nothing is captured.
 */
#include "support/win32/Screenshot.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/win32/UiHelpers.h"

namespace {

constexpr int kSettlePollMs = 100;
constexpr int kSettleMaxMs = 3000;

// A variable that is set but empty counts as not set.
const char* ShotsFolder()
{
    const char* folder = std::getenv("MQ_SHOTS");
    return folder && *folder ? folder : nullptr;
}

// Copies the screen into the section's bits.
void CaptureScreen(HDC hScreen, HDC hMemory, int width, int height)
{
    BitBlt(hMemory, 0, 0, width, height, hScreen, 0, 0, SRCCOPY);
    // GDI may batch the blit; without the flush, reading the bits through the section's pointer
    // could still show the earlier picture.
    GdiFlush();
}

}  // namespace

bool ScreenshotsWanted()
{
    return ShotsFolder() != nullptr;
}

bool SaveScreenshot(const std::string& name)
{
    const char* folder = ShotsFolder();
    if (!folder) {
        return false;
    }
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    HDC hScreen = GetDC(nullptr);
    HDC hMemory = CreateCompatibleDC(hScreen);
    BITMAPINFOHEADER header = {};
    header.biSize = sizeof header;
    header.biWidth = width;
    // A positive height makes the rows bottom-up, the usual order in a BMP file, so the bits are
    // written out unchanged.
    header.biHeight = height;
    header.biPlanes = 1;
    header.biBitCount = 24;
    void* pBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hScreen, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &pBits,
                                       nullptr, 0);
    bool bSaved = false;
    if (hBitmap && pBits) {
        HGDIOBJ hOld = SelectObject(hMemory, hBitmap);
        // Rows are padded to a multiple of 4 bytes: a width of 1366 needs 4098 bytes and takes
        // 4100.
        const DWORD rowBytes = static_cast<DWORD>((width * 3 + 3) & ~3);
        const DWORD imageBytes = rowBytes * static_cast<DWORD>(height);
        // Taken again until two captures a poll apart agree.
        std::vector<char> last;
        const DWORD start = GetTickCount();
        for (;;) {
            CaptureScreen(hScreen, hMemory, width, height);
            const char* bits = static_cast<const char*>(pBits);
            // The first pass has nothing to compare with. Once the time is up, the newest capture
            // is kept even if the screen still moves.
            if ((!last.empty() && std::memcmp(last.data(), bits, imageBytes) == 0) ||
                static_cast<int>(GetTickCount() - start) >= kSettleMaxMs) {
                break;
            }
            last.assign(bits, bits + imageBytes);
            PumpFor(kSettlePollMs);
        }
        BITMAPFILEHEADER file = {};
        file.bfType = 0x4D42;
        file.bfOffBits = sizeof file + sizeof header;
        file.bfSize = file.bfOffBits + imageBytes;
        const std::string path = std::string(folder) + "\\" + name + ".bmp";
        if (FILE* fp = std::fopen(path.c_str(), "wb")) {
            bSaved = std::fwrite(&file, sizeof file, 1, fp) == 1 && std::fwrite(&header, sizeof header, 1, fp) == 1 &&
                     std::fwrite(pBits, 1, imageBytes, fp) == imageBytes;
            // Closing comes first in the expression so that it happens after a failed write too;
            // an error while closing also counts as not saved.
            bSaved = std::fclose(fp) == 0 && bSaved;
        }
        // A bitmap cannot be deleted while it is selected into a device context.
        SelectObject(hMemory, hOld);
        DeleteObject(hBitmap);
    }
    DeleteDC(hMemory);
    ReleaseDC(nullptr, hScreen);
    return bSaved;
}
