/*
 * Turns an image index into a load request in two steps: the index gives a file name, and the name
 * is then written over the path of the matching table row. The table's order must follow the image
 * enum, because both steps index it directly. The preview images are created rather than read from
 * files, and a list of rectangle copies says how to fill them from the loaded ones. A separate
 * routine joins the messages of failed character bitmaps.
 */
#include "editor/stage/EditorImages.h"

#include <algorithm>
#include <cstring>

#include "data/project/WorldMap.h"
#include "data/stage/Stage.h"

const char* const kProjectPalettePath = "bmp\\plt\\Palette.bmp";
const char* const kConversionPalettePath = "bmp\\plt\\Palette2.bmp";

namespace {

constexpr int32_t kMirrorCell = 32;
constexpr int32_t kPreviewWidth = 256;
constexpr int32_t kPreviewHeight = 480;
constexpr int32_t kPreviewBits = 8;

}  // namespace

// Depth and size come from the files, except for the created previews ("E").
const sGdiLoadRequest EditorImageTable[kEditorImageCount] = {
    {"bmp\\Back.bmp", 0, 0, 0, 0, 0, 0},
    {"bmp\\Block.bmp", 0, 0, 0, 0, 0, 0},
    {"bmp\\Character1.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character1.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character2.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character2.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character3.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character3.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character4.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character4.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character5.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character5.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character6.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character6.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character7.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character7.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Character8.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Character8.bmp", 0, 1, kMirrorCell, 0, 0, 0},
    {"bmp\\Item.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Item_Mini.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Shot.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Mark.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\WorldBack.bmp", 0, 0, 0, 0, 0, 0},
    {"bmp\\WorldMapChip.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\WorldEvent.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Symbol.bmp", 0, 1, 0, 0, 0, 0},
    {"bmp\\Accessory.bmp", 0, 1, 0, 0, 0, 0},
    {"E", kPreviewBits, 1, 0, 0, kPreviewWidth, kPreviewHeight},
    {"E", kPreviewBits, 1, 0, 0, kPreviewWidth, kPreviewHeight},
    {"E", kPreviewBits, 1, 0, 0, kPreviewWidth, kPreviewHeight},
    {"E", kPreviewBits, 1, 0, 0, kPreviewWidth, kPreviewHeight},
    {"E", kPreviewBits, 1, 0, 0, kPreviewWidth, kPreviewHeight},
};

std::string EditorImageName(int32_t index, const cStage& stage, const cWorldMap& map)
{
    if (index == kImageBack) {
        return stage.m_BackList.empty() ? std::string() : stage.m_BackList[0].m_Picture;
    }
    if (index == kImageWorldBack) {
        return map.m_strBackPicture;
    }
    // The images that depend on the stage or the map are settled above, so the rest reads the
    // table; the preview rows give back their "E" here.
    if (index < 0 || index >= kEditorImageCount) {
        return std::string();
    }
    return EditorImageTable[index].szPath;
}

sGdiLoadRequest EditorImageRequest(int32_t index, const std::string& name)
{
    sGdiLoadRequest request = {};
    if (index >= 0 && index < kEditorImageCount) {
        request = EditorImageTable[index];
    }
    // The row's own path is wiped first, and at most one byte less than the buffer is copied, so a
    // longer name is cut and the path still ends in a zero.
    std::memset(request.szPath, 0, sizeof(request.szPath));
    std::strncpy(request.szPath, name.c_str(), sizeof(request.szPath) - 1);
    return request;
}

bool IsClearedPreview(int32_t index)
{
    return index >= kImageCharaPreview && index <= kImageMarkPreview;
}

std::vector<sImageCopy> PreviewCopies()
{
    std::vector<sImageCopy> copies;
    copies.push_back({kImageBlockPreview, kImageBlock, 0, 0, -1, -1, 0, 0});
    for (int32_t j = 0; j < kCharaBitmapCount; ++j) {
        // Takes only the first 32-pixel column of each unmirrored sheet: j = 3 copies from image 8
        // to x = 96, and eight such columns fill the 256-pixel width.
        copies.push_back({kImageCharaPreview, kImageCharaFirst + 2 * j, 0, 0, 32, -1, 32 * j, 0});
    }
    for (int32_t j = 0; j < 8; ++j) {
        // Item columns lie 64 pixels apart in the sheet but 32 apart in the preview, so j = 5 goes
        // from x 320 to x 160.
        copies.push_back({kImageItemPreview, kImageItem, 64 * j, 0, 32, -1, 32 * j, 0});
    }
    for (int32_t j = 0; j < 4; ++j) {
        for (int32_t k = 0; k < 30; ++k) {
            // Each sheet column of 30 shots is folded into two preview columns of 15, and the
            // offset of 8 centres the 16-pixel shot in a 32-pixel cell. For j = 1, k = 17 the
            // source is (32, 272) and the target (104, 72).
            copies.push_back({kImageShotPreview, kImageShot, 32 * j, 16 * k, 16, 16, 64 * j + 32 * (k / 15) + 8,
                              32 * (k % 15) + 8});
        }
    }
    copies.push_back({kImageMarkPreview, kImageMark, 0, 0, -1, -1, 0, 0});
    return copies;
}

std::string CharaBitmapFailureText(const std::vector<sCharaBitmapFailure>& failures, const std::string& outcome)
{
    std::vector<std::string> told;
    std::string text;
    for (const sCharaBitmapFailure& failure : failures) {
        // Rows can share one message; only equal texts are dropped, and the first appearance sets
        // the order.
        if (std::find(told.begin(), told.end(), failure.Text) != told.end()) {
            continue;
        }
        told.push_back(failure.Text);
        text += failure.Text + "\n\n";
    }
    return text + outcome;
}
