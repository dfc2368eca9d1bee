/*
 * Keeps the fixed table of numbered surfaces and turns it into surface definitions and links
 * between surfaces. InitSurfaceDefs expands each compact row into a full definition. The links are
 * not part of the definitions: LinkedSurfaceRow and LinkSurfaceCopies take them from the same
 * table, the second writing them into the surfaces themselves. A row's position is its number, so
 * inserting or moving a row shifts the numbers after it and breaks the links that name them.
 */
#include "game/data/SurfaceTable.h"

namespace {

// One row of the table. Columns that are 0 in every row (the Direct3D
// system-memory texture, the palette-number copy, the vertical mirror) are
// left out.
struct sSurfaceRow {
    const char* szFile;
    int32_t bColorKey;
    int32_t bSystemMemory;
    // Becomes bRecordOnly in the definition. The rows that set it are exactly those with a link,
    // and they set bSystemMemory too; a new copy row should keep the three together.
    int32_t bSizeOnly;
    // A copy has the same value as the row it links to: the Character2 sheet sets it in rows 6 and
    // 7 and again in their copies, 24 and 25.
    int32_t bOptional;
    // Cell width for the turned sheets, 32 for characters and 16 for shots; 0 leaves the picture
    // as it is.
    int32_t nMirrorW;
    // Width and height are set only in the blank rows; a row with a bitmap file leaves both 0.
    int32_t nBlankW;
    int32_t nBlankH;
    // Names an earlier row with the same file and mirror width, which has no link itself, so links
    // never chain. From row 22 to row 39 the target is the row less 18: row 23 links to row 5,
    // both the turned Character1 sheet.
    int32_t nLinked;  // -1: no copy
};

// "E" is a blank surface of the blank size.
constexpr sSurfaceRow kRows[kSurfaceCount] = {
    {"bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0, -1},   // 0
    {"bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\Block.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0, 2},
    {"bmp\\Character1.bmp", 1, 0, 0, 0, 0, 0, 0, -1},     // 4: the character sheets,
    {"bmp\\Character1.bmp", 1, 0, 0, 0, 32, 0, 0, -1},    // each also turned by cell
    {"bmp\\Character2.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Character2.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Character3.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Character3.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Character4.bmp", 1, 0, 0, 1, 0, 0, 0, -1},     // 10
    {"bmp\\Character4.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Character5.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Character5.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Character6.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Character6.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Character7.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Character7.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Character8.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Character8.bmp", 1, 0, 0, 1, 32, 0, 0, -1},
    {"bmp\\Shot.bmp", 1, 0, 0, 0, 0, 0, 0, -1},           // 20
    {"bmp\\Shot.bmp", 1, 0, 0, 0, 16, 0, 0, -1},
    {"bmp\\Character1.bmp", 1, 1, 1, 0, 0, 0, 0, 4},      // 22: copies of 4 to 21
    {"bmp\\Character1.bmp", 1, 1, 1, 0, 32, 0, 0, 5},
    {"bmp\\Character2.bmp", 1, 1, 1, 1, 0, 0, 0, 6},
    {"bmp\\Character2.bmp", 1, 1, 1, 1, 32, 0, 0, 7},
    {"bmp\\Character3.bmp", 1, 1, 1, 1, 0, 0, 0, 8},
    {"bmp\\Character3.bmp", 1, 1, 1, 1, 32, 0, 0, 9},
    {"bmp\\Character4.bmp", 1, 1, 1, 1, 0, 0, 0, 10},
    {"bmp\\Character4.bmp", 1, 1, 1, 1, 32, 0, 0, 11},
    {"bmp\\Character5.bmp", 1, 1, 1, 1, 0, 0, 0, 12},     // 30
    {"bmp\\Character5.bmp", 1, 1, 1, 1, 32, 0, 0, 13},
    {"bmp\\Character6.bmp", 1, 1, 1, 1, 0, 0, 0, 14},
    {"bmp\\Character6.bmp", 1, 1, 1, 1, 32, 0, 0, 15},
    {"bmp\\Character7.bmp", 1, 1, 1, 1, 0, 0, 0, 16},
    {"bmp\\Character7.bmp", 1, 1, 1, 1, 32, 0, 0, 17},
    {"bmp\\Character8.bmp", 1, 1, 1, 1, 0, 0, 0, 18},
    {"bmp\\Character8.bmp", 1, 1, 1, 1, 32, 0, 0, 19},
    {"bmp\\Shot.bmp", 1, 1, 1, 0, 0, 0, 0, 20},
    {"bmp\\Shot.bmp", 1, 1, 1, 0, 16, 0, 0, 21},
    {"bmp\\Item.bmp", 1, 0, 0, 0, 0, 0, 0, -1},           // 40
    {"bmp\\Item.bmp", 1, 1, 1, 0, 0, 0, 0, 40},
    {"bmp\\Item_Mini.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\Mark.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\Mark.bmp", 1, 1, 1, 0, 0, 0, 0, 43},
    {"bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\StatusWindow.bmp", 0, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\Title.bmp", 0, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\GameMode.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"bmp\\Accessory.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\Symbol.bmp", 1, 0, 0, 0, 0, 0, 0, -1},         // 50
    {"bmp\\Word.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\WorldMapChip.bmp", 1, 0, 0, 0, 0, 0, 0, -1},
    {"bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0, -1},
    {"bmp\\WorldBack.bmp", 0, 1, 0, 1, 0, 0, 0, -1},      // 54: placeholders, see the header
    {"背景その1.bmp", 0, 0, 0, 1, 0, 0, 0, -1},
    {"背景その2.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"背景その3.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"背景その4.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"背景その5.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"背景その6.bmp", 1, 0, 0, 1, 0, 0, 0, -1},           // 60
    {"背景その7.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"背景その8.bmp", 1, 0, 0, 1, 0, 0, 0, -1},
    {"E", 1, 1, 0, 0, 0, 256, 960, -1},                   // 63: work surfaces
    {"E", 1, 1, 0, 0, 0, 256, 960, -1},
    {"E", 1, 1, 0, 0, 0, 640, 480, -1},
    {"E", 0, 1, 0, 0, 0, 640, 480, -1},
    {"E", 1, 0, 0, 0, 0, 640, 480, -1},
    {"E", 1, 1, 1, 0, 0, 640, 480, 67},
};

void SetDef(DDSURFACEDEF& def, const sSurfaceRow& row)
{
    // Resetting first gives the fields the table leaves out their defaults, so nothing stays
    // behind from an earlier use of the definition.
    def = DDSURFACEDEF();
    SetSurfaceText(def.szFileName, row.szFile);
    def.bColorKey = row.bColorKey;
    def.bDDSystemMemory = row.bSystemMemory;
    def.bRecordOnly = row.bSizeOnly;
    def.bOptional = row.bOptional;
    def.nMirrorCellWidth = row.nMirrorW;
    def.nWidth = row.nBlankW;
    def.nHeight = row.nBlankH;
}

}  // namespace

// The reference to an array of exactly kSurfaceCount entries makes the compiler refuse any other
// size, so the loop stays inside both arrays.
void InitSurfaceDefs(DDSURFACEDEF (&defs)[kSurfaceCount])
{
    for (int32_t i = 0; i < kSurfaceCount; ++i) {
        SetDef(defs[i], kRows[i]);
    }
}

void InitDigitSurfaceDefs(DDSURFACEDEF (&defs)[kDigitSurfaceCount])
{
    for (DDSURFACEDEF& def : defs) {
        // Digit surfaces have no rows in the table. They start from a default definition with only
        // the colour key on, and no file name or size is set here.
        def = DDSURFACEDEF();
        def.bColorKey = 1;
    }
}

int32_t LinkedSurfaceRow(int32_t row)
{
    // A row outside the table gives the same -1 as a row without a link, so a caller need not
    // check the range first. Row 41 gives 40, while rows 40 and 69 both give -1.
    return row >= 0 && row < kSurfaceCount ? kRows[row].nLinked : -1;
}

void LinkSurfaceCopies(DDSURFACEDATA (&surfaces)[kSurfaceCount])
{
    for (int32_t i = 0; i < kSurfaceCount; ++i) {
        const int32_t linked = kRows[i].nLinked;
        // Row 0 would be a valid target, hence the test against 0 and not for a nonzero value. A
        // surface without a link keeps the lpAlias it had; nothing is cleared here.
        if (linked >= 0) {
            // The alias is an address inside this same array, so the surfaces must stay where they
            // are once linked: a copy of the array would still point into the old one.
            surfaces[i].lpAlias = &surfaces[linked];
        }
    }
}
