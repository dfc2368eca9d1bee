/*
 * Builds texture pages of characters on demand. Glyph looks the character up in a map; when it is
 * new, Rasterise draws it with GDI on a memory canvas and measures its ink, Place finds room on
 * the last page, and CopyToPage turns the ink into texels. Pages fill in rows from left to right
 * and top to bottom, and a full page is never gone back to. Release drops pages and glyphs
 * together but keeps the font and the canvas, so the atlas fills again at the next request.
 */
#include "game/engine/win32/GlyphAtlas.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int32_t kPageSize = kGlyphPageSize;
constexpr int32_t kGlyphGap = 1;  // between glyphs on a page

}  // namespace

cGlyphAtlas::cGlyphAtlas(const LOGFONTW& font)
{
    const LOGFONTW& lf = font;
    m_hFont = CreateFontIndirectW(&lf);
    m_hDC = CreateCompatibleDC(nullptr);
    // lfHeight may be negative (a character height rather than a cell height), so its size alone
    // counts, and at least 8. A height of -16 gives a canvas of 64 by 32 with the pen at (16, 8),
    // which leaves room for ink to the left of the pen and above it.
    const int32_t height = std::max<int32_t>(std::abs(lf.lfHeight), 8);
    m_CanvasWidth = 4 * height;
    m_CanvasHeight = 2 * height;
    m_OriginX = height;
    m_OriginY = height / 2;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = m_CanvasWidth;
    // A negative height stores the top row first, so that pixel (x, y) is at y * m_CanvasWidth +
    // x.
    info.bmiHeader.biHeight = -m_CanvasHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    m_hCanvas = CreateDIBSection(m_hDC, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    m_pCanvas = static_cast<uint32_t*>(bits);
    // Selected only when all three exist; a set m_hOldCanvas is how Rasterise knows that it can
    // draw. White on a cleared canvas with no background makes every pixel that isn't zero ink.
    if (m_hDC && m_hFont && m_hCanvas) {
        m_hOldFont = SelectObject(m_hDC, m_hFont);
        m_hOldCanvas = SelectObject(m_hDC, m_hCanvas);
        SetBkMode(m_hDC, TRANSPARENT);
        SetTextColor(m_hDC, RGB(255, 255, 255));
    }
}

cGlyphAtlas::~cGlyphAtlas()
{
    Release();
    if (m_hDC) {
        // GDI does not delete an object properly while it is selected into a device context, so
        // the old ones go back in first.
        if (m_hOldFont) {
            SelectObject(m_hDC, m_hOldFont);
        }
        if (m_hOldCanvas) {
            SelectObject(m_hDC, m_hOldCanvas);
        }
        DeleteDC(m_hDC);
    }
    if (m_hCanvas) {
        DeleteObject(m_hCanvas);
    }
    if (m_hFont) {
        DeleteObject(m_hFont);
    }
}

void cGlyphAtlas::Release()
{
    for (IDirect3DTexture9* page : m_Pages) {
        page->Release();
    }
    m_Pages.clear();
    // The glyphs hold page numbers and must go with the pages. References returned by Glyph end
    // here too.
    m_Glyphs.clear();
    m_RowX = m_RowY = m_RowHeight = 0;
}

IDirect3DTexture9* cGlyphAtlas::Page(int32_t page) const
{
    return page >= 0 && page < static_cast<int32_t>(m_Pages.size()) ? m_Pages[static_cast<size_t>(page)] : nullptr;
}

SIZE cGlyphAtlas::Extent(const std::wstring& text) const
{
    SIZE size = {};
    if (m_hDC && !text.empty()) {
        GetTextExtentPoint32W(m_hDC, text.c_str(), static_cast<int>(text.size()), &size);
    }
    return size;
}

const sGlyph& cGlyphAtlas::Glyph(IDirect3DDevice9* dev, D3DFORMAT format, wchar_t ch)
{
    auto found = m_Glyphs.find(ch);
    if (found != m_Glyphs.end()) {
        return found->second;
    }
    // The entry is stored before drawing, so a space or a character that could not be placed is
    // remembered with Page -1 and is not tried again until Release. References into a map stay
    // good when others are added.
    sGlyph& glyph = m_Glyphs[ch];
    if (Rasterise(ch, glyph) && !Place(dev, format, glyph)) {
        glyph.Page = -1;
    }
    return glyph;
}

// Draws the character on the canvas and finds the box of its pixels.
bool cGlyphAtlas::Rasterise(wchar_t ch, sGlyph& glyph)
{
    if (!m_pCanvas || !m_hOldCanvas) {
        return false;
    }
    // Set before any early return below, since a space draws nothing but still moves the pen.
    glyph.Advance = Extent(std::wstring(1, ch)).cx;
    // GDI may batch its drawing: it is flushed before the processor clears the canvas, and again
    // after TextOutW before the pixels are read.
    GdiFlush();
    std::fill(m_pCanvas, m_pCanvas + m_CanvasWidth * m_CanvasHeight, 0u);
    TextOutW(m_hDC, m_OriginX, m_OriginY, &ch, 1);
    GdiFlush();
    // The box starts inside out, so the first ink pixel sets all four sides; right still at -1
    // means there was none.
    int32_t left = m_CanvasWidth, top = m_CanvasHeight, right = -1, bottom = -1;
    for (int32_t y = 0; y < m_CanvasHeight; ++y) {
        for (int32_t x = 0; x < m_CanvasWidth; ++x) {
            if (m_pCanvas[y * m_CanvasWidth + x] & 0xFFFFFFu) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    if (right < 0) {
        return false;  // a space: nothing to draw
    }
    glyph.U = left;  // on the canvas until placed
    glyph.V = top;
    // Both edges are inside the box, hence the + 1: ink from 18 to 25 is 8 wide, and with the pen
    // at 16 its OffsetX is 2.
    glyph.Width = right - left + 1;
    glyph.Height = bottom - top + 1;
    glyph.OffsetX = left - m_OriginX;
    glyph.OffsetY = top - m_OriginY;
    return true;
}

// Finds room for the glyph on the last page (a new page when it is full)
// and copies its pixels there.
bool cGlyphAtlas::Place(IDirect3DDevice9* dev, D3DFORMAT format, sGlyph& glyph)
{
    if (!dev || glyph.Width > kPageSize || glyph.Height > kPageSize) {
        return false;
    }
    // With m_RowX at 505 a glyph 10 wide passes 512, so a new row starts below the tallest glyph
    // of this one. This comes before the page test, which needs the row's new top.
    if (m_RowX + glyph.Width > kPageSize) {
        m_RowX = 0;
        m_RowY += m_RowHeight + kGlyphGap;
        m_RowHeight = 0;
    }
    if (m_Pages.empty() || m_RowY + glyph.Height > kPageSize) {
        IDirect3DTexture9* page = nullptr;
        if (FAILED(dev->CreateTexture(kPageSize, kPageSize, 1, 0, format, D3DPOOL_MANAGED, &page, nullptr))) {
            return false;
        }
        D3DLOCKED_RECT lock = {};
        if (SUCCEEDED(page->LockRect(0, &lock, nullptr, 0))) {
            // The whole page is made transparent, as the glyphs later write only their own boxes
            // and the gaps are never touched.
            for (int32_t y = 0; y < kPageSize; ++y) {
                std::fill_n(static_cast<uint8_t*>(lock.pBits) + y * lock.Pitch, lock.Pitch, uint8_t{0});
            }
            page->UnlockRect(0);
        }
        m_Pages.push_back(page);
        m_RowX = m_RowY = m_RowHeight = 0;
    }
    // U and V change meaning here from canvas to page, so the canvas place is saved for the copy
    // first.
    const int32_t canvasLeft = glyph.U;
    const int32_t canvasTop = glyph.V;
    glyph.Page = static_cast<int32_t>(m_Pages.size()) - 1;
    glyph.U = m_RowX;
    glyph.V = m_RowY;
    CopyToPage(format, glyph, canvasLeft, canvasTop);
    m_RowX += glyph.Width + kGlyphGap;
    m_RowHeight = std::max(m_RowHeight, glyph.Height);
    return true;
}

// The glyph's pixels as opaque white texels, the rest transparent: the
// vertices' colour gives the text its colour.
void cGlyphAtlas::CopyToPage(D3DFORMAT format, const sGlyph& glyph, int32_t left, int32_t top)
{
    IDirect3DTexture9* page = m_Pages[static_cast<size_t>(glyph.Page)];
    // Only the glyph's box is locked, and pBits then points at its top-left corner, so rows and
    // columns below count from 0.
    RECT r = {glyph.U, glyph.V, glyph.U + glyph.Width, glyph.V + glyph.Height};
    D3DLOCKED_RECT lock = {};
    if (FAILED(page->LockRect(0, &lock, &r, 0))) {
        return;
    }
    // Any format but these two is written as 16-bit texels; all bits set is white, and opaque
    // where there is alpha.
    const bool bWide = format == D3DFMT_A8R8G8B8 || format == D3DFMT_X8R8G8B8;
    for (int32_t y = 0; y < glyph.Height; ++y) {
        uint8_t* row = static_cast<uint8_t*>(lock.pBits) + y * lock.Pitch;
        const uint32_t* source = m_pCanvas + (top + y) * m_CanvasWidth + left;
        for (int32_t x = 0; x < glyph.Width; ++x) {
            const bool bInk = (source[x] & 0xFFFFFFu) != 0;
            if (bWide) {
                reinterpret_cast<uint32_t*>(row)[x] = bInk ? 0xFFFFFFFFu : 0u;
            } else {
                reinterpret_cast<uint16_t*>(row)[x] = bInk ? uint16_t{0xFFFF} : uint16_t{0};
            }
        }
    }
    page->UnlockRect(0);
}
