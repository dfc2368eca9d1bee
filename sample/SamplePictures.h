#pragma once
// The sample project's pictures, drawn by code in its palette: every bitmap
// that the editor's image table and the game's surface table read, the
// palette pictures, a stage background, an effect and the 8-bit blend
// tables.

#include <cstdint>
#include <string>
#include <vector>

#include "sample/PixelCanvas.h"
#include "sample/SampleOutput.h"

// The sheets' pictures are 32 x 32 cells, numbered down the columns, 15 to
// a column.
constexpr int32_t kCell = 32;
constexpr int32_t kCellsDown = 15;

// A picture of the project and where it goes.
struct sSamplePicture {
    std::string Path;  // project path, e.g. bmp\Block.bmp
    cPixelCanvas Canvas;
};

// Sheets of sprites (characters, shots, items, the effect) and the
// picture of the picture table.
std::vector<sSamplePicture> SpritePictures();
// Blocks, marks, the world map's chips, events and background, the stage
// background.
std::vector<sSamplePicture> TilePictures();
// The editor's toolbar pictures (e_bmp\ToolBar_*.bmp).
std::vector<sSamplePicture> ToolbarPictures();
// Title, menu pictures, banners, windows, the status window, accessories,
// letter pictures, the debug picture and the two palette pictures.
std::vector<sSamplePicture> ScreenPictures();

// Symbols of the sprites' pixel art: k outline, w white, p grey, s S skin,
// h H g G greens, b B blues, r c C a A browns, y Y yellows, o f oranges,
// e E reds, u sky.
const cLegend& SpriteLegend();

// The hero as the world map shows it (a 32 x 32 picture at x, y), two steps
// for each facing.
enum eMapFacing : int32_t { kMapFacingDown, kMapFacingUp, kMapFacingLeft, kMapFacingRight };
void DrawMapHero(cPixelCanvas& canvas, int32_t x, int32_t y, eMapFacing facing, int32_t step);

// Writes all of them and the blend tables.
void WriteSamplePictures(cSampleOutput& out);

// File names of the pictures that the records name.
extern const char* const kStageBackPicture;  // bmp\back\Forest.bmp
extern const char* const kWorldBackPicture;  // bmp\WorldBack.bmp
extern const char* const kSparkPicture;      // bmp\effect\Spark.bmp
constexpr int32_t kSparkFrames = 4;
extern const char* const kSignPicture;       // bmp\picture\Sign.bmp
constexpr int32_t kSignWidth = 96;
constexpr int32_t kSignHeight = 64;
