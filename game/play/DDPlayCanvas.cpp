/*
 * Turns the play scene's drawing requests into calls of the engine's free drawing functions. The
 * drawing methods take the display from the surface table on each call and target its back buffer,
 * so nothing about the display is cached here. Plain and split copies, digits and prompts first
 * look up their surface or font, and draw nothing when that lookup gives null. The fades work on
 * the display's palettes instead of its pixels and share one stored progress and one speed.
 */
#include "game/play/DDPlayCanvas.h"

#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "game/actors/ImageSrc.h"
#include "game/data/SystemMessages.h"
#include "game/engine/Font.h"
#include "game/engine/Primitives.h"

namespace {

// Drawing and centring both build their lines here, so the same first, count and bCursor give both
// the same layout; a nonzero bCursor reserves the column form of the cursor.
sMessageLines MessageLines(int32_t first, int32_t count, int32_t bCursor)
{
    return {first, count, bCursor ? eMessageCursor::Column : eMessageCursor::None};
}

}  // namespace

void cDDPlayCanvas::Blit(int32_t x, int32_t y, const sSurfaceCell& cell)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    if (DDSURFACEDATA* lpSrc = m_Surfaces.Row(cell.Surface)) {
        DDBlt(DDBackBuffer(display), x, y, cell.W, cell.H, lpSrc, cell.X, cell.Y, kBltKeyed);
    }
}

void cDDPlayCanvas::BlitSplit(int32_t x, int32_t y, const sSurfaceCell& cell, const sSplit& split)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    if (DDSURFACEDATA* lpSrc = m_Surfaces.Row(cell.Surface)) {
        DDBltSplit(DDBackBuffer(display), x, y, cell.W, cell.H, split.Strip, split.Offset, lpSrc, cell.X, cell.Y,
                   kBltKeyed, split.bVertical);
    }
}

void cDDPlayCanvas::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    DDFillRect(DDBackBuffer(display), x, y, w, h, static_cast<uint32_t>(colour));
}

void cDDPlayCanvas::DrawFrame(int32_t x, int32_t y, int32_t w, int32_t h, int32_t colour)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    DDDrawFrame(DDBackBuffer(display), x, y, w, h, 1, static_cast<uint32_t>(colour));
}

void cDDPlayCanvas::DrawNumber(int32_t x, int32_t y, const sSurfaceCell& digit, int32_t minDigits, int32_t value)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    sDigitStrip strip;
    strip.Surface = m_Surfaces.Row(digit.Surface);
    strip.X = digit.X;
    strip.Y = digit.Y;
    strip.W = digit.W;
    strip.H = digit.H;
    // The leading :: below is needed: inside this method the plain name would find the member and
    // not the engine's function.
    if (strip.Surface) {
        ::DrawNumber(DDBackBuffer(display), x, y, strip, kBltKeyed, value, minDigits, false);
    }
}

void cDDPlayCanvas::DrawSystemMessage(int32_t x, int32_t y, int32_t first, int32_t count, int32_t bCursor)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    if (Font* font = m_Surfaces.FontSlot(kFontMedium)) {
        ::DrawSystemMessage(m_System, *font, DDBackBuffer(display), x, y, MessageLines(first, count, bCursor));
    }
}

void cDDPlayCanvas::DrawCentredMessage(int32_t cx, int32_t y, int32_t message)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    Font* font = m_Surfaces.FontSlot(kFontMedium);
    // A message number outside the terms, or a font slot that is not filled, draws nothing.
    if (!font || !m_System.m_strlTerms.IsValidIndex(message)) {
        return;
    }
    const std::string& text = m_System.m_strlTerms[static_cast<size_t>(message)];
    // Half of a 16-dot character is 8 dots, so the text starts 8 dots left of cx for each
    // character: 5 characters centred on 320 start at 280.
    font->Draw(DDBackBuffer(display), cx - 8 * CountMbChars(text), y, text.c_str(), 0);
}

int32_t cDDPlayCanvas::CenterTextX(int32_t cx, int32_t first, int32_t count, int32_t bCursor)
{
    return ::CenterTextX(m_System, cx, MessageLines(first, count, bCursor));
}

void cDDPlayCanvas::DrawGraphic(int32_t x, int32_t y, int32_t kind, int32_t number, int32_t frame)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    cImageSrc src;
    // Resolve turns kind, number and frame into a picture and the corner of its cell, which the 32
    // by 32 copy then reads.
    src.Resolve(m_Surfaces, m_Database, kResolvePlain, {kind, number, frame}, nullptr, 0);
    DDBlt(DDBackBuffer(display), x, y, 32, 32, src.m_pPicture, src.m_X, src.m_Y, kBltKeyed);
}

void cDDPlayCanvas::DrawGraphicHalf(int32_t x, int32_t y, int32_t kind, int32_t number, int32_t frame)
{
    cDisplay& display = *m_Surfaces.pDisplay;
    DrawIcon16(m_Surfaces, m_Database, DDBackBuffer(display), x, y, {kind, number, frame});
}

bool cDDPlayCanvas::FadeIn()
{
    cDisplay& display = *m_Surfaces.pDisplay;
    // The progress stays in m_Fades between calls, and FadeOut works on the same member.
    return DDFadeIn(display, m_Fades, DDWorkPalette(display), 0, 255, 0, 0, 0, m_FadeSpeed, DDSrcPalette(display),
                    false);
}

bool cDDPlayCanvas::FadeOut()
{
    cDisplay& display = *m_Surfaces.pDisplay;
    return DDFadeOut(display, m_Fades, DDWorkPalette(display), 0, 255, 0, 0, 0, m_FadeSpeed, DDSrcPalette(display),
                     false);
}
