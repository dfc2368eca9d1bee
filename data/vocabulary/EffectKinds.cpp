/*
 * Describes the character and screen effects by kind number: a name, a note on speed or quality,
 * and the specification of each parameter. Names and notes begin at kind 1, while the parameter
 * tables also carry a row for kind 0, so the lookups index them differently. The parameter tables
 * are flat, with rows of kEffectParamCount entries. Lookups outside a table give an empty text or
 * the empty specification instead of failing.
 */
#include "data/vocabulary/EffectKinds.h"

namespace {

// Joins adjacent string literals while compiling, so both arguments must be literals. An empty
// argument leaves its heading with nothing after it.
#define MQ_EFFECT_NOTE(on, off) "Direct3D有効時：" on "\nDirect3D無効時：" off

// Fills the unused places of a row, and is also what Param refers to for numbers out of range. In
// the rows below, the last number lies within the two before it; keep that when adding one.
constexpr EffectParamSpec kNone = {"", 0, 0, 0};
// The two run times differ only in the last number: in tenths of a second, 5 is half a second and
// 10 a whole one.
constexpr EffectParamSpec kTime5 = {"実行時間(1/10s)", 1, 9999, 5};
constexpr EffectParamSpec kTime10 = {"実行時間(1/10s)", 1, 9999, 10};

constexpr const char* kCharaNames[] = {
    "破裂", "分割（横）", "分割（縦）", "波（横）", "波（縦）", "点滅", "回転A", "回転B",
    "回転（奥）", "円", "拡大", "レンズ", "色変化", "半透明", "モザイク", "ぼかし", "",
};

// In the same order as the names; a note out of step would describe another effect, which the size
// checks below can't notice.
constexpr const char* kCharaNotes[] = {
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("やや遅い", "やや遅い"),
    MQ_EFFECT_NOTE("やや遅い", "やや遅い"),
    MQ_EFFECT_NOTE("速い", "速い"),
    MQ_EFFECT_NOTE("回転Aと回転Bは同じ", "巨大キャラには実行速度重視"),
    MQ_EFFECT_NOTE("回転Aと回転Bは同じ", "やや遅い。巨大キャラには描画精度重視"),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("やや遅い", "やや遅い"),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("遅い", "遅い"),
    MQ_EFFECT_NOTE("", "画面が8bit色→精度悪い、16bit色以上→やや遅い"),
    MQ_EFFECT_NOTE("画面エフェクト実行中は遅い", "画面が8bit色→精度悪い、16bit色以上→遅過ぎ"),
    MQ_EFFECT_NOTE("遅い", "画面が16bit色以上だと遅い"),
    MQ_EFFECT_NOTE("遅い", "画面が16bit色以上でのみ有効。遅い"),
    "",
};

// Rows shared by two kinds each. They are spliced in entry by entry below, because an array can't
// initialise a run of elements in another array.
constexpr EffectParamSpec kCharaSplit[] = {
    kTime5, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, {"分割数", 2, 16, 4}, kNone,
};
constexpr EffectParamSpec kCharaWave[] = {
    kTime5, {"開始幅(dot)", 0, 999, 0}, {"終了幅(dot)", 0, 999, 32}, {"波の数", 2, 16, 2},
    {"波の粗さ(dot)", 1, 4, 2},
};
constexpr EffectParamSpec kCharaRotate[] = {
    kTime10, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kNone, kNone,
};

// Each row must have exactly five entries, padded with kNone, or all later kinds shift. Parameter
// 1 of kind 10 is entry 10 * 5 + 1 = 51, the start radius.
constexpr EffectParamSpec kCharaParams[] = {
    // 0: no effect
    kNone, kNone, kNone, kNone, kNone,
    // 1 破裂
    kTime5, {"開始位置(dot)", 0, 999, 0}, {"終了位置(dot)", 0, 999, 32}, kNone, kNone,
    // 2, 3 分割
    kCharaSplit[0], kCharaSplit[1], kCharaSplit[2], kCharaSplit[3], kCharaSplit[4],
    kCharaSplit[0], kCharaSplit[1], kCharaSplit[2], kCharaSplit[3], kCharaSplit[4],
    // 4, 5 波
    kCharaWave[0], kCharaWave[1], kCharaWave[2], kCharaWave[3], kCharaWave[4],
    kCharaWave[0], kCharaWave[1], kCharaWave[2], kCharaWave[3], kCharaWave[4],
    // 6 点滅
    kTime10, {"点滅間隔(1/60s)", 1, 9999, 2}, kNone, kNone, kNone,
    // 7, 8 回転A, 回転B
    kCharaRotate[0], kCharaRotate[1], kCharaRotate[2], kCharaRotate[3], kCharaRotate[4],
    kCharaRotate[0], kCharaRotate[1], kCharaRotate[2], kCharaRotate[3], kCharaRotate[4],
    // 9 回転（奥）
    kTime10, {"開始位置(dot)", 0, 9999, 0}, {"終了位置(dot)", 0, 9999, 256}, kNone, kNone,
    // 10 円
    kTime5, {"開始半径(dot)", 0, 32, 32}, {"終了半径(dot)", 0, 32, 0}, {"円の粗さ(dot)", 1, 4, 2}, kNone,
    // 11 拡大
    kTime10, {"開始幅(dot)", 0, 320, 32}, {"終了幅(dot)", 0, 320, 64}, kNone, kNone,
    // 12 レンズ
    kTime10, {"開始距離", 0, 100, 100}, {"終了距離", 0, 100, 5}, {"ズレX(dot)", -16, 16, 0},
    {"ズレY(dot)", -16, 16, 0},
    // 13 色変化
    kTime10, {"開始合成度", 1, 4, 1}, {"終了合成度", 1, 4, 1}, {"色", 16, 207, 16}, kNone,
    // 14 半透明
    kTime10, {"点滅間隔(1/60s)", 1, 9999, 9999}, kNone, kNone, kNone,
    // 15 モザイク
    kTime10, {"開始強度", 1, 16, 1}, {"終了強度", 1, 16, 8}, kNone, kNone,
    // 16 ぼかし
    kTime10, {"開始強度", 1, 1, 1}, {"終了強度", 1, 4, 4}, kNone, kNone,
};

// Numbered apart from the character effects: kind 13 is the mosaic here but the colour change
// there, so a kind means nothing without its table.
constexpr const char* kScrNames[] = {
    "移動", "振動（横）", "振動（縦）", "分割（横）", "分割（縦）", "波（横）", "波（縦）",
    "点滅", "回転", "円", "拡大", "レンズ", "モザイク", "",
};

constexpr const char* kScrNotes[] = {
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("", ""),
    MQ_EFFECT_NOTE("やや遅い", "やや遅い"),
    MQ_EFFECT_NOTE("やや遅い", "やや遅い"),
    MQ_EFFECT_NOTE("速い", "速い"),
    MQ_EFFECT_NOTE("", "遅い"),
    MQ_EFFECT_NOTE("やや遅い", "やや遅い"),
    MQ_EFFECT_NOTE("", "やや遅い"),
    MQ_EFFECT_NOTE("遅過ぎ", "遅過ぎ"),
    MQ_EFFECT_NOTE("遅過ぎ", "画面が16bit色以上だと遅過ぎ"),
    "",
};

// The horizontal and vertical versions of shake, split and wave have rows of their own, unlike
// those of characters, because their distances reach 640 across but 480 down.
constexpr EffectParamSpec kScrParams[] = {
    // 0: no effect
    kNone, kNone, kNone, kNone, kNone,
    // 1 移動
    kTime10, {"開始座標X(dot)", -640, 640, 0}, {"開始座標Y(dot)", -480, 480, 0},
    {"終了座標X(dot)", -640, 640, 640}, {"終了座標Y(dot)", -480, 480, 0},
    // 2 振動（横）
    kTime10, {"振動幅(dot)", 1, 640, 4}, {"振動回数", 1, 9999, 4}, kNone, kNone,
    // 3 振動（縦）
    kTime10, {"振動幅(dot)", 1, 480, 4}, {"振動回数", 1, 9999, 4}, kNone, kNone,
    // 4 分割（横）
    kTime10, {"開始位置(dot)", 0, 640, 0}, {"終了位置(dot)", 0, 640, 640}, {"分割数", 2, 240, 15}, kNone,
    // 5 分割（縦）
    kTime10, {"開始位置(dot)", 0, 480, 0}, {"終了位置(dot)", 0, 480, 480}, {"分割数", 2, 320, 20}, kNone,
    // 6 波（横）
    kTime10, {"開始幅(dot)", 0, 640, 0}, {"終了幅(dot)", 0, 640, 640}, {"波の数", 2, 240, 4},
    {"波の粗さ(dot)", 1, 48, 8},
    // 7 波（縦）
    kTime10, {"開始幅(dot)", 0, 480, 0}, {"終了幅(dot)", 0, 480, 480}, {"波の数", 2, 320, 4},
    {"波の粗さ(dot)", 1, 64, 10},
    // 8 点滅
    kTime10, {"点滅間隔(1/60s)", 1, 9999, 10}, kNone, kNone, kNone,
    // 9 回転
    kTime10, {"開始角度", 0, 9999, 0}, {"終了角度", 0, 9999, 1440}, kNone, kNone,
    // 10 円
    kTime10, {"開始半径(dot)", 0, 640, 640}, {"終了半径(dot)", 0, 640, 0}, {"円の粗さ(dot)", 1, 48, 8}, kNone,
    // 11 拡大
    kTime10, {"開始幅(dot)", 0, 6400, 640}, {"終了幅(dot)", 0, 6400, 1280}, kNone, kNone,
    // 12 レンズ
    kTime10, {"開始距離", 0, 1500, 1500}, {"終了距離", 0, 1500, 5}, {"ズレX(dot)", -320, 320, 0},
    {"ズレY(dot)", -240, 240, 0},
    // 13 モザイク
    kTime10, {"開始強度", 1, 240, 1}, {"終了強度", 1, 240, 60}, kNone, kNone,
};

#undef MQ_EFFECT_NOTE

constexpr int32_t kCharaKinds = 16;
constexpr int32_t kScrKinds = 13;

// The extra element is the closing empty text in names and notes, but the row of kind 0 in the
// parameters. A new kind needs its name, note, row and count changed together, or the build stops
// here.
static_assert(sizeof kCharaNames / sizeof kCharaNames[0] == kCharaKinds + 1);
static_assert(sizeof kCharaNotes / sizeof kCharaNotes[0] == kCharaKinds + 1);
static_assert(sizeof kCharaParams / sizeof kCharaParams[0] == (kCharaKinds + 1) * kEffectParamCount);
static_assert(sizeof kScrNames / sizeof kScrNames[0] == kScrKinds + 1);
static_assert(sizeof kScrNotes / sizeof kScrNotes[0] == kScrKinds + 1);
static_assert(sizeof kScrParams / sizeof kScrParams[0] == (kScrKinds + 1) * kEffectParamCount);

}  // namespace

const cEffectKindTable CharaEffectKinds(kCharaNames, kCharaNotes, kCharaParams, kCharaKinds);
const cEffectKindTable ScrEffectKinds(kScrNames, kScrNotes, kScrParams, kScrKinds);

const char* cEffectKindTable::Name(int32_t kind) const
{
    // Kind 1 is the first entry, hence the shift by one; kind 0, no effect, gives an empty text.
    return kind >= 1 && kind <= m_nKindCount ? m_pNames[kind - 1] : "";
}

const char* cEffectKindTable::Note(int32_t kind) const
{
    return kind >= 1 && kind <= m_nKindCount ? m_pNotes[kind - 1] : "";
}

const EffectParamSpec& cEffectKindTable::Param(int32_t kind, int32_t p) const
{
    // Kind 0 passes here, unlike in Name and Note, and finds its own row of empty specifications.
    // The check on p matters as much as that on kind: p 5 of kind 1 would otherwise read the first
    // parameter of kind 2.
    if (kind < 0 || kind > m_nKindCount || p < 0 || p >= kEffectParamCount) {
        return kNone;
    }
    return m_pParams[kind * kEffectParamCount + p];
}
