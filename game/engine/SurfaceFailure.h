#pragma once
// Why a picture file did not become a surface of the display, and the one
// way the game puts that into words: the file's name, then the reason on a
// line of its own.

#include <cstdint>
#include <string>

#include "framework/BmpFile.h"

enum class eSurfaceFault {
    None,          // made, or no file to read (the callers tell a missing picture)
    Picture,       // the reader refused the file, or memory ran out for its pixels (Picture, Info)
    NoMemory,      // memory ran out for the surface or its copy of the picture (Width, Height)
    DisplayLimit,  // larger than the display takes (Width, Height within MaxWidth, MaxHeight)
    Device,        // the display refused it for another reason (Code)
};

struct sSurfaceFailure {
    eSurfaceFault Fault = eSurfaceFault::None;
    eBmpResult Picture = eBmpResult::Ok;
    sBmpInfo Info;
    int32_t Width = 0;  // the picture's
    int32_t Height = 0;
    int32_t MaxWidth = 0;  // the display's
    int32_t MaxHeight = 0;
    uint32_t Code = 0;  // the display's error code
};

sSurfaceFailure PictureFailure(eBmpResult result, const sBmpInfo& info);
sSurfaceFailure SurfaceNoMemory(int32_t width, int32_t height);
sSurfaceFailure OverDisplayLimit(int32_t width, int32_t height, int32_t maxWidth, int32_t maxHeight);
sSurfaceFailure DeviceFailure(uint32_t code);

// "<file> の読み込みに失敗しました！" and the reason on the next line (a
// file the reader refused in the reader's words, BmpLoadErrorText); empty
// for None.
std::string SurfaceFailureText(const sSurfaceFailure& why, const char* file);
