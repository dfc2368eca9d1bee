// Effect objects: an animation of the Effect table at a stage position,
// started by a command or as a hit spark where two boxes meet.

#include <algorithm>

#include "data/database/Database.h"
#include "game/actors/CharaBase.h"
#include "game/engine/WrapInt.h"
#include "game/engine/Draw.h"
#include "game/play/PlayContext.h"
#include "game/play/PlayObjects.h"

namespace {

// Row n of the Effect table: n as the command's 16-bit value; a bad row is
// reported and row 0 used.
const cDbEffect& EffectRow(const cPlayContext& play, int32_t n)
{
    return play.Database().m_cgEffect.At(static_cast<int16_t>(n));
}

}  // namespace

cEffectObj::cEffectObj(cPlayContext& play, int32_t effectNo, double x, double y, int32_t width, int32_t height,
                       int32_t bWait)
    : m_EffectNo(effectNo), m_X(x), m_Y(y), m_Width(width), m_Height(height), m_bWait(bWait)
{
    m_bScaled = EffectRow(play, effectNo).m_nWidth != width ? 1 : 0;
    SetupAnime(play, effectNo);
}

cEffectObj cEffectObj::CreateAtHit(cPlayContext& play, int32_t effectNo, const sHitBox& a, const sHitBox& b,
                                   int32_t multiple)
{
    cEffectObj spark;
    spark.m_EffectNo = effectNo;
    const cDbEffect& row = EffectRow(play, effectNo);
    int32_t jitter = 1;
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
    if (a.Left <= b.Right && a.Right >= b.Left && a.Top <= b.Bottom && a.Bottom >= b.Top) {
        left = std::max(a.Left, b.Left);
        right = std::min(a.Right, b.Right);
        top = std::max(a.Top, b.Top);
        bottom = std::min(a.Bottom, b.Bottom);
    }
    spark.m_X = left + (TruncToInt(right - left + 1) >> 1) - spark.m_Width / 2;
    spark.m_Y = top + (TruncToInt(bottom - top + 1) >> 1) - spark.m_Height / 2;
    const int32_t span = 8 * jitter + 1;
    spark.m_X += play.Random() % span - 4 * jitter;
    spark.m_Y += play.Random() % span - 4 * jitter;
    spark.SetupAnime(play, effectNo);
    return spark;
}

void cEffectObj::SetupAnime(cPlayContext& play, int32_t effectNo)
{
    AnimeList one;
    one.push_back(play.EffectAnimes().At(static_cast<int16_t>(effectNo)));
    m_Anime.SetTable(one);
    m_Anime.SetAnime(0, true);
}

int cEffectObj::Draw(cPlayContext& play, DDSURFACEDATA* lpTarget, int32_t bFrozen)
{
    const cDbEffect& row = EffectRow(play, m_EffectNo);
    if (row.m_cgFrame.empty()) {
        return 1;
    }
    int32_t frame = 0;
    if (m_bWait || !bFrozen) {
        frame = m_Anime.Step();
        if (frame == kAnimeEnd) {
            return 1;
        }
    } else {
        frame = m_Anime.GetValue();
    }
    const int32_t x = TruncToInt(m_X - play.m_ScrollX.m_Position);
    const int32_t y = TruncToInt(m_Y - play.m_ScrollY.m_Position);
    const int64_t cellX = static_cast<int64_t>(frame) * row.m_nWidth;
    if (cellX < INT32_MIN || cellX > INT32_MAX) {
        return 0;
    }
    DDSURFACEDATA* lpSrc = sPlaySurfaces::At(play.Surfaces().pEffect, 2 * static_cast<int64_t>(m_EffectNo) - 2);
    if (m_bScaled) {
        DDBltStretch(lpTarget, x, y, m_Width, m_Height, lpSrc, static_cast<int32_t>(cellX), 0, row.m_nWidth,
                     row.m_nHeight, kBltKeyed);
    } else {
        DDBlt(lpTarget, x, y, m_Width, m_Height, lpSrc, static_cast<int32_t>(cellX), 0, kBltKeyed);
    }
    return 0;
}

void cPlayContext::AddHitEffect(int32_t effectNo, const sHitBox& a, const sHitBox& b, int32_t multiple)
{
    m_Effects.push_back(cEffectObj::CreateAtHit(*this, effectNo, a, b, multiple));
}

void cPlayContext::ShowEffect(int32_t effectNo, double x, double y, int32_t width, int32_t height, int32_t bWait)
{
    m_Effects.emplace_back(*this, effectNo, x, y, width, height, bWait);
}
