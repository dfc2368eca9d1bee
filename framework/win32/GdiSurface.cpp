/*
 * Keeps a drawing surface that is either a DIB section in memory, with an optional mask of the
 * same size and depth, or the DC of a window, and draws text, lines and other surfaces on it
 * through GDI. Create and AttachWindow release the earlier target first, so an object holds one at
 * a time. Loading reads a BMP file, calls Create for its size, copies the rows into the bitmap's
 * memory and hands picture and mask to FinishLoadedPixels. A pen stays selected in the DC until it
 * is released, while the font is selected only during a text call and outlasts a change of target.
 */
#include "framework/win32/GdiSurface.h"

#include <cstdarg>
#include <cstring>
#include <utility>

#include "framework/GdiPalette.h"
#include "framework/win32/DibDc.h"
#include "framework/win32/WideText.h"

namespace {

// Pixels from one text line to the next, whatever the height of the font.
constexpr int kLinePitch = 20;

// Laid out as a BITMAPINFO with room for a full 8-bit colour table, so that its address can be
// passed as one.
struct sDibFormat {
    BITMAPINFOHEADER Header;
    RGBQUAD Colors[256];
};

void FillDibFormat(sDibFormat& format, int32_t width, int32_t height, int32_t bits)
{
    std::memset(&format, 0, sizeof(format));
    format.Header.biSize = sizeof(BITMAPINFOHEADER);
    format.Header.biWidth = width;
    format.Header.biHeight = -height;  // rows top-down
    format.Header.biPlanes = 1;
    format.Header.biBitCount = static_cast<WORD>(bits);
    format.Header.biCompression = BI_RGB;
    // Only 8-bit pixels are indices that need a table; it is built from the palette as it stands
    // now, so a later palette change does not reach a bitmap already made.
    if (bits == 8) {
        format.Header.biClrUsed = 256;
        sPaletteEntry table[256];
        BuildSurfaceColorTable(GdiPalette().Entries, table);
        for (int i = 0; i < 256; ++i) {
            format.Colors[i].rgbBlue = table[i].Blue;
            format.Colors[i].rgbGreen = table[i].Green;
            format.Colors[i].rgbRed = table[i].Red;
        }
    }
}

}  // namespace

cGdiSurface::cGdiSurface(cGdiSurface&& other) noexcept
{
    Clear();
    TakeFrom(other);
}

cGdiSurface& cGdiSurface::operator=(cGdiSurface&& other) noexcept
{
    // Assigning a surface to itself would otherwise destroy the very handles it is about to take.
    if (this != &other) {
        Destroy();
        TakeFrom(other);
    }
    return *this;
}

// Copies the handles over without freeing what was held, so the caller must have emptied this
// surface before. Clearing the other one leaves a single owner, and its destruction then frees
// nothing twice.
void cGdiSurface::TakeFrom(cGdiSurface& other)
{
    m_hDC = other.m_hDC;
    m_hBitmap = other.m_hBitmap;
    m_hOldBitmap = other.m_hOldBitmap;
    m_Bitmap = other.m_Bitmap;
    m_pBits = other.m_pBits;
    m_Width = other.m_Width;
    m_Height = other.m_Height;
    m_hFont = other.m_hFont;
    m_hMaskDC = other.m_hMaskDC;
    m_hMask = other.m_hMask;
    m_hOldMask = other.m_hOldMask;
    m_pMaskBits = other.m_pMaskBits;
    m_hPen = other.m_hPen;
    m_hOldPen = other.m_hOldPen;
    m_hWindow = other.m_hWindow;
    m_LoadError = std::move(other.m_LoadError);
    other.Clear();
}

// Forgets the handles without freeing them: right only when they are not owned yet or have just
// passed to another surface.
void cGdiSurface::Clear()
{
    m_hDC = nullptr;
    m_hBitmap = nullptr;
    m_hOldBitmap = nullptr;
    std::memset(&m_Bitmap, 0, sizeof(m_Bitmap));
    m_pBits = nullptr;
    m_Width = 0;
    m_Height = 0;
    m_hFont = nullptr;
    m_hMaskDC = nullptr;
    m_hMask = nullptr;
    m_hOldMask = nullptr;
    m_pMaskBits = nullptr;
    m_hPen = nullptr;
    m_hOldPen = nullptr;
    m_hWindow = nullptr;
    m_LoadError.clear();
}

void cGdiSurface::Destroy()
{
    // The pen goes first because taking it out of the DC needs the DC alive. The font is deleted
    // here and not in Release, so it survives a new Create or AttachWindow.
    ReleasePen();
    Release();
    if (m_hFont) {
        DeleteObject(m_hFont);
        m_hFont = nullptr;
    }
}

int cGdiSurface::Create(int32_t width, int32_t height, int32_t bits, bool bMask)
{
    Release();
    if (width <= 0 || height <= 0 || bits <= 0) {
        return 0;
    }
    sDibFormat format;
    FillDibFormat(format, width, height, bits);
    const BITMAPINFO* info = reinterpret_cast<const BITMAPINFO*>(&format);
    // If the picture succeeds and the mask fails, Release frees the picture too, so a failed
    // Create leaves an empty surface and never half of one.
    if (!CreateDibDc(info, m_hDC, m_hBitmap, m_hOldBitmap, m_pBits) ||
        (bMask && !CreateDibDc(info, m_hMaskDC, m_hMask, m_hOldMask, m_pMaskBits))) {
        Release();
        return 0;
    }
    PatBlt(m_hDC, 0, 0, width, height, WHITENESS);
    // The whitening must have reached the memory before a caller writes pixels directly, or it
    // could land on top of them.
    GdiFlush();
    m_Width = width;
    m_Height = height;
    // MakeView takes the bit depth from this record.
    GetObjectW(m_hBitmap, sizeof(m_Bitmap), &m_Bitmap);
    return 1;
}

void cGdiSurface::Release()
{
    // A DC from GetDC has to go back with ReleaseDC. Nulling it here keeps FreeDibDc below from
    // treating it as a memory DC and deleting it.
    if (m_hWindow) {
        // A window destroyed first has taken its DC with it.
        if (m_hDC && IsWindow(m_hWindow)) {
            ReleaseDC(m_hWindow, m_hDC);
        }
        m_hDC = nullptr;
        m_hWindow = nullptr;
    }
    FreeDibDc(m_hMaskDC, m_hMask, m_hOldMask, m_pMaskBits);
    FreeDibDc(m_hDC, m_hBitmap, m_hOldBitmap, m_pBits);
    std::memset(&m_Bitmap, 0, sizeof(m_Bitmap));
    m_Width = 0;
    m_Height = 0;
}

// The size is that of the client area at this moment and does not follow a later resize. No pixel
// memory belongs to such a surface, so its views stay empty; Blt and the drawing calls work as
// usual.
int cGdiSurface::AttachWindow(HWND hWnd)
{
    Release();
    RECT rc;
    if (!hWnd || !::GetClientRect(hWnd, &rc)) {
        return 0;
    }
    m_hDC = GetDC(hWnd);
    if (!m_hDC) {
        return 0;
    }
    m_hWindow = hWnd;
    m_Width = rc.right - rc.left;
    m_Height = rc.bottom - rc.top;
    return 1;
}

int cGdiSurface::Load(const std::string& path, int32_t bits, bool bMask, int32_t cellWidth, int32_t cellHeight)
{
    sGdiLoadRequest request = {};
    // A path that does not fit the request's array with its terminator is loaded directly instead
    // of being cut. On this way, as for every file, the depth comes from the picture and not from
    // the bits argument.
    if (path.size() >= sizeof(request.szPath)) {
        m_LoadError.clear();
        return LoadFile(path, bMask, cellWidth, cellHeight);
    }
    std::strncpy(request.szPath, path.c_str(), sizeof(request.szPath) - 1);
    request.Bits = bits;
    request.bMask = bMask ? 1 : 0;
    request.CellWidth = cellWidth;
    request.CellHeight = cellHeight;
    return LoadBmp(request);
}

int cGdiSurface::LoadBmp(const sGdiLoadRequest& request)
{
    m_LoadError.clear();
    // The length is bounded because the array may be filled to its last byte without a terminator.
    const std::string path(request.szPath, strnlen(request.szPath, sizeof(request.szPath)));
    if (IsEmptySurfacePath(path)) {
        if (!Create(request.EmptyWidth, request.EmptyHeight, request.Bits, request.bMask != 0)) {
            return Fail(eBmpResult::Unreadable, sBmpInfo(), path);
        }
        return 1;
    }
    return LoadFile(path, request.bMask != 0, request.CellWidth, request.CellHeight);
}

int cGdiSurface::LoadFile(const std::string& path, bool bMask, int32_t cellWidth, int32_t cellHeight)
{
    sBmpPicture picture;
    // The file is read before Create runs, so an unreadable one leaves the surface's earlier
    // picture in place; a failure in Create leaves it empty.
    const eBmpResult result = ReadBmpFile(path, picture);
    if (result != eBmpResult::Ok) {
        return Fail(result, picture.Info, path);
    }
    const cPixelImage& image = picture.Image;
    if (!Create(image.Width(), image.Height(), image.Bits(), bMask)) {
        // The bitmaps of a picture the reader took: only memory is missing.
        return Fail(eBmpResult::NoMemory, picture.Info, path);
    }
    const sPixelView view = View();
    for (int32_t y = 0; y < image.Height(); ++y) {
        std::memcpy(view.Row(y), image.Bytes().data() + static_cast<size_t>(y) * image.RowBytes(),
                    static_cast<size_t>(image.RowBytes()));
    }
    FinishLoadedPixels(view, MaskView(), cellWidth, cellHeight);
    return 1;
}

// Records the reason and returns 0, so that a load can fail in a single return statement.
int cGdiSurface::Fail(eBmpResult result, const sBmpInfo& info, const std::string& path)
{
    m_LoadError = BmpLoadErrorText(result, info, path);
    return 0;
}

// A null pointer, as for a window or a surface without a mask, gives a default view. The mask can
// share the picture's size and depth because Create makes both from one format.
sPixelView cGdiSurface::MakeView(uint8_t* pBits) const
{
    sPixelView view;
    if (pBits) {
        view.pBits = pBits;
        view.Width = m_Width;
        view.Height = m_Height;
        view.Bits = m_Bitmap.bmBitsPixel;
        view.RowBytes = DibRowBytes(m_Width, view.Bits);
    }
    return view;
}

BOOL cGdiSurface::Blt(int x, int y, int width, int height, const cGdiSurface& source, int sourceX, int sourceY,
                      bool bIgnoreMask)
{
    if (!m_hDC || !source.m_hDC) {
        return FALSE;
    }
    // Where the mask is white, AND keeps the target and black source pixels then add nothing with
    // OR; where it is black, AND clears the target and OR puts the source there. For one byte 0x5A
    // under mask 0x00 and source 0x33: 0x5A & 0x00 = 0x00, then 0x00 | 0x33 = 0x33. The source
    // must be black under the white parts, or its colours mix with the target.
    if (source.m_hMaskDC && !bIgnoreMask) {
        BitBlt(m_hDC, x, y, width, height, source.m_hMaskDC, sourceX, sourceY, SRCAND);
        return BitBlt(m_hDC, x, y, width, height, source.m_hDC, sourceX, sourceY, SRCPAINT);
    }
    return BitBlt(m_hDC, x, y, width, height, source.m_hDC, sourceX, sourceY, SRCCOPY);
}

BOOL cGdiSurface::StretchBlt(int x, int y, int width, int height, const cGdiSurface& source, int sourceX,
                             int sourceY, int sourceWidth, int sourceHeight, bool bIgnoreMask)
{
    if (!m_hDC || !source.m_hDC) {
        return FALSE;
    }
    if (source.m_hMaskDC && !bIgnoreMask) {
        ::StretchBlt(m_hDC, x, y, width, height, source.m_hMaskDC, sourceX, sourceY, sourceWidth, sourceHeight,
                     SRCAND);
        return ::StretchBlt(m_hDC, x, y, width, height, source.m_hDC, sourceX, sourceY, sourceWidth, sourceHeight,
                            SRCPAINT);
    }
    return ::StretchBlt(m_hDC, x, y, width, height, source.m_hDC, sourceX, sourceY, sourceWidth, sourceHeight,
                        SRCCOPY);
}

void cGdiSurface::Fill(COLORREF colour)
{
    if (!m_hDC) {
        return;
    }
    // A pen takes the nearest palette colour where a brush would dither.
    HPEN hPen = CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ hOld = SelectObject(m_hDC, hPen);
    for (int y = 0; y < m_Height; ++y) {
        MoveToEx(m_hDC, 0, y, nullptr);
        // LineTo leaves out its end point, so ending at m_Width paints columns 0 to m_Width - 1.
        LineTo(m_hDC, m_Width, y);
    }
    SelectObject(m_hDC, hOld);
    DeleteObject(hPen);
}

void cGdiSurface::SetFont(const std::string& face, int width, int height)
{
    // The old font can be deleted at once because DrawTextAt never leaves it selected in the DC.
    if (m_hFont) {
        DeleteObject(m_hFont);
    }
    m_hFont = CreateFontW(height, width, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                          Cp932ToWide(face).c_str());
}

void cGdiSurface::DrawTextAt(int x, int y, const std::string& text, COLORREF colour, int backgroundMode)
{
    if (!m_hDC) {
        return;
    }
    HGDIOBJ hOldFont = m_hFont ? SelectObject(m_hDC, m_hFont) : nullptr;
    SetTextColor(m_hDC, colour);
    SetBkMode(m_hDC, backgroundMode);
    size_t start = 0;
    // Each pass draws the text up to the next newline: "AB\nC" at y = 10 puts "AB" at 10 and "C"
    // at 30. The last piece has no newline, and the npos count then takes all the rest.
    for (int line = 0;; ++line) {
        size_t end = text.find('\n', start);  // never a trail byte in CP932
        const std::wstring wide = Cp932ToWide(text.substr(start, end == std::string::npos ? end : end - start));
        TextOutW(m_hDC, x, y + line * kLinePitch, wide.c_str(), static_cast<int>(wide.size()));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    if (hOldFont) {
        SelectObject(m_hDC, hOldFont);
    }
}

int cGdiSurface::SetPen(int style, int width, COLORREF colour)
{
    if (!m_hDC) {
        return 0;
    }
    // The new pen is made before the old one is released, so a failure keeps the old one working.
    // ReleasePen must run before the selection, so that m_hOldPen is the DC's own pen and not one
    // about to be deleted.
    HPEN hPen = CreatePen(style, width, colour);
    if (!hPen) {
        return 0;
    }
    ReleasePen();
    m_hOldPen = SelectObject(m_hDC, hPen);
    m_hPen = hPen;
    // In opaque mode GDI would fill the gaps between the dots with the background colour.
    if (style == PS_DOT) {
        SetBkMode(m_hDC, TRANSPARENT);
    }
    return 1;
}

void cGdiSurface::ReleasePen()
{
    if (!m_hPen) {
        return;
    }
    if (m_hDC && m_hOldPen) {
        SelectObject(m_hDC, m_hOldPen);
    }
    DeleteObject(m_hPen);
    m_hPen = nullptr;
    m_hOldPen = nullptr;
}

void cGdiSurface::Line(int x1, int y1, int x2, int y2)
{
    if (m_hDC) {
        MoveToEx(m_hDC, x1, y1, nullptr);
        LineTo(m_hDC, x2, y2);
    }
}

// The right and bottom edges lie at x + width and y + height: with a one-pixel pen, a frame at x =
// 0 with width 10 covers columns 0 to 10, eleven in all.
void cGdiSurface::Frame(int x, int y, int width, int height)
{
    if (m_hDC) {
        MoveToEx(m_hDC, x, y, nullptr);
        LineTo(m_hDC, x + width, y);
        LineTo(m_hDC, x + width, y + height);
        LineTo(m_hDC, x, y + height);
        LineTo(m_hDC, x, y);
    }
}

void cGdiSurface::Grid(int x, int y, int width, int height, int a, int b, COLORREF colour)
{
    // Both values are divisors below.
    if (a == 0 || b == 0) {
        return;
    }
    SetPen(PS_SOLID, 1, colour);
    for (int i = 0; i <= width / a; ++i) {
        Line(x + i * b, y, x + i * b, y + height);
    }
    Line(x + width - 1, y, x + width - 1, y + height);
    for (int i = 0; i <= height / b; ++i) {
        Line(x, y + i * a, x + width, y + i * a);
    }
    Line(x, y + height - 1, x + width, y + height - 1);
    // The grid's pen took the place of one set earlier through SetPen, so a caller must set its
    // own again before drawing more lines.
    ReleasePen();
}

// Formats first and draws through DrawTextAt, so newlines in the result start new lines; the text
// is white and leaves the background showing.
void DrawTextF(cGdiSurface& surface, int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string text = FormatStringV(format, args);
    va_end(args);
    surface.DrawTextAt(x, y, text, RGB(255, 255, 255), TRANSPARENT);
}
