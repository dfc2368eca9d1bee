#pragma once
// A window's client area as the screen shows it, kept as 24-bit pixels and
// written as a BMP file to be looked at.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

struct sScreenShot {
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<uint8_t> Pixels;  // top-down rows, blue-green-red

    COLORREF At(int32_t x, int32_t y) const;
    bool operator==(const sScreenShot& other) const { return Pixels == other.Pixels; }
};

sScreenShot CaptureClient(HWND hWnd, int32_t width, int32_t height);
// Writes the shot into the folder named by MQ_SCREEN_DIR (nothing when it
// is not set) as name; true when written or not asked for.
bool KeepScreenShot(const sScreenShot& shot, const std::string& name);
