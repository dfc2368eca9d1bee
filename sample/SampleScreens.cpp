// The pictures of the game's screens: the palette pictures, the title and
// its menu pictures, the banners of play, the window and status-window
// backgrounds, the accessories (cursors, symbols, gauges, the map hero),
// the letter pictures of the texts and the debug picture.

#include "sample/PixelFont.h"
#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"

namespace {

// Colour i at (i % 16, 8 + i / 16); the top rows hold colour 0, whose pixel
// at (0, 0) the game takes as its transparent colour.
cPixelCanvas PalettePicture()
{
    cPixelCanvas canvas(16, 24);
    for (int32_t i = 0; i < 256; ++i) {
        canvas.Set(i % 16, 8 + i / 16, static_cast<uint8_t>(i));
    }
    return canvas;
}

const sTextStyle kBannerStyle{Shade(kYellow, 12), 3, Shade(kOrange, 4), 1};

cPixelCanvas TitlePicture()
{
    cPixelCanvas canvas(640, 480);
    for (int32_t band = 0; band < 12; ++band) {
        canvas.FillRect(0, band * 40, 640, 40, Shade(kBlue, 1 + band / 3));
    }
    cNoise noise(101);
    for (int32_t star = 0; star < 160; ++star) {
        const int32_t x = noise.Next(640);
        const int32_t y = noise.Next(360);
        canvas.Set(x, y, star % 5 == 0 ? Shade(kYellow, 14) : Shade(kGrey, 13));
        if (star % 11 == 0) {
            canvas.FillRect(x - 2, y, 5, 1, Shade(kYellow, 12));
            canvas.FillRect(x, y - 2, 1, 5, Shade(kYellow, 12));
        }
    }
    for (int32_t tree = 0; tree < 22; ++tree) {
        const int32_t x = tree * 30 + noise.Next(12);
        const int32_t height = 60 + noise.Next(50);
        for (int32_t row = 0; row < height; ++row) {
            canvas.FillRect(x - row / 4, 480 - height + row, row / 2 + 3, 1, Shade(kGreen, 2));
        }
    }
    const std::string latin = kSampleTitleLatin;
    const size_t space = latin.find(' ');
    const sTextStyle big{Shade(kYellow, 12), 8, Shade(kOrange, 3)};
    DrawTextCentred(canvas, 320, 48, latin.substr(0, space), big);
    DrawTextCentred(canvas, 320, 128, latin.substr(space + 1), big);
    DrawTextCentred(canvas, 320, 204, "A MARROWQUILL SAMPLE GAME", {Shade(kSky, 13), 2});
    return canvas;
}

// One 32-dot row per title menu item, in the order of the title menu.
cPixelCanvas GameModePicture()
{
    const char* const labels[] = {"NEW GAME", "CONTINUE", "CHALLENGE", "FREE PLAY", "REPLAY", "OPTIONS", "QUIT"};
    cPixelCanvas canvas(160, 7 * 32);
    for (int32_t i = 0; i < 7; ++i) {
        DrawText(canvas, 8, i * 32 + 9, labels[i], {Shade(kGrey, 15), 2, Shade(kBlue, 3)});
    }
    return canvas;
}

// The banners of play and two rows of 32 x 32 digits (the area number's at
// y 128, the time limit's at y 160), each whole in the cell play shows it
// from, shadow and all, with a clear row above and below each digit; READY
// and GAME OVER are drawn smaller to fit their narrower cells.
cPixelCanvas WordPicture()
{
    constexpr int32_t kCell = 32;
    const sTextStyle small{kBannerStyle.Color, 2, kBannerStyle.Shadow};
    const int32_t smallTop = (kCell - (kGlyphHeight + 1) * small.Scale) / 2;
    cPixelCanvas canvas(320, 192);
    DrawText(canvas, 128 - 8 - TextWidth("STAGE", kBannerStyle), 4, "STAGE", kBannerStyle);
    DrawTextCentred(canvas, 160 + 80 / 2, smallTop, "READY", small);
    DrawText(canvas, 16, 36, "REPLAY", kBannerStyle);
    DrawText(canvas, 16, 68, "CLEAR!", kBannerStyle);
    DrawTextCentred(canvas, 144 / 2, 3 * kCell + smallTop, "GAME OVER", small);
    // 28 rows of digit and 2 of shadow below them.
    const sTextStyle area{Shade(kYellow, 12), 4, Shade(kOrange, 4), -1, 2};
    const sTextStyle time{Shade(kGrey, 15), 4, Shade(kGrey, 3), -1, 2};
    for (int32_t d = 0; d < 10; ++d) {
        const std::string digit(1, static_cast<char>('0' + d));
        DrawText(canvas, d * kCell + 6, 4 * kCell + 1, digit, area);
        DrawText(canvas, d * kCell + 6, 5 * kCell + 1, digit, time);
    }
    return canvas;
}

// The background of message boxes and menus; boxes take its top-left part.
cPixelCanvas WindowPicture()
{
    cPixelCanvas canvas(640, 480, Shade(kBlue, 3));
    for (int32_t y = 0; y < 480; ++y) {
        for (int32_t x = (y % 8); x < 640; x += 8) {
            canvas.Set(x, y, Shade(kBlue, 4));
        }
    }
    return canvas;
}

cPixelCanvas StatusWindowPicture()
{
    cPixelCanvas canvas(640, 20, Shade(kGrey, 3));
    canvas.FillRect(0, 0, 640, 1, Shade(kGrey, 8));
    canvas.FillRect(0, 19, 640, 1, Shade(kGrey, 1));
    return canvas;
}

void DrawGauge(cPixelCanvas& canvas, int32_t x, eHue full, eHue low)
{
    canvas.FillRect(x, 128, 50, 16, Shade(kGrey, 2));
    canvas.FrameRect(x, 128, 50, 16, Shade(kGrey, 12));
    canvas.FillRect(x, 144, 50, 16, Shade(full, 9));
    canvas.FillRect(x, 144, 50, 2, Shade(full, 13));
    canvas.FillRect(x, 160, 50, 16, Shade(low, 9));
    canvas.FillRect(x, 160, 50, 2, Shade(low, 13));
    canvas.FillRect(x, 176, 50, 16, Shade(kGrey, 15));
    canvas.FillRect(x, 192, 50, 16, Shade(kYellow, 13));
}

// Small 8 x 8 symbols at twice the size.
const std::vector<const char*> kGlobeSymbol = {"..kkkk..", ".kbuubk.", "kbuhhubk", "kuhhhbuk", "kubhhuuk", "kbuubhbk", ".kbuubk.", "..kkkk.."};
const std::vector<const char*> kCoinSymbol = {"..kkkk..", ".kyYYyk.", "kyYyoyyk", "kyYyoyyk", "kyyyoyyk", "kyyyoyyk", ".kyyyyk.", "..kkkk.."};
const std::vector<const char*> kHeartSymbol = {".kk..kk.", "keEkkeek", "kEeeeeek", "keeeeeek", ".keeeek.", "..keek..", "...kk...", "........"};
const std::vector<const char*> kStarSymbol = {"...kk...", "...yy...", "kkyYYykk", ".kyyyyk.", "..kyyk..", ".kykkyk.", ".kk..kk.", "........"};
const std::vector<const char*> kHeroSymbol = {"..kkkk..", ".kHhhhk.", "kkkkkkkk", ".kssssk.", ".kwksk..", ".ksssSk.", "..kkkk..", "........"};
const std::vector<const char*> kCursorArrow = {"kk......", "kyk.....", "kyYk....", "kyYYk...", "kyYYk...", "kyYk....", "kyk.....", "kk......"};

cPixelCanvas AccessoryPicture()
{
    cPixelCanvas canvas(128, 208);
    const cLegend& ink = SpriteLegend();
    canvas.Art(0, 0, kCursorArrow, ink, 4);   // title cursor
    canvas.Art(64, 0, kCursorArrow, ink, 2);  // menu cursor
    canvas.Art(80, 0, kCursorArrow, ink, 2);  // option cursor
    canvas.FillDisc(112, 16, 14, Shade(kGreen, 6));  // a world cleared
    canvas.FillDisc(112, 16, 12, Shade(kGreen, 10));
    for (int32_t i = 0; i < 6; ++i) {
        canvas.FillRect(104 + i, 15 + i, 3, 3, Shade(kGrey, 15));
        canvas.FillRect(110 + i, 20 - i, 3, 3, Shade(kGrey, 15));
    }
    canvas.Art(0, 32, kGlobeSymbol, ink, 2);   // total score
    canvas.Art(16, 32, kCoinSymbol, ink, 2);   // score
    canvas.Art(32, 32, kHeartSymbol, ink, 2);  // HP
    canvas.Art(48, 32, kStarSymbol, ink, 2);   // SP
    canvas.Art(64, 32, kHeroSymbol, ink, 2);   // lives
    canvas.Art(0, 48, kHeroSymbol, ink, 2);    // lives on the map, and an extra life
    canvas.FillRect(16, 52, 16, 9, Shade(kRed, 8));  // a new ranking entry
    DrawText(canvas, 17, 53, "NEW", {Shade(kGrey, 15), 1, kTransparent, 0});
    const eMapFacing facings[2][2] = {{kMapFacingDown, kMapFacingUp}, {kMapFacingRight, kMapFacingLeft}};
    for (int32_t row = 0; row < 2; ++row) {
        for (int32_t pair = 0; pair < 2; ++pair) {
            for (int32_t step = 0; step < 2; ++step) {
                DrawMapHero(canvas, pair * 64 + step * 32, 64 + row * 32, facings[row][pair], step);
            }
        }
    }
    DrawGauge(canvas, 0, kGreen, kRed);
    DrawGauge(canvas, 64, kSky, kPurple);
    return canvas;
}

// The letters a to z as pictures in texts: one 16 x 16 key cap each.
cPixelCanvas SymbolPicture()
{
    cPixelCanvas canvas(26 * 16, 16);
    for (int32_t i = 0; i < 26; ++i) {
        const int32_t x = i * 16;
        canvas.FillRect(x + 1, 1, 14, 14, Shade(kGrey, 13));
        canvas.FrameRect(x + 1, 1, 14, 14, Shade(kGrey, 4));
        canvas.FillRect(x + 2, 13, 12, 1, Shade(kGrey, 9));
        DrawText(canvas, x + 6, 4, std::string(1, static_cast<char>('A' + i)), {Shade(kGrey, 2), 1});
    }
    return canvas;
}

cPixelCanvas DebugPicture()
{
    cPixelCanvas canvas(256, 16, Shade(kGrey, 2));
    const char* const digits = "0123456789ABCDEF";
    for (int32_t i = 0; i < 16; ++i) {
        DrawText(canvas, i * 16 + 5, 4, std::string(1, digits[i]), {Shade(kGrey, 15), 1});
    }
    return canvas;
}

}  // namespace

std::vector<sSamplePicture> ScreenPictures()
{
    std::vector<sSamplePicture> pictures;
    pictures.push_back({"bmp\\plt\\Palette.bmp", PalettePicture()});
    pictures.push_back({"bmp\\plt\\Palette2.bmp", PalettePicture()});
    pictures.push_back({"bmp\\Debug.bmp", DebugPicture()});
    pictures.push_back({"bmp\\Title.bmp", TitlePicture()});
    pictures.push_back({"bmp\\GameMode.bmp", GameModePicture()});
    pictures.push_back({"bmp\\Word.bmp", WordPicture()});
    pictures.push_back({"bmp\\Window.bmp", WindowPicture()});
    pictures.push_back({"bmp\\StatusWindow.bmp", StatusWindowPicture()});
    pictures.push_back({"bmp\\Accessory.bmp", AccessoryPicture()});
    pictures.push_back({"bmp\\Symbol.bmp", SymbolPicture()});
    return pictures;
}
