/*
 * Runs the effect animations shown over the stage. An effect is made either from a command's setup
 * or at the spot where two hit boxes overlap, and waits in the overlay's list. Draw both advances
 * the animation and copies the current cell, so how often it is called sets the speed of the
 * effect; a return of 1 means finished and makes the list drop it. Texts go through the same pass
 * after the effects, so they lie on top.
 */
#include <algorithm>
#include <iterator>

#include "data/database/Database.h"
#include "game/actors/CharaBase.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/engine/Draw.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/PlayOverlays.h"

namespace {

// Row n of the Effect table: n as the command's 16-bit value; a bad row is
// reported and row 0 used.
const cDbEffect& EffectRow(const cStageData& data, int32_t n)
{
    // The cast keeps the low 16 bits, so 65537 reads row 1.
    return data.Database().m_cgEffect.At(static_cast<int16_t>(n));
}

}  // namespace

cEffectObj::cEffectObj(cStageData& data, const sEffectSetup& setup)
    : m_EffectNo(setup.EffectNo),
      m_X(setup.X),
      m_Y(setup.Y),
      m_Width(setup.Width),
      m_Height(setup.Height),
      m_bWait(setup.bWait)
{
    // A setup width other than the row's cell width selects the stretched copy in Draw.
    m_bScaled = EffectRow(data, setup.EffectNo).m_nWidth != setup.Width ? 1 : 0;
    SetupAnime(data, setup.EffectNo);
}

cEffectObj cEffectObj::CreateAtHit(const sStageViews& world, int32_t effectNo, const sHitBox& a, const sHitBox& b,
                                   int32_t multiple)
{
    cEffectObj spark;
    spark.m_EffectNo = effectNo;
    const cDbEffect& row = EffectRow(world.Data, effectNo);
    int32_t jitter = 1;
    // The multiple counts only for rows that allow enlarging; it then scales the size and also the
    // scatter below.
    if (row.m_bEnlarge && multiple > 1) {
        spark.m_bScaled = 1;
        spark.m_Width = WrapMul(multiple, row.m_nWidth);
        spark.m_Height = WrapMul(multiple, row.m_nHeight);
        jitter = multiple;
    } else {
        spark.m_Width = row.m_nWidth;
        spark.m_Height = row.m_nHeight;
    }
    double left = 0.0, top = 0.0, right = 0.0, bottom = 0.0;
    // Boxes that share just an edge count as overlapping. If they do not meet, the four values
    // stay 0 and the spark is placed around the stage's origin.
    if (a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top) {
        left = std::max(a.Left, b.Left);
        right = std::min(a.Right, b.Right);
        top = std::max(a.Top, b.Top);
        bottom = std::min(a.Bottom, b.Bottom);
    }
    // Centres the spark on the overlap: with edges 120 and 131 the overlap is 12 wide, its middle
    // is 126, and a spark 32 wide starts at 110.
    spark.m_X = left + (TruncToInt(right - left + 1) >> 1) - spark.m_Width / 2;
    spark.m_Y = top + (TruncToInt(bottom - top + 1) >> 1) - spark.m_Height / 2;
    // With jitter 1 the span is 9, and a non-negative random number shifts the spark by -4 to 4;
    // with jitter 3 it is -12 to 12. X draws its number before Y, and changing that order changes
    // the outcome of a given random sequence.
    const int32_t span = 8 * jitter + 1;
    spark.m_X += world.Run.Random() % span - 4 * jitter;
    spark.m_Y += world.Run.Random() % span - 4 * jitter;
    spark.SetupAnime(world.Data, effectNo);
    return spark;
}

void cEffectObj::SetupAnime(cStageData& data, int32_t effectNo)
{
    // The table holds just this effect's animation, which is why it is started as number 0.
    AnimeList one;
    one.push_back(data.EffectAnimes().At(static_cast<int16_t>(effectNo)));
    m_Anime.SetTable(one);
    m_Anime.SetAnime(0, true);
}

int cEffectObj::Draw(const sStageViews& world, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    const cDbEffect& row = EffectRow(world.Data, m_EffectNo);
    // A row without frames has nothing to show and ends the effect at once.
    if (row.m_cgFrame.empty()) {
        return 1;
    }
    int32_t frame = 0;
    // A frozen game holds the effect on its current frame, unless m_bWait is set: then it keeps
    // stepping.
    if (m_bWait || !bFrozen) {
        frame = m_Anime.Step();
        if (frame == kAnimeEnd) {
            return 1;
        }
    } else {
        frame = m_Anime.GetValue();
    }
    const int32_t x = TruncToInt(m_X - world.Field.m_ScrollX.m_Position);
    const int32_t y = TruncToInt(m_Y - world.Field.m_ScrollY.m_Position);
    // Multiplied in 64 bits so that a large frame number cannot overflow. A result beyond 32 bits
    // skips the drawing but keeps the effect alive.
    const int64_t cellX = static_cast<int64_t>(frame) * row.m_nWidth;
    if (cellX < INT32_MIN || cellX > INT32_MAX) {
        return 0;
    }
    // Effects are numbered from 1 and lie two entries apart: effect 1 reads entry 0, effect 3
    // entry 4.
    DDSURFACEDATA* lpSrc = sPlaySurfaces::At(world.Surfaces.pEffect, 2 * static_cast<int64_t>(m_EffectNo) - 2);
    if (m_bScaled) {
        DDBltStretch(lpTarget, x, y, m_Width, m_Height, lpSrc, static_cast<int32_t>(cellX), 0, row.m_nWidth,
                     row.m_nHeight, kBltKeyed);
    } else {
        DDBlt(lpTarget, x, y, m_Width, m_Height, lpSrc, static_cast<int32_t>(cellX), 0, kBltKeyed);
    }
    return 0;
}

void cPlayOverlays::AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple)
{
    m_Effects.push_back(cEffectObj::CreateAtHit(m_World, effectNo, a, b, multiple));
}

void cPlayOverlays::ShowEffect(const sEffectSetup& setup)
{
    m_Effects.emplace_back(m_World.Data, setup);
}

void cPlayOverlays::DrawEffectsAndTexts(DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    for (auto it = m_Effects.begin(); it != m_Effects.end();) {
        it = it->Draw(m_World, lpTarget, bFrozen) ? m_Effects.erase(it) : std::next(it);
    }
    for (auto it = m_Texts.begin(); it != m_Texts.end();) {
        it = it->Draw(m_World, lpTarget, bFrozen) ? m_Texts.erase(it) : std::next(it);
    }
}
