/*
 * Checks the two tables of effect kinds, one for characters and one for the screen, through their
 * lookup functions. Selected parameters are compared with fixed values, numbers outside the tables
 * must give blank entries, and a sweep over each kind checks rules that hold for the whole table.
 * Kinds count from 1 and parameters from 0, and an empty label marks a parameter as unused.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/vocabulary/EffectKinds.h"

namespace {

// One expected parameter. An empty label with three zeros stands for an unused one.
struct sParamCase {
    const cEffectKindTable* pTable;
    int32_t Kind;
    int32_t Param;
    const char* szLabel;
    int16_t nMin, nMax, nDefault;
};

// Entries that other parts rely on: the roughness defaults written into older
// effect files, the colour parameter, the single-value range and a few ends.
const sParamCase kParamCases[] = {
    {&CharaEffectKinds, 4, 4, "波の粗さ(dot)", 1, 4, 2},
    {&CharaEffectKinds, 5, 4, "波の粗さ(dot)", 1, 4, 2},
    {&CharaEffectKinds, 10, 3, "円の粗さ(dot)", 1, 4, 2},
    {&CharaEffectKinds, 16, 1, "開始強度", 1, 1, 1},
    {&CharaEffectKinds, 13, 3, "色", 16, 207, 16},
    {&CharaEffectKinds, 12, 3, "ズレX(dot)", -16, 16, 0},
    {&CharaEffectKinds, 1, 0, "実行時間(1/10s)", 1, 9999, 5},
    {&CharaEffectKinds, 1, 3, "", 0, 0, 0},
    {&CharaEffectKinds, 14, 1, "点滅間隔(1/60s)", 1, 9999, 9999},
    {&ScrEffectKinds, 6, 4, "波の粗さ(dot)", 1, 48, 8},
    {&ScrEffectKinds, 7, 4, "波の粗さ(dot)", 1, 64, 10},
    {&ScrEffectKinds, 10, 3, "円の粗さ(dot)", 1, 48, 8},
    {&ScrEffectKinds, 1, 3, "終了座標X(dot)", -640, 640, 640},
    {&ScrEffectKinds, 11, 2, "終了幅(dot)", 0, 6400, 1280},
    {&ScrEffectKinds, 13, 2, "終了強度", 1, 240, 60},
    {&ScrEffectKinds, 8, 2, "", 0, 0, 0},
};

TEST(EffectKindsTest, ParameterSpecs)
{
    for (const sParamCase& c : kParamCases) {
        const EffectParamSpec& spec = c.pTable->Param(c.Kind, c.Param);
        // Names the table entry in each failure message, since all cases share the same four
        // checks.
        SCOPED_TRACE(testing::Message() << "kind " << c.Kind << " parameter " << c.Param);
        EXPECT_STREQ(c.szLabel, spec.szLabel);
        EXPECT_EQ(c.nMin, spec.Min);
        EXPECT_EQ(c.nMax, spec.Max);
        EXPECT_EQ(c.nDefault, spec.Default);
    }
}

TEST(EffectKindsTest, KindZeroAndOutsideTheTableHaveNoParameters)
{
    for (const cEffectKindTable* pTable : {&CharaEffectKinds, &ScrEffectKinds}) {
        // Valid kinds run from 1 to KindCount(), so these are the blank kind, a negative number
        // and the first number past the end. Each of them must give an empty spec rather than read
        // outside the table.
        for (int32_t kind : {0, -1, pTable->KindCount() + 1}) {
            for (int32_t p = 0; p < kEffectParamCount; ++p) {
                const EffectParamSpec& spec = pTable->Param(kind, p);
                EXPECT_STREQ("", spec.szLabel);
                EXPECT_EQ(0, spec.Min);
                EXPECT_EQ(0, spec.Max);
                EXPECT_EQ(0, spec.Default);
            }
        }
        EXPECT_STREQ("", pTable->Name(0));
        EXPECT_STREQ("", pTable->Note(pTable->KindCount() + 1));
        EXPECT_STREQ("", pTable->Param(1, 5).szLabel);
    }
}

TEST(EffectKindsTest, NamesAndNotes)
{
    EXPECT_EQ(16, CharaEffectKinds.KindCount());
    EXPECT_EQ(13, ScrEffectKinds.KindCount());
    EXPECT_STREQ("破裂", CharaEffectKinds.Name(1));
    EXPECT_STREQ("ぼかし", CharaEffectKinds.Name(16));
    // Names() counts from 0 and ends with an empty string, while Name() counts from 1. Index 16 is
    // therefore the end mark, and kind 16 is the last real entry.
    EXPECT_STREQ("", CharaEffectKinds.Names()[16]);
    EXPECT_STREQ("移動", ScrEffectKinds.Name(1));
    EXPECT_STREQ("モザイク", ScrEffectKinds.Name(13));
    EXPECT_STREQ("", ScrEffectKinds.Names()[13]);

    EXPECT_STREQ("Direct3D有効時：やや遅い\nDirect3D無効時：やや遅い", CharaEffectKinds.Note(4));
    // A kind without a speed remark still has both lines of the note, with nothing after the
    // colons.
    EXPECT_STREQ("Direct3D有効時：\nDirect3D無効時：", CharaEffectKinds.Note(1));
    EXPECT_STREQ("Direct3D有効時：\nDirect3D無効時：遅い", ScrEffectKinds.Note(9));
    // The texts are CP932: 有 is 0x97 0x4C.
    EXPECT_EQ(std::string("Direct3D\x97\x4C", 10), std::string(CharaEffectKinds.Note(1)).substr(0, 10));
}

// Every used parameter has a default within its range, and the used ones
// come first (the editor enables exactly the labelled ones).
TEST(EffectKindsTest, DefaultsLieWithinTheirRanges)
{
    for (const cEffectKindTable* pTable : {&CharaEffectKinds, &ScrEffectKinds}) {
        for (int32_t kind = 1; kind <= pTable->KindCount(); ++kind) {
            // Starts afresh for each kind and stays set after the first blank label, so a labelled
            // parameter behind a gap fails the check below.
            bool bUnused = false;
            for (int32_t p = 0; p < kEffectParamCount; ++p) {
                const EffectParamSpec& spec = pTable->Param(kind, p);
                if (spec.szLabel[0] == '\0') {
                    bUnused = true;
                    // An unused parameter has no range to check.
                    continue;
                }
                EXPECT_FALSE(bUnused) << "kind " << kind;
                // Both bounds are inclusive: a default may sit on either end, as with the range 1
                // to 1 and its default of 1.
                EXPECT_LE(spec.Min, spec.Default) << "kind " << kind << " parameter " << p;
                EXPECT_LE(spec.Default, spec.Max) << "kind " << kind << " parameter " << p;
            }
        }
    }
}

}  // namespace
