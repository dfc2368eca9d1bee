#pragma once
// An off-screen drawing surface: a DIB section selected into a memory DC,
// 8-bit with the project palette or of any other depth, optionally with a
// second DIB section holding its transparency mask, plus a font and a pen.
// Owns every handle it holds; movable, not copyable.

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/BmpLoad.h"
#include "framework/FormatString.h"
#include "framework/PixelImage.h"

class cGdiSurface {
public:
    cGdiSurface() { Clear(); }
    ~cGdiSurface() { Destroy(); }
    cGdiSurface(const cGdiSurface&) = delete;
    cGdiSurface& operator=(const cGdiSurface&) = delete;
    cGdiSurface(cGdiSurface&& other) noexcept;
    cGdiSurface& operator=(cGdiSurface&& other) noexcept;

    // Forgets every handle without freeing it.
    void Clear();
    // Frees the pen, the bitmaps and their DCs, and the font.
    void Destroy();

    // A white surface; 8-bit surfaces get the process palette with entry 0
    // black and entry 255 white. Frees what the surface held before. 1/0.
    int Create(int32_t width, int32_t height, int32_t bits, bool bMask);
    // Loads a project picture (see sGdiLoadRequest). 1/0; on failure
    // LoadError() holds the text to show the user: the file's name and,
    // when known, why (a refused form, damage, or memory that ran out).
    int Load(const std::string& path, int32_t bits, bool bMask, int32_t cellWidth, int32_t cellHeight);
    int LoadBmp(const sGdiLoadRequest& request);
    const std::string& LoadError() const { return m_LoadError; }
    // Frees both bitmaps and their DCs (a window's DC goes back to it).
    void Release();
    // Draws into a window: the surface takes the window's own DC and its
    // client size. 1/0.
    int AttachWindow(HWND hWnd);

    // Copies from source; through its mask (AND, then OR) when it has one and
    // the mask is not ignored.
    BOOL Blt(int x, int y, int width, int height, const cGdiSurface& source, int sourceX, int sourceY,
             bool bIgnoreMask = false);
    BOOL StretchBlt(int x, int y, int width, int height, const cGdiSurface& source, int sourceX, int sourceY,
                    int sourceWidth, int sourceHeight, bool bIgnoreMask = false);

    void Fill(COLORREF colour);
    void FillRGB(uint8_t red, uint8_t green, uint8_t blue) { Fill(RGB(red, green, blue)); }

    // face: CP932.
    void SetFont(const std::string& face, int width, int height);
    // Draws CP932 text, one line per line feed, lines 20 pixels apart.
    void DrawTextAt(int x, int y, const std::string& text, COLORREF colour, int backgroundMode);

    int SetPen(int style, int width, COLORREF colour);
    void ReleasePen();
    void Line(int x1, int y1, int x2, int y2);
    void Frame(int x, int y, int width, int height);
    // Grid lines over the rectangle, a and b apart; nothing when either is 0.
    void Grid(int x, int y, int width, int height, int a, int b, COLORREF colour);

    HDC Dc() const { return m_hDC; }
    bool HasMask() const { return m_hMaskDC != nullptr; }
    int32_t Width() const { return m_Width; }
    int32_t Height() const { return m_Height; }
    const BITMAP& BitmapInfo() const { return m_Bitmap; }
    // The pixels; call GdiFlush first when GDI has drawn into them.
    sPixelView View() const { return MakeView(m_pBits); }
    sPixelView MaskView() const { return MakeView(m_pMaskBits); }

private:
    int LoadFile(const std::string& path, bool bMask, int32_t cellWidth, int32_t cellHeight);
    int Fail(eBmpResult result, const sBmpInfo& info, const std::string& path);
    sPixelView MakeView(uint8_t* pBits) const;
    void TakeFrom(cGdiSurface& other);

    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    BITMAP m_Bitmap;
    uint8_t* m_pBits;
    int32_t m_Width;
    int32_t m_Height;
    HFONT m_hFont;
    HDC m_hMaskDC;
    HBITMAP m_hMask;
    HGDIOBJ m_hOldMask;
    uint8_t* m_pMaskBits;
    HPEN m_hPen;
    HGDIOBJ m_hOldPen;
    HWND m_hWindow;  // the window whose DC m_hDC is; null for a DIB surface
    std::string m_LoadError;
};

// Formatted white text on a transparent background.
void DrawTextF(cGdiSurface& surface, int x, int y, const char* format, ...) MQ_PRINTF(4, 5);
