/*
 * Small rules without shared state: rounding a texture's size, naming result codes and reading a
 * version number from text. Codes without a name give null.
 */
#include "game/engine/DisplayRules.h"

namespace {

int32_t NextPow2(int32_t v)
{
    // Powers of two must leave here, as the loop below would double them: 512 stays, 513 becomes
    // 1024. The loop's cap keeps the shift within 32 bits.
    if (v <= 0 || (v & (v - 1)) == 0) {
        return v;
    }
    int32_t p = 1;
    while (p <= v && p < (1 << 30)) {
        p <<= 1;
    }
    return p;
}

}  // namespace

void RoundTextureSize(int32_t& width, int32_t& height, bool bPow2, bool bSquare)
{
    if (bPow2) {
        width = NextPow2(width);
        height = NextPow2(height);
    }
    // Squaring comes last and takes the larger side, so a rounded side stays a power of two: 300 x
    // 200 becomes 512 x 256, then 512 x 512.
    if (bSquare) {
        const int32_t side = width > height ? width : height;
        width = side;
        height = side;
    }
}

const char* InitResultName(int32_t code)
{
    switch (code) {
    case 1:
        return "CREATEEX_ERR";
    case 2:
        return "SETCOOPLEVEL_ERR";
    case 3:
        return "SETDISPLAYMODE_ERR";
    case 4:
        return "CREATESURFACE_ERR";
    case 5:
        return "GETATTACHEDSURFACE_ERR";
    case 6:
        return "CREATEPALETTE_ERR";
    case 7:
        return "SETPALETTE_ERR";
    case 10:
        return "CLIPPER_ERR";
    case 11:
        return "SETHWND_ERR";
    case 12:
        return "SETCLIPPER_ERR";
    default:
        return nullptr;
    }
}

const char* LoadResultName(int32_t code)
{
    switch (code) {
    case 4:
        return "CREATESURFACE_ERR";
    case 8:
        return "LOADIMAGE_ERR";
    case 9:
        return "SETCOLORKEY_ERR";
    default:
        return code < 0 ? "DEVICE_ERR" : nullptr;
    }
}

int32_t ParseDdiVersion(const std::string& text)
{
    int64_t value = 0;
    size_t i = 0;
    // Reading stops at the first non-digit or once the value has six digits, so long text cannot
    // overflow.
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000) {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    if (i == 0 || value == 0) {
        return 99999;
    }
    return static_cast<int32_t>(value > 99999 ? 99999 : value);
}
