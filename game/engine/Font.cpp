/*
 * Draws and measures multi-line text through the display's backend, either as whole proportional
 * lines or one character per fixed cell. Create ties a font to a display and adds it to that
 * display's list, which the device-loss functions at the end walk; Release undoes both. Draw picks
 * between drawing straight into the destination and going through the work surface, and the
 * formatted and boxed variants all end in it. Text and letter pictures are laid out by two
 * separate walks over the same string, which must advance by the same cells.
 */
#include "game/engine/Font.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

#include "framework/Cp932Text.h"
#include "framework/Log.h"
#include "game/engine/Display.h"
#include "game/engine/DrawBackend.h"
#include "game/engine/GfxReport.h"
#include "game/engine/Primitives.h"

namespace {


// The formatted text cut to what a buffer of size bytes holds, never in
// the middle of a double-byte character.
std::string FormatInto(size_t size, const char* format, va_list args)
{
    std::string text = FormatStringV(format, args);
    // One byte is kept back as for a terminating zero, so a size of 256 leaves at most 255 bytes.
    // The size must be at least 1, since the subtraction is unsigned.
    CutMbString(text, size - 1);
    return text;
}

// Splits at line feeds and gives at least one line: null or empty text yields one empty line, and
// "a\n" yields "a" and an empty line.
std::vector<std::string> Lines(const char* text)
{
    std::vector<std::string> lines(1);
    for (const char* p = text ? text : ""; *p; ++p) {
        if (*p == '\n') {
            lines.emplace_back();
        } else {
            lines.back() += *p;
        }
    }
    return lines;
}

bool IsDoubleByte(const char* p)
{
    // The end of the string is ruled out first, so the pair test is not asked about bytes beyond
    // it.
    return p[0] != '\0' && IsMbPair(p);
}

bool IsLetter(char c)
{
    return c >= 'a' && c <= 'z';
}

// The full-width space, which Direct3D leaves out.
bool IsWideSpace(const char* p)
{
    // Plain char may be signed, and 0x81 would then be negative and never match without the cast.
    return static_cast<uint8_t>(p[0]) == 0x81 && static_cast<uint8_t>(p[1]) == 0x40;
}

}  // namespace

// The byte order depends on the device: Direct3D gets opaque alpha on top, then red, green and
// blue; DirectDraw gets red in the lowest byte and blue in the third. A number outside 0 to 255
// takes a default palette entry instead of reading past the palette.
uint32_t FontColourValue(cDisplay& display, int32_t n)
{
    const sDisplayInfo& d = DDDisplay(display);
    const sPalEntry e = n >= 0 && n <= 255 ? DDSrcPalette(display)[n] : sPalEntry();
    if (d.bDirect3D) {
        return 0xFF000000u | (static_cast<uint32_t>(e.Red) << 16) | (static_cast<uint32_t>(e.Green) << 8) | e.Blue;
    }
    if (d.nBitsPerPixel == 16) {
        const sPixelFormat& f = d.SurfaceFormat;
        // Widens a component from the surface's own range to 0 to 255: with a maximum of 31, 15
        // becomes 123 and 31 becomes 255. A maximum of 0 gives 0 rather than a division by zero.
        auto wide = [](int32_t value, int32_t max) { return static_cast<uint32_t>(max ? value * 255 / max : 0); };
        return wide(e.Red, f.RedMax) | (wide(e.Green, f.GreenMax) << 8) | (wide(e.Blue, f.BlueMax) << 16);
    }
    return e.Red | (static_cast<uint32_t>(e.Green) << 8) | (static_cast<uint32_t>(e.Blue) << 16);
}

int32_t LineLength(const char* text)
{
    int32_t n = 0;
    while (text && text[n] && text[n] != '\n') {
        ++n;
    }
    return n;
}

Font::~Font()
{
    // Release reaches into the display, so the display must outlive the font unless the font was
    // released earlier.
    Release();
}

cDrawBackend* Font::Backend() const
{
    return m_pDisplay ? DDBackend(*m_pDisplay) : nullptr;
}

bool Font::Create(cDisplay& display, const sFontConfig& config)
{
    // Releasing first lets Create be called again on a live font without leaking its objects or
    // listing it twice.
    Release();
    m_pDisplay = &display;
    cDrawBackend* backend = DDBackend(display);
    if (!backend) {
        return false;
    }
    m_Face = config.Face;
    m_nCharWidth = config.CharWidth;
    m_nCharHeight = config.CharHeight;
    m_nCellWidth = config.CellWidth;
    m_nLineHeight = config.LineHeight;
    m_nColor = config.Color;
    m_lpBoxPicture = config.BoxPicture;
    m_nFrameThickness = config.FrameThickness;
    m_nFrameColor = config.FrameColor;
    m_lpLetterPictures = config.LetterPictures;
    // Only the pointer is tested here. Whether the surface has any size is checked by
    // HasLetterSurface at drawing time, so the pictures may be created after the font.
    m_bHasLetterPictures = config.LetterPictures ? 1 : 0;
    if (DDBitsPerPixel(display) != 0) {
        m_ColorValue = FontColourValue(display, m_nColor);
    }
    m_lpFont = backend->CreateFontObject(m_Face.c_str(), m_nCharWidth, m_nCharHeight);
    if (m_Work.nWidth == 0) {
        sSurfaceOptions keyed;
        keyed.bColorKey = 1;
        const bool bMade =
            DDCreateSurface(display, &m_Work, DDBackBuffer(display)->nWidth, DDBackBuffer(display)->nHeight, keyed);
        // Direct3D can go on without the work surface, because text for the screen is drawn
        // straight into the destination.
        if (!bMade && !DDIsDirect3D(display)) {
            ErrorLog("DDCreateSurface Font::Work");
            GfxPostClose(display);
            return false;
        }
    }
    m_nId = DDDisplayInfo(display).nFontCounter++;
    display.m_Fonts.push_back(this);
    return true;
}

// Safe to repeat: once m_pDisplay is null, only the fields are cleared again. The device objects
// go first, because the backend is found through m_pDisplay.
void Font::Release()
{
    if (cDrawBackend* backend = Backend()) {
        if (m_lpFont) {
            backend->ReleaseFontObject(m_lpFont);
        }
        DDReleaseSurface(&m_Work);
    }
    if (m_pDisplay) {
        std::vector<Font*>& fonts = m_pDisplay->m_Fonts;
        // Does nothing for a font that never joined the list, as after a failed Create.
        fonts.erase(std::remove(fonts.begin(), fonts.end(), this), fonts.end());
        m_pDisplay = nullptr;
    }
    m_lpFont = nullptr;
    // The zero width is what makes Create build a new work surface.
    m_Work.nWidth = m_Work.nHeight = 0;
}

// Width is the longest line in characters times the cell width, a double-byte character taking one
// cell like any other. With cells of 16 and a line height of 20, "AB\nCDE" measures 48 x 40.
sTextSize Font::MeasureFixed(const char* text) const
{
    sTextSize size;
    const std::vector<std::string> lines = Lines(text);
    for (std::string line : lines) {
        CutMbString(line, kMeasureLineBuffer - 1);
        size.Width = std::max(size.Width, CountMbChars(line) * m_nCellWidth);
    }
    size.Height = static_cast<int32_t>(lines.size()) * m_nLineHeight;
    return size;
}

sTextSize Font::Measure(const char* text)
{
    if (m_nCellWidth != 0) {
        return MeasureFixed(text);
    }
    sTextSize size;
    cDrawBackend* backend = Backend();
    // A proportional font is measured by the backend only under DirectDraw; otherwise the size
    // stays 0 x 0.
    if (!backend || DDIsDirect3D(*m_pDisplay)) {
        return size;
    }
    for (const std::string& line : Lines(text)) {
        if (line.empty()) {
            size.Height += 20;
            continue;
        }
        const sTextSize extent = backend->MeasureText(m_lpFont, line);
        size.Width = std::max(size.Width, extent.Width);
        size.Height += m_nLineHeight;
    }
    return size;
}

// Expects a live backend between BeginText and EndText, as Draw arranges it.
void Font::DrawGlyph(int32_t x, int32_t y, const char* glyph, int32_t length)
{
    cDrawBackend* backend = Backend();
    int32_t gx;
    int32_t gy;
    if (m_bCenterInCell) {
        const sTextSize g = backend->MeasureText(m_lpFont, {glyph, static_cast<size_t>(length)});
        // Half the cell less half the glyph: a glyph 10 wide in a cell of 16 starts 3 to the right
        // of the cell's edge.
        gx = x + m_nCellWidth / 2 - g.Width / 2;
        gy = y + m_nLineHeight / 2 - g.Height / 2;
    } else if (length == 2) {
        gx = x;
        gy = y;
    } else {
        // Single-byte glyphs are nudged into the cell: with a cell of 16 and a line height of 32
        // they move 2 right and 1 down, while a double-byte glyph starts at the corner.
        gx = x + m_nCellWidth / 8;
        gy = y + m_nLineHeight / 16 - 1;
    }
    backend->DrawTextAt(m_lpFont, gx, gy, {glyph, static_cast<size_t>(length)}, m_ColorValue);
}

void Font::DrawLines(int32_t x, int32_t y, const char* text, bool bLetters)
{
    cDrawBackend* backend = Backend();
    if (m_nCellWidth == 0) {
        int32_t k = 0;
        // The end of the text is tested only after drawing, so the last line is drawn even without
        // a line feed behind it.
        for (const char* p = text;; ++k) {
            const int32_t length = LineLength(p);
            backend->DrawTextAt(m_lpFont, x, y + k * m_nLineHeight, {p, static_cast<size_t>(length)}, m_ColorValue);
            if (p[length] == '\0') {
                break;
            }
            p += length + 1;
        }
        return;
    }
    const bool bDirect3D = DDIsDirect3D(*m_pDisplay);
    // With letter pictures in use, the cells of a-z are passed over and left empty for
    // DrawLetterPictures to fill.
    const bool bLetterPictures = bLetters && HasLetterSurface();
    int32_t column = 0;
    int32_t line = 0;
    for (const char* p = text; *p;) {
        // Pairs must be tested first, since the second byte of a double-byte character can have
        // the value of a letter a-z.
        if (IsDoubleByte(p)) {
            if (!(bDirect3D && IsWideSpace(p))) {
                DrawGlyph(x + column, y + line, p, 2);
            }
            // The column moves on even when the wide space was not drawn, so the following text
            // keeps its place.
            column += m_nCellWidth;
            p += 2;
        } else if (bLetterPictures && IsLetter(*p)) {
            column += m_nCellWidth;
            ++p;
        } else if (*p == '\n') {
            line += m_nLineHeight;
            column = 0;
            ++p;
        } else {
            DrawGlyph(x + column, y + line, p, 1);
            column += m_nCellWidth;
            ++p;
        }
    }
}

bool Font::HasLetterSurface() const
{
    return m_lpLetterPictures && m_lpLetterPictures->nWidth > 0;
}

// Needs fixed cells, as the pictures are placed by column. The steps for pairs, line feeds and
// other characters must match DrawLines, or the pictures would miss the gaps it leaves.
void Font::DrawLetterPictures(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const char* text)
{
    if (m_nCellWidth == 0 || !m_bHasLetterPictures || !HasLetterSurface()) {
        return;
    }
    int32_t column = 0;
    int32_t line = 0;
    for (const char* p = text; *p;) {
        if (IsDoubleByte(p)) {
            column += m_nCellWidth;
            p += 2;
            continue;
        }
        if (*p == '\n') {
            line += m_nLineHeight;
            column = 0;
        } else {
            if (IsLetter(*p)) {
                // The pictures lie side by side in alphabetical order, one cell each: with cells
                // of 16, 'c' is taken from x = 32.
                DDBlt(lpDest, x + column, y + line, m_nCellWidth, m_nLineHeight, m_lpLetterPictures,
                      m_nCellWidth * (*p - 'a'), 0, kBltKeyed);
            }
            column += m_nCellWidth;
        }
        ++p;
    }
}

void Font::Draw(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const char* text, int32_t plain)
{
    cDrawBackend* backend = Backend();
    if (!backend || !lpDest || !text) {
        return;
    }
    const bool bLetters = m_bHasLetterPictures && !plain;
    if (DDIsDirect3D(*m_pDisplay)) {
        DDResolveAlias(lpDest);
        DDRedirectToVirBackBuffer(lpDest);
        if (!DDIsPixelSurface(lpDest)) {
            // If the text cannot be begun, EndText is not called either, but the letter pictures
            // are still drawn.
            if (backend->BeginText(lpDest, m_lpFont, m_ColorValue)) {
                DrawLines(x, y, text, bLetters);
                backend->EndText(m_lpFont);
            }
            DrawLetterPictures(lpDest, x, y, text);
            return;
        }
    }
    // Through the work surface: cleared to transparent, drawn, copied keyed.
    const sTextSize size = Measure(text);
    // Clearing just the measured area is enough, because the same area is copied below; remains of
    // an earlier, longer text outside it never reach the destination.
    DDFillRect(&m_Work, 0, 0, size.Width, size.Height, 0);
    if (backend->BeginText(&m_Work, m_lpFont, m_ColorValue)) {
        DrawLines(0, 0, text, bLetters);
        backend->EndText(m_lpFont);
    }
    if (DDIsDirect3D(*m_pDisplay)) {
        // Here the pictures join the text before the copy; under DirectDraw they go onto the
        // destination after it.
        DrawLetterPictures(&m_Work, 0, 0, text);
        DDBlt(lpDest, x, y, size.Width, size.Height, &m_Work, 0, 0, kBltKeyed);
        return;
    }
    DDBlt(lpDest, x, y, size.Width, size.Height, &m_Work, 0, 0, kBltKeyed);
    DrawLetterPictures(lpDest, x, y, text);
}

void Font::Printf(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatInto(kPrintfBuffer, format, args);
    va_end(args);
    Draw(lpDest, x, y, text.c_str(), 0);
}

// Centres within the box picture's size, not the screen's, and treats each axis on its own. For a
// picture 640 wide and a box of 200, x becomes 320 - 100 = 220. The width and height must be final
// before the call.
void Font::CentreOnBox(int32_t& x, int32_t& y, int32_t w, int32_t h) const
{
    const int32_t boxW = m_lpBoxPicture ? m_lpBoxPicture->nWidth : 0;
    const int32_t boxH = m_lpBoxPicture ? m_lpBoxPicture->nHeight : 0;
    if (x == kCentreBox) {
        x = boxW / 2 - w / 2;
    }
    if (y == kCentreBox) {
        y = boxH / 2 - h / 2;
    }
}

void Font::DrawBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h)
{
    CentreOnBox(x, y, w, h);
    DDBltFrame(lpDest, x, y, w, h, m_lpBoxPicture, m_nFrameThickness, static_cast<uint32_t>(m_nFrameColor));
}

void Font::DrawTextInBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, const char* text,
                         int32_t margin)
{
    if (w == 0 || h == 0) {
        const sTextSize size = Measure(text);
        if (w == 0) {
            // The margin is counted once, on the left: a margin of 8 and text 48 wide make a box
            // of 56.
            w = margin + size.Width;
        }
        if (h == 0) {
            h = size.Height;
        }
    }
    CentreOnBox(x, y, w, h);
    DDBltFrame(lpDest, x, y, w, h, m_lpBoxPicture, m_nFrameThickness, static_cast<uint32_t>(m_nFrameColor));
    // Drawn after the frame so that the text lies on top of the box.
    Draw(lpDest, x + margin, y, text, 0);
}

void Font::PrintfInBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatInto(kPrintfInBoxBuffer, format, args);
    va_end(args);
    DrawTextInBox(lpDest, x, y, w, h, text.c_str(), 0);
}

void Font::Restore()
{
    cDrawBackend* backend = Backend();
    if (!backend) {
        return;
    }
    if (DDIsDirect3D(*m_pDisplay)) {
        backend->FontDeviceReset(m_lpFont);
    } else {
        // Only the surface has to come back, not its contents, since Draw clears the area it uses
        // each time.
        backend->RestoreLostSurface(&m_Work);
    }
}

void Font::DeviceLost()
{
    if (cDrawBackend* backend = Backend()) {
        backend->FontDeviceLost(m_lpFont);
    }
}

int CreateFonts(cDisplay& display, Font* fonts, const FONTDEF* defs, int32_t count)
{
    const sDisplayInfo& d = DDDisplay(display);
    // An index of -1, the default in FONTDEF, ends up here as no picture.
    auto surface = [&d](int32_t index) {
        return d.lpSurfaces && index >= 0 && index < d.nSurfaceCount ? &d.lpSurfaces[index] : nullptr;
    };
    for (int32_t i = 0; i < count; ++i) {
        const FONTDEF& def = defs[i];
        sFontConfig c;
        // The name may fill all 256 bytes with no terminating zero, so its length is bounded by
        // the array.
        c.Face.assign(def.szFace, ::strnlen(def.szFace, sizeof def.szFace));
        c.CharWidth = def.nCharWidth;
        c.CharHeight = def.nCharHeight;
        c.CellWidth = def.nCellWidth;
        c.LineHeight = def.nLineHeight;
        c.Color = def.nColor;
        c.BoxPicture = surface(def.nBoxPicture);
        c.FrameThickness = def.nFrameThickness;
        c.FrameColor = def.nFrameColor;
        c.LetterPictures = surface(def.nLetterPictures);
        fonts[i].Create(display, c);
    }
    return 1;
}

int CreateDigitSurfaces(cDisplay& display, DDSURFACEDATA* surfaces, const DDSURFACEDEF* defs, int32_t count,
                        const FONTDEF* fontDefs)
{
    for (int32_t i = 0; i < count; ++i) {
        sSurfaceOptions o;
        o.bColorKey = defs[i].bColorKey;
        o.bDDSystemMemory = defs[i].bDDSystemMemory;
        o.bD3DSystemMemory = defs[i].bD3DSystemMemory;
        o.bRecordOnly = defs[i].bRecordOnly;
        // The definitions and the fonts are matched by index. A font with cells of 16 and a line
        // height of 32 gets a strip of 160 x 32.
        DDCreateSurface(display, &surfaces[i], 10 * fontDefs[i].nCellWidth, fontDefs[i].nLineHeight, o);
    }
    return 1;
}


// With a fixed-pitch font, digit d ends up at d times the cell width, ready to be copied out by
// itself.
void DrawDigitStrip(DDSURFACEDATA* lpSD, Font& font)
{
    DDFillRect(lpSD, 0, 0, lpSD->nWidth, lpSD->nHeight, 0);
    font.Draw(lpSD, 0, 0, "0123456789", 0);
}

// Returns a copy, so the loops below are not upset if a font joins or leaves the list meanwhile.
std::vector<Font*> FontList(const cDisplay& display)
{
    return display.m_Fonts;
}

void FontsDeviceLost(const cDisplay& display)
{
    for (Font* font : FontList(display)) {
        font->DeviceLost();
    }
}

void RestoreFonts(const cDisplay& display)
{
    for (Font* font : FontList(display)) {
        font->Restore();
    }
}
