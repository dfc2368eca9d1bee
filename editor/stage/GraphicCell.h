#pragma once
// Where the picture of one graphic cell comes from: which of the editor's
// images, which rectangle of it, and where it goes in a 32 x 32 cell (full
// size) or in the cell's top-right quarter (half size, as items are shown
// on the stage).

#include <cstdint>

#include "data/database/DbFileRows.h"
#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"

// Graphic kinds: ブロック, キャラ, アイテム, ショット, 専用bmp.
enum : int32_t { kGraphicBlock = 0, kGraphicChara = 1, kGraphicItem = 2, kGraphicShot = 3, kGraphicOwnBmp = 4 };

// The image a source rectangle lies in: an editor image (EditorImages)
// or, for kGraphicOwnBmp, a character-specific bitmap image.
struct sGraphicBlit {
    bool bOwnBitmap = false;
    int32_t Image = 0;
    int32_t SourceX = 0;
    int32_t SourceY = 0;
    int32_t SourceWidth = 0;
    int32_t SourceHeight = 0;
    int32_t X = 0;  // in the cell
    int32_t Y = 0;
    int32_t Width = 0;
    int32_t Height = 0;
};

// The character-specific bitmap row a kGraphicOwnBmp cell draws from.
struct sOwnBitmapRow {
    bool bGiant = false;
    int32_t GiantSize = 1;
};

// Row n of a table of character-specific bitmaps; false when there is no
// such row.
bool OwnBitmapRowOf(const cCheckedVector<cDbBmpCharaExc>& rows, int32_t n, sOwnBitmapRow& row);

// The cell of graphic number n of a kind with value e (the frame; for a
// character its frame shift) facing right or not. False when nothing is
// drawn (n 0, an unknown kind, or an own bitmap beyond the table: pRow
// null).
bool GraphicCellBlit(sGraphicBlit& blit, int32_t kind, int32_t n, int32_t e, bool bCharacter, bool bFacesRight,
                     bool bHalf, const sOwnBitmapRow* pRow);
// The mark of number mark, full or half size.
sGraphicBlit MarkBlit(int32_t mark, bool bHalf);

// Where graphic cells are put: the stage view's surface, a palette's, or
// plain pixels.
class iCellCanvas {
public:
    // The blit's source rectangle into the cell whose top-left corner is
    // at (x, y).
    virtual void Put(int32_t x, int32_t y, const sGraphicBlit& blit) = 0;
    // Row n of the character-specific bitmaps the canvas draws from; false
    // when there is none (a canvas without them draws no such cell).
    virtual bool OwnBitmapRow(int32_t, sOwnBitmapRow&) const { return false; }

protected:
    ~iCellCanvas() = default;
};

// A record's graphic and then its mark, at (x, y): 32 x 32, or with bHalf
// 16 x 16 in the cell's top-right quarter. Nothing for graphic number 0.
void PutBlockGraphic(iCellCanvas& canvas, int32_t x, int32_t y, const cEdBlock& block, bool bHalf);
void PutCharaGraphic(iCellCanvas& canvas, int32_t x, int32_t y, const cEdChara& chara, bool bHalf);
void PutItemGraphic(iCellCanvas& canvas, int32_t x, int32_t y, const cEdItem& item, bool bHalf);
