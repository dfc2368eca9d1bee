// The sprite sheets: the characters (drawn facing left; the programs mirror
// them), the shots, the items with their small icons, and the hit effect.
// Sprites are drawn as 16 x 16 pixel art at twice the size.

#include "sample/SampleIds.h"
#include "sample/SamplePictures.h"

namespace {

using cArt = std::vector<const char*>;

// Room for eight frames a row, of which CharaFrames() fills at most four.
constexpr int32_t kCharaSheetWidth = 8 * kCell;
constexpr int32_t kCharaSheets = 8;

}  // namespace

// The colour letters shared by the art in this file. It is built on the first call and then kept,
// so the returned reference stays valid, and callers in other source files do not depend on the
// order in which globals are set up. A new letter in the art needs an entry here.
const cLegend& SpriteLegend()
{
    static const cLegend legend = {
        {'k', Shade(kGrey, 1)},    {'w', Shade(kGrey, 15)},   {'p', Shade(kGrey, 11)},
        {'s', Shade(kSkin, 10)},   {'S', Shade(kSkin, 6)},    {'h', Shade(kGreen, 8)},
        {'H', Shade(kGreen, 12)},  {'g', Shade(kGreen, 7)},   {'G', Shade(kGreen, 11)},
        {'b', Shade(kBlue, 9)},    {'B', Shade(kBlue, 12)},   {'r', Shade(kBrown, 5)},
        {'c', Shade(kBrown, 4)},   {'C', Shade(kBrown, 8)},   {'a', Shade(kBrown, 10)},
        {'A', Shade(kBrown, 13)},  {'y', Shade(kYellow, 10)}, {'Y', Shade(kYellow, 14)},
        {'o', Shade(kOrange, 7)},  {'f', Shade(kOrange, 8)},  {'e', Shade(kRed, 9)},
        {'E', Shade(kRed, 13)},    {'u', Shade(kSky, 11)},
    };
    return legend;
}

namespace {

// The hero's body above the legs, facing left.
const cArt kHeroTop = {
    "......kkkkk.....",
    ".....kHHhhhk....",
    "....kHhhhhhhk...",
    "...khhhhhhhhhk..",
    "..kkkkkkkkkkkkk.",
    "....kssssssk....",
    "...kswkssssk....",
    "...kssssssSk....",
    "....ksssssSk....",
};
// The three views of head and hat are nine rows each, so any of them fits above the four rows of
// arms and three rows of legs: 9 + 4 + 3 = 16. A part with another row count would shift what is
// drawn below it.
const cArt kHeroFront = {
    "......kkkk......",
    ".....kHHhhk.....",
    "....kHhhhhhk....",
    "...khhhhhhhhk...",
    "..kkkkkkkkkkkk..",
    "....kssssssk....",
    "....kskssksk....",
    "....ksssssSk....",
    ".....kssssk.....",
};
const cArt kHeroBack = {
    "......kkkk......",
    ".....khhhhk.....",
    "....khhhhhhk....",
    "...khhhhHhhhk...",
    "..kkkkkkkkkkkk..",
    "....kSSSSSSk....",
    "....kSSSSSSk....",
    "....kSSSSSSk....",
    ".....kSSSSk.....",
};
// These rows hold the body and belt as well as the arms, so a pose swaps all four rows at once.
const cArt kHeroArmsDown = {
    "....kkbbbbkk....",
    "...ksbBbbbbsk...",
    "...ksbbbbbbsk...",
    "....kyyyyyyk....",
};
const cArt kHeroArmsUp = {
    "..k.kkbbbbkk.k..",
    "..kskbBbbbbksk..",
    "...kkbbbbbbkk...",
    "....kyyyyyyk....",
};
const cArt kHeroLegsStand = {
    "....kbbkkbbk....",
    "....krrk.krrk...",
    "...krrrk.krrrk..",
};
const cArt kHeroLegsApart = {
    "....kbbkkbbk....",
    "...krrk..krrk...",
    "..krrrk...krrk..",
};
const cArt kHeroLegsTogether = {
    "....kbbbbbk.....",
    ".....krrrk......",
    "....krrrrk......",
};
// The blank last row keeps the part at three rows and lifts the feet one art row, two dots, off
// the bottom of the cell.
const cArt kHeroLegsTucked = {
    "...kbbkkkbbk....",
    "...krrk.krrk....",
    "................",
};

// The acorn that walks.
const cArt kWalkerBody = {
    "................",
    ".......kk.......",
    "......kcck......",
    "....kkccCckk....",
    "...kcCcCcCcck...",
    "...kcccccccck...",
    "...kkkkkkkkkk...",
    "...kaAaaaaaak...",
    "...kwkaawkaak...",
    "...kaAaaaaaak...",
    "...kaAaaaaaak...",
    "....kaaaaaak....",
    ".....kaaaak.....",
    "......kkkk......",
};
// The two steps differ only in how far apart the feet stand: the second is one pixel wider on each
// side. With the body's 14 rows they make 16.
const cArt kWalkerFeetA = {
    ".....kf..fk.....",
    "....kff..ffk....",
};
const cArt kWalkerFeetB = {
    "....kf....fk....",
    "...kff....ffk...",
};

// The frog that jumps and spits seeds.
const cArt kFrogBody = {
    "................",
    "................",
    "................",
    "...kk....kk.....",
    "..kwwk..kwwk....",
    "..kwkgkkgkwk....",
    ".kgggggggggggk..",
    "kgGGggggggggggk.",
    "kgggggggggggggk.",
    "keeeeegggggggk..",
    ".kyyyyyyyygggk..",
    ".kyyyyyyyyygk...",
    "..kkyyyyyykk....",
};
// Three rows under the body's 13, in both poses, so the body stays in place while the legs change.
const cArt kFrogLegsSitting = {
    ".kggkkkkkkggk...",
    "kgggk....kgggk..",
    "kkkkk....kkkkk..",
};
const cArt kFrogLegsStretched = {
    "...kgk..kgk.....",
    "...kgk..kgk.....",
    "..kggk.kggk.....",
};

// Holds pointers to the constant art above, not copies, so the pieces must outlive the frame.
struct sCharaFrame {
    std::vector<const cArt*> Parts;  // drawn one below the other
};

// Stacks the parts downwards from y, counting in art rows and doubling for dots. The hero's parts
// of 9, 4 and 3 rows start at y, y + 18 and y + 26 and end at y + 32.
void DrawParts(cPixelCanvas& canvas, int32_t x, int32_t y, const std::vector<const cArt*>& parts)
{
    int32_t row = 0;
    for (const cArt* pArt : parts) {
        canvas.Art(x, y + row * 2, *pArt, SpriteLegend(), 2);
        row += static_cast<int32_t>(pArt->size());
    }
}

// The frames of one character's row, from left to right. The acorn and the frog repeat each pose,
// so it lasts two frames; the hero has four different ones, the last with raised arms and tucked
// legs. A number without a case gives no frames, and its row stays blank.
std::vector<sCharaFrame> CharaFrames(int32_t chara)
{
    switch (chara) {
    case kCharaHero:
        return {{{&kHeroTop, &kHeroArmsDown, &kHeroLegsStand}},
                {{&kHeroTop, &kHeroArmsDown, &kHeroLegsApart}},
                {{&kHeroTop, &kHeroArmsDown, &kHeroLegsTogether}},
                {{&kHeroTop, &kHeroArmsUp, &kHeroLegsTucked}}};
    case kCharaWalker:
        return {{{&kWalkerBody, &kWalkerFeetA}},
                {{&kWalkerBody, &kWalkerFeetA}},
                {{&kWalkerBody, &kWalkerFeetB}},
                {{&kWalkerBody, &kWalkerFeetB}}};
    case kCharaFrog:
        return {{{&kFrogBody, &kFrogLegsSitting}},
                {{&kFrogBody, &kFrogLegsSitting}},
                {{&kFrogBody, &kFrogLegsStretched}},
                {{&kFrogBody, &kFrogLegsStretched}}};
    default:
        return {};
    }
}

// Character sheet s holds pictures 15s to 15s + 14, one row each, frames
// across. The sample's characters are on the first sheet; the others are
// empty but present, as the editor loads all eight.
cPixelCanvas CharaSheet(int32_t sheet)
{
    cPixelCanvas canvas(kCharaSheetWidth, kCellsDown * kCell);
    // The sheet test sits in the loop condition, so for sheets 1 to 7 the body does not run and
    // the blank canvas is returned. The character number is used directly as the row, which holds
    // only while kSampleCharaCount is at most kCellsDown; a larger number would need a second
    // sheet.
    for (int32_t chara = kCharaHero; sheet == 0 && chara < kSampleCharaCount; ++chara) {
        const std::vector<sCharaFrame> frames = CharaFrames(chara);
        for (size_t f = 0; f < frames.size(); ++f) {
            DrawParts(canvas, static_cast<int32_t>(f) * kCell, chara * kCell, frames[f].Parts);
        }
    }
    return canvas;
}

// Items: two frames of 32 x 32 side by side; picture n at column n / 15,
// row n % 15, columns 64 dots apart.
const cArt kHeart = {
    "................", "................", "...kkk...kkk....", "..keeek.keeek...",
    ".kewEeekeeeeek..", ".keEeeeeeeeeek..", ".keeeeeeeeeeek..", ".keeeeeeeeeeek..",
    "..keeeeeeeeek...", "...keeeeeeek....", "....keeeeek.....", ".....keeek......",
    "......kek.......", ".......k........", "................", "................",
};
// The same heart, smaller: its top is one row lower and its tip one row higher, so switching
// between the two looks like a beat.
const cArt kHeartBeat = {
    "................", "................", "................", "...kkk...kkk....",
    "..keeek.keeek...", "..kEEeekeeeek...", "..keeeeeeeeek...", "..keeeeeeeeek...",
    "...keeeeeeek....", "....keeeeek.....", ".....keeek......", "......kek.......",
    ".......k........", "................", "................", "................",
};
const cArt kCoin = {
    "................", ".....kkkkk......", "...kkyyyyykk....", "..kyyYYyyyyyk...",
    "..kyYyyooyyyk...", ".kyYyyoyyoyyyk..", ".kyYyyoyyyyyyk..", ".kyyyyoyyyyyyk..",
    ".kyyyyoyyoyyyk..", ".kyyyyyooyyyyk..", "..kyyyyyyyyyk...", "..kyyyyyyyyyk...",
    "...kkyyyyykk....", ".....kkkkk......", "................", "................",
};
// The coin seen from the side. It keeps the height and the middle column of the full coin, so it
// seems to turn on the spot.
const cArt kCoinEdge = {
    "................", "......kkk.......", ".....kyYyk......", ".....kyYyk......",
    ".....kyYyk......", ".....kyYyk......", ".....kyYyk......", ".....kyYyk......",
    ".....kyYyk......", ".....kyYyk......", ".....kyYyk......", ".....kyYyk......",
    ".....kyYyk......", "......kkk.......", "................", "................",
};
const cArt kStar = {
    "................", ".......kk.......", "......kyyk......", "......kyyk......",
    ".....kyYYyk.....", "kkkkkkyYYykkkkkk", "kyyyyyyYYyyyyyyk", ".kyyyyyyyyyyyyk.",
    "..kyyyyyyyyyyk..", "...kyyyyyyyyk...", "...kyyyykyyyk...", "..kyyyk..kyyyk..",
    "..kyyk....kyyk..", ".kyyk......kyyk.", ".kkk........kkk.", "................",
};
// The same outline with the colours one step brighter, so the star glints without moving.
const cArt kStarShine = {
    "................", ".......kk.......", "......kYYk......", "......kYYk......",
    ".....kYwwYk.....", "kkkkkkYwwYkkkkkk", "kYYYYYYwwYYYYYYk", ".kYYYYYYYYYYYYk.",
    "..kYYYYYYYYYYk..", "...kYYYYYYYYk...", "...kYYYYkYYYk...", "..kYYYk..kYYYk..",
    "..kYYk....kYYk..", ".kYYk......kYYk.", ".kkk........kkk.", "................",
};
const cArt kFlag = {
    "..kk............", "..kpk...........", "..kpkkkkkkk.....", "..kpkeeeeeek....",
    "..kpkeewEeeek...", "..kpkewwwEeeek..", "..kpkeewEeeek...", "..kpkeeeeeek....",
    "..kpkkkkkkk.....", "..kpk...........", "..kpk...........", "..kpk...........",
    "..kpk...........", ".kkpkk..........", "kbbbbbk.........", "kkkkkkk.........",
};
// Only the cloth differs from the first frame; pole and base are the same pixel for pixel and so
// stand still.
const cArt kFlagWave = {
    "..kk............", "..kpk...........", "..kpkkkkk.......", "..kpkeeeekkk....",
    "..kpkeewEeeek...", "..kpkewwwEeeek..", "..kpkeewEeeeek..", "..kpkeeeeeekk...",
    "..kpkkkkkkk.....", "..kpk...........", "..kpk...........", "..kpk...........",
    "..kpk...........", ".kkpkk..........", "kbbbbbk.........", "kkkkkkk.........",
};

struct sItemArt {
    int32_t Item;
    const cArt* Frames[2];
};
// The item number decides the place on the sheet, so the order of these rows is free. An item
// without a row leaves its cells blank.
const sItemArt kItemArt[] = {
    {kItemHeart, {&kHeart, &kHeartBeat}},
    {kItemCoin, {&kCoin, &kCoinEdge}},
    {kItemStar, {&kStar, &kStarShine}},
    {kItemGoal, {&kFlag, &kFlagWave}},
};

// Item n: two 32 x 32 frames at ((n / 15) * 64, (n % 15) * 32); the small
// icons the same at half size, ((n / 15) * 32, (n % 15) * 16).
cPixelCanvas ItemSheet(int32_t cell)
{
    // Eight columns, each two frames wide: with 32-dot cells that is 8 * 2 * 32 = 512 dots.
    cPixelCanvas canvas(8 * 2 * cell, kCellsDown * cell);
    // The art is 16 pixels wide, so the cell must be a multiple of 16: 32 gives scale 2, and 16
    // gives scale 1 for the small icons.
    const int32_t scale = cell / 16;
    for (const sItemArt& art : kItemArt) {
        for (int32_t f = 0; f < 2; ++f) {
            // The division comes first and drops the remainder, so the factors must not be
            // reordered. Item 17 with 32-dot cells has column 17 / 15 = 1, and its second frame
            // lies at x = 1 * 2 * 32 + 32 = 96, with y = 2 * 32 = 64.
            const int32_t x = art.Item / kCellsDown * 2 * cell + f * cell;
            canvas.Art(x, art.Item % kCellsDown * cell, *art.Frames[f], SpriteLegend(), scale);
        }
    }
    return canvas;
}

// Shots are 8 x 8 art at twice the size, pointing left.
const cArt kStarShot = {"...kk...", "..kyyk..", "kkyYYykk", "kyYYYYyk", ".kyYYyk.", ".kyyyyk.", "kyk..kyk", "kk....kk"};
const cArt kStarSpark = {"...yy...", "...yy...", ".yyYYyy.", "yyYwwYyy", "yyYwwYyy", ".yyYYyy.", "...yy...", "...yy..."};
const cArt kSeed = {"..kkkk..", ".kcCCck.", "kcCAaack", "kcAaaaak", "kcaaaaak", "kccaaack", ".kcccck.", "..kkkk.."};
const cArt kSeedTurn = {"..kkk...", ".kcCck..", "kcAaack.", "kcaaaak.", "kcaaaack", ".kcaaack", "..kccck.", "...kkk.."};

struct sShotArt {
    int32_t Shot;
    const cArt* Frames[2];
};
// As with the items, the shot number alone sets the position, and both frames must be given
// because ShotSheet() dereferences both.
const sShotArt kShotArt[] = {
    {kShotStar, {&kStarShot, &kStarSpark}},
    {kShotSeed, {&kSeed, &kSeedTurn}},
};

// Four strips 32 dots apart, thirty 16 x 16 shots down each; a shot's two
// frames stand side by side in its strip.
cPixelCanvas ShotSheet()
{
    constexpr int32_t kShotsDown = 30;
    cPixelCanvas canvas(4 * 32, kShotsDown * 16);
    for (const sShotArt& art : kShotArt) {
        for (int32_t f = 0; f < 2; ++f) {
            // Shot 31, for example, is in strip 31 / 30 = 1, so its second frame is at x = 32 + 16
            // = 48 and y = 1 * 16 = 16.
            const int32_t x = art.Shot / kShotsDown * 32 + f * 16;
            canvas.Art(x, art.Shot % kShotsDown * 16, *art.Frames[f], SpriteLegend(), 2);
        }
    }
    return canvas;
}

// The hit effect: a ring of sparks growing over four 32 x 32 frames.
cPixelCanvas SparkSheet()
{
    cPixelCanvas canvas(kSparkFrames * kCell, kCell);
    // One colour per frame, fading from white through yellow to orange. If kSparkFrames grew
    // without new colours here, the added entries would be 0.
    const uint8_t colors[kSparkFrames] = {Shade(kGrey, 15), Shade(kYellow, 14), Shade(kYellow, 11), Shade(kOrange, 8)};
    for (int32_t f = 0; f < kSparkFrames; ++f) {
        const int32_t cx = f * kCell + kCell / 2;
        // The radius grows by four dots a frame: 4, 8, 12, 16.
        const int32_t outer = 4 + 4 * f;
        canvas.FillDisc(cx, kCell / 2, outer, colors[f]);
        // Cuts the middle out of the disc just drawn and leaves a ring three dots thick. It has to
        // follow the first disc, or the hole would be filled again.
        canvas.FillDisc(cx, kCell / 2, outer - 3, kTransparent);
        // The four rays go right, left, down and up. Each is a 2 x 2 dot centred one dot beyond
        // the radius; in the first frame the right one covers cx + 4 and cx + 5.
        for (int32_t ray = 0; ray < 4; ++ray) {
            const int32_t dx = ray == 0 ? 1 : ray == 1 ? -1 : 0;
            const int32_t dy = ray == 2 ? 1 : ray == 3 ? -1 : 0;
            canvas.FillRect(cx + dx * (outer + 1) - 1, kCell / 2 + dy * (outer + 1) - 1, 2, 2, Shade(kGrey, 15));
        }
    }
    return canvas;
}

// The picture that the picture command shows: a signboard with a target,
// its corners left transparent.
cPixelCanvas SignPicture()
{
    cPixelCanvas canvas(kSignWidth, kSignHeight);
    canvas.FillRect(2, 0, kSignWidth - 4, kSignHeight, Shade(kBrown, 5));
    // The two overlapping rectangles form one board, each leaving out two dots at its ends, so a 2
    // x 2 square at each corner stays undrawn. What follows is painted over the board from back to
    // front, so the order matters.
    canvas.FillRect(0, 2, kSignWidth, kSignHeight - 4, Shade(kBrown, 5));
    canvas.FillRect(4, 4, kSignWidth - 8, kSignHeight - 8, Shade(kYellow, 13));
    canvas.FrameRect(6, 6, kSignWidth - 12, kSignHeight - 12, Shade(kBrown, 9));
    const int32_t cx = kSignWidth / 2;
    const int32_t cy = kSignHeight / 2;
    canvas.FillDisc(cx, cy, 12, Shade(kRed, 8));
    canvas.FillDisc(cx, cy, 7, Shade(kYellow, 15));
    // The cross is 36 dots long against a disc of radius 12, so its arms stick out about six dots
    // on each side. It comes last to lie over both discs.
    canvas.FillRect(cx - 18, cy - 1, 36, 2, Shade(kRed, 8));
    canvas.FillRect(cx - 1, cy - 18, 2, 36, Shade(kRed, 8));
    return canvas;
}

}  // namespace

const char* const kSparkPicture = "bmp\\effect\\Spark.bmp";
const char* const kSignPicture = "bmp\\picture\\Sign.bmp";

// Pairs each picture with the path it belongs under; nothing is written to disk here. File names
// count from 1 while sheets count from 0, so sheet 0 becomes Character1.bmp.
std::vector<sSamplePicture> SpritePictures()
{
    std::vector<sSamplePicture> pictures;
    for (int32_t sheet = 0; sheet < kCharaSheets; ++sheet) {
        pictures.push_back({"bmp\\Character" + std::to_string(sheet + 1) + ".bmp", CharaSheet(sheet)});
    }
    pictures.push_back({"bmp\\Shot.bmp", ShotSheet()});
    pictures.push_back({"bmp\\Item.bmp", ItemSheet(kCell)});
    // The same drawing at half the cell size, so the icons cannot differ from the large items.
    pictures.push_back({"bmp\\Item_Mini.bmp", ItemSheet(kCell / 2)});
    pictures.push_back({kSparkPicture, SparkSheet()});
    pictures.push_back({kSignPicture, SignPicture()});
    return pictures;
}

// Draws the hero for the map into the cell whose top left corner is x, y, from the same parts as
// the stage sprite. Step 0 is one pose and any other value the second. A facing without a case
// draws nothing.
void DrawMapHero(cPixelCanvas& canvas, int32_t x, int32_t y, eMapFacing facing, int32_t step)
{
    const cArt* pLegs = step == 0 ? &kHeroLegsStand : &kHeroLegsApart;
    switch (facing) {
    case kMapFacingDown:
        DrawParts(canvas, x, y, {&kHeroFront, &kHeroArmsDown, pLegs});
        break;
    case kMapFacingUp:
        DrawParts(canvas, x, y, {&kHeroBack, &kHeroArmsDown, pLegs});
        break;
    case kMapFacingLeft:
    case kMapFacingRight:
        // From the side the walk alternates between legs apart and legs together, so pLegs, meant
        // for the front and back views, is not used.
        DrawParts(canvas, x, y, {&kHeroTop, &kHeroArmsDown, step == 0 ? &kHeroLegsApart : &kHeroLegsTogether});
        // The art faces left, so facing right is made by flipping the finished cell. This must
        // come after the drawing, and it turns the whole cell, including anything that was there
        // before.
        if (facing == kMapFacingRight) {
            canvas.MirrorRect(x, y, kCell, kCell);
        }
        break;
    }
}
