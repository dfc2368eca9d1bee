/*
 * Draws text as filled squares on a canvas from a fixed table of glyph patterns. DrawTextCentred
 * works out a left edge with TextWidth and hands over to DrawText, which runs DrawGlyphs once for
 * the shadow, if there is one, and once for the text itself. Measuring and drawing share Advance
 * and Gap, so a change to the spacing has to go through those two helpers or centred text will
 * drift. All state comes in through the arguments and the constant table.
 */
#include "sample/PixelFont.h"

namespace {

struct sGlyph {
    char Symbol;
    // Each row string needs kGlyphWidth characters, because DrawGlyphs indexes all the columns
    // without looking at the length. '#' is a set pixel and everything else is left unpainted.
    const char* Rows[kGlyphHeight];
};

// The order of entries is free, since the lookup compares symbols; with a duplicate symbol the
// first entry would win. There are no lower-case letters, so callers pass capitals.
const sGlyph kGlyphs[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
};

// A linear search, returning a pointer into the constant table that stays valid for the whole run,
// or null for a symbol without an entry.
const sGlyph* FindGlyph(char symbol)
{
    for (const sGlyph& glyph : kGlyphs) {
        if (glyph.Symbol == symbol) {
            return &glyph;
        }
    }
    return nullptr;
}

int32_t Gap(const sTextStyle& style)
{
    // Zero is a real gap that makes neighbouring cells touch; just negative values select the
    // width of one font pixel.
    return style.Gap < 0 ? style.Scale : style.Gap;
}

// Distance from the left edge of one character to the next. At scale 2 with the default gap it is
// 5 * 2 + 2 = 12.
int32_t Advance(const sTextStyle& style)
{
    return kGlyphWidth * style.Scale + Gap(style);
}

void DrawGlyphs(cPixelCanvas& canvas, int32_t x, int32_t y, const std::string& text, uint8_t color,
                const sTextStyle& style)
{
    const int32_t scale = style.Scale;
    for (size_t i = 0; i < text.size(); ++i) {
        const sGlyph* pGlyph = FindGlyph(text[i]);
        if (!pGlyph) {
            continue;  // a space, or a symbol the font lacks
        }
        // The position comes from the index, not from a running pen, so a skipped character still
        // leaves its full cell blank. With x = 10 and an advance of 12, the third character starts
        // at 10 + 2 * 12 = 34.
        const int32_t left = x + static_cast<int32_t>(i) * Advance(style);
        for (int32_t row = 0; row < kGlyphHeight; ++row) {
            for (int32_t col = 0; col < kGlyphWidth; ++col) {
                if (pGlyph->Rows[row][col] == '#') {
                    // Clear pixels are not painted, so the background shows through. At scale 2
                    // the bottom right font pixel (col 4, row 6) becomes a 2 x 2 square at left +
                    // 8, y + 12.
                    canvas.FillRect(left + col * scale, y + row * scale, scale, scale, color);
                }
            }
        }
    }
}

}  // namespace

int32_t TextWidth(const std::string& text, const sTextStyle& style)
{
    // Without this case the formula below would give minus one gap for an empty text.
    if (text.empty()) {
        return 0;
    }
    // Three characters at scale 2 with the default gap take 3 * 12 - 2 = 34 pixels. A shadow is
    // not counted.
    return static_cast<int32_t>(text.size()) * Advance(style) - Gap(style);
}

void DrawText(cPixelCanvas& canvas, int32_t x, int32_t y, const std::string& text, const sTextStyle& style)
{
    // The shadow has to be drawn first, so that the text covers it where the two overlap.
    if (style.Shadow != kTransparent) {
        const int32_t offset = style.ShadowOffset < 0 ? style.Scale : style.ShadowOffset;
        DrawGlyphs(canvas, x + offset, y + offset, text, style.Shadow, style);
    }
    DrawGlyphs(canvas, x, y, text, style.Color, style);
}

void DrawTextCentred(cPixelCanvas& canvas, int32_t cx, int32_t y, const std::string& text, const sTextStyle& style)
{
    // A width of 34 centred on 100 starts at 100 - 17 = 83. The shadow plays no part in the
    // centring.
    DrawText(canvas, cx - TextWidth(text, style) / 2, y, text, style);
}
