// Drawing of characters: the picture through the running character effect
// (one handler per effect type), the mark, the death display and the HP and
// SP bars.

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/actors/CharaBase.h"
#include "game/engine/WrapInt.h"
#include "game/engine/BlendBlit.h"
#include "game/engine/BlurMosaic.h"
#include "game/engine/CircleBlit.h"
#include "game/engine/Draw.h"
#include "game/engine/Primitives.h"
#include "game/engine/RotateLens.h"
#include "game/actors/ImageSrc.h"
#include "game/actors/StageViews.h"
#include "game/data/DatabaseTables.h"
#include "game/actors/StageGame.h"
#include "game/field/PlaySurfaces.h"
#include "game/field/StageData.h"

namespace {

// Ratio of a square's diagonal to its side, used to size areas that must hold a turned cell.
constexpr double kSqrt2 = 1.4142135623730951;
constexpr int32_t kWaveDegrees = 360;
constexpr int32_t kBlurColour = 31;
constexpr int32_t kGaugeWidth = 50;
constexpr int32_t kGaugeFrameRows = 60;  // the change is shown until this many frames are left

// One character drawn by an effect handler: the draw rectangle, the size
// multiple, the value of the run, and where the cell comes from.
struct sEffectDraw {
    // The references are borrowed for one handler call; RunEffectDraw builds the struct on its
    // stack.
    cCharaBase& Chara;
    DDSURFACEDATA* Target;
    const sPlaySurfaces& Surfaces;
    const cImageSrc& Src;
    int32_t bFrozen;
    // When 0, a handler only steps its counters. Target is null in that case, so every access to
    // it must stay behind this flag.
    int32_t bDraw;
    int32_t X, Y, W, H;
    int32_t K;
    bool bScaled;
    // Copied before the handler runs, so stepping the run at the end of a handler does not alter
    // what was drawn in this call.
    double V;
    int32_t CellW, CellH;

    int32_t Param(int32_t p) const { return Chara.m_Effect.Param(p); }
    // A value as passed to a blitter: times k when drawn scaled.
    int32_t Scaled(double value) const { return TruncToInt(bScaled ? value * K : value); }
};

// The blend pair of the graphic lookup set in the engine around one copy.
class cBlendScope {
public:
    // Only the display and the on flag are kept, so src may be a temporary that ends with the
    // declaration, as it is in several handlers.
    cBlendScope(cDisplay& display, const cImageSrc& src) : m_Display(display), m_bOn(src.m_bBlend != 0)
    {
        if (m_bOn) {
            DDSetBltColor(display, src.m_Blend.Color);
            DDSetBltColorOp(display, src.m_Blend.ColorOp);
        }
    }
    ~cBlendScope()
    {
        if (m_bOn) {
            DDResetBltColor(m_Display);
            DDResetBltColorOp(m_Display);
        }
    }
    // A copy would reset the colours a second time, possibly while another scope still needs them.
    cBlendScope(const cBlendScope&) = delete;
    cBlendScope& operator=(const cBlendScope&) = delete;

private:
    cDisplay& m_Display;
    bool m_bOn;
};

// The work surface is shared by the effects, so its content is good only until the next one
// composes into it.
DDSURFACEDATA* Scratch(const sEffectDraw& d, int32_t row = kSurfaceWorkB)
{
    return d.Surfaces.Row(row);
}

// The source of a pixel effect: the scratch (composed first) when drawn
// scaled, or when blended and the effect needs it; else the cell itself.
struct sSource {
    DDSURFACEDATA* Surface;
    int32_t X, Y;
};

// The returned position belongs to the returned surface: 0, 0 in the scratch, the cell's own
// position otherwise. Callers must use the two together. lpCell matters only when nothing is
// composed.
sSource ComposedOr(const sEffectDraw& d, DDSURFACEDATA* lpCell, bool bBlendToScratch)
{
    if (d.bScaled) {
        DDSURFACEDATA* scratch = Scratch(d);
        // ComposeScaled applies the blend pair too, which is why the scaled case is settled before
        // the blended one.
        d.Chara.ComposeScaled(scratch, d.Src);
        return {scratch, 0, 0};
    }
    if (bBlendToScratch && d.Src.m_bBlend) {
        DDSURFACEDATA* scratch = Scratch(d);
        d.Chara.ComposeBlend(scratch, d.Src);
        return {scratch, 0, 0};
    }
    return {lpCell, d.Src.m_X, d.Src.m_Y};
}

// Handlers pass this result on, and 1 tells RunEffectDraw that the effect has ended. A frozen
// effect stands still and so cannot end here.
int Advance(const sEffectDraw& d)
{
    return d.bFrozen ? 0 : d.Chara.m_Effect.Step();
}

// Blink phases of 点滅 and 半透明: the phase flips once the counter has
// reached the interval; the counter counts drawn frames.
void CountBlink(const sEffectDraw& d, int32_t interval)
{
    cEffectRun& run = d.Chara.m_Effect;
    // The test comes before the frame is counted. With an interval of 3 the counter is 0, 1 and 2
    // on three drawn frames, reaches 3, and the next call flips the phase. An interval of 0 or
    // less flips it on every call, even a frozen one.
    if (run.m_Counter >= interval) {
        run.m_Counter = 0;
        run.m_Phase = !run.m_Phase;
    }
}

void CountBlinkFrame(const sEffectDraw& d)
{
    if (!d.bFrozen) {
        ++d.Chara.m_Effect.m_Counter;
    }
}

// A scaled cell is stretched from the copy surface, otherwise the picture surface is copied at
// draw size. The pair travels as an argument here, so no cBlendScope is needed.
void DrawPlain(const sEffectDraw& d)
{
    if (d.bScaled) {
        // The copy holds the cell at m_Scale times its base size, so the source size has to be
        // multiplied as well.
        DDBltStretchEx(d.Target, d.X, d.Y, d.W, d.H, d.Src.m_pCopy, d.Src.m_X, d.Src.m_Y, d.Src.m_Scale * d.CellW,
                       d.Src.m_Scale * d.CellH, kBltKeyed, d.Src.m_bBlend ? d.Src.m_Blend : sBltColorPair());
    } else if (d.Src.m_bBlend) {
        DDBltEx(d.Target, d.X, d.Y, d.W, d.H, d.Src.m_pPicture, d.Src.m_X, d.Src.m_Y, kBltKeyed, d.Src.m_Blend);
    } else {
        DDBlt(d.Target, d.X, d.Y, d.W, d.H, d.Src.m_pPicture, d.Src.m_X, d.Src.m_Y, kBltKeyed);
    }
}

// It returns 0 without stepping the run, so a character without an effect never reports an end.
int EffNone(sEffectDraw& d)
{
    if (d.bDraw) {
        DrawPlain(d);
    }
    return 0;
}

int EffBurst(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        const sSource s = ComposedOr(d, d.Src.m_pPicture, false);
        // In the scaled case the pair is already in the scratch, so an empty source stands in for
        // d.Src and the pair is not applied twice. The other handlers with this expression do the
        // same.
        cBlendScope blend(display, d.bScaled ? cImageSrc() : d.Src);
        DDBltBurst(d.Target, d.X, d.Y, d.W, d.H, s.Surface, s.X, s.Y, d.Scaled(d.V), kBltKeyed);
    }
    return Advance(d);
}

// Strips of ceil(length / count); a count below 1 gives one strip.
int32_t StripSize(int32_t length, int32_t count)
{
    // Rounding up lets the strips cover the whole length without exceeding the count: 64 dots in 3
    // strips give 22, leaving 20 for the last.
    return count >= 1 ? (length + count - 1) / count : length;
}

// Columns divide the width and rows the height. The strip count is used as it stands, since the
// draw size already includes the multiple, while the shift has to be scaled.
int EffSplit(sEffectDraw& d, bool bColumns)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        const sSource s = ComposedOr(d, d.Src.m_pPicture, false);
        cBlendScope blend(display, d.bScaled ? cImageSrc() : d.Src);
        DDBltSplit(d.Target, d.X, d.Y, d.W, d.H, StripSize(bColumns ? d.W : d.H, d.Param(4)), d.Scaled(d.V),
                   s.Surface, s.X, s.Y, kBltKeyed, bColumns);
    }
    return Advance(d);
}

int EffSplitH(sEffectDraw& d) { return EffSplit(d, false); }
int EffSplitV(sEffectDraw& d) { return EffSplit(d, true); }

int EffWave(sEffectDraw& d, bool bColumns)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    cEffectRun& run = d.Chara.m_Effect;
    if (d.bDraw) {
        const sSource s = ComposedOr(d, d.Src.m_pPicture, false);
        cBlendScope blend(display, d.bScaled ? cImageSrc() : d.Src);
        // The amplitude stays a double, so its fraction reaches the blitter.
        const double amplitude = d.bScaled ? d.V * d.K : d.V;
        // The lower bound keeps a zero or negative parameter from reaching the blitter as the
        // roughness.
        const int32_t roughness = std::max(1, d.Scaled(d.Param(5)));
        DDBltWave(d.Target, d.X, d.Y, d.W, d.H, d.Param(4), amplitude, run.m_Counter, roughness, s.Surface, s.X, s.Y,
                  kBltKeyed, bColumns);
    }
    // The counter is the wave's phase, running from 0 to 359 and back to 0. It moves outside the
    // draw test, so the wave goes on while the character is hidden.
    if (!d.bFrozen && ++run.m_Counter >= kWaveDegrees) {
        run.m_Counter = 0;
    }
    return Advance(d);
}

int EffWaveH(sEffectDraw& d) { return EffWave(d, false); }
int EffWaveV(sEffectDraw& d) { return EffWave(d, true); }

// The phase is settled before drawing, so a flip shows in the same frame. Only phase 1 is visible
// here, whereas EffTranslucent draws in phase 0.
int EffBlink(sEffectDraw& d)
{
    CountBlink(d, d.Param(2));
    if (d.bDraw && d.Chara.m_Effect.m_Phase == 1) {
        DrawPlain(d);
    }
    CountBlinkFrame(d);
    return Advance(d);
}

// The cell turned about the draw rectangle's centre.
void RotateAtCentre(const sEffectDraw& d, DDSURFACEDATA* lpSrc, int32_t sx, int32_t sy)
{
    DDBltRotate(d.Target, d.X + d.W / 2, d.Y + d.H / 2, d.W, d.H, d.W / 2, d.H / 2, TruncToInt(d.V), lpSrc, sx, sy,
                kBltKeyed);
}

int EffRotateB(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        if (d.bScaled) {
            // Under Direct3D the composed cell goes to the other work surface, which ComposedOr
            // never uses; hence the scratch is chosen by hand here.
            DDSURFACEDATA* scratch = Scratch(d, DDIsDirect3D(display) ? kSurfaceWorkA : kSurfaceWorkB);
            d.Chara.ComposeScaled(scratch, d.Src);
            RotateAtCentre(d, scratch, 0, 0);
        } else {
            cBlendScope blend(display, d.Src);
            RotateAtCentre(d, d.Src.m_pCopy, d.Src.m_X, d.Src.m_Y);
        }
    }
    return Advance(d);
}

// Under Direct3D both rotations are the same. The code below therefore needs no blend pair, as
// LookupGraphic sets one only under Direct3D.
int EffRotateA(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (DDIsDirect3D(display)) {
        return EffRotateB(d);
    }
    if (d.bDraw) {
        if (!d.bScaled) {
            RotateAtCentre(d, d.Src.m_pCopy, d.Src.m_X, d.Src.m_Y);
        } else {
            // The unscaled cell turned in a square of the scratch, then the
            // square stretched to the draw size.
            const int32_t cellW = d.Src.m_Scale * d.CellW;
            const int32_t cellH = d.Src.m_Scale * d.CellH;
            // The square must hold the cell at any angle: a cell 32 wide needs 45 dots. The same
            // factor on the draw width, 90 for 64, keeps the stretch at the character's own
            // multiple.
            const int32_t side = TruncToInt(kSqrt2 * cellW);
            const int32_t drawn = TruncToInt(kSqrt2 * d.W);
            DDSURFACEDATA* scratch = Scratch(d);
            // The shared scratch still holds an earlier picture, and the stretch below reads the
            // whole square, including the corners the turned cell leaves free.
            DDFillRect(scratch, 0, 0, side, side, 0);
            DDBltRotate(scratch, side / 2, side / 2, cellW, cellH, cellW / 2, cellH / 2, TruncToInt(d.V),
                        d.Src.m_pCopy, d.Src.m_X, d.Src.m_Y, kBltKeyed);
            // The larger square is laid around the centre of the draw rectangle, so it extends
            // beyond the rectangle on each side.
            DDBltStretch(d.Target, d.X + d.W / 2 - drawn / 2, d.Y + d.H / 2 - drawn / 2, drawn, drawn, scratch, 0, 0,
                         side, side, kBltKeyed);
        }
    }
    return Advance(d);
}

// Front and back lie at the same position in two surfaces, so one cell position serves both. No
// scratch is needed when scaled, because the source and draw sizes are passed separately.
int EffDepth(sEffectDraw& d)
{
    if (d.bDraw) {
        sTurnPictures pictures;
        pictures.FrontSurface = d.Src.m_pCopy;
        pictures.FrontX = d.Src.m_X;
        pictures.FrontY = d.Src.m_Y;
        pictures.BackSurface = d.Src.m_pOtherCopy;
        pictures.BackX = d.Src.m_X;
        pictures.BackY = d.Src.m_Y;
        pictures.W = d.Src.m_Scale * d.CellW;
        pictures.H = d.Src.m_Scale * d.CellH;
        DDBltRotateDepth(d.Target, d.X, d.Y, d.W, d.H, pictures, kBltKeyed, TruncToInt(d.V), 0);
    }
    return Advance(d);
}

int EffCircle(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        // Scaling may truncate to 0, so the step is held at 1 or more.
        const int32_t step = std::max(1, d.Scaled(d.Param(4)));
        if (d.bScaled) {
            DDSURFACEDATA* scratch = Scratch(d);
            d.Chara.ComposeScaled(scratch, d.Src);
            // The source centre is half the draw size inside the scratch; in the unscaled case
            // below the cell's position has to be added.
            DDBltCircle(d.Target, d.X + d.W / 2, d.Y + d.H / 2, d.W / 2, d.H / 2, d.Scaled(d.V), step, scratch,
                        d.W / 2, d.H / 2, kBltKeyed);
        } else {
            cBlendScope blend(display, d.Src);
            DDBltCircle(d.Target, d.X + d.W / 2, d.Y + d.H / 2, d.W / 2, d.H / 2, d.Scaled(d.V), step,
                        d.Src.m_pPicture, d.Src.m_X + d.W / 2, d.Src.m_Y + d.H / 2, kBltKeyed);
        }
    }
    return Advance(d);
}

int EffZoom(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        // A value of 32 leaves the size alone. Unscaled, 40 grows the picture by 8 and moves it 4
        // left and up, so it stays centred; values below 32 shrink it the same way. Scaled by 4, a
        // value of 40 grows it by 16.
        const int32_t grow = d.bScaled ? TruncToInt((d.V - 32) * d.K) / 2 : TruncToInt(d.V - 32);
        const sSource s = ComposedOr(d, d.Src.m_pCopy, false);
        cBlendScope blend(display, d.bScaled ? cImageSrc() : d.Src);
        DDBltStretch(d.Target, d.X - grow / 2, d.Y - grow / 2, d.W + grow, d.H + grow, s.Surface, s.X, s.Y, d.W, d.H,
                     kBltKeyed);
    }
    return Advance(d);
}

int EffLens(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        const int32_t dx = d.Param(4) * d.K;
        const int32_t dy = d.Param(5) * d.K;
        // The radius has to reach from the shifted lens centre to the far corner of the cell. With
        // a width of 32 and offsets of 8 and 0 it is 1.414 times 24, cut to 33.
        const int32_t r = TruncToInt(kSqrt2 * (std::max(std::abs(dx), std::abs(dy)) + d.W / 2));
        const int32_t side = DDIsDirect3D(display) ? 4 * r : 2 * r;
        DDSURFACEDATA* scratch = Scratch(d);
        // The lens reads beyond the cell, so its surroundings are cleared before the cell is
        // composed; clearing afterwards would wipe the cell.
        DDFillRect(scratch, 0, 0, side, side, 0);
        if (d.bScaled) {
            d.Chara.ComposeScaled(scratch, d.Src);
        } else {
            // The scratch is needed even at normal size, and ComposeBlend makes a plain copy when
            // there is no pair.
            d.Chara.ComposeBlend(scratch, d.Src);
        }
        // WrapMul lets an oversized product wrap around, where a plain signed multiplication would
        // be undefined.
        const int32_t distance = d.bScaled ? WrapMul(TruncToInt(d.V), d.K) : TruncToInt(d.V);
        DDBltLens(d.Target, d.X + d.W / 2 + dx / 2, d.Y + d.H / 2 + dy / 2, r, distance, scratch, d.W / 2 + dx,
                  d.H / 2 + dy, kBltKeyed);
    }
    return Advance(d);
}

int EffColour(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        // The tint is a blend of its own, so an invincibility pair is worked into the scratch
        // first instead of being set in the engine.
        const sSource s = ComposedOr(d, d.Src.m_pCopy, true);
        DDBltAlpha(d.Target, d.X, d.Y, d.W, d.H, s.Surface, s.X, s.Y, kBltKeyed, DDWorkPalette(display),
                   d.Surfaces.pBlendTable, d.Param(4), TruncToInt(d.V));
    }
    return Advance(d);
}

int EffTranslucent(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    // The counter has to run in hidden phases too, or the character would never come back; so both
    // counting steps stand outside the draw test.
    CountBlink(d, d.Param(2));
    if (d.bDraw && d.Chara.m_Effect.m_Phase == 0) {
        const sSource s = ComposedOr(d, d.Src.m_pCopy, DDIsDirect3D(display));
        DDBltTranslucent(d.Target, d.X, d.Y, d.W, d.H, s.Surface, s.X, s.Y, kBltKeyed, d.Surfaces.pBlendTable);
    }
    CountBlinkFrame(d);
    return Advance(d);
}

int EffMosaic(sEffectDraw& d)
{
    if (d.bDraw) {
        const sSource s = ComposedOr(d, d.Src.m_pCopy, false);
        DDMosaic(d.Target, d.X, d.Y, d.W, d.H, TruncToInt(d.V), s.Surface, s.X, s.Y, kBltKeyed);
    }
    return Advance(d);
}

int EffBlur(sEffectDraw& d)
{
    cDisplay& display = *d.Surfaces.pDisplay;
    if (d.bDraw) {
        // On an 8-bit display the blur is replaced by a blend toward one fixed colour through the
        // blend table, with the effect's value as the strength. Other depths use the value as the
        // blur size in both directions.
        if (DDBitsPerPixel(display) == 8) {
            const sSource s = ComposedOr(d, d.Src.m_pCopy, false);
            DDBltAlpha(d.Target, d.X, d.Y, d.W, d.H, s.Surface, s.X, s.Y, kBltKeyed, DDWorkPalette(display),
                       d.Surfaces.pBlendTable, kBlurColour, TruncToInt(d.V));
        } else {
            const sSource s = ComposedOr(d, d.Src.m_pCopy, DDIsDirect3D(display));
            const int32_t n = TruncToInt(d.V);
            DDBlur(d.Target, d.X, d.Y, d.W, d.H, n, n, s.Surface, s.X, s.Y, kBltKeyed);
        }
    }
    return Advance(d);
}

using EffectHandler = int (*)(sEffectDraw&);

// Indexed by the definition's effect type.
constexpr EffectHandler kCharaEffectDrawTable[kCharaEffTypeCount] = {
    EffNone,  EffBurst,  EffSplitH, EffSplitV, EffWaveH,  EffWaveV,       EffBlink,  EffRotateA, EffRotateB,
    EffDepth, EffCircle, EffZoom,   EffLens,   EffColour, EffTranslucent, EffMosaic, EffBlur,
};

// Runs the handler of the character's effect; 1 when the effect ended
// (the effect number is then 0).
int RunEffectDraw(const sPlaySurfaces& surfaces, cCharaBase& chara, DDSURFACEDATA* lpTarget, const cImageSrc& src,
              int32_t bFrozen, int32_t bDraw)
{
    const int32_t type = chara.m_Effect.Type();
    // The type comes from a database row, so it is checked before it indexes the table; anything
    // outside is drawn plainly.
    const EffectHandler handler = type >= 0 && type < kCharaEffTypeCount ? kCharaEffectDrawTable[type] : EffNone;
    // The initialisers follow the field order of sEffectDraw, so both must change together. The
    // rectangle is taken as it stands, which means callers that draw must have updated it.
    sEffectDraw d{chara,
                  lpTarget,
                  surfaces,
                  src,
                  bFrozen,
                  bDraw,
                  chara.m_DrawRect.Left,
                  chara.m_DrawRect.Top,
                  chara.m_DrawW,
                  chara.m_DrawH,
                  chara.SizeMultiple(),
                  chara.IsDrawnScaled(src),
                  chara.m_Effect.m_Current,
                  chara.m_BaseDrawW,
                  chara.m_BaseDrawH};
    if (handler(d) != 1) {
        return 0;
    }
    // Clearing the number is what DrawDeath looks for on later calls to see that the effect is
    // over.
    chara.m_Effect.m_EffectNo = 0;
    return 1;
}

}  // namespace

// The result is the column of the graphic to show; of src only the blend fields are written, and
// the caller's Resolve fills in the picture.
int32_t cCharaBase::LookupGraphic(const sStageViews& world, cImageSrc& src) const
{
    cDisplay& display = *world.Surfaces.pDisplay;
    // Numbers with the top bit of 16 set count as no set and are looked up as -1.
    const cDbAnimeSet& set = AnimeSetTable(world.Data.Database()).At((m_Chara.m_AnimeSet & 0x8000) ? -1 : m_Chara.m_AnimeSet);
    int32_t column = m_Chara.m_GraphicShift;
    if (m_Chara.m_Fly != 0) {
        // The shifts add up: a flying, invincible character uses the base column plus both shifts.
        column += set.m_nFlyingShift;
    }
    if (m_Chara.m_IsBlock) {
        column += set.m_nBlockShift;
    }
    src.m_bBlend = 0;
    if (m_Chara.m_Invincible) {
        column += set.m_nInvincibleShift;
        // The colour pair needs Direct3D, the project setting and a colour number other than 0,
        // while the column shift above applies in any case.
        if (DDIsDirect3D(display) && world.Data.System().m_bInvincibleEffect && m_Chara.m_InvincibleEffect != 0) {
            src.m_bBlend = 1;
            src.m_Blend = world.Game.ColourPair(m_Chara.m_InvincibleEffect);
        }
    }
    return column;
}

bool cCharaBase::IsDrawnScaled(const cImageSrc& src) const
{
    const int32_t k = SizeMultiple();
    // A graphic prepared at a size of its own needs stretching only when that size differs from
    // the character's: at multiple 2 a picture of scale 2 is copied directly. Others are stretched
    // as soon as the multiple exceeds 1.
    return src.m_bSized ? k != src.m_Scale : k > 1;
}

// The result fills the scratch from 0, 0 at draw size. It is copied with kBltAll, and the colour
// key is left to the effect's own blit afterwards.
void cCharaBase::ComposeScaled(DDSURFACEDATA* lpScratch, const cImageSrc& src) const
{
    const sBltColorPair pair = src.m_bBlend ? src.m_Blend : sBltColorPair();
    if (IsDrawnScaled(src)) {
        DDBltStretchEx(lpScratch, 0, 0, m_DrawW, m_DrawH, src.m_pCopy, src.m_X, src.m_Y, src.m_Scale * m_BaseDrawW,
                       src.m_Scale * m_BaseDrawH, kBltAll, pair);
    } else {
        DDBltEx(lpScratch, 0, 0, m_DrawW, m_DrawH, src.m_pCopy, src.m_X, src.m_Y, kBltAll, pair);
    }
}

// This reads m_pPicture, where ComposeScaled reads m_pCopy, and does not stretch: source and
// target share the draw size.
void cCharaBase::ComposeBlend(DDSURFACEDATA* lpScratch, const cImageSrc& src) const
{
    DDBltEx(lpScratch, 0, 0, m_DrawW, m_DrawH, src.m_pPicture, src.m_X, src.m_Y, kBltAll,
            src.m_bBlend ? src.m_Blend : sBltColorPair());
}

void cCharaBase::DrawPicture(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    // Fetched before the hidden test, so the call is made for hidden characters as well.
    const int32_t frame = CurrentFrame(bFrozen != 0);
    if (m_bHidden || m_Chara.m_Transparent) {
        // A hidden character's effect goes on stepping, so it can still run out on time.
        StepEffect(world.Surfaces, bFrozen);
        return;
    }
    // RunEffectDraw and the mark below read this rectangle, so it has to be refreshed first.
    UpdateDrawRect(world.Field);
    cImageSrc src;
    const int32_t column = LookupGraphic(world, src);
    src.Resolve(world.Surfaces, world.Data.Database(), kResolveObject, {m_Chara.m_GraphicKind, m_Chara.m_GraphicNo, column}, this, frame);
    RunEffectDraw(world.Surfaces, *this, lpTarget, src, bFrozen, 1);
    if (m_Chara.m_MarkMode != 1) {
        return;
    }
    const sPlaySurfaces& s = world.Surfaces;
    // Marks are stored in columns of 15 cells of 32 dots: number 17 lies at x 32, y 64.
    const int32_t mx = m_Chara.m_MarkNo / 15 * 32;
    const int32_t my = m_Chara.m_MarkNo % 15 * 32;
    if (SizeMultiple() <= 1) {
        DDBlt(lpTarget, m_DrawRect.Left, m_DrawRect.Top, 32, 32, s.Row(kSurfaceMark), mx, my, kBltKeyed);
    } else {
        DDBltStretch(lpTarget, m_DrawRect.Left, m_DrawRect.Top, m_DrawW, m_DrawH, s.Row(kSurfaceMarkCopy), mx, my,
                     m_BaseDrawW, m_BaseDrawH, kBltKeyed);
    }
}

// The result is 1 once the death display is over. Others finish at once without an effect, or in
// the frame it ends; the player first plays the effect, then waits.
int cCharaBase::DrawDeath(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    cImageSrc src;
    const int32_t column = LookupGraphic(world, src);
    src.Resolve(world.Surfaces, world.Data.Database(), kResolveObject, {m_Chara.m_GraphicKind, m_Chara.m_GraphicNo, column}, this, 0);
    // An effect of no kind drawn here (a row the database lacks, or a
    // damaged row) would never end: the death goes on as one without.
    const int32_t type = m_Effect.Type();
    if (type <= kCharaEffNone || type >= kCharaEffTypeCount) {
        // Must come before the tests below, which take 0 as no effect left.
        m_Effect.m_EffectNo = 0;
    }
    if (!IsPlayer()) {
        return m_Effect.m_EffectNo == 0 ? 1 : RunEffectDraw(world.Surfaces, *this, lpTarget, src, bFrozen, 1);
    }
    if (m_Effect.m_EffectNo != 0) {
        // The end is not reported here: once RunEffectDraw has cleared the number, the next call
        // goes on to the wait.
        RunEffectDraw(world.Surfaces, *this, lpTarget, src, bFrozen, 1);
        return 0;
    }
    if (!bFrozen) {
        ++m_DeathWait;
    }
    // The comparison is strict: counting from 0 at 60 frames a second, the 61st unfrozen call
    // reports the end.
    return m_DeathWait > world.Game.FrameRate() ? 1 : 0;
}

void cCharaBase::StepEffect(const sPlaySurfaces& surfaces, int32_t bFrozen)
{
    // With bDraw 0 the handlers touch neither the null target nor the empty source's surfaces;
    // they only move their counters and the run.
    RunEffectDraw(surfaces, *this, nullptr, cImageSrc(), bFrozen, 0);
}

void cCharaBase::DrawHpGauge(const sPlaySurfaces& surfaces, DDSURFACEDATA* lpTarget)
{
    DrawGauge(surfaces, lpTarget, m_HpGauge, 0);
}

void cCharaBase::DrawSpGauge(const sPlaySurfaces& surfaces, DDSURFACEDATA* lpTarget)
{
    DrawGauge(surfaces, lpTarget, m_SpGauge, 1);
}

// It uses the rectangle left by the last update, and every call that draws also counts one frame
// down, so it should run once per frame.
void cCharaBase::DrawGauge(const sPlaySurfaces& surfaces, DDSURFACEDATA* lpTarget, cGauge& gauge, int32_t which)
{
    if (gauge.m_FramesLeft <= 0 || m_bDead) {
        return;
    }
    DDSURFACEDATA* accessory = surfaces.Row(kSurfaceAccessory);
    // The height of the accessory picture tells its layout: above 208 the bars start at row 208
    // and lie 2 apart, otherwise at row 128 and 16 apart.
    const bool bSmall = accessory && accessory->nHeight > 208;
    const int32_t base = bSmall ? 208 : 128;
    const int32_t step = bSmall ? 2 : 16;
    const int32_t column = which == 0 ? 0 : 64;
    // Centred on the character: a rectangle at 100 with a width of 32 puts the 50-dot bar at 91.
    const int32_t x0 = m_DrawRect.Left + m_DrawW / 2 - kGaugeWidth / 2;
    // The bars are 2 rows high, so offsets of 3 and 7 leave two free rows between HP and SP.
    const int32_t y0 = m_DrawRect.Top - (which == 0 ? 3 : 7);
    const int32_t length = gauge.m_Length;
    DDBlt(lpTarget, x0, y0, kGaugeWidth, 2, accessory, column, base, kBltKeyed);
    // A length up to 16 takes another strip of the picture, which sets a low gauge apart.
    DDBlt(lpTarget, x0, y0, length, 2, accessory, column, base + (length <= 16 ? 2 : 1) * step, kBltKeyed);
    const int32_t change = TruncToInt(gauge.m_Change);
    // With a length of 30, a change of -10 is drawn just past the bar, over dots 30 to 39, while
    // +10 covers the bar's own last dots, 20 to 29.
    if (gauge.m_Change < 0) {
        DDBlt(lpTarget, x0 + length, y0, -change, 2, accessory, column, base + 3 * step, kBltKeyed);
    } else {
        DDBlt(lpTarget, x0 + length - change, y0, change, 2, accessory, column, base + 4 * step, kBltKeyed);
    }
    --gauge.m_FramesLeft;
    if (gauge.m_FramesLeft >= kGaugeFrameRows) {
        // The decay must carry the sign of the change to bring it toward 0. It stops once fewer
        // than kGaugeFrameRows frames remain, and the bar then stands alone.
        gauge.m_Change -= gauge.m_Decay;
    } else {
        gauge.m_Change = 0.0;
    }
}
