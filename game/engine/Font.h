#pragma once
// The game's text: one typeface, size and palette colour per Font, boxes
// framed around text, fixed-pitch cells for single- and double-byte
// characters (optionally centred), letters a-z replaced by small pictures,
// and digit strips for fast numbers. Direct3D draws straight into the
// destination; DirectDraw (and a system-memory destination) draws into the
// font's work surface and copies it keyed.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/FormatString.h"
#include "game/engine/Draw.h"

class cDrawBackend;

// One font slot of the project.
struct FONTDEF {
    char szFace[256] = {};
    int32_t nCharWidth = 0;
    int32_t nCharHeight = 0;
    int32_t nCellWidth = 0;  // 0: proportional
    int32_t nLineHeight = 0;
    int32_t nColor = 0;  // palette number
    int32_t nBoxPicture = -1;  // index into the display's surfaces
    int32_t nFrameThickness = 0;
    int32_t nFrameColor = 0;
    int32_t nLetterPictures = -1;
};

// What Font::Create takes.
struct sFontConfig {
    std::string Face;
    int32_t CharWidth = 0;
    int32_t CharHeight = 0;
    int32_t CellWidth = 0;
    int32_t LineHeight = 0;
    int32_t Color = 0;
    DDSURFACEDATA* BoxPicture = nullptr;
    int32_t FrameThickness = 0;
    int32_t FrameColor = 0;
    DDSURFACEDATA* LetterPictures = nullptr;
};

// x or y of a box that centres it on the box picture.
constexpr int32_t kCentreBox = 10000;
// The formatting buffers: longer results are cut at a character boundary.
constexpr size_t kPrintfBuffer = 256;
constexpr size_t kPrintfInBoxBuffer = 512;
constexpr size_t kMeasureLineBuffer = 512;

class Font {
public:
    Font() = default;
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Creates the device objects on the display and joins its font list.
    // DirectDraw: false (and WM_CLOSE to the main window) when the work
    // surface cannot be made.
    bool Create(cDisplay& display, const sFontConfig& config);
    void Release();

    // Lines separated by line feeds, top-left corner at (x, y). plain draws
    // a-z as letters even when the font has letter pictures.
    void Draw(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const char* text, int32_t plain);
    void Printf(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const char* format, ...) MQ_PRINTF(5, 6);
    // The box picture's top-left w x h area, framed; kCentreBox centres it.
    void DrawBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h);
    // A box around the text: a width or height of 0 is measured.
    void DrawTextInBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, const char* text,
                       int32_t margin);
    void PrintfInBox(DDSURFACEDATA* lpDest, int32_t x, int32_t y, int32_t w, int32_t h, const char* format, ...)
        MQ_PRINTF(7, 8);
    sTextSize MeasureFixed(const char* text) const;
    sTextSize Measure(const char* text);
    // After a device reset (Direct3D) or a lost surface (DirectDraw).
    void Restore();
    // Before a device reset.
    void DeviceLost();

    int32_t m_nId = 0;
    DDFONTDATA* m_lpFont = nullptr;
    std::string m_Face;
    int32_t m_nCharWidth = 0;
    int32_t m_nCharHeight = 0;
    int32_t m_nCellWidth = 0;
    int32_t m_nLineHeight = 0;
    int32_t m_nColor = 0;
    uint32_t m_ColorValue = 0;
    int32_t m_bCenterInCell = 0;
    DDSURFACEDATA m_Work;  // "Font::Work"
    cDisplay* m_pDisplay = nullptr;  // the display the font was made on
    DDSURFACEDATA* m_lpBoxPicture = nullptr;
    int32_t m_nFrameThickness = 0;
    int32_t m_nFrameColor = 0;
    DDSURFACEDATA* m_lpLetterPictures = nullptr;
    int32_t m_bHasLetterPictures = 0;

private:
    // The backend of the font's display, or null.
    cDrawBackend* Backend() const;
    void DrawLines(int32_t x, int32_t y, const char* text, bool bLetters);
    // The glyph (one byte, or two of a double-byte character) in its cell at
    // (x, y).
    void DrawGlyph(int32_t x, int32_t y, const char* glyph, int32_t length);
    void DrawLetterPictures(DDSURFACEDATA* lpDest, int32_t x, int32_t y, const char* text);
    bool HasLetterSurface() const;
    void CentreOnBox(int32_t& x, int32_t& y, int32_t w, int32_t h) const;
};

// Bytes before the first line feed or the end.
int32_t LineLength(const char* text);
// The text colour of palette number n in the display's form.
uint32_t FontColourValue(cDisplay& display, int32_t n);

// Font::Create for each definition; the pictures are taken from the
// display's surfaces by index (an index outside them gives none).
int CreateFonts(cDisplay& display, Font* fonts, const FONTDEF* defs, int32_t count);
// A strip of ten digit cells per font: surface i is 10 cells of font i,
// created blank; DrawDigitStrip draws the digits.
int CreateDigitSurfaces(cDisplay& display, DDSURFACEDATA* surfaces, const DDSURFACEDEF* defs, int32_t count,
                        const FONTDEF* fontDefs);
void DrawDigitStrip(DDSURFACEDATA* lpSD, Font& font);

// Every font created on the display, for device recovery.
std::vector<Font*> FontList(const cDisplay& display);
void FontsDeviceLost(const cDisplay& display);
void RestoreFonts(const cDisplay& display);
