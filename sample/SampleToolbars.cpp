// The editor's toolbar pictures in e_bmp\: rows of 16 x 15 button images on
// the button face colour.

#include "sample/SamplePictures.h"

namespace {

// Step from one button to the next in a strip. Each row string below has to be this many
// characters long to fill its button exactly.
constexpr int32_t kButtonWidth = 16;
// Number of row strings each picture needs. A strip is one button high, so this is also the height
// of the bitmap.
constexpr int32_t kButtonHeight = 15;
constexpr uint8_t kButtonFace = 7;  // the Windows button face grey

using cButtonArt = std::vector<const char*>;

// Strings run from the top row down, five to a source line, so the second source line here starts
// with row 5.
const cButtonArt kBlockButton = {
    "................", ".kkkkkkkkkkkkkk.", ".kppppppkpppppk.", ".kppppppkpppppk.", ".kkkkkkkkkkkkkk.",
    ".kpppkpppppkppk.", ".kpppkpppppkppk.", ".kkkkkkkkkkkkkk.", ".kppppppkpppppk.", ".kppppppkpppppk.",
    ".kkkkkkkkkkkkkk.", ".kpppkpppppkppk.", ".kpppkpppppkppk.", ".kkkkkkkkkkkkkk.", "................",
};
// Case matters when editing: h and H, or s and S, are different characters to look up in the
// legend.
const cButtonArt kCharaButton = {
    ".....kkkkk......", "....kHHhhhk.....", "...kHhhhhhhk....", "..khhhhhhhhhk...", ".kkkkkkkkkkkkk..",
    "...kssssssk.....", "..kswkssssk.....", "..kssssssSk.....", "...ksssssk......", "...kkbbbbkk.....",
    "..ksbBbbbbsk....", "..ksbbbbbbsk....", "...kyyyyyyk.....", "...kbbkkbbk.....", "...krrk.krrk....",
};
const cButtonArt kItemButton = {
    "................", ".....kkkkk......", "...kkyyyyykk....", "..kyyYYyyyyyk...", "..kyYyyooyyyk...",
    ".kyYyyoyyoyyyk..", ".kyYyyoyyyyyyk..", ".kyyyyoyyyyyyk..", ".kyyyyoyyoyyyk..", ".kyyyyyooyyyyk..",
    "..kyyyyyyyyyk...", "..kyyyyyyyyyk...", "...kkyyyyykk....", ".....kkkkk......", "................",
};
const cButtonArt kPlayButton = {
    "................", "...kk...........", "...kgkk.........", "...kggGkk.......", "...kgggGGkk.....",
    "...kggggGGGkk...", "...kgggggGGGGk..", "...kgggggggggk..", "...kgggggggkk...", "...kgggggkk.....",
    "...kgggkk.......", "...kgkk.........", "...kk...........", "................", "................",
};
// Two arrowheads 7 columns apart. In rows 5 to 7 the tip of the first and the left edge of the
// second share column 8, and the second tip uses the last column, so neither can grow wider.
const cButtonArt kPlayAllButton = {
    "................", ".kk.....kk......", ".kgkk...kgkk....", ".kggGkk.kggGkk..", ".kgggGGkkgggGGk.",
    ".kggggGGkggggGGk", ".kgggggGkgggggGk", ".kggggggkggggggk", ".kgggggkkgggggk.", ".kggggk.kggggk..",
    ".kgggk..kgggk...", ".kgkk...kgkk....", ".kk.....kk......", "................", "................",
};
const cButtonArt kPenButton = {
    "................", "................", "................", "................", "................",
    "......kkkk......", ".....keeeek.....", ".....keeeek.....", ".....keeeek.....", ".....keeeek.....",
    "......kkkk......", "................", "................", "................", "................",
};
// From row 2 to row 12 the same three characters move one column left per row, which keeps the
// line at 45 degrees.
const cButtonArt kLineButton = {
    "................", ".............kk.", "............kek.", "...........kek..", "..........kek...",
    ".........kek....", "........kek.....", ".......kek......", "......kek.......", ".....kek........",
    "....kek.........", "...kek..........", "..kek...........", ".kk.............", "................",
};
// Letters form only the two-character border; the inside is dots, like the margin.
const cButtonArt kRectButton = {
    "................", ".kkkkkkkkkkkkkk.", ".keeeeeeeeeeeek.", ".ke..........ek.", ".ke..........ek.",
    ".ke..........ek.", ".ke..........ek.", ".ke..........ek.", ".ke..........ek.", ".ke..........ek.",
    ".ke..........ek.", ".ke..........ek.", ".keeeeeeeeeeeek.", ".kkkkkkkkkkkkkk.", "................",
};
const cButtonArt kFillButton = {
    "................", "......kk........", ".....kwwk.......", "....kwwwwk......", "...kwwwwwwk.....",
    "..kwwwwwwwwk....", ".kkwwwwwwwwwk...", ".kekwwwwwwwwk...", ".keekwwwwwwk....", ".keeekwwwwk.....",
    ".keeeekwwk......", ".keeee.kk.......", "..kee...........", "...k............", "................",
};
const cButtonArt kParamButton = {
    "................", ".kkkkkkkkkkkkk..", ".kwwwwwwwwwwwk..", ".kwkkkkkwwwwwk..", ".kwwwwwwwwwwwk..",
    ".kwkkkkkkkkwwk..", ".kwwwwwwwwwwwk..", ".kwkkkkwwwwwwk..", ".kwwwwwwwwwwwk..", ".kwkkkkkkkwwwk..",
    ".kwwwwwwwwwwwk..", ".kkkkkkkkkkkkk..", "................", "................", "................",
};
// Rows 0 to 6 are the same as in kRightMenuButton, so a change to that shared part has to be made
// in both.
const cButtonArt kRightEditButton = {
    "....kkkkkkk.....", "...kwwwkwwwk....", "...kwwwkeeek....", "...kwwwkeeek....", "...kkkkkkkkk....",
    "...kwwwwwwwk....", "...kwwwwwwwk....", "...kwwwwwwwk....", "...kwwwwwwwk....", "....kkkkkkk.....",
    "..........kk....", ".........kyyk...", "........kyyk....", ".......kyyk.....", "......kkk.......",
};
const cButtonArt kRightMenuButton = {
    "....kkkkkkk.....", "...kwwwkwwwk....", "...kwwwkeeek....", "...kwwwkeeek....", "...kkkkkkkkk....",
    "...kwwwwwwwk....", "...kwwwwwwwk....", "....kkkkkkk.....", "........kkkkkkk.", "........kwwwwwk.",
    "........kkkkkkk.", "........kwwwwwk.", "........kkkkkkk.", "........kwwwwwk.", "........kkkkkkk.",
};
const cButtonArt kChipButton = {
    "................", ".kkkkkkkkkkkkkk.", ".kgGgggGgggggGk.", ".kgggGgggggGggk.", ".kGgggggGgggggk.",
    ".kgggGgggggGggk.", ".kggggggGgggGgk.", ".kgGgggggggggGk.", ".kggggGgggGgggk.", ".kGgggggGgggggk.",
    ".kgggGgggggGggk.", ".kggggggGggggGk.", ".kgGggggggGgggk.", ".kkkkkkkkkkkkkk.", "................",
};
const cButtonArt kEventButton = {
    "...kk...........", "...kpk..........", "...kpkkkkkkk....", "...kpkeeeeeek...", "...kpkeewEeeek..",
    "...kpkewwwEeeek.", "...kpkeewEeeek..", "...kpkeeeeeek...", "...kpkkkkkkk....", "...kpk..........",
    "...kpk..........", "...kpk..........", "..kkpkk.........", ".kbbbbbk........", ".kkkkkkk........",
};

// Joins button pictures into one strip, left to right in the order given. The list holds pointers
// to the constants above, so the art is not copied; a null pointer must not be passed, as each is
// dereferenced.
cPixelCanvas Toolbar(const std::vector<const cButtonArt*>& buttons)
{
    // Five buttons make a strip of 80 x 15, filled with the face colour before the art is drawn.
    cPixelCanvas canvas(kButtonWidth * static_cast<int32_t>(buttons.size()), kButtonHeight, kButtonFace);
    for (size_t i = 0; i < buttons.size(); ++i) {
        // Button i starts at i * 16, so the third one is drawn at x 32.
        canvas.Art(static_cast<int32_t>(i) * kButtonWidth, 0, *buttons[i], SpriteLegend());
    }
    return canvas;
}

}  // namespace

std::vector<sSamplePicture> ToolbarPictures()
{
    // A button's place in its list is its place in the bitmap. Adding one at the end widens the
    // strip by 16 and leaves the others where they are; inserting one earlier shifts those after
    // it.
    return {
        {"e_bmp\\ToolBar_Palette.bmp", Toolbar({&kBlockButton, &kCharaButton, &kItemButton})},
        {"e_bmp\\ToolBar_TestPlay.bmp", Toolbar({&kPlayButton, &kPlayAllButton})},
        {"e_bmp\\ToolBar_Pen.bmp", Toolbar({&kPenButton, &kLineButton, &kRectButton, &kFillButton, &kParamButton})},
        {"e_bmp\\ToolBar_PltEdit.bmp", Toolbar({&kRightEditButton, &kRightMenuButton})},
        {"e_bmp\\ToolBar_WorldPalette.bmp", Toolbar({&kChipButton, &kEventButton})},
    };
}
