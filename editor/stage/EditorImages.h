#pragma once
// The project bitmaps the editor shows (palettes, previews): what each of its
// 32 images is loaded from, and how the preview images are put together from
// the loaded ones.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/BmpFile.h"
#include "framework/BmpLoad.h"

class cStage;
class cWorldMap;

constexpr int32_t kEditorImageCount = 32;

enum eEditorImage : int32_t {
    kImageBack = 0,            // the stage's first background layer
    kImageBlock = 1,
    kImageCharaFirst = 2,      // character bitmap j at 2 + 2j, its mirrored copy at 3 + 2j
    kImageItem = 18,
    kImageItemMini = 19,
    kImageShot = 20,
    kImageMark = 21,
    kImageWorldBack = 22,      // the world map's background picture
    kImageWorldChip = 23,
    kImageWorldEvent = 24,
    kImageSymbol = 25,
    kImageAccessory = 26,
    kImageBlockPreview = 27,   // created, then filled from the images above
    kImageCharaPreview = 28,
    kImageItemPreview = 29,
    kImageShotPreview = 30,
    kImageMarkPreview = 31,
};

constexpr int32_t kCharaBitmapCount = 8;

extern const sGdiLoadRequest EditorImageTable[kEditorImageCount];

// The file an image is loaded from: the table's own name, except for the
// stage background (picture of background layer 0 of the stage) and the world
// map background (its picture whether or not it is switched on). Empty: the
// image has no picture and stays released.
std::string EditorImageName(int32_t index, const cStage& stage, const cWorldMap& map);

// The request for an image with its file name.
sGdiLoadRequest EditorImageRequest(int32_t index, const std::string& name);

// A plain rectangle copy into a preview image. Width or height -1: the
// source's whole width or height.
struct sImageCopy {
    int32_t Target;
    int32_t Source;
    int32_t SourceX, SourceY;
    int32_t Width, Height;
    int32_t X, Y;
};

// Previews cleared to pixel value 0 before their copies: every one but the
// block preview.
bool IsClearedPreview(int32_t index);
// The copies that build the previews, in order.
std::vector<sImageCopy> PreviewCopies();

// A character-specific bitmap that could not be loaded: its row of the
// table and what the loader said of it (the file and why).
struct sCharaBitmapFailure {
    size_t Row = 0;
    std::string Text;
};

// What is told of such bitmaps: what was said of each file (once), then
// what the editor does about them.
std::string CharaBitmapFailureText(const std::vector<sCharaBitmapFailure>& failures, const std::string& outcome);

extern const char* const kProjectPalettePath;     // bmp\plt\Palette.bmp
extern const char* const kConversionPalettePath;  // bmp\plt\Palette2.bmp
