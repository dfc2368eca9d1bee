#include "game/engine/RecordingBackend.h"

cRecordingBackend::cRecordingBackend(cDisplay& display, cDrawBackend& inner)
    : m_Display(display), m_Inner(inner), m_pPrevious(DDSetBackend(display, this))
{
}

cRecordingBackend::~cRecordingBackend()
{
    if (DDBackend(m_Display) == this) {
        DDSetBackend(m_Display, m_pPrevious);
    }
}

std::vector<sDrawCall> cRecordingBackend::Calls(eDrawOp op) const
{
    std::vector<sDrawCall> calls;
    for (const sDrawCall& c : m_Calls) {
        if (c.Op == op) {
            calls.push_back(c);
        }
    }
    return calls;
}

sDrawCall& cRecordingBackend::Add(eDrawOp op, const DDSURFACEDATA* dest)
{
    m_Calls.emplace_back();
    m_Calls.back().Op = op;
    m_Calls.back().Dest = dest;
    return m_Calls.back();
}

bool cRecordingBackend::CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height,
                                      const sSurfaceOptions& options)
{
    return m_Inner.CreateSurface(lpSD, width, height, options);
}

int32_t cRecordingBackend::CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file,
                                                 const sPictureOptions& options)
{
    return m_Inner.CreateSurfaceFromFile(lpSD, file, options);
}

void cRecordingBackend::ReleaseSurface(DDSURFACEDATA* lpSD)
{
    m_Inner.ReleaseSurface(lpSD);
}

bool cRecordingBackend::IsPixelSurface(const DDSURFACEDATA* lpSD) const
{
    return !m_bDeviceSurfaces && m_Inner.IsPixelSurface(lpSD);
}

bool cRecordingBackend::LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels)
{
    return m_Inner.LockPixels(lpSD, bitsPerPixel, pixels);
}

void cRecordingBackend::UnlockPixels(DDSURFACEDATA* lpSD)
{
    m_Inner.UnlockPixels(lpSD);
}

bool cRecordingBackend::Blt(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t w, int32_t h,
                            DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t flags)
{
    sDrawCall& c = Add(eDrawOp::Blt, lpDest);
    c.Src = lpSrc;
    c.X = dx;
    c.Y = dy;
    c.W = c.SrcW = w;
    c.H = c.SrcH = h;
    c.SrcX = sx;
    c.SrcY = sy;
    c.Flags = flags;
    return m_Inner.Blt(lpDest, dx, dy, w, h, lpSrc, sx, sy, flags);
}

bool cRecordingBackend::BltStretch(DDSURFACEDATA* lpDest, int32_t dx, int32_t dy, int32_t dw, int32_t dh,
                                   DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy, int32_t sw, int32_t sh,
                                   int32_t flags)
{
    sDrawCall& c = Add(eDrawOp::BltStretch, lpDest);
    c.Src = lpSrc;
    c.X = dx;
    c.Y = dy;
    c.W = dw;
    c.H = dh;
    c.SrcX = sx;
    c.SrcY = sy;
    c.SrcW = sw;
    c.SrcH = sh;
    c.Flags = flags;
    return m_Inner.BltStretch(lpDest, dx, dy, dw, dh, lpSrc, sx, sy, sw, sh, flags);
}

bool cRecordingBackend::FillRectColor(DDSURFACEDATA* lpSD, int32_t x, int32_t y, int32_t w, int32_t h,
                                      uint32_t colour)
{
    sDrawCall& c = Add(eDrawOp::Fill, lpSD);
    c.X = x;
    c.Y = y;
    c.W = w;
    c.H = h;
    c.Colour = colour;
    return m_Inner.FillRectColor(lpSD, x, y, w, h, colour);
}

eQuadResult cRecordingBackend::DrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad)
{
    sDrawCall& c = Add(eDrawOp::Quad, lpDest);
    c.Src = lpSrc;
    c.Quad = quad;
    c.Colour = quad.Diffuse;
    return m_Inner.DrawQuad(lpDest, lpSrc, quad);
}

void cRecordingBackend::UseVirBackBuffer(int32_t bUse)
{
    m_Inner.UseVirBackBuffer(bUse);
}

int cRecordingBackend::Present()
{
    Add(eDrawOp::Present, nullptr);
    return m_Inner.Present();
}

void cRecordingBackend::SetDisplayPalette(int32_t first, int32_t count, const sPalEntry* entries)
{
    sDrawCall& c = Add(eDrawOp::Palette, nullptr);
    c.X = first;
    c.W = count;
    m_Inner.SetDisplayPalette(first, count, entries);
}

bool cRecordingBackend::LoadPaletteFromFile(sPalEntry* palette, const char* file)
{
    return m_Inner.LoadPaletteFromFile(palette, file);
}

DDFONTDATA* cRecordingBackend::CreateFontObject(const char* face, int32_t charWidth, int32_t charHeight)
{
    return m_Inner.CreateFontObject(face, charWidth, charHeight);
}

void cRecordingBackend::ReleaseFontObject(DDFONTDATA* font)
{
    m_Inner.ReleaseFontObject(font);
}

bool cRecordingBackend::BeginText(DDSURFACEDATA* lpTarget, DDFONTDATA* font, uint32_t colour)
{
    Add(eDrawOp::BeginText, lpTarget).Colour = colour;
    return m_Inner.BeginText(lpTarget, font, colour);
}

void cRecordingBackend::DrawTextAt(DDFONTDATA* font, int32_t x, int32_t y, const char* text, int32_t length,
                                   uint32_t colour)
{
    sDrawCall& c = Add(eDrawOp::Text, nullptr);
    c.X = x;
    c.Y = y;
    c.Colour = colour;
    c.Text.assign(text, static_cast<size_t>(length > 0 ? length : 0));
    m_Inner.DrawTextAt(font, x, y, text, length, colour);
}

void cRecordingBackend::EndText(DDFONTDATA* font)
{
    Add(eDrawOp::EndText, nullptr);
    m_Inner.EndText(font);
}

sTextSize cRecordingBackend::MeasureText(DDFONTDATA* font, const char* text, int32_t length)
{
    return m_Inner.MeasureText(font, text, length);
}

void cRecordingBackend::FontDeviceLost(DDFONTDATA* font)
{
    Add(eDrawOp::FontLost, nullptr);
    m_Inner.FontDeviceLost(font);
}

void cRecordingBackend::FontDeviceReset(DDFONTDATA* font)
{
    Add(eDrawOp::FontReset, nullptr);
    m_Inner.FontDeviceReset(font);
}

void cRecordingBackend::RestoreLostSurface(DDSURFACEDATA* lpSD)
{
    m_Inner.RestoreLostSurface(lpSD);
}

void cRecordingBackend::PostClose()
{
    m_Inner.PostClose();
}
