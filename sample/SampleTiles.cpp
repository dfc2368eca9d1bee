// Pictures made of tiles: the blocks, the marks, the world map's chips,
// events and background, and the stage background. Most are drawn by small
// procedures (textures, shapes); noise comes from a fixed seed, so every run
// draws the same pixels.

#include <algorithm>

#include "sample/PixelFont.h"
#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"

namespace {

// Top-left corner of picture n on a sheet numbered down the columns.
int32_t CellX(int32_t n) { return n / kCellsDown * kCell; }
// The remainder gives the row and the quotient in CellX the column, so picture kCellsDown is the
// top cell of the second column.
int32_t CellY(int32_t n) { return n % kCellsDown * kCell; }

// Positions may repeat, so count is the most pixels that change, not the exact number.
void Speckle(cPixelCanvas& canvas, int32_t x, int32_t y, int32_t w, int32_t h, uint8_t color, int32_t count,
             uint32_t seed)
{
    cNoise noise(seed);
    for (int32_t i = 0; i < count; ++i) {
        canvas.Set(x + noise.Next(w), y + noise.Next(h), color);
    }
}

// Covers the whole cell, so anything drawn on top has to come after it.
void DrawDirt(cPixelCanvas& canvas, int32_t x, int32_t y, uint32_t seed)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kBrown, 7));
    Speckle(canvas, x, y, kCell, kCell, Shade(kBrown, 5), 60, seed);
    // The next seed gives other positions. With the same seed, these 30 specks would land on the
    // first 30 dark ones and hide them.
    Speckle(canvas, x, y, kCell, kCell, Shade(kBrown, 10), 30, seed + 1);
}

void DrawGrass(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    DrawDirt(canvas, x, y, 11);
    cNoise noise(12);
    for (int32_t col = 0; col < kCell; ++col) {
        // Each column gets its own depth, which makes the lower edge of the grass ragged. The dark
        // pixel just below follows that edge.
        const int32_t depth = 8 + noise.Next(4);
        canvas.FillRect(x + col, y, 1, depth, Shade(kGreen, 9));
        canvas.Set(x + col, y + depth, Shade(kGreen, 5));
    }
    // Drawn last, since the columns start at y and would paint over this light strip.
    canvas.FillRect(x, y, kCell, 2, Shade(kGreen, 13));
}

void DrawBrick(cPixelCanvas& canvas, int32_t x, int32_t y, eHue hue)
{
    // This fill is the mortar. Bricks are 15 x 7 in a grid of 16 x 8, so one pixel of it stays
    // visible between them.
    canvas.FillRect(x, y, kCell, kCell, Shade(hue, 4));
    for (int32_t row = 0; row < 4; ++row) {
        const int32_t offset = row % 2 == 0 ? 0 : 8;
        // Starts at -1 for the offset rows, where the brick from x - 7 to x + 8 is cut to x to x +
        // 8. In the other rows that brick ends up with width 0.
        for (int32_t b = -1; b < 2; ++b) {
            // Bricks of the offset rows are cut at the cell's edges.
            const int32_t left = std::max(x + offset + b * 16 + 1, x);
            const int32_t right = std::min(x + offset + b * 16 + 16, x + kCell);
            canvas.FillRect(left, y + row * 8 + 1, right - left, 7, Shade(hue, 9));
            canvas.FillRect(left, y + row * 8 + 1, right - left, 1, Shade(hue, 12));
        }
    }
    canvas.FrameRect(x, y, kCell, kCell, Shade(hue, 3));
}

void DrawPlank(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kBrown, 9));
    for (int32_t board = 0; board < 4; ++board) {
        canvas.FillRect(x, y + board * 8, kCell, 1, Shade(kBrown, 5));
        canvas.FillRect(x, y + board * 8 + 1, kCell, 1, Shade(kBrown, 12));
        // The nail moves 7 pixels right with each board: x + 4, 11, 18 and 25.
        canvas.Set(x + 4 + board * 7, y + board * 8 + 4, Shade(kBrown, 5));
    }
    canvas.FrameRect(x, y, kCell, kCell, Shade(kBrown, 4));
}

void DrawSpikes(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    for (int32_t s = 0; s < 4; ++s) {
        for (int32_t row = 0; row < 20; ++row) {
            // Integer division gives 0 for rows 0 to 3, 1 from row 4 and 4 in row 19. In the top
            // rows the fill therefore has no width, and the dark pixel alone makes the tip.
            const int32_t half = (row + 1) * 4 / 20;
            const int32_t cx = x + 4 + s * 8;
            canvas.FillRect(cx - half, y + 6 + row, 2 * half, 1, Shade(kGrey, 12));
            canvas.Set(cx - half, y + 6 + row, Shade(kGrey, 6));
        }
    }
    // The spikes end at y + 25, so the base joins them without a gap and fills the last 6 rows.
    canvas.FillRect(x, y + 26, kCell, 6, Shade(kGrey, 6));
    canvas.FillRect(x, y + 26, kCell, 1, Shade(kGrey, 10));
}

void DrawSpring(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x + 2, y + 2, 28, 6, Shade(kRed, 9));
    canvas.FillRect(x + 2, y + 2, 28, 2, Shade(kRed, 13));
    for (int32_t coil = 0; coil < 4; ++coil) {
        canvas.FillRect(x + 6, y + 10 + coil * 5, 20, 2, Shade(kGrey, 13));
        canvas.FillRect(x + 8, y + 12 + coil * 5, 16, 2, Shade(kGrey, 8));
    }
    // Drawn after the coils because the fourth one reaches y + 28, the first row of this base.
    canvas.FillRect(x, y + 28, kCell, 4, Shade(kGrey, 5));
}

void DrawMud(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kBrown, 3));
    // Specks stay below the top 6 rows, which the smooth surface strip takes. Both bubbles fit
    // inside that strip.
    Speckle(canvas, x, y + 6, kCell, kCell - 6, Shade(kBrown, 5), 70, 21);
    canvas.FillRect(x, y, kCell, 6, Shade(kBrown, 6));
    canvas.FillDisc(x + 8, y + 3, 2, Shade(kBrown, 9));
    canvas.FillDisc(x + 22, y + 4, 1, Shade(kBrown, 9));
}

// Only the sign of direction counts: below 0 the arrows point left, otherwise right.
void DrawBelt(cPixelCanvas& canvas, int32_t x, int32_t y, int32_t direction)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kGrey, 5));
    canvas.FillRect(x, y, kCell, 3, Shade(kGrey, 9));
    canvas.FillRect(x, y + 29, kCell, 3, Shade(kGrey, 3));
    for (int32_t a = 0; a < 2; ++a) {
        const int32_t tip = x + 6 + a * 14;
        for (int32_t row = 0; row < 9; ++row) {
            // Grows from 0 in row 0 to 4 in row 4 and shrinks back to 0 in row 8. Taking tip + 4 -
            // len instead of tip + len mirrors the arrow within the same 7 columns.
            const int32_t len = 4 - (row < 4 ? 4 - row : row - 4);
            // The middle row is the arrow's point.
            canvas.FillRect(direction < 0 ? tip + 4 - len : tip + len, y + 11 + row, 3, 1, Shade(kYellow, 11));
        }
    }
}

void DrawQuestion(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kYellow, 9));
    canvas.FrameRect(x, y, kCell, kCell, Shade(kOrange, 5));
    canvas.FrameRect(x + 1, y + 1, kCell - 2, kCell - 2, Shade(kYellow, 13));
    for (int32_t c = 0; c < 4; ++c) {
        // Bit by bit, c picks a corner: odd values the right side, values from 2 up the bottom.
        canvas.Set(x + (c % 2 == 0 ? 3 : 28), y + (c < 2 ? 3 : 28), Shade(kOrange, 5));
    }
    DrawTextCentred(canvas, x + 16, y + 9, "?", {Shade(kGrey, 15), 2, Shade(kOrange, 5)});
}

void DrawCloud(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillDisc(x + 10, y + 18, 8, Shade(kGrey, 13));
    canvas.FillDisc(x + 20, y + 14, 10, Shade(kGrey, 13));
    // The light discs are one pixel smaller and one higher than the dark ones, so the tops meet
    // and a dark rim is left underneath.
    canvas.FillDisc(x + 10, y + 17, 7, Shade(kGrey, 15));
    canvas.FillDisc(x + 20, y + 13, 9, Shade(kGrey, 15));
}

void DrawBush(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillDisc(x + 9, y + 22, 9, Shade(kGreen, 5));
    canvas.FillDisc(x + 22, y + 20, 10, Shade(kGreen, 5));
    canvas.FillDisc(x + 9, y + 21, 8, Shade(kGreen, 8));
    canvas.FillDisc(x + 22, y + 19, 9, Shade(kGreen, 8));
    Speckle(canvas, x + 4, y + 14, 24, 12, Shade(kGreen, 12), 14, 31);
    // Closes the bottom row across the full cell, so the two round shapes stand on a flat line.
    canvas.FillRect(x, y + 31, kCell, 1, Shade(kGreen, 5));
}

void DrawSign(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x + 14, y + 16, 4, 16, Shade(kBrown, 6));
    // The board covers the top two rows of the post, so it has to be drawn after it.
    canvas.FillRect(x + 3, y + 4, 26, 14, Shade(kBrown, 10));
    canvas.FrameRect(x + 3, y + 4, 26, 14, Shade(kBrown, 5));
    DrawTextCentred(canvas, x + 16, y + 8, "->", {Shade(kBrown, 3), 1});
}

void DrawSticky(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kPurple, 5));
    Speckle(canvas, x, y, kCell, kCell, Shade(kPurple, 8), 50, 41);
    for (int32_t drip = 0; drip < 4; ++drip) {
        // Drips are 4 and 7 pixels long in turn.
        canvas.FillRect(x + 3 + drip * 8, y, 4, 4 + (drip % 2) * 3, Shade(kPurple, 11));
    }
}

void DrawGate(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    for (int32_t bar = 0; bar < 4; ++bar) {
        canvas.FillRect(x + 2 + bar * 8, y, 4, kCell, Shade(kSky, 10));
        canvas.FillRect(x + 3 + bar * 8, y, 1, kCell, Shade(kSky, 14));
    }
    // The rails go over the ends of the bars. Between the bars nothing is painted, and the canvas
    // keeps its initial colour there.
    canvas.FillRect(x, y, kCell, 3, Shade(kBlue, 7));
    canvas.FillRect(x, y + 29, kCell, 3, Shade(kBlue, 7));
}

// A block's id is also its cell number on the sheet, so changing the order of the ids moves the
// pictures with them.
cPixelCanvas BlockSheet()
{
    cPixelCanvas canvas(8 * kCell, kCellsDown * kCell);
    // Cells before kBlockGrass are left as the new canvas has them, as is the cell of an id
    // without a case below.
    for (int32_t n = kBlockGrass; n < kSampleBlockCount; ++n) {
        const int32_t x = CellX(n);
        const int32_t y = CellY(n);
        switch (n) {
        case kBlockGrass: DrawGrass(canvas, x, y); break;
        case kBlockDirt: DrawDirt(canvas, x, y, 13); break;
        case kBlockBrick: DrawBrick(canvas, x, y, kGrey); break;
        case kBlockPlank: DrawPlank(canvas, x, y); break;
        case kBlockSpikes: DrawSpikes(canvas, x, y); break;
        case kBlockSpring: DrawSpring(canvas, x, y); break;
        case kBlockMud: DrawMud(canvas, x, y); break;
        case kBlockBeltLeft: DrawBelt(canvas, x, y, -1); break;
        case kBlockBeltRight: DrawBelt(canvas, x, y, 1); break;
        case kBlockQuestion: DrawQuestion(canvas, x, y); break;
        case kBlockCloud: DrawCloud(canvas, x, y); break;
        case kBlockBush: DrawBush(canvas, x, y); break;
        case kBlockSign: DrawSign(canvas, x, y); break;
        case kBlockSticky: DrawSticky(canvas, x, y); break;
        case kBlockGate: DrawGate(canvas, x, y); break;
        default: break;
        }
    }
    return canvas;
}

// Mark n: a small tag with its number in the cell's top-left corner.
cPixelCanvas MarkSheet()
{
    constexpr int32_t kMarks = 120;
    cPixelCanvas canvas(8 * kCell, kCellsDown * kCell);
    // Cell 0 stays empty and 119 is the last mark. The sheet has 8 columns, so kCellsDown must be
    // at least 15 for the last marks to fit.
    for (int32_t n = 1; n < kMarks; ++n) {
        const std::string label = std::to_string(n);
        const sTextStyle style{Shade(kGrey, 15), 1};
        // The extra 4 leaves two pixels on each side of the digits, one of them for the frame. The
        // tag widens with the number of digits.
        const int32_t width = TextWidth(label, style) + 4;
        canvas.FillRect(CellX(n), CellY(n), width, kGlyphHeight + 4, Shade(kRed, 7));
        canvas.FrameRect(CellX(n), CellY(n), width, kGlyphHeight + 4, Shade(kGrey, 1));
        DrawText(canvas, CellX(n) + 2, CellY(n) + 2, label, style);
    }
    return canvas;
}

// World map chips, five to a row: 0 water, 1 tree, 2 mountain, 3 rock,
// 4 deep forest (all impassable), 5 grass, 6 road, 7 sand, 8 bridge,
// 9 flowers (passable).
enum eChip : int32_t { kChipWater, kChipTree, kChipMountain, kChipRock, kChipForest, kChipGrass, kChipRoad,
                       // The order decides the cell in ChipSheet: kChipSand is 7, which is column
                       // 2 of row 1. kChipCount has to stay last, as it ends the loop there.
                       kChipSand, kChipBridge, kChipFlowers, kChipCount };

void DrawWater(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kBlue, 7));
    for (int32_t wave = 0; wave < 3; ++wave) {
        // The middle wave is shifted 12 pixels right, so the three do not form a column.
        const int32_t wx = x + 4 + (wave % 2) * 12;
        canvas.FillRect(wx, y + 6 + wave * 10, 8, 1, Shade(kSky, 11));
        canvas.FillRect(wx + 2, y + 5 + wave * 10, 4, 1, Shade(kSky, 11));
    }
}

// Also serves as the ground under other chips, which is why the seed is a parameter: each caller
// gets its own pattern.
void DrawGrassChip(cPixelCanvas& canvas, int32_t x, int32_t y, uint32_t seed)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kGreen, 9));
    Speckle(canvas, x, y, kCell, kCell, Shade(kGreen, 11), 24, seed);
    Speckle(canvas, x, y, kCell, kCell, Shade(kGreen, 7), 16, seed + 1);
}

// Paints only the tree, so the caller fills the ground first. The three greens are shade - 3,
// shade and shade + 3, so shade needs that much room on both sides.
void DrawTree(cPixelCanvas& canvas, int32_t x, int32_t y, int32_t shade)
{
    canvas.FillRect(x + 14, y + 20, 4, 9, Shade(kBrown, 5));
    canvas.FillDisc(x + 16, y + 13, 10, Shade(kGreen, shade - 3));
    canvas.FillDisc(x + 15, y + 12, 8, Shade(kGreen, shade));
    canvas.FillDisc(x + 12, y + 9, 3, Shade(kGreen, shade + 3));
}

void DrawMountain(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    for (int32_t row = 0; row < 26; ++row) {
        // Runs from 0 at the peak to 15 in row 25, where the slope is 31 pixels wide and ends at
        // the cell's right edge.
        const int32_t half = row * 15 / 25;
        canvas.FillRect(x + 16 - half, y + 4 + row, 2 * half + 1, 1, Shade(kBrown, 7));
        // Repaints the left half lighter, as the lit side. The order matters: full row, lit half,
        // then snow over both in the top 7 rows.
        canvas.FillRect(x + 16 - half, y + 4 + row, half, 1, Shade(kBrown, 9));
        if (row < 7) {
            canvas.FillRect(x + 16 - half, y + 4 + row, 2 * half + 1, 1, Shade(kGrey, 15));
        }
    }
}

void DrawRock(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    // From dark to light the discs shrink and move up and to the left, which puts the light at the
    // upper left.
    canvas.FillDisc(x + 16, y + 18, 12, Shade(kGrey, 6));
    canvas.FillDisc(x + 14, y + 16, 10, Shade(kGrey, 9));
    canvas.FillDisc(x + 11, y + 12, 3, Shade(kGrey, 12));
}

void DrawRoad(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kBrown, 11));
    Speckle(canvas, x, y, kCell, kCell, Shade(kBrown, 9), 30, 51);
}

void DrawSand(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x, y, kCell, kCell, Shade(kYellow, 12));
    Speckle(canvas, x, y, kCell, kCell, Shade(kOrange, 11), 30, 61);
}

void DrawBridge(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    // The water shows through at both sides and in the one-pixel gap after each board, since
    // boards are 7 high in steps of 8.
    DrawWater(canvas, x, y);
    for (int32_t board = 0; board < 4; ++board) {
        canvas.FillRect(x + 2, y + board * 8, 28, 7, Shade(kBrown, 9));
        canvas.FillRect(x + 2, y + board * 8 + 6, 28, 1, Shade(kBrown, 5));
    }
}

void DrawFlowers(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    DrawGrassChip(canvas, x, y, 71);
    cNoise noise(72);
    const uint8_t colors[3] = {Shade(kPink, 11), Shade(kYellow, 12), Shade(kGrey, 15)};
    for (int32_t f = 0; f < 7; ++f) {
        // The margin of 3 leaves room for the arms of the cross, which reach one pixel beyond its
        // centre.
        const int32_t fx = x + 3 + noise.Next(26);
        const int32_t fy = y + 3 + noise.Next(26);
        canvas.FillRect(fx - 1, fy, 3, 1, colors[f % 3]);
        canvas.FillRect(fx, fy - 1, 1, 3, colors[f % 3]);
        // The centre comes last, because both arms cross there.
        canvas.Set(fx, fy, Shade(kOrange, 8));
    }
}

cPixelCanvas ChipSheet()
{
    cPixelCanvas canvas(5 * kCell, 2 * kCell);
    for (int32_t chip = 0; chip < kChipCount; ++chip) {
        // Numbered along the rows here, unlike the block and mark sheets: chip 7 lies at x 2 *
        // kCell, y kCell.
        const int32_t x = chip % 5 * kCell;
        const int32_t y = chip / 5 * kCell;
        switch (chip) {
        case kChipWater: DrawWater(canvas, x, y); break;
        // Tree, mountain and rock leave much of the cell untouched, so the grass has to be drawn
        // before them.
        case kChipTree: DrawGrassChip(canvas, x, y, 81); DrawTree(canvas, x, y, 9); break;
        case kChipMountain: DrawGrassChip(canvas, x, y, 82); DrawMountain(canvas, x, y); break;
        case kChipRock: DrawGrassChip(canvas, x, y, 83); DrawRock(canvas, x, y); break;
        // The same tree on a plain dark ground with a lower shade, giving greens 3, 6 and 9.
        case kChipForest: canvas.FillRect(x, y, kCell, kCell, Shade(kGreen, 4)); DrawTree(canvas, x, y, 6); break;
        case kChipGrass: DrawGrassChip(canvas, x, y, 84); break;
        case kChipRoad: DrawRoad(canvas, x, y); break;
        case kChipSand: DrawSand(canvas, x, y); break;
        case kChipBridge: DrawBridge(canvas, x, y); break;
        case kChipFlowers: DrawFlowers(canvas, x, y); break;
        default: break;
        }
    }
    return canvas;
}

// World map events, one row each: the uncleared picture at x 0, the cleared
// one at x 32. 0 the gate of a world, 1 a house, 2 a signpost, 3 a star.
void DrawWorldGate(cPixelCanvas& canvas, int32_t x, int32_t y, bool bCleared)
{
    canvas.FillRect(x + 4, y + 8, 24, 22, Shade(kGrey, 9));
    canvas.FrameRect(x + 4, y + 8, 24, 22, Shade(kGrey, 3));
    for (int32_t b = 0; b < 4; ++b) {
        // The battlements overlap the top row of the wall and break its frame line there. The last
        // one ends at x + 28, flush with the wall.
        canvas.FillRect(x + 4 + b * 7, y + 4, 4, 5, Shade(kGrey, 9));
    }
    canvas.FillRect(x + 12, y + 18, 8, 12, Shade(kBrown, 4));
    canvas.FillDisc(x + 16, y + 18, 4, Shade(kBrown, 4));
    if (bCleared) {
        // The flag is all that marks a cleared gate: a pole and a cloth to its right.
        canvas.FillRect(x + 22, y, 2, 10, Shade(kGrey, 3));
        canvas.FillRect(x + 24, y, 7, 5, Shade(kYellow, 11));
    }
}

void DrawHouse(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    for (int32_t row = 0; row < 12; ++row) {
        // Each row is two pixels wider than the one above. The last goes from x + 3 to x + 28, so
        // the eaves stand out 3 pixels on each side of the wall.
        canvas.FillRect(x + 16 - row - 2, y + 4 + row, 2 * row + 4, 1, Shade(kRed, 8));
    }
    canvas.FillRect(x + 6, y + 16, 20, 14, Shade(kYellow, 13));
    canvas.FrameRect(x + 6, y + 16, 20, 14, Shade(kBrown, 4));
    canvas.FillRect(x + 13, y + 21, 6, 9, Shade(kBrown, 6));
}

void DrawSignpost(cPixelCanvas& canvas, int32_t x, int32_t y)
{
    canvas.FillRect(x + 15, y + 10, 3, 20, Shade(kBrown, 5));
    canvas.FillRect(x + 5, y + 6, 22, 9, Shade(kBrown, 10));
    canvas.FrameRect(x + 5, y + 6, 22, 9, Shade(kBrown, 4));
}

void DrawStarEvent(cPixelCanvas& canvas, int32_t x, int32_t y, bool bCleared)
{
    // Clearing changes only the brightness, not the shape.
    const uint8_t color = bCleared ? Shade(kYellow, 14) : Shade(kYellow, 10);
    canvas.FillDisc(x + 16, y + 16, 6, color);
    for (int32_t r = 0; r < 12; ++r) {
        // Four rays of 12 pixels start at the cell's margin or next to the centre; the disc hides
        // where they meet.
        canvas.FillRect(x + 15, y + 4 + r, 2, 1, color);
        canvas.FillRect(x + 15, y + 17 + r, 2, 1, color);
        canvas.FillRect(x + 4 + r, y + 15, 1, 2, color);
        canvas.FillRect(x + 17 + r, y + 15, 1, 2, color);
    }
}

// The row of an event is its number. House and signpost take no cleared flag, so their two
// pictures are the same.
cPixelCanvas EventSheet()
{
    cPixelCanvas canvas(2 * kCell, 4 * kCell);
    for (int32_t cleared = 0; cleared < 2; ++cleared) {
        const int32_t x = cleared * kCell;
        DrawWorldGate(canvas, x, 0, cleared != 0);
        DrawHouse(canvas, x, kCell);
        DrawSignpost(canvas, x, 2 * kCell);
        DrawStarEvent(canvas, x, 3 * kCell, cleared != 0);
    }
    return canvas;
}

// The sea around the world map.
cPixelCanvas WorldBack()
{
    cPixelCanvas canvas(640, 480, Shade(kBlue, 6));
    for (int32_t y = 0; y < 480; y += 16) {
        // Every other row starts 16 pixels further right. With 30 rows and a step of 32, the
        // pattern also continues across the picture's edges.
        for (int32_t x = (y / 16) % 2 * 16; x < 640; x += 32) {
            canvas.FillRect(x + 4, y + 8, 10, 1, Shade(kBlue, 9));
            canvas.FillRect(x + 6, y + 7, 6, 1, Shade(kBlue, 9));
        }
    }
    return canvas;
}

// A triangle wave of a period that divides 640, so the picture tiles
// seamlessly across.
int32_t Ridge(int32_t x, int32_t period, int32_t height)
{
    // x must not be negative, or the remainder would be negative too and the ridge would drop
    // below 0.
    const int32_t phase = x % period;
    const int32_t half = period / 2;
    // Multiplies before dividing, since phase / half would be cut to 0. Ridge(100, 160, 40) has
    // phase 100, 60 from the end, and gives 60 * 40 / 80 = 30.
    return (phase < half ? phase : period - phase) * height / half;
}

// The stage background: a sky in bands, far hills, near hills with trees.
cPixelCanvas ForestBack()
{
    cPixelCanvas canvas(640, 480);
    for (int32_t band = 0; band < 8; ++band) {
        // Two bands share a shade, from 14 at the top to 11. They end at y 320, and the far hills,
        // which start at 250 or higher, cover the rest.
        canvas.FillRect(0, band * 40, 640, 40, Shade(kSky, 14 - band / 2));
    }
    for (int32_t x = 0; x < 640; ++x) {
        // Two waves of different period make the outline less regular. The top lies between 164
        // and 250.
        const int32_t far = 250 - Ridge(x, 320, 70) - Ridge(x + 40, 128, 16);
        canvas.FillRect(x, far, 1, 480 - far, Shade(kTeal, 11));
        // Between 290 and 330, so always below the far hills, which must be painted first.
        const int32_t near = 330 - Ridge(x + 80, 160, 40);
        canvas.FillRect(x, near, 1, 480 - near, Shade(kGreen, 10));
    }
    for (int32_t tree = 0; tree < 10; ++tree) {
        const int32_t x = tree * 64 + 20;
        // Repeats the formula of the near hills so the trees stand on them; change both together.
        // For the first tree x is 20, the ridge 30 and the base 300.
        const int32_t base = 330 - Ridge(x + 80, 160, 40);
        // The trunk goes two pixels into the hill, which hides a gap on sloping ground.
        canvas.FillRect(x - 2, base - 14, 4, 16, Shade(kBrown, 6));
        canvas.FillDisc(x, base - 22, 10, Shade(kGreen, 7));
        canvas.FillDisc(x - 2, base - 24, 6, Shade(kGreen, 9));
    }
    // Starts at 360, below the lowest near ridge at 330, so the specks fall on the near hills and
    // not on the sky.
    Speckle(canvas, 0, 360, 640, 120, Shade(kGreen, 8), 400, 91);
    canvas.FillDisc(520, 70, 26, Shade(kYellow, 14));
    return canvas;
}

}  // namespace

// TilePictures uses this constant too, so the path of the picture is written only once.
const char* const kStageBackPicture = "bmp\\back\\Forest.bmp";
const char* const kWorldBackPicture = "bmp\\WorldBack.bmp";

// Draws everything anew on each call and hands the pictures over by value.
std::vector<sSamplePicture> TilePictures()
{
    std::vector<sSamplePicture> pictures;
    pictures.push_back({"bmp\\Block.bmp", BlockSheet()});
    pictures.push_back({"bmp\\Mark.bmp", MarkSheet()});
    pictures.push_back({"bmp\\WorldMapChip.bmp", ChipSheet()});
    pictures.push_back({"bmp\\WorldEvent.bmp", EventSheet()});
    pictures.push_back({kWorldBackPicture, WorldBack()});
    pictures.push_back({kStageBackPicture, ForestBack()});
    return pictures;
}
