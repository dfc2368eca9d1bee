/*
 * Works out from a graphic's kind, number and frame which source square is drawn and where it
 * lands in the cell, then hands the result to a canvas. The three public put functions pass their
 * record's fields to one shared routine, which draws the graphic and then its mark. The
 * calculation itself touches no canvas.
 */
#include "editor/stage/GraphicCell.h"

#include <algorithm>

#include "editor/stage/EditorImages.h"

namespace {

constexpr int32_t kRows = 15;
constexpr int32_t kMirrorShift = 640;  // the turned half of a character sheet
// The mirrored half begins at frame 20, since 20 frames of 32 pixels make the 640 of kMirrorShift.
constexpr int32_t kFirstTurnedFrame = 20;

void Place(sGraphicBlit& blit, bool bHalf)
{
    blit.X = bHalf ? 16 : 0;
    blit.Y = 0;
    blit.Width = blit.Height = bHalf ? 16 : 32;
}

void Source(sGraphicBlit& blit, int32_t image, int32_t x, int32_t y, int32_t size)
{
    blit.Image = image;
    blit.SourceX = x;
    blit.SourceY = y;
    blit.SourceWidth = blit.SourceHeight = size;
}

}  // namespace

bool GraphicCellBlit(sGraphicBlit& blit, int32_t kind, int32_t n, int32_t e, bool bCharacter, bool bFacesRight,
                     bool bHalf, const sOwnBitmapRow* pRow)
{
    blit = sGraphicBlit();
    if (n <= 0) {
        return false;
    }
    Place(blit, bHalf);
    switch (kind) {
    case kGraphicBlock:
        Source(blit, kImageBlock, n / kRows * 32, n % kRows * 32, 32);
        return true;
    case kGraphicChara: {
        // Fifteen characters share a sheet, so number 37 is row 7 of sheet 2; numbers from 120 up
        // stay on the last sheet.
        const int32_t sheet = std::min(n / kRows, kCharaBitmapCount - 1);
        int32_t image = kImageCharaFirst + 2 * sheet;
        int32_t x = e * 32;
        // A character record turns by its facing flag and keeps its frame column. Other records
        // turn by frame: frame 23 uses the mirrored image at x = 736 - 640 = 96.
        if (bCharacter ? bFacesRight : e >= kFirstTurnedFrame) {
            ++image;
            x = bCharacter ? x : x - kMirrorShift;
        }
        Source(blit, image, x, n % kRows * 32, 32);
        return true;
    }
    case kGraphicItem:
        if (bHalf) {
            Source(blit, kImageItemMini, n / kRows * 32, n % kRows * 16, 16);
        } else {
            Source(blit, kImageItem, n / kRows * 64, n % kRows * 32, 32);
        }
        return true;
    case kGraphicShot:
        Source(blit, kImageShot, n / 30 * 32, n % 30 * 16, 16);
        // The shot is centred: 8 + 16 + 8 in the full cell, and 4 + 8 + 4 in the quarter that
        // begins at x = 16.
        blit.X = bHalf ? 20 : 8;
        blit.Y = bHalf ? 4 : 8;
        blit.Width = blit.Height = bHalf ? 8 : 16;
        return true;
    case kGraphicOwnBmp: {
        if (!pRow) {
            return false;
        }
        // A giant frame covers k by k cells, and the clamp keeps perRow at 1 or more for the
        // divisions below. With k = 3 there are 5 frames per row, so frame 7 starts at (192, 96).
        const int32_t k = pRow->bGiant ? std::clamp(pRow->GiantSize, 1, 16) : 1;
        const int32_t perRow = 16 / k;
        blit.bOwnBitmap = true;
        Source(blit, 2 * n + (bFacesRight ? 1 : 0), (e % perRow) * 32 * k, (e / perRow) * 32 * k, 32 * k);
        return true;
    }
    default:
        return false;
    }
}

sGraphicBlit MarkBlit(int32_t mark, bool bHalf)
{
    sGraphicBlit blit;
    Place(blit, bHalf);
    Source(blit, kImageMark, mark / kRows * 32, mark % kRows * 32, 32);
    return blit;
}

namespace {

void PutCell(iCellCanvas& canvas, int32_t x, int32_t y, int32_t kind, int32_t n, int32_t e, bool bCharacter,
             bool bFacesRight, uint8_t markMode, int16_t markNo, bool bHalf)
{
    sOwnBitmapRow row;
    const bool bRow = kind == kGraphicOwnBmp && canvas.OwnBitmapRow(n, row);
    sGraphicBlit blit;
    // Without a graphic the mark is left out too.
    if (!GraphicCellBlit(blit, kind, n, e, bCharacter, bFacesRight, bHalf, bRow ? &row : nullptr)) {
        return;
    }
    canvas.Put(x, y, blit);
    if (markMode != 0) {
        canvas.Put(x, y, MarkBlit(markNo, bHalf));
    }
}

}  // namespace

void PutBlockGraphic(iCellCanvas& canvas, int32_t x, int32_t y, const cEdBlock& block, bool bHalf)
{
    PutCell(canvas, x, y, block.m_GraphicKind, block.m_GraphicNo, block.m_Frame, false, false, block.m_MarkMode,
            block.m_MarkNo, bHalf);
}

void PutCharaGraphic(iCellCanvas& canvas, int32_t x, int32_t y, const cEdChara& chara, bool bHalf)
{
    PutCell(canvas, x, y, chara.m_GraphicKind, chara.m_GraphicNo, chara.m_GraphicShift, true,
            (chara.m_FaceRight & 1) != 0, chara.m_MarkMode, chara.m_MarkNo, bHalf);
}

void PutItemGraphic(iCellCanvas& canvas, int32_t x, int32_t y, const cEdItem& item, bool bHalf)
{
    PutCell(canvas, x, y, item.m_GraphicKind, item.m_GraphicNo, item.m_Frame, false, false, item.m_MarkMode,
            item.m_MarkNo, bHalf);
}
