/*
 * Turns a graphic's kind, number and column into source sheets and the top-left of a cell, or
 * shrinks that cell straight into a 16 x 16 icon. Resolve fills its record in place, handing
 * character sheets to ResolveChara and dedicated bitmaps to BitmapCell, which DrawIcon16 shares.
 * Sheets are numbered downwards, so the quotient of the number gives the cell's column or sheet
 * and the remainder its row. The record just points at surfaces held elsewhere, and an unknown
 * kind leaves its pointers and position as they were.
 */
#include "game/actors/ImageSrc.h"

#include "data/database/Database.h"
#include "game/actors/Actor.h"
#include "game/engine/Draw.h"
#include "game/field/PlaySurfaces.h"

namespace {

constexpr int32_t kCell = 32;
constexpr int32_t kBitmapFramesPerRow = 16;

struct sBitmapCell {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Size = kCell;
    int32_t bSized = 0;
    int32_t Scale = 1;
};

// Frame column of dedicated bitmap row n.
sBitmapCell BitmapCell(const cDatabase& database, int32_t n, int32_t column)
{
    sBitmapCell cell;
    const auto& rows = database.m_cgBmpCharaExc;
    // A number outside the table, or a row not marked giant, is read as plain 32-dot frames.
    if (rows.IsValidIndex(n) && rows[static_cast<size_t>(n)].m_bGiant) {
        const int32_t m = GiantBitmapScale(rows[static_cast<size_t>(n)].m_nGiantSize);
        // The scale is already within 1 to 16, so neither this division nor the ones below can
        // divide by zero. Scale 3 gives 5 frames of 96 dots per row, and column 7 lies at X 192, Y
        // 96.
        const int32_t perRow = kBitmapFramesPerRow / m;
        cell.bSized = 1;
        cell.Scale = m;
        cell.Size = kCell * m;
        cell.X = (column % perRow) * cell.Size;
        cell.Y = (column / perRow) * cell.Size;
    } else {
        // Column 18 wraps to X 64, Y 32.
        cell.X = (column % kBitmapFramesPerRow) * kCell;
        cell.Y = (column / kBitmapFramesPerRow) * kCell;
    }
    return cell;
}

bool Inside(const DDSURFACEDATA* lpSD, int32_t x, int32_t y)
{
    // Tests the top-left corner of a cell only; a null surface counts as outside.
    return lpSD && x >= 0 && y >= 0 && x < lpSD->nWidth && y < lpSD->nHeight;
}

}  // namespace

int32_t GiantBitmapScale(int32_t size)
{
    // Zero and negative sizes become 1.
    return size < 1 ? 1 : (size > kBitmapFramesPerRow ? kBitmapFramesPerRow : size);
}

namespace {

// A character sheet's cell: for a stage object by its facing (the other
// facing's sheet beside it) at its column plus the frame, else the
// column's sheet (20 and on the mirrored one); a cell outside its sheet
// falls back to the first cell of the first sheet.
void ResolveChara(cImageSrc& src, const sPlaySurfaces& s, const sGraphicRef& graphic, int32_t facing, bool bObject,
                  int32_t frame)
{
    const int32_t n = graphic.Number;
    const int32_t column = graphic.Column;
    const int32_t sheet = n / 15;
    // Number 17 is row 2 of sheet 1, so Y is 64.
    src.m_Y = n % 15 * kCell;
    int32_t g = 0;
    if (bObject) {
        g = facing;
        src.m_X = kCell * (column + frame);
        // The two facings of a sheet are neighbours, so 1 - facing picks the one not in use.
        src.m_pOther = s.Row(kSurfaceChara + 2 * sheet + 1 - facing);
        src.m_pOtherCopy = s.Row(kSurfaceCharaCopy + 2 * sheet + 1 - facing);
    } else {
        // Columns from 20 on stand for the mirrored sheet: column 23 is its X 96.
        g = column >= 20 ? 1 : 0;
        src.m_X = kCell * (column >= 20 ? column - 20 : column);
    }
    // A sheet number out of range gives null, which fails the Inside test below and brings in the
    // fallback for all four pointers.
    src.m_pPicture = sheet >= 0 && sheet < kCharaSheetCount ? s.Row(kSurfaceChara + 2 * sheet + g) : nullptr;
    src.m_pCopy = s.Row(kSurfaceCharaCopy + 2 * sheet + g);
    if (!bObject) {
        src.m_pOther = src.m_pPicture;
        src.m_pOtherCopy = src.m_pCopy;
    }
    if (!Inside(src.m_pPicture, src.m_X, src.m_Y)) {
        src.m_pPicture = src.m_pOther = s.Row(kSurfaceChara);
        src.m_pCopy = src.m_pOtherCopy = s.Row(kSurfaceCharaCopy);
        src.m_X = src.m_Y = 0;
    }
}

}  // namespace

void cImageSrc::Resolve(const sPlaySurfaces& s, const cDatabase& database, int32_t mode, const sGraphicRef& graphic,
                        const cActor* pActor, int32_t frame)
{
    const int32_t n = graphic.Number;
    int32_t column = graphic.Column;
    // Cleared first, because the record may still hold a giant bitmap from an earlier call.
    m_bSized = 0;
    m_Scale = 1;
    const int32_t f = pActor && pActor->m_bFacing ? 1 : 0;
    const bool bObject = mode == kResolveObject && pActor;
    switch (graphic.Kind) {
    case kGraphicBlock:
        m_pPicture = m_pOther = s.Row(kSurfaceBlock);
        m_pCopy = m_pOtherCopy = s.Row(kSurfaceBlockCopy);
        m_X = n / 15 * kCell;
        m_Y = n % 15 * kCell;
        break;
    case kGraphicChara:
        ResolveChara(*this, s, graphic, f, bObject, frame);
        break;
    case kGraphicItem:
        m_pPicture = m_pOther = s.Row(kSurfaceItem);
        m_pCopy = m_pOtherCopy = s.Row(kSurfaceItemCopy);
        // Items are 64 dots apart to hold two frames, so item 16 starts at X 64, Y 32, and frame 1
        // in item mode at X 96.
        m_X = n / 15 * 64 + (mode == kResolveItem ? kCell * frame : 0);
        m_Y = n % 15 * kCell;
        break;
    case kGraphicShot:
        // Shots have no separate copy sheet, so picture and copy are the same surface.
        m_pPicture = m_pCopy = s.Row(kSurfaceShotSheet + (bObject ? f : 0));
        m_pOther = m_pOtherCopy = s.Row(kSurfaceShotSheet + (bObject ? 1 - f : 0));
        m_X = n / 30 * 64;
        m_Y = n % 30 * kCell;
        break;
    case kGraphicBitmap: {
        // Each bitmap takes four surfaces: two facings, then their copies. Number 3 starts at 8;
        // facing 1 gives picture 9, other 8, copy 11 and other copy 10. The 64-bit product keeps a
        // large number from overflowing.
        int64_t base = 4 * static_cast<int64_t>(n) - 4;
        if (bObject) {
            base += f;
            // The frame must be added before BitmapCell wraps the column into rows.
            column += frame;
            const int64_t other = f == 0 ? base + 1 : base - 1;
            m_pOther = sPlaySurfaces::At(s.pCharaBmp, other);
            m_pOtherCopy = sPlaySurfaces::At(s.pCharaBmp, other + 2);
        }
        m_pPicture = sPlaySurfaces::At(s.pCharaBmp, base);
        m_pCopy = sPlaySurfaces::At(s.pCharaBmp, base + 2);
        // Without a facing there is no opposite picture, so both pairs are the same.
        if (!bObject) {
            m_pOther = m_pPicture;
            m_pOtherCopy = m_pCopy;
        }
        const sBitmapCell cell = BitmapCell(database, n, column);
        m_bSized = cell.bSized;
        m_Scale = static_cast<uint8_t>(cell.Scale);
        m_X = cell.X;
        m_Y = cell.Y;
        break;
    }
    default:
        break;
    }
}

void DrawIcon16(const sPlaySurfaces& s, const cDatabase& database, DDSURFACEDATA* lpTarget, int32_t x, int32_t y,
                const sGraphicRef& graphic)
{
    const int32_t n = graphic.Number;
    const int32_t column = graphic.Column;
    // Shrinks a square source cell to the icon size, leaving out the key colour.
    auto stretch = [&](DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t size) {
        DDBltStretch(lpTarget, x, y, 16, 16, lpSrc, sx, sy, size, size, kBltKeyed);
    };
    switch (graphic.Kind) {
    case kGraphicBlock:
        stretch(s.Row(kSurfaceBlockCopy), n / 15 * kCell, n % 15 * kCell, kCell);
        break;
    case kGraphicChara: {
        const int32_t sheet = n / 15;
        // Unlike Resolve, a sheet out of range draws nothing instead of falling back to the first
        // cell.
        if (sheet >= 0 && sheet < kCharaSheetCount) {
            stretch(s.Row(kSurfaceCharaCopy + 2 * sheet), kCell * column, n % 15 * kCell, kCell);
        }
        break;
    }
    case kGraphicItem:
        // Items have a sheet of ready-made small icons in 16-dot rows, so this is a plain copy
        // without stretching.
        DDBlt(lpTarget, x, y, 16, 16, s.Row(kSurfaceItemMini), n / 15 * kCell, n % 15 * 16, kBltKeyed);
        break;
    case kGraphicShot:
        stretch(s.Row(kSurfaceShotSheet), n / 30 * 64, n % 30 * kCell, kCell);
        break;
    case kGraphicBitmap: {
        const sBitmapCell cell = BitmapCell(database, n, column);
        // 4n - 2 is the copy of the unmirrored picture, two past the row's first surface. A giant
        // cell is shrunk whole.
        stretch(sPlaySurfaces::At(s.pCharaBmp, 4 * static_cast<int64_t>(n) - 2), cell.X, cell.Y, cell.Size);
        break;
    }
    default:
        break;
    }
}
