/*
 * Sits between the DD functions and another backend, noting drawing, text, palette and present
 * calls before forwarding them with unchanged arguments. The constructor puts it on the display
 * and the destructor puts the earlier backend back. Each recording method takes a fresh entry from
 * Add, fills in the fields that apply and then calls m_Inner, so m_Calls holds the calls in the
 * order they arrived. Surface, lock, font creation and measuring calls go straight through without
 * an entry.
 */
#include "game/engine/RecordingBackend.h"

// DDSetBackend hands back the backend it replaces, kept for the destructor. Both references must
// outlive this object.
cRecordingBackend::cRecordingBackend(cDisplay& display, cDrawBackend& inner)
    : m_Display(display), m_Inner(inner), m_pPrevious(DDSetBackend(display, this))
{
}

cRecordingBackend::~cRecordingBackend()
{
    // Only undone while this backend is still the installed one; a backend set later stays in
    // place.
    if (DDBackend(m_Display) == this) {
        DDSetBackend(m_Display, m_pPrevious);
    }
}

// Returns copies in call order, empty if none match. They stay valid after Clear or further
// recording, unlike the reference the other overload gives.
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

// The reference holds only until the next Add or Clear, since the vector may move its entries, so
// callers fill it in before they forward the call. Fields left alone keep their defaults.
sDrawCall& cRecordingBackend::Add(eDrawOp op, const DDSURFACEDATA* dest)
{
    m_Calls.emplace_back();
    m_Calls.back().Op = op;
    // Only the address is kept, so an entry does not keep its surface alive.
    m_Calls.back().Dest = dest;
    return m_Calls.back();
}

bool cRecordingBackend::CreateSurface(DDSURFACEDATA* lpSD, int32_t width, int32_t height,
                                      const sSurfaceOptions& options)
{
    return m_Inner.CreateSurface(lpSD, width, height, options);
}

int32_t cRecordingBackend::CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file,
                                                 const sPictureOptions& options, sSurfaceFailure& why)
{
    return m_Inner.CreateSurfaceFromFile(lpSD, file, options, why);
}

void cRecordingBackend::ReleaseSurface(DDSURFACEDATA* lpSD)
{
    m_Inner.ReleaseSurface(lpSD);
}

bool cRecordingBackend::IsPixelSurface(const DDSURFACEDATA* lpSD) const
{
    // With device surfaces set, the answer is false for every surface and the inner backend is not
    // asked.
    return !m_bDeviceSurfaces && m_Inner.IsPixelSurface(lpSD);
}

// Pixels written through a lock leave no entry in m_Calls; only the backend's own drawing calls
// do.
bool cRecordingBackend::LockPixels(DDSURFACEDATA* lpSD, int32_t bitsPerPixel, sPixelBuffer& pixels)
{
    return m_Inner.LockPixels(lpSD, bitsPerPixel, pixels);
}

void cRecordingBackend::UnlockPixels(DDSURFACEDATA* lpSD)
{
    m_Inner.UnlockPixels(lpSD);
}

namespace {

// A copy as the DD functions gave it.
void RecordCopy(sDrawCall& c, const sBltCopy& copy, const sDrawRect& src)
{
    c.Src = copy.lpSrc;
    c.X = copy.Rects.Dest.X;
    c.Y = copy.Rects.Dest.Y;
    c.W = copy.Rects.Dest.W;
    c.H = copy.Rects.Dest.H;
    c.SrcX = src.X;
    c.SrcY = src.Y;
    c.SrcW = src.W;
    c.SrcH = src.H;
    c.Flags = copy.Flags;
}

}  // namespace

bool cRecordingBackend::Blt(const sBltCopy& copy)
{
    // A plain copy reads the same size on both sides.
    const sDrawRect& dest = copy.Rects.Dest;
    // The source size is taken from the destination: a 32 by 16 copy records SrcW 32 and SrcH 16,
    // whatever size Rects.Src carries.
    RecordCopy(Add(eDrawOp::Blt, copy.lpDest), copy, {copy.Rects.Src.X, copy.Rects.Src.Y, dest.W, dest.H});
    return m_Inner.Blt(copy);
}

bool cRecordingBackend::BltStretch(const sBltCopy& copy)
{
    // A stretch may differ in size on each side, so the source rectangle is recorded as given.
    RecordCopy(Add(eDrawOp::BltStretch, copy.lpDest), copy, copy.Rects.Src);
    return m_Inner.BltStretch(copy);
}

bool cRecordingBackend::FillRectColor(DDSURFACEDATA* lpSD, const sDrawRect& rect, uint32_t colour)
{
    sDrawCall& c = Add(eDrawOp::Fill, lpSD);
    c.X = rect.X;
    c.Y = rect.Y;
    c.W = rect.W;
    c.H = rect.H;
    c.Colour = colour;
    // The result is passed back but not recorded, so a fill that fails still has its entry.
    return m_Inner.FillRectColor(lpSD, rect, colour);
}

eQuadResult cRecordingBackend::DrawQuad(DDSURFACEDATA* lpDest, DDSURFACEDATA* lpSrc, const sQuad& quad)
{
    sDrawCall& c = Add(eDrawOp::Quad, lpDest);
    c.Src = lpSrc;
    // The quad is copied whole, so the caller may change its own afterwards. Its position is in
    // the corners; X, Y, W and H stay 0.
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
    // Only the range is recorded, first in X and count in W, not the colours themselves.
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
    // The one text entry that names a surface: Text and EndText have a null Dest, so their target
    // is found from the BeginText before them.
    Add(eDrawOp::BeginText, lpTarget).Colour = colour;
    return m_Inner.BeginText(lpTarget, font, colour);
}

void cRecordingBackend::DrawTextAt(DDFONTDATA* font, int32_t x, int32_t y, std::string_view text, uint32_t colour)
{
    sDrawCall& c = Add(eDrawOp::Text, nullptr);
    c.X = x;
    c.Y = y;
    c.Colour = colour;
    // Copied into the entry's own string, because the view's characters need not outlive this
    // call.
    c.Text.assign(text);
    m_Inner.DrawTextAt(font, x, y, text, colour);
}

void cRecordingBackend::EndText(DDFONTDATA* font)
{
    Add(eDrawOp::EndText, nullptr);
    m_Inner.EndText(font);
}

sTextSize cRecordingBackend::MeasureText(DDFONTDATA* font, std::string_view text)
{
    return m_Inner.MeasureText(font, text);
}

void cRecordingBackend::FontDeviceLost(DDFONTDATA* font)
{
    // The entry shows that the call came and when, but not for which font.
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
