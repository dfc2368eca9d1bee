/*
 * Copies a window's client area from the screen into memory and can keep it as a BMP file.
 * CaptureClient stores rows from the top down, without padding, in blue, green, red order, and
 * both At and KeepScreenShot count on that layout. If the bitmap cannot be made, the shot comes
 * back unfilled.
 */
#include "support/win32/ScreenCapture.h"

#include <cstdlib>

#include "support/TestFiles.h"

COLORREF sScreenShot::At(int32_t x, int32_t y) const
{
    if (x < 0 || y < 0 || x >= Width || y >= Height) {
        return CLR_INVALID;
    }
    const uint8_t* p = &Pixels[static_cast<size_t>((y * Width + x) * 3)];
    return RGB(p[2], p[1], p[0]);
}

sScreenShot CaptureClient(HWND hWnd, int32_t width, int32_t height)
{
    sScreenShot shot;
    POINT origin = {0, 0};
    ClientToScreen(hWnd, &origin);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = width;
    // A negative height makes the bitmap top-down, so its first row is the top of the picture.
    bi.bmiHeader.biHeight = -height;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 24;
    void* bits = nullptr;
    HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (dib) {
        HGDIOBJ old = SelectObject(memory, dib);
        BitBlt(memory, 0, 0, width, height, screen, origin.x, origin.y, SRCCOPY);
        // GDI may hold drawing calls back; the flush completes the copy before bits is read
        // directly.
        GdiFlush();
        // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 and takes 16.
        const size_t rowBytes = static_cast<size_t>((width * 3 + 3) & ~3);
        shot.Width = width;
        shot.Height = height;
        for (int32_t y = 0; y < height; ++y) {
            const uint8_t* row = static_cast<const uint8_t*>(bits) + rowBytes * static_cast<size_t>(y);
            shot.Pixels.insert(shot.Pixels.end(), row, row + width * 3);
        }
        SelectObject(memory, old);
        DeleteObject(dib);
    }
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return shot;
}

bool KeepScreenShot(const sScreenShot& shot, const std::string& name)
{
    const char* folder = std::getenv("MQ_SCREEN_DIR");
    if (!folder || !*folder) {
        // Keeping pictures is optional, so having no folder set counts as success.
        return true;
    }
    const size_t rowBytes = static_cast<size_t>((shot.Width * 3 + 3) & ~3);
    const size_t imageBytes = rowBytes * static_cast<size_t>(shot.Height);
    // The file header takes 14 bytes and the info header 40; fields not set below stay zero.
    std::vector<uint8_t> file(54, 0);
    auto put32 = [&file](size_t at, uint32_t v) {
        for (int k = 0; k < 4; ++k) {
            file[at + static_cast<size_t>(k)] = static_cast<uint8_t>(v >> (8 * k));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, static_cast<uint32_t>(54 + imageBytes));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(shot.Width));
    put32(22, static_cast<uint32_t>(shot.Height));
    file[26] = 1;
    file[28] = 24;
    put32(34, static_cast<uint32_t>(imageBytes));
    // The positive height in the header means bottom row first, so the rows are written in
    // reverse.
    for (int32_t y = shot.Height - 1; y >= 0; --y) {
        const auto row = shot.Pixels.begin() + static_cast<std::ptrdiff_t>(y) * shot.Width * 3;
        file.insert(file.end(), row, row + shot.Width * 3);
        file.resize(file.size() + rowBytes - static_cast<size_t>(shot.Width) * 3, 0);
    }
    return WriteFileBytes(std::string(folder) + "\\" + name, file);
}
