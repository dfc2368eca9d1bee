/*
 * Builds the record of why a picture did not become a surface and later puts it into words. Each
 * builder fills in the fields its fault uses and leaves the others at their defaults.
 * SurfaceFailureText switches on the fault and reads just those fields.
 */
#include "game/engine/SurfaceFailure.h"

#include "framework/BmpLoad.h"
#include "framework/FormatString.h"

sSurfaceFailure PictureFailure(eBmpResult result, const sBmpInfo& info)
{
    sSurfaceFailure why;
    // An Ok result leaves the fault at None, so a reader result can be passed in without testing
    // it first.
    if (result != eBmpResult::Ok) {
        why.Fault = eSurfaceFault::Picture;
        why.Picture = result;
        why.Info = info;
    }
    return why;
}

sSurfaceFailure SurfaceNoMemory(int32_t width, int32_t height)
{
    sSurfaceFailure why;
    why.Fault = eSurfaceFault::NoMemory;
    why.Width = width;
    why.Height = height;
    return why;
}

sSurfaceFailure OverDisplayLimit(int32_t width, int32_t height, int32_t maxWidth, int32_t maxHeight)
{
    sSurfaceFailure why = SurfaceNoMemory(width, height);
    // SurfaceNoMemory was called for the size alone, so its fault has to be replaced here.
    why.Fault = eSurfaceFault::DisplayLimit;
    why.MaxWidth = maxWidth;
    why.MaxHeight = maxHeight;
    return why;
}

sSurfaceFailure DeviceFailure(uint32_t code)
{
    sSurfaceFailure why;
    why.Fault = eSurfaceFault::Device;
    why.Code = code;
    return why;
}

std::string SurfaceFailureText(const sSurfaceFailure& why, const char* file)
{
    // A std::string cannot be built from a null pointer, so a null file becomes an empty name.
    const std::string path = file ? file : "";
    std::string reason;
    switch (why.Fault) {
    case eSurfaceFault::None:
        return std::string();
    case eSurfaceFault::Picture:
        // Returned as it is, without the headline that the other faults share below.
        return BmpLoadErrorText(why.Picture, why.Info, path);
    case eSurfaceFault::NoMemory:
        reason = BmpNoMemoryReason(why.Width, why.Height);
        break;
    case eSurfaceFault::DisplayLimit:
        FormatString(reason, "画像（幅 %d、高さ %d）がこの画面で使える大きさ（幅 %d、高さ %d まで）を超えています。",
                     static_cast<int>(why.Width), static_cast<int>(why.Height), static_cast<int>(why.MaxWidth),
                     static_cast<int>(why.MaxHeight));
        break;
    case eSurfaceFault::Device:
        FormatString(reason, "画面がこの画像を受け付けませんでした（エラー 0x%08X）。", static_cast<unsigned>(why.Code));
        break;
    }
    std::string text;
    FormatString(text, "%s の読み込みに失敗しました！", path.c_str());
    return text + "\n" + reason;
}
