/*
 * Checks the fixed tables that turn stored numbers into names, value ranges and parameter counts.
 * The name lists go through one loop over kLists, which sets a length and a last name beside each
 * list; the commands, statuses, states and shot parameters are looked up by number and compared
 * entry by entry. Related tables are also held against each other, such as item commands against
 * character commands. The tests change nothing in the tables, so they do not depend on their
 * order. An edit that moves an entry must be matched here, since the numbers are what gets stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"

namespace {

// List is a reference because the loop below recognises CondKindNames by its address; a copy would
// have another address and lose its exemption for the empty first name.
struct NamedList {
    const char* szWhat;
    const cNameList& List;
    int32_t Count;
    const char* szLast;
};

// Every list with its length and last name: a dropped or doubled entry moves
// every later stored number to another meaning.
const NamedList kLists[] = {
    {"triggers", TriggerNames, 20, "なし（フローの操作コマンドで実行）"},
    {"cond judges", CondJudgeNames, 2, "1つ以上の条件が真なら成立"},
    {"flow ops", FlowOpNames, 6, "永久停止"},
    {"flow op targets", FlowOpTargetNames, 3, "IDで指定"},
    {"flow ids", FlowIdNames, 27, "Z"},
    {"flow groups", FlowGroupNames, 27, "z"},
    {"item flow ops", ItemFlowOpNames, 3, "削除"},
    {"item flow delete ids", ItemFlowDeleteIdNames, 27, "Z"},
    {"subjects", SubjectNames, 2, "ターゲット"},
    {"subjects+system", SubjectSystemNames, 3, "システム"},
    {"hero subjects", HeroSubjectNames, 2, "ターゲット"},
    {"hero subjects+system", HeroSubjectSystemNames, 3, "システム"},
    {"left operands", LeftOperandNames, 2, "変数"},
    {"right operands", RightOperandNames, 4, "変数"},
    {"var scopes", VarScopeNames, 2, "ステージ変数"},
    {"calc types", CalcTypeNames, 3, "現在値に対する％で指定"},
    {"operators", StatusOperatorNames, 7, "X ％"},
    {"facings", FacingNames, 6, "最後にブロックが当たった方の逆を向く"},
    {"stage moves", StageMoveNames, 3, "ワールドクリア"},
    {"message places", MessagePlaceNames, 9, "ステージ座標で指定"},
    {"message durations", MessageDurationNames, 3, "時間で指定"},
    {"targets", TargetNames, 4, "キャラ(キャラIDで指定)"},
    {"target ranges", TargetRangeNames, 3, "画面内のみ"},
    {"palettes", PaletteNames, 2, "ステージパレット"},
    {"common palette only", CommonPaletteOnlyNames, 1, "コモンパレット"},
    {"effect places", EffectPlaceNames, 5, "ステージ座標で指定"},
    {"picture durations", PictureDurationNames, 3, "時間で指定"},
    {"exec types", ExecTypeNames, 3, "往復実行"},
    {"background shows", BackgroundShowNames, 3, "反転(表示⇔非表示)"},
    {"cond kinds", CondKindNames, 8, "距離条件"},
    {"compares", CompareNames, 6, "より下"},
    {"state judges", StateJudgeNames, 2, "でないなら"},
    {"distance judges", DistanceJudgeNames, 2, "外"},
    {"distance dirs", DistanceDirNames, 7, "円"},
    {"states 3", State3Names, 4, "画面内にいる"},
    {"chara vars", CharaVarNames, 8, "8 キャラ変数-8"},
    {"key slots", KeySlotNames, 19, "F"},
    {"key states", KeyStateNames, 3, "離"},
    {"key judges", KeyJudgeNames, 3, "1つだけキーが真なら成立"},
    {"line dir modes", LineDirModeNames, 2, "目標座標で指定"},
    {"warp dir modes", WarpDirModeNames, 3, "目標座標で指定"},
    {"directions", DirectionNames, 13, "入力方向"},
    {"line target types", LineTargetTypeNames, 4, "画面座標"},
    {"warp target types", WarpTargetTypeNames, 3, "画面座標"},
    {"rotations", RotationNames, 4, "左向きなら左回り、右向きなら右回り"},
    {"set types", SetTypeNames, 3, "速度と距離を指定"},
    {"circle set types", CircleSetTypeNames, 2, "速度を指定"},
    {"distance units", DistanceUnitNames, 2, "(dot)で指定"},
    {"jump types", JumpTypeNames, 3, "慣性移動速度に応じて高さを決定(主人公のみ有効)"},
    {"formations", FormationNames, 6, "包囲"},
    {"shot move types", ShotMoveTypeNames, 10, "落下"},
    {"block ops", BlockOpNames, 3, "ブロックがなければ召喚、ブロックがあれば消す"},
    {"summon palettes", SummonPaletteNames, 2, "ステージパレット"},
    {"summon common only", SummonCommonOnlyNames, 1, "コモンパレット"},
    {"faction modes", FactionModeNames, 3, "番号で指定"},
    {"shot item palettes", ShotItemPaletteNames, 3, "ステージパレット"},
};

// ASSERT is not used in the loop, so one wrong list does not hide the ones after it; the trace
// names the list that failed.
TEST(VocabularyTest, NameListsHaveTheirLengthsLastNamesAndAnEmptyEnd)
{
    for (const NamedList& l : kLists) {
        SCOPED_TRACE(l.szWhat);
        EXPECT_EQ(l.Count, l.List.Count());
        EXPECT_STREQ(l.szLast, l.List.Name(l.Count - 1));
        // The end is read from the raw array, because Name() answers "" for an index outside the
        // list and so could not show that the empty entry is there. For the triggers this is
        // element 20, after names 0 to 19.
        EXPECT_STREQ("", l.List.Names()[l.List.Count()]);
        // Only the unset condition kind has an empty name; a chooser that
        // counts up to the empty end must see every other list whole.
        for (int32_t i = (&l.List == &CondKindNames ? 1 : 0); i < l.List.Count(); ++i) {
            EXPECT_STRNE("", l.List.Name(i)) << i;
        }
    }
}

// The expected text is spelled in bytes. Elsewhere a literal is compared with a table entry, and
// the two would still agree if both were compiled in another code page.
TEST(VocabularyTest, NamesAreStoredAsCp932)
{
    // "ウエイト" in code page 932.
    EXPECT_EQ(std::string("\x83\x45\x83\x47\x83\x43\x83\x67"), CommandName(0, 1));
    EXPECT_EQ(std::string("\x81\xa9"), KeySlotNames.Name(1));  // "←"
}

TEST(VocabularyTest, LookupsOutsideATableYieldNothing)
{
    // 20 is the first number past the twenty triggers and -1 the last before them. The extremes
    // catch a lookup that tests one bound only or narrows the number first.
    for (int32_t bad : {-1, 20, 255, INT32_MIN, INT32_MAX}) {
        EXPECT_STREQ("", TriggerNames.Name(bad)) << bad;
        EXPECT_FALSE(TriggerNames.IsValid(bad)) << bad;
    }
    // Tables of records answer a bad number with a null pointer, unlike the name lists, so callers
    // have to test the result of Find.
    EXPECT_EQ(nullptr, StatusTable.Find(15));
    EXPECT_EQ(nullptr, CharaStateTable.Find(-1));
    // An unknown command gives -1 and not 0, because 0 is a real answer: character kinds 1 to 8
    // take no parameters. 37 and 22 are the sizes of the two command tables.
    EXPECT_EQ(-1, CommandParamCount(0, 37));
    EXPECT_EQ(-1, CommandParamCount(1, 22));
    EXPECT_STREQ("", CommandName(0, -1));
    // A bad number still gives a spec whose label can be read, and it is empty. Both numbers need
    // their own check: with three specs to a formation, (0, 3) in a flat table would be the first
    // parameter of formation 1.
    EXPECT_STREQ("", FormationParamSpec(6, 0).szLabel);
    EXPECT_STREQ("", FormationParamSpec(0, 3).szLabel);
    EXPECT_STREQ("", ShotMoveParamSpec(INT32_MAX, 0).szLabel);
    EXPECT_STREQ("", ShotMoveParamSpec(-1, 2).szLabel);
}

TEST(VocabularyTest, CommandTablesGiveNamesAndParameterCounts)
{
    // The 37 entries include kind 0, the unset command with an empty name, which leaves 36 real
    // kinds.
    ASSERT_EQ(37, CharaCommandTable.Count());
    ASSERT_EQ(22, ItemCommandTable.Count());
    // Kinds 1 to 36.
    const int32_t kCounts[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 5, 0, 0, 0, 0, 0, 3, 5, 1,
                               10, 0, 10, 18, 3, 2, 3, 1, 1, 8, 3, 3, 11, 8, 2, 1, 2, 0};
    // The array takes its length from the numbers listed, so without this a forgotten one would
    // make the loop read past its end.
    static_assert(sizeof(kCounts) / sizeof(kCounts[0]) == 36);
    // Kind k has its count at k - 1, as kind 0 is left out: kind 22 reads kCounts[21], which is
    // 18.
    for (int32_t k = 1; k < 37; ++k) {
        EXPECT_EQ(kCounts[k - 1], CommandParamCount(0, k)) << k;
    }
    EXPECT_STREQ("", CommandName(0, 0));
    EXPECT_STREQ("ステータスの操作", CommandName(0, 22));
    EXPECT_EQ(18, CommandParamCount(0, 22));
    EXPECT_EQ(18, CommandParamCount(1, 7));
    EXPECT_STREQ("コードの実行", CommandName(0, 36));

    EXPECT_STREQ("", CommandName(1, 0));
    EXPECT_STREQ("フローの変更", CommandName(1, 1));
    EXPECT_EQ(2, CommandParamCount(1, 1));
    // From kind 2 on, an item command must match the character command kItemToCharaKind further
    // on. The counts fix that distance: item kind 7 has 18 parameters and so has character kind 22
    // alone, which makes it 15 and maps kinds 2 to 21 onto 17 to 36. Item kind 1 has its own name
    // and count, checked above.
    for (int32_t k = 2; k < 22; ++k) {
        EXPECT_STREQ(CommandName(0, k + kItemToCharaKind), CommandName(1, k)) << k;
        EXPECT_EQ(CommandParamCount(0, k + kItemToCharaKind), CommandParamCount(1, k)) << k;
    }
}

TEST(VocabularyTest, StatusesAndStatesCarryTheirRanges)
{
    ASSERT_EQ(15, StatusTable.Count());
    ASSERT_EQ(5, SystemValueTable.Count());
    const StatusEntry& mark = *StatusTable.Find(7);
    EXPECT_STREQ("マーク番号", mark.szName);
    EXPECT_EQ(0, mark.Min);
    EXPECT_EQ(119, mark.Max);
    // The operand has a range of its own: the value stays within 0 to 119, while the number it is
    // combined with may go down to -121.
    EXPECT_EQ(-121, mark.OperandMin);
    EXPECT_EQ(119, mark.OperandMax);
    int32_t nCondPercent = 0;
    for (const StatusEntry& s : StatusTable) {
        nCondPercent += s.bCondPercent;
        EXPECT_EQ(0, s.Unused);
    }
    EXPECT_EQ(2, nCondPercent);  // HP and SP only
    EXPECT_EQ(0, StatusTable.Find(5)->bOpPercent);
    EXPECT_STREQ("残り人数", SystemValueTable.Find(4)->szName);
    EXPECT_EQ(-480, SystemValueTable.Find(2)->OperandMin);

    ASSERT_EQ(7, CharaStateTable.Count());
    ASSERT_EQ(2, ScrollStateTable.Count());
    for (const StateEntry& s : CharaStateTable) {
        SCOPED_TRACE(s.szName);
        // Min and Max both count, so a state from 1 to 10 needs ten names; one too few would leave
        // the highest value without a name.
        EXPECT_EQ(s.Max - s.Min + 1, s.ValueNames.Count());
        EXPECT_GE(s.Default, s.Min);
        EXPECT_LE(s.Default, s.Max);
    }
    const StateEntry& giant = *CharaStateTable.Find(5);
    EXPECT_STREQ("巨大化", giant.szName);
    EXPECT_EQ(1, giant.Default);
    // The name is looked up by the stored value, not by its place in the list. For this state 1 is
    // the first name and 0 lies below the range, so it has none.
    EXPECT_STREQ("しない", StateValueName(giant, 1));
    EXPECT_STREQ("×100", StateValueName(giant, 10));
    EXPECT_STREQ("", StateValueName(giant, 0));
    EXPECT_STREQ("オートスクロール", StateValueName(*ScrollStateTable.Find(1), 1));
}

TEST(VocabularyTest, ShotParameterSpecsFollowTheirChoices)
{
    // Three specs for each choice: 6 formations make 18 and 10 move types make 30. A new formation
    // or move type needs its three specs as well.
    ASSERT_EQ(18, FormationParamSpecs.Count());
    ASSERT_EQ(30, ShotMoveParamSpecs.Count());
    for (int32_t p = 0; p < 3; ++p) {
        EXPECT_STREQ("", FormationParamSpec(4, p).szLabel) << "爆発 shows no parameter";
        EXPECT_STREQ("", ShotMoveParamSpec(0, p).szLabel);
    }
    const EffectParamSpec& rows = FormationParamSpec(3, 1);
    EXPECT_STREQ("列の数", rows.szLabel);
    EXPECT_EQ(1, rows.Min);
    EXPECT_EQ(50, rows.Max);
    EXPECT_EQ(1, rows.Default);
    EXPECT_EQ(6, FormationParamSpec(5, 0).Default);
    EXPECT_EQ(30, FormationParamSpec(2, 0).Default);

    EXPECT_STREQ("軌道変更(hbl)", ShotMoveParamSpec(9, 0).szLabel);
    EXPECT_STREQ("対象勢力", ShotMoveParamSpec(7, 2).szLabel);
    EXPECT_EQ(999, ShotMoveParamSpec(5, 1).Default);
    EXPECT_EQ(359, ShotMoveParamSpec(8, 2).Max);
    EXPECT_EQ(4, ShotMoveParamSpec(8, 1).Default);
    for (int32_t t = 0; t < ShotMoveTypeNames.Count(); ++t) {
        // The predicate and the spec table are tied together here: types 4 to 7 are homing, and
        // just those have the homing start as their first parameter. Adding a move type in between
        // means changing both.
        EXPECT_EQ(t >= 4 && t <= 7, IsHomingMoveType(t)) << t;
        EXPECT_EQ(IsHomingMoveType(t), std::string(ShotMoveParamSpec(t, 0).szLabel) == "誘導開始(hbl)") << t;
    }
}

}  // namespace
