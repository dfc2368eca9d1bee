/*
 * Builds, places, draws and removes the messages and small icons laid over the play screen, and
 * fills variable values into message text. ShowText constructs a cTextObj, which substitutes the
 * variables, measures the text and draws it onto a surface of its own; Draw then copies that
 * surface to the target each time it is called. Draw returns 1 when the object is finished, by
 * time or because its character is gone, and has by then given up its surface. Icons own no
 * surface and are drawn from the shared pictures.
 */
#include <cstdlib>

#include "framework/Cp932Text.h"
#include "game/actors/ImageSrc.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayOverlays.h"

namespace {

constexpr int32_t kIconSize = 16;
constexpr int32_t kZoomFrames = 10;
constexpr int32_t kStatusHeight = 20;
// Variable numbers of messages; a longer run of digits is out of range.
constexpr int32_t kMaxVarNo = 255;
// One digit more than 255 needs, so "0012" still reads as 12.
constexpr int32_t kVarNoDigits = 4;

enum class eVarKind { None, Common, Stage };

// One variable reference after a "#": where it ends (the "." included) and
// what it asks for.
struct sVarRef {
    size_t End = 0;
    eVarKind Kind = eVarKind::None;
    int32_t Number = 0;
    int32_t Digits = 0;  // digits of the number read
    int32_t Width = 0;
    bool bZero = false;
    bool bPlus = false;
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads a reference such as "#C12_5Z.": kind C, number 12, then after the bar width 5 and zero
// padding. Letters and digits may come in any order on their side of the bar, and a repeated kind
// letter replaces the one before. Reading stops at the first character that does not fit.
sVarRef ReadVarRef(const std::string& text, size_t at)
{
    sVarRef ref;
    bool bAfterBar = false;
    size_t i = at + 1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (!bAfterBar) {
            if (c == 'C' || c == 'c') {
                ref.Kind = eVarKind::Common;
            } else if (c == 'S' || c == 's') {
                ref.Kind = eVarKind::Stage;
            } else if (IsDigit(c)) {
                // The number is read no further than it can be in range.
                if (ref.Digits < kVarNoDigits) {
                    ref.Number = ref.Number * 10 + (c - '0');
                }
                // Counting goes on after the number stops growing, so IsUsable can refuse a run of
                // five digits even when its first four are in range.
                ++ref.Digits;
            } else if (c == '_') {
                bAfterBar = true;
            } else {
                break;
            }
        } else if (IsDigit(c)) {
            // The width is a single digit, and a later one replaces it: "_12" means width 2.
            ref.Width = c - '0';
        } else if (c == 'Z' || c == 'z') {
            ref.bZero = true;
        } else if (c == 'P' || c == 'p') {
            ref.bPlus = true;
        } else {
            break;
        }
    }
    // The closing "." is swallowed, so a digit can follow a value directly: "#S3.5" shows stage
    // variable 3 and then "5".
    if (i < text.size() && text[i] == '.') {
        ++i;
    }
    ref.End = i;
    return ref;
}

bool IsUsable(const sVarRef& ref)
{
    return ref.Kind != eVarKind::None && ref.Digits > 0 && ref.Digits <= kVarNoDigits && ref.Number >= 1 &&
           ref.Number <= kMaxVarNo;
}

// Expects a value of zero or more; 0 counts as one digit.
int32_t DigitCount(int64_t value)
{
    int32_t count = 1;
    while (value >= 10) {
        value /= 10;
        ++count;
    }
    return count;
}

// Pads to the width without ever cutting: 42 at width 5 gives "   42", or "00042" with bZero. The
// sign goes in front of the padding and is not part of the width, so -42 gives "-   42". With
// bPlus, zero also gets a "+".
std::string FormatVar(const sVarRef& ref, int32_t value)
{
    // Widened first, because the magnitude of the lowest int32 value does not fit in 32 bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    int32_t count = DigitCount(magnitude);
    if (ref.Width != 0 && ref.Width >= count) {
        count = ref.Width;
    }
    std::string digits(static_cast<size_t>(count), '0');
    int64_t rest = magnitude;
    for (int32_t k = count - 1; k >= 0; --k) {
        digits[static_cast<size_t>(k)] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    if (!ref.bZero) {
        // Stops short of the last digit, so a value of 0 still shows one "0".
        for (size_t k = 0; k + 1 < digits.size() && digits[k] == '0'; ++k) {
            digits[k] = ' ';
        }
    }
    if (value < 0) {
        return "-" + digits;
    }
    return ref.bPlus ? "+" + digits : digits;
}

}  // namespace

std::string SubstituteVariables(iStageGame& game, const cStageRun& run, const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        // A two-byte character is copied as a unit, so its second byte is not examined on its own.
        if (Cp932CharSize(text, i) == 2) {
            out.append(text, i, 2);
            i += 2;
            continue;
        }
        if (text[i] != '#') {
            out.push_back(text[i]);
            ++i;
            continue;
        }
        const sVarRef ref = ReadVarRef(text, i);
        if (IsUsable(ref)) {
            const int32_t value =
                ref.Kind == eVarKind::Common ? game.CommonVar(ref.Number) : run.StageVar(ref.Number);
            out += FormatVar(ref, value);
        } else {
            // An unusable reference stays in the text as written, with its "." if it had one.
            out.append(text, i, ref.End - i);
        }
        // End lies at least one past the "#", so the loop always moves on. Inserted values go
        // straight to the output and are not searched for references.
        i = ref.End;
    }
    return out;
}

// Says whether the display time is over. Starting from 30, thirty counted calls return false and
// the next one true, so the text is shown for 30 frames. While frozen the count stands still
// unless bCountWhenFrozen is set.
bool CountDisplayFrame(int32_t& framesLeft, int32_t bFrozen, int32_t bCountWhenFrozen)
{
    if (!bFrozen || bCountWhenFrozen) {
        --framesLeft;
    }
    return framesLeft < 0;
}

cTextObj::cTextObj(const sStageViews& world, cPlayHost& host, const sTextObjSetup& s)
    : m_Kind(s.Kind),
      m_Text(s.bSubstitute ? SubstituteVariables(world.Game, world.Run, s.Text) : s.Text),
      m_IconKind(s.IconKind),
      m_IconNo(s.IconNo),
      m_IconFrame(s.IconFrame),
      m_Position(s.Position),
      m_CellX(s.CellX),
      m_CellY(s.CellY),
      m_OffsetX(s.OffsetX),
      m_OffsetY(s.OffsetY),
      m_bKeepOnScreen(s.bKeepOnScreen),
      m_DisplayMode(s.DisplayMode),
      m_CharaId(s.CharaId),
      m_FramesLeft(s.Frames),
      m_bCountWhenFrozen(s.bCountWhenFrozen),
      m_bZoom(s.DisplayMode == kShowUntilKey && !s.bNoZoom ? 1 : 0)
{
    if (m_Kind != kTextMessage) {
        m_Width = m_Height = kIconSize;
        return;
    }
    Font* font = world.Surfaces.FontSlot(kFontMedium);
    const sTextSize size = font ? font->Measure(m_Text.c_str()) : sTextSize();
    // One pixel of margin on each side, matching the (1, 1) at which Render draws the text.
    m_Width = size.Width + 2;
    m_Height = size.Height + 2;
    const sPlaySurfaces& surfaces = world.Surfaces;
    if (!surfaces.pTexts || !surfaces.pTextDefs) {
        return;
    }
    // A message whose surface can't be made closes the main window, and the object is left without
    // a surface.
    if (!DDAddSurfaceToList(*surfaces.pDisplay, *surfaces.pTexts, *surfaces.pTextDefs, m_Width, m_Height,
                            sSurfaceOptions())) {
        host.CloseMainWindow();
        return;
    }
    // Points into the shared list, so its entries must keep their place while this text lives.
    m_pSurface = &surfaces.pTexts->back();
    Render(surfaces);
}

void cTextObj::Render(const sPlaySurfaces& surfaces)
{
    Font* font = surfaces.FontSlot(kFontMedium);
    if (!m_pSurface || !font) {
        return;
    }
    font->DrawBox(m_pSurface, 0, 0, m_Width, m_Height);
    font->Draw(m_pSurface, 1, 1, m_Text.c_str(), 0);
}

// Clears the pointer even when the lists are missing, so a second call does nothing.
void cTextObj::RemoveSurface(const sPlaySurfaces& surfaces)
{
    if (m_pSurface && surfaces.pTexts && surfaces.pTextDefs) {
        DDRemoveSurface(*surfaces.pTexts, *surfaces.pTextDefs, m_pSurface);
    }
    m_pSurface = nullptr;
}

// Works out the top left corner on screen. False means the position hangs on a character that
// can't be found, and x and y are then left unset.
bool cTextObj::Place(const sStageViews& world, int32_t& x, int32_t& y)
{
    const int32_t w = m_Width;
    const int32_t h = m_Height;
    switch (m_Position) {
    case kTextAtCentre:
        // Centred on (320, 240), the middle of a 640 x 480 screen: a text 100 wide without offset
        // starts at x = 270.
        x = m_OffsetX - w / 2 + 320;
        y = m_OffsetY - h / 2 + 240;
        return true;
    case kTextAtScreen:
        x = m_OffsetX + 32 * m_CellX;
        y = m_OffsetY + 32 * m_CellY;
        return true;
    case kTextAtStage:
        // The scroll position is subtracted before the fraction is cut, so rounding happens once.
        // With StageMin 0, cell 10 and scroll 100 the text stands at 320 - 100 = 220.
        x = TruncToInt(world.Field.m_ScrollX.StageMin() + 32.0 * m_CellX + m_OffsetX - world.Field.m_ScrollX.m_Position);
        y = TruncToInt(world.Field.m_ScrollY.StageMin() + 32.0 * m_CellY + m_OffsetY - world.Field.m_ScrollY.m_Position);
        return true;
    default:
        break;
    }
    // The positions left over all follow the character m_CharaId; the self and hero variants are
    // computed alike.
    const cCharaBase* pChara = world.Cast.FindCharaById(m_CharaId);
    if (!pChara) {
        return false;
    }
    const cCharaBase& c = *pChara;
    // Centres the text on the drawn width: a character at screen x 200, 32 wide, with a text 50
    // wide and no offsets gives 200 + 16 - 25 = 191.
    x = TruncToInt(c.m_X - world.Field.m_ScrollX.m_Position) + c.m_DrawW / 2 + m_OffsetX - w / 2 - c.m_DrawOffX;
    const int32_t top = TruncToInt(c.m_Y - world.Field.m_ScrollY.m_Position);
    switch (m_Position) {
    case kTextAboveSelf:
    case kTextAboveHero:
        y = top + m_OffsetY - c.m_DrawOffY - h;
        break;
    case kTextBelowSelf:
    case kTextBelowHero:
        y = top + c.m_DrawH + m_OffsetY - c.m_DrawOffY + 1;
        break;
    default:
        y = top + c.m_DrawH / 2 + m_OffsetY - h / 2 - c.m_DrawOffY;
        break;
    }
    return true;
}

int cTextObj::Draw(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    const sPlaySurfaces& surfaces = world.Surfaces;
    // Counted before anything is drawn, and only for timed texts; other modes leave m_FramesLeft
    // alone.
    if (m_DisplayMode == kShowTimed && CountDisplayFrame(m_FramesLeft, bFrozen, m_bCountWhenFrozen)) {
        RemoveSurface(surfaces);
        return 1;
    }
    int32_t x = 0;
    int32_t y = 0;
    if (!Place(world, x, y)) {
        RemoveSurface(surfaces);
        return 1;
    }
    // The right and bottom limits tested lie two pixels inside the screen, but the text is then
    // set flush with the edge: x = 600 and width 60 give 580. At the top the status strip of 20
    // pixels stays free.
    if (m_bKeepOnScreen) {
        if (x < 0) {
            x = 0;
        } else if (x + m_Width > 638) {
            x = 640 - m_Width;
        }
        if (y < kStatusHeight) {
            y = kStatusHeight;
        } else if (y + m_Height > 478) {
            y = 480 - m_Height;
        }
    }
    // Icons climb one pixel for each four frames counted down from kTextIconFrames, so after eight
    // frames the rise is 2. Messages do not use it.
    const int32_t rise = (kTextIconFrames - m_FramesLeft) / 4;
    switch (m_Kind) {
    case kTextMessage: {
        // A surface that reports it needs redrawing is rendered again from m_Text. The report is
        // then cleared, or the text would be rendered again at each draw.
        if (m_pSurface && DDIsRedrawNeeded(m_pSurface)) {
            Render(surfaces);
            DDClearRedrawReport(m_pSurface);
        }
        if (m_Text.empty()) {
            break;
        }
        // The first nine draws show just an empty box growing around the centre, and the text
        // follows from the tenth. At count 3 a text 200 wide has a box 60 wide, starting at x +
        // 70.
        if (m_bZoom && ++m_ZoomCounter < kZoomFrames) {
            if (Font* font = surfaces.FontSlot(kFontMedium)) {
                const double scale = m_ZoomCounter * 0.1;
                const int32_t bw = TruncToInt(m_Width * scale);
                const int32_t bh = TruncToInt(m_Height * scale);
                font->DrawBox(lpTarget, x + m_Width / 2 - bw / 2, y + m_Height / 2 - bh / 2, bw, bh);
            }
            return 0;
        }
        DDBlt(lpTarget, x, y, m_Width, m_Height, m_pSurface, 0, 0, kBltAll);
        break;
    }
    case kTextIcon:
        DrawIcon16(surfaces, world.Data.Database(), lpTarget, x, y - rise, {m_IconKind, m_IconNo, m_IconFrame});
        break;
    case kTextAccessory:
        DDBlt(lpTarget, x, y - rise, kIconSize, kIconSize, surfaces.Row(kSurfaceAccessory), 0, 48,
              kBltKeyed);
        break;
    default:
        break;
    }
    return 0;
}

void cPlayOverlays::ShowText(const sTextObjSetup& setup)
{
    m_Texts.emplace_back(m_World, m_Host, setup);
}

void cPlayOverlays::DropLastText()
{
    if (!m_Texts.empty()) {
        // The surface is given back while the text holding its pointer still exists.
        m_Texts.back().RemoveSurface(m_World.Surfaces);
        m_Texts.pop_back();
    }
}

void cPlayOverlays::ShowItemIcon(int32_t charaId, int32_t kind, int32_t number, int32_t frame)
{
    // Filled in by hand instead of through a setup, as an icon has no text to substitute or
    // measure and needs no surface.
    cTextObj icon;
    icon.m_Kind = kTextIcon;
    icon.m_IconKind = kind;
    icon.m_IconNo = number;
    icon.m_IconFrame = frame;
    icon.m_Position = kTextAboveHero;
    icon.m_DisplayMode = kShowTimed;
    icon.m_FramesLeft = kTextIconFrames;
    // The icon's time stands still while the game is frozen, and its rise with it.
    icon.m_bCountWhenFrozen = 0;
    // The position is named for the hero, but Place looks up whichever character is given here.
    icon.m_CharaId = charaId;
    m_Texts.push_back(icon);
}
