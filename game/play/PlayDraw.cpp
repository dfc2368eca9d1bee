// The layers of the play screen that the painter draws: backgrounds (tiled
// or scrolling), the blocks of the grid, one stage character's frame, the
// status window, the time limit and the test-play caption. The visual timers
// advance here (unless the frame is frozen), and characters whose death
// effect ended leave their list here. The scene composes them
// (SceneDraw.cpp).

#include "game/play/PlayDraw.h"

#include <algorithm>

#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "framework/Cp932Text.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/engine/Primitives.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/BlockDraw.h"
#include "game/play/PlayConditions.h"
#include "game/play/StageResources.h"

namespace {

constexpr int32_t kDarkScreenColour = 16;
// Caps the columns and the rows of TileLayer separately, so a bitmap one dot wide is drawn at most
// 1000 times in a row.
constexpr int32_t kMaxTiles = 1000;
// 16 rows and 21 columns of 32-dot cells span 512 by 672 dots. That still covers 640 by 480 when
// the first cell is cut by 31 dots (31 + 480 = 511, 31 + 640 = 671).
constexpr int32_t kBlockRows = 16;
constexpr int32_t kBlockColumns = 21;
constexpr int32_t kStatusItems = 5;
constexpr int32_t kGaugeLength = 50;
// Indices into the project's m_cgStatus list. Their order is also the order of the items from left
// to right in the status window.
enum : int32_t { kStatusWorldScore = 0, kStatusScore = 1, kStatusHp = 2, kStatusSp = 3, kStatusLives = 4 };
enum : int32_t { kTermQuitTitle = 25, kTermQuit = 26 };

// A value made non-negative modulo m (m > 0).
int32_t Wrap(int32_t value, int32_t m)
{
    // The remainder takes the sign of value in C++, so a layer shifted to the left needs the
    // correction: -5 modulo 32 gives -5, then 27.
    const int32_t r = value % m;
    return r < 0 ? r + m : r;
}

// The layer bitmap repeated over the screen from its offset.
void TileLayer(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpLayer, int32_t ox, int32_t oy, int32_t flags)
{
    // Both sizes must be above 0, since Wrap divides by them; DrawBackgrounds skips other layers.
    // Only the first tile of a row or column starts inside the bitmap. With a width of 256 and an
    // offset of 300, sx starts at 44, the first tile is 212 dots wide, and the following ones
    // start at x 212 and 468 from the bitmap's left edge. The last tile may reach past the view,
    // as its size is not cut here.
    const int32_t w = lpLayer->nWidth;
    const int32_t h = lpLayer->nHeight;
    const int32_t rx = Wrap(ox, w);
    const int32_t ry = Wrap(oy, h);
    int32_t sy = ry;
    for (int32_t y = 0, row = 0; y < kViewHeight && row < kMaxTiles; ++row) {
        const int32_t th = h - sy;
        int32_t sx = rx;
        for (int32_t x = 0, column = 0; x < kViewWidth && column < kMaxTiles; ++column) {
            const int32_t tw = w - sx;
            DDBlt(lpTarget, x, y, tw, th, lpLayer, sx, sy, flags);
            x += tw;
            sx = 0;
        }
        y += th;
        sy = 0;
    }
}

}  // namespace

// Draws into the back buffer, which it fetches itself. A living character returns 0 in every case;
// only DrawDeath can report an end.
int cPlayPainter::CharaDrawStep(cChara& chara, int32_t bFrozen)
{
    const sPlaySurfaces& s = m_World.Surfaces;
    cDisplay& display = *s.pDisplay;
    DDSURFACEDATA* target = DDBackBuffer(display);
    // Tested before m_bOnScreen, so a death effect also runs on, and can end, outside the screen.
    // No gauges or item icon are drawn for it.
    if (chara.m_bDead) {
        chara.UpdateDrawRect(m_World.Field);
        return chara.DrawDeath(m_World, target, bFrozen);
    }
    if (chara.m_bOnScreen) {
        chara.UpdateDrawRect(m_World.Field);
        if (chara.m_bHidden) {
            // A hidden character has no picture, but its animation and effect still step. The
            // frame returned is not used; the call is made for the advance. The gauges below are
            // drawn all the same.
            chara.CurrentFrame(bFrozen != 0);
            chara.StepEffect(s, bFrozen);
        } else {
            chara.DrawPicture(m_World, target, bFrozen);
        }
        chara.DrawHpGauge(s, target);
        chara.DrawSpGauge(s, target);
        if (!chara.m_bHidden) {
            chara.DrawCarriedItemIcon(m_Host.Canvas());
        }
    } else if (chara.m_bActs) {
        // Off the screen but still acting: the same steps as for a hidden character, without
        // drawing, so that the animation has not stood still when the character comes into view.
        chara.UpdateDrawRect(m_World.Field);
        chara.CurrentFrame(bFrozen != 0);
        chara.StepEffect(s, bFrozen);
    }
    return 0;
}

// Moves the offsets kept in the stage data itself, which DrawBackgrounds later reads. There is no
// frozen flag here, so each call is one step and the caller must leave it out to hold the layers
// still.
void cPlayPainter::ScrollBackgrounds()
{
    const sPlaySurfaces& s = m_World.Surfaces;
    cStageBackVector& backs = m_World.Data.Stage().m_BackList;
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(backs.size()), kStageBackCount);
    for (int32_t i = 0; i < count; ++i) {
        cStageBack& back = backs[static_cast<size_t>(i)];
        const DDSURFACEDATA* lpLayer = s.Row(kSurfaceBack + i);
        // Without a surface the size is 0, so the offset runs on without wrapping; such a picture
        // is not drawn anyway.
        const int32_t size[2] = {lpLayer ? lpLayer->nWidth : 0, lpLayer ? lpLayer->nHeight : 0};
        const int32_t bAuto[2] = {back.m_bAutoScrollX, back.m_bAutoScrollY};
        const double speed[2] = {back.m_SpeedX, back.m_SpeedY};
        for (int32_t axis = 0; axis < 2; ++axis) {
            if (!bAuto[axis]) {
                continue;
            }
            double& offset = back.m_Extra[axis];
            // The offset is a position in the bitmap, so a positive speed moves the picture right
            // or down. At a width of 640 and a speed of 2, an offset of 1 becomes -1 and wraps to
            // 639. One correction is enough while the speed stays within the size; TileLayer wraps
            // whatever is left.
            offset -= speed[axis];
            if (offset < 0) {
                offset += size[axis];
            } else if (offset >= size[axis]) {
                offset -= size[axis];
            }
        }
    }
}

namespace {

// Whether a layer drawn behind the characters covers the whole screen: one
// of colour, or the first layer's picture (drawn opaque) when it has a
// surface (a picture that could not be loaded has none).
bool BackLayersCoverScreen(const sStageViews& world, int32_t count)
{
    const auto& list = world.Data.Stage().m_BackList;
    for (int32_t i = 0; i < count; ++i) {
        const cStageBack& back = list[static_cast<size_t>(i)];
        // Must skip the same layers as the pass of DrawBackgrounds behind the characters. A layer
        // counted here but not drawn there would leave the last frame visible.
        if (back.m_bFrontOfChara || !back.m_bShowAtStart) {
            continue;
        }
        const DDSURFACEDATA* lpLayer = world.Surfaces.Row(kSurfaceBack + i);
        // Later pictures do not count, because they are drawn with a colour key and may leave
        // gaps.
        if (back.m_bUseColor || (i == 0 && lpLayer && lpLayer->nWidth > 0 && lpLayer->nHeight > 0)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void DrawBackgrounds(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFront)
{
    const auto& list = world.Data.Stage().m_BackList;
    const int32_t count = std::min<int32_t>(static_cast<int32_t>(list.size()), kStageBackCount);
    // The screen is cleared when nothing behind the characters covers it,
    // so that the last frame does not show through.
    if (!bFront && !BackLayersCoverScreen(world, count)) {
        DDFillRect(lpTarget, 0, 0, kViewWidth, kViewHeight, kDarkScreenColour);
    }
    const cStageField& field = world.Field;
    const double p = field.m_ScrollX.m_Position;
    const double q = field.m_ScrollY.m_Position;
    const int32_t ox = field.m_ScrollX.StageMin();
    const int32_t oy = field.m_ScrollY.StageMin();
    for (int32_t i = 0; i < count; ++i) {
        const cStageBack& back = list[static_cast<size_t>(i)];
        // Both flags are reduced to true or false first, so any nonzero value counts as in front.
        if ((back.m_bFrontOfChara != 0) != (bFront != 0) || !back.m_bShowAtStart) {
            continue;
        }
        // The fill hides every layer drawn before it in this pass, as the list is drawn in order.
        if (back.m_bUseColor) {
            DDFillRect(lpTarget, 0, 0, kViewWidth, kViewHeight, static_cast<uint32_t>(back.m_ColorNo));
            continue;
        }
        // A self-scrolling layer moves dot for dot with the stage plus its own offset. Otherwise
        // the speed is a factor of the scrolled distance: at 0.5, 100 dots of scroll shift the
        // layer by 50. Across, the position is rounded before scaling; down, it is truncated.
        const int32_t sx = back.m_bAutoScrollX ? TruncToInt(back.m_Extra[0] + p - ox)
                                               : TruncToInt(back.m_SpeedX * (TruncToInt(p + 0.5) - ox));
        const int32_t sy = back.m_bAutoScrollY ? TruncToInt(back.m_Extra[1] + q - oy)
                                               : TruncToInt(back.m_SpeedY * (TruncToInt(q) - oy));
        DDSURFACEDATA* lpLayer = world.Surfaces.Row(kSurfaceBack + i);
        if (!lpLayer || lpLayer->nWidth <= 0 || lpLayer->nHeight <= 0) {
            continue;
        }
        TileLayer(lpTarget, lpLayer, sx, sy, i == 0 ? kBltAll : kBltKeyed);
    }
}

void cPlayPainter::DrawBlocks(DDSURFACEDATA* lpTarget, int32_t bFront)
{
    cBlockGrid& grid = m_World.Field.m_Blocks;
    const int32_t px = TruncToInt(m_World.Field.m_ScrollX.m_Position);
    const int32_t py = TruncToInt(m_World.Field.m_ScrollY.m_Position);
    // The shift gives the first column and the mask in the drawing call below gives the dots cut
    // from it. At px 70 the first column is 2 and it is drawn at x -6.
    const int32_t firstColumn = px >> 5;
    const int32_t firstRow = py >> 5;
    for (int32_t r = 0; r < kBlockRows; ++r) {
        const int32_t row = firstRow + r;
        // Cells outside the grid are dropped before Index is called, so a view reaching past the
        // stage's edge is harmless.
        if (row < 0 || row >= grid.m_Height) {
            continue;
        }
        for (int32_t c = 0; c < kBlockColumns; ++c) {
            const int32_t column = firstColumn + c;
            if (column < 0 || column >= grid.m_Width) {
                continue;
            }
            sBlockCell& cell = grid.LatchCell(grid.Index(column, row));
            const cEdBlock& block = cell.Block;
            // The appearance conditions come last, so they are checked only for a visible block
            // that belongs to this pass.
            if (!cell.HasBlock() || (block.m_FrontOfChara != 0) != (bFront != 0) || block.m_Transparent ||
                !m_Conditions.CheckBlockConditions(cell)) {
                continue;
            }
            DrawBlockCell(m_World.Surfaces, m_World.Data.Database(), lpTarget, block, 32 * c - (px & 31), 32 * r - (py & 31));
        }
    }
}

// Works in two passes: the first measures the shown items, the second draws them with equal gaps.
// Both must use the same loop bounds and the same m_bShow test.
void cPlayPainter::DrawStatusWindow(DDSURFACEDATA* lpTarget)
{
    const auto& items = m_World.Data.System().m_cgStatus;
    int32_t shown = 0;
    int32_t widths[kStatusItems] = {};
    int32_t sum = 0;
    for (int32_t j = 0; j < kStatusItems && j < static_cast<int32_t>(items.size()); ++j) {
        const cSysStatusItem& item = items[static_cast<size_t>(j)];
        if (!item.m_bShow) {
            continue;
        }
        ++shown;
        // Must match the layout in DrawStatusItem: a symbol takes 16 dots, a text 16 for each
        // character (not byte), a gauge 50 and a number 16 for each digit.
        const int32_t label = item.m_bSymbol ? 16 : 16 * CountMbChars(item.m_strText);
        const int32_t value = (j == kStatusHp || j == kStatusSp) ? kGaugeLength : 16 * item.m_nDigits;
        widths[j] = WrapAdd(label, value);
        sum = WrapAdd(sum, widths[j]);
    }
    // Also keeps the division below from failing: with at least one item shown the divisor is 2 or
    // more.
    if (shown == 0) {
        return;
    }
    // One gap goes before each item and one after the last. A score of 144 dots and an HP gauge of
    // 66 sum to 210, so the gap is 428 / 3 = 142 and the items start at 142 and 428.
    const int32_t gap = WrapSub(638, sum) / (shown + 1);
    if (!m_World.Data.Stage().m_bStatusWindow) {
        return;
    }
    DDBlt(lpTarget, 0, 0, 640, 20, m_World.Surfaces.Row(kSurfaceStatusWindow), 0, 0, kBltAll);
    int32_t x = gap;
    for (int32_t j = 0; j < kStatusItems && j < static_cast<int32_t>(items.size()); ++j) {
        if (items[static_cast<size_t>(j)].m_bShow) {
            DrawStatusItem(lpTarget, j, x);
            x = WrapAdd(x, WrapAdd(widths[j], gap));
        }
    }
}

void cPlayPainter::DrawStatusItem(DDSURFACEDATA* lpTarget, int32_t j, int32_t x)
{
    const cSysStatusItem& item = m_World.Data.System().m_cgStatus[static_cast<size_t>(j)];
    const sPlaySurfaces& s = m_World.Surfaces;
    DDSURFACEDATA* accessory = s.Row(kSurfaceAccessory);
    Font* font = s.FontSlot(kFontMedium);
    const char* text = item.m_strText.c_str();
    // The symbols lie side by side in the accessory picture, 16 dots each, so sx is 16 times the
    // item number.
    auto symbol = [&](int32_t sx) { DDBlt(lpTarget, x, 3, 16, 16, accessory, sx, 32, kBltKeyed); };
    auto number = [&](int32_t sx, int32_t value) {
        // Without a font the symbol is left out as well, unlike the branch for unlimited lives.
        if (!font) {
            return;
        }
        if (item.m_bSymbol) {
            symbol(sx);
            font->Printf(lpTarget, x + 16, 3, "%d", value);
        } else {
            font->Printf(lpTarget, x, 3, "%s%d", text, value);
        }
    };
    if (j == kStatusWorldScore) {
        number(0, m_Host.RunTotals().Score);
    } else if (j == kStatusScore) {
        number(16, m_World.Field.m_Values.ScoreTotal);
    } else if (j == kStatusLives) {
        const int32_t lives = m_Host.Lives();
        if (lives != kUnlimitedLives) {
            number(64, lives);
        } else if (item.m_bSymbol) {
            symbol(64);
            if (font) {
                font->Draw(lpTarget, x + 16, 3, "∞", 0);
            }
        } else if (font) {
            font->Printf(lpTarget, x, 3, "%s∞", text);
        }
    } else if (m_World.Cast.HasHero()) {
        // Only HP and SP get this far. Without a hero the item stays empty, though its width was
        // already reserved.
        const bool bHp = j == kStatusHp;
        const cPlayer& hero = m_World.Cast.Hero();
        const int32_t value = bHp ? hero.m_HP : hero.m_SP;
        const int32_t maximum = bHp ? hero.m_Chara.m_HP : hero.m_Chara.m_SP;
        const int32_t column = bHp ? 0 : 64;
        int32_t g = x + 16;
        if (item.m_bSymbol) {
            symbol(bHp ? 32 : 48);
        } else {
            if (font) {
                font->Printf(lpTarget, x, 3, "%s", text);
            }
            g = x + 16 * CountMbChars(item.m_strText);
        }
        // The gauge's background goes first, then the filled part over it.
        DDBlt(lpTarget, g, 3, kGaugeLength, 16, accessory, column, 128, kBltKeyed);
        // The product is made in 64 bits so that a large value cannot overflow, and a maximum of 0
        // gives an empty gauge. 30 of 80 gives 1500 / 80 = 18 dots, drawn from the strip at 144;
        // 20 of 80 gives 12 dots, from the strip at 160.
        const int32_t fill =
            maximum == 0 ? 0 : static_cast<int32_t>(static_cast<int64_t>(value) * kGaugeLength / maximum);
        DDBlt(lpTarget, g, 3, fill, 16, accessory, column, fill > 16 ? 144 : 160, kBltKeyed);
        if (item.m_bShowValue) {
            if (Font* small = s.FontSlot(kFontSmall)) {
                small->Printf(lpTarget, g, 6, "%d", value);
            }
        }
    }
}

void cPlayPainter::DrawTimeLimit(DDSURFACEDATA* lpTarget, int32_t bWarning, int32_t secondCounter)
{
    const cStageRun& run = m_World.Run;
    if (run.m_bNoTimeLimit) {
        return;
    }
    sDigitStrip strip;
    strip.Surface = m_World.Surfaces.Row(kSurfaceWord);
    strip.X = 0;
    strip.Y = 160;
    strip.W = 32;
    strip.H = 32;
    DrawNumber(lpTarget, 272, 24, strip, kBltKeyed, run.m_TimeLimit, 3, true);
    // The counter is 0 once in a second, which keeps the sound from repeating on every frame. With
    // a warning time of 10 it sounds at 10 down to 1 and is silent at 0.
    if (run.m_TimeLimit >= 1 && run.m_TimeLimit <= m_World.Data.Stage().m_WarnTime && secondCounter == 0 && bWarning) {
        m_World.Game.PlaySe(kSeWarning);
    }
}

void cPlayPainter::DrawCaption(DDSURFACEDATA* lpTarget)
{
    const sGameFlags& flags = m_Host.Flags();
    int32_t term = -1;
    // The stage test wins when both flags are set. With neither, term stays -1 and nothing is
    // drawn.
    if (flags.StageTestPlay) {
        term = kTermQuit;
    } else if (flags.TestPlay) {
        term = kTermQuitTitle;
    }
    const auto& terms = m_World.Data.System().m_strlTerms;
    Font* font = m_World.Surfaces.FontSlot(kFontMedium);
    if (term < 0 || !font) {
        return;
    }
    // A project whose term list is too short gets an empty caption instead of a read past its end.
    const std::string text = terms.IsValidIndex(term) ? terms[static_cast<size_t>(term)] : std::string();
    // 8 dots for each character is half its 16-dot width, which centres the text on x 320: four
    // characters run from 288 to 352.
    font->Draw(lpTarget, 320 - 8 * CountMbChars(text), 456, text.c_str(), 0);
}
