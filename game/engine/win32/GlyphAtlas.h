#pragma once
// Direct3D text drawn as DirectDraw draws it: each character is rasterised
// once by GDI with the font DirectDraw uses (unsmoothed), and every pixel
// GDI draws of it becomes an opaque texel of a texture page (the glyph's
// full coverage: the pixels DirectDraw's text covers). A glyph is then drawn one texel to one pixel: its quad lies on
// pixel centres and the samplers take the nearest texel, so the text is as
// sharp as DirectDraw's and in the text colour throughout.

#include <windows.h>

#include <d3d9.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// The size of a texture page of glyphs.
constexpr int32_t kGlyphPageSize = 512;

// Where a character's pixels lie: on its texture page, and from the pen
// position (the top-left corner TextOut is given) of the character.
struct sGlyph {
    int32_t Page = -1;  // -1: the character draws no pixels
    int32_t U = 0, V = 0, Width = 0, Height = 0;
    int32_t OffsetX = 0, OffsetY = 0;
    int32_t Advance = 0;  // the pen moves on this far
};

class cGlyphAtlas {
public:
    // The font is described as DirectDraw's GDI font is; the atlas makes its
    // own from the description.
    explicit cGlyphAtlas(const LOGFONTW& font);
    ~cGlyphAtlas();
    cGlyphAtlas(const cGlyphAtlas&) = delete;
    cGlyphAtlas& operator=(const cGlyphAtlas&) = delete;

    // The character's glyph, rasterised onto a page of the device's texture
    // format when it is first asked for.
    const sGlyph& Glyph(IDirect3DDevice9* dev, D3DFORMAT format, wchar_t ch);
    IDirect3DTexture9* Page(int32_t page) const;
    // The extent GDI gives the text in this font.
    SIZE Extent(const std::wstring& text) const;
    // The pages go (before the device does).
    void Release();

private:
    bool Rasterise(wchar_t ch, sGlyph& glyph);
    bool Place(IDirect3DDevice9* dev, D3DFORMAT format, sGlyph& glyph);
    void CopyToPage(D3DFORMAT format, const sGlyph& glyph, int32_t left, int32_t top);

    HDC m_hDC = nullptr;
    HFONT m_hFont = nullptr;
    HGDIOBJ m_hOldFont = nullptr;
    HBITMAP m_hCanvas = nullptr;  // 32-bit, top-down: where a character is drawn
    HGDIOBJ m_hOldCanvas = nullptr;
    uint32_t* m_pCanvas = nullptr;
    int32_t m_CanvasWidth = 0, m_CanvasHeight = 0;
    int32_t m_OriginX = 0, m_OriginY = 0;  // the pen on the canvas
    std::map<wchar_t, sGlyph> m_Glyphs;
    std::vector<IDirect3DTexture9*> m_Pages;
    // The free place on the last page: the current row's left and top, and
    // the row's height so far.
    int32_t m_RowX = 0, m_RowY = 0, m_RowHeight = 0;
};
