/*
 * Collects the pictures of the four groups, encodes each as a BMP with the shared sample colours,
 * and adds one blend table file per colour variant.
 */
#include "sample/SamplePictures.h"

#include <cstdio>

namespace {

std::string BlendTablePath(int32_t variant)
{
    // The number is padded to two digits: variant 3 gives bmp\hbt\hbt03.dat.
    char name[32];
    std::snprintf(name, sizeof(name), "bmp\\hbt\\hbt%02d.dat", static_cast<int>(variant));
    return name;
}

void WritePictures(cSampleOutput& out, const std::vector<sSamplePicture>& pictures)
{
    for (const sSamplePicture& picture : pictures) {
        out.Write(picture.Path, picture.Canvas.EncodeBmp(SampleColors()));
    }
}

}  // namespace

void WriteSamplePictures(cSampleOutput& out)
{
    WritePictures(out, ScreenPictures());
    WritePictures(out, TilePictures());
    WritePictures(out, SpritePictures());
    WritePictures(out, ToolbarPictures());
    for (int32_t variant = 0; variant < kColorVariantCount; ++variant) {
        out.Write(BlendTablePath(variant), BlendTable(ColorVariant(variant)));
    }
}
