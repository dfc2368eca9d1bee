// The rules of the data pages that need no window.

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/entities/DataEdit.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/entities/PageRules.h"

namespace {

using T = std::vector<std::string>;

// A record may take only from palettes above it: a placed one from both, a stage palette entry
// from the common one, a common or default entry from none. Rewards follow another rule, as a
// stage palette entry may also name an item of the stage.
TEST(PageRulesTest, ContextsOfferTheirParentsAndRewardPalettes)
{
    EXPECT_EQ((T{"継承しない", "コモンパレット", "ステージパレット"}), InheritKindTexts(kEditPlaced));
    EXPECT_EQ((T{"継承しない", "コモンパレット"}), InheritKindTexts(kEditStagePalette));
    EXPECT_EQ((T{"継承しない"}), InheritKindTexts(kEditCommonPalette));
    EXPECT_EQ((T{"継承しない"}), InheritKindTexts(kEditDefault));
    EXPECT_EQ((T{"なし", "コモンパレット", "ステージパレット"}), RewardPaletteTexts(kEditStagePalette));
    EXPECT_EQ((T{"なし", "コモンパレット"}), RewardPaletteTexts(kEditDefault));
}

TEST(PageRulesTest, AParentEnablesTheFlagsAndAFlagDisablesItsGroup)
{
    // One array, indexed by flag number, serves both the block and the item groups below.
    std::vector<uint8_t> flags(kItemInheritCount, 0);
    flags[2] = 1;   // mark on the block page
    flags[12] = 1;  // the item's effect commands
    // Kind 0 means no parent. The inheritance boxes are then disabled, and the set flag 2 has no
    // effect on the graphic controls.
    auto none = InheritEnabling(BlockInheritGroups(), 0, flags);
    EXPECT_FALSE(none[kIdInheritEntry]);
    EXPECT_FALSE(none[kIdBlockInheritGraphic]);
    EXPECT_TRUE(none[kIdGraphicNo]);  // no parent: every group is the record's own

    auto block = InheritEnabling(BlockInheritGroups(), kInheritCommon, flags);
    EXPECT_TRUE(block[kIdInheritEntry]);
    EXPECT_TRUE(block[kIdBlockInheritGraphic]);
    // One flag covers four controls: the graphic's kind, number, list and frame are disabled
    // together.
    for (uint16_t id : {kIdGraphicKind, kIdGraphicNo, kIdGraphicList, kIdFrame}) {
        EXPECT_FALSE(block[id]) << id;
    }
    // The name's own flag is 0, so it can still be edited beside the inherited graphic.
    EXPECT_TRUE(block[kIdEntryName]);

    auto effect = InheritEnabling(ItemEffectInheritGroups(), kInheritStage, flags);
    for (uint16_t id : {kIdItemEffectInsert, kIdItemEffectEdit, kIdItemEffectDelete, kIdItemEffectList}) {
        EXPECT_FALSE(effect[id]) << id;  // "継承↓" takes the whole command list
    }
    EXPECT_TRUE(effect[kIdItemEnlargement]);
}

// The second argument is the number of character-specific bitmaps. It matters to kind 4, where 10
// bitmaps give the numbers 0 to 9.
TEST(PageRulesTest, TheGraphicKindSetsTheNumberAndFrameRanges)
{
    const sGraphicRanges chara = GraphicRanges(1, 10);
    EXPECT_TRUE(chara.bFrame);
    EXPECT_EQ(39, chara.FrameMax);
    EXPECT_TRUE(chara.bChooser);
    const sGraphicRanges own = GraphicRanges(4, 10);
    EXPECT_FALSE(own.bChooser);
    EXPECT_EQ(9, own.NumberMax);
    EXPECT_EQ(239, own.FrameMax);
    // With no bitmaps, count minus one would be -1; the maximum is 1 instead.
    EXPECT_EQ(1, GraphicRanges(4, 0).NumberMax);
    for (int32_t kind : {0, 2, 3}) {
        EXPECT_FALSE(GraphicRanges(kind, 10).bFrame) << kind;
        EXPECT_EQ(119, GraphicRanges(kind, 10).NumberMax) << kind;
    }
}

TEST(PageRulesTest, OnlyAChosenActionOtherThanTheLoadedOneResetsX)
{
    // Carries the last action from one call to the next; -1 means that none has been seen yet.
    int32_t previous = -1;
    sActionChange loaded = ChooseBlockAction(previous, 1);  // the refresh after loading
    // The first call only takes note of the loaded action. If it set the default, opening a record
    // would overwrite its stored X.
    EXPECT_FALSE(loaded.bSetDefault);
    EXPECT_TRUE(loaded.bEnableX);
    EXPECT_EQ(20, loaded.Max);
    // Choosing the same action again is no change, so an X the user has typed stays.
    EXPECT_FALSE(ChooseBlockAction(previous, 1).bSetDefault);
    // From 1 to 4 is a real change: the X of a jump makes no sense here, so the default 30 comes
    // in with the new range of 1 to 200.
    sActionChange left = ChooseBlockAction(previous, 4);
    EXPECT_TRUE(left.bSetDefault);
    EXPECT_EQ(30, left.Default);
    EXPECT_EQ(1, left.Min);
    EXPECT_EQ(200, left.Max);
    // Action 2 has no X, so its control is disabled.
    EXPECT_FALSE(ChooseBlockAction(previous, 2).bEnableX);
}

}  // namespace

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/entities/CondText.h"

namespace {

TEST(CondTextTest, EachKindWritesWhatItCompares)
{
    // Three rows, so that number 2 exists and shows as "002 残り". The second list is null, as no
    // condition here names a stage variable.
    cNameRecordVector common(3);
    common[2].m_Name = "残り";
    const sCondTextNames names{&common, nullptr, &HeroSubjectSystemNames};
    cEdCond c;
    EXPECT_EQ("", CondText(c, names));
    c.m_Kind = 1;
    c.m_LeftVarNo = 2;
    c.m_Value = 5;
    c.m_Compare = 2;
    EXPECT_EQ("コモン変数条件 ： 「002 残り」 が 5 以上", CondText(c, names));
    // The value 5 and the comparison 2 are still those of the common variable condition, which is
    // why the line again ends in 5 以上.
    c.m_Kind = 3;
    c.m_LeftVarNo = 1;
    EXPECT_EQ("キャラ変数条件 ： キャラ変数 「1 キャラ変数-1」が 5 以上", CondText(c, names));
    // Starts from a fresh condition so that no field of the former kind can slip into the line.
    c = cEdCond();
    c.m_Kind = 7;
    c.m_Shape = 6;
    c.m_Value = 4;
    c.m_Compare = 1;
    EXPECT_EQ("距離条件 ： 円 4 外", CondText(c, names));
    c = cEdCond();
    // The left side is common variable 2, the right side a random range of 1 to 3, and the percent
    // flag puts the sign behind the range.
    c.m_Kind = 4;
    c.m_LeftKind = 1;
    c.m_LeftVarNo = 2;
    c.m_RightKind = 1;
    c.m_RandMin = 1;
    c.m_RandMax = 3;
    c.m_Percent = 1;
    EXPECT_EQ("ステータス条件 ： 「002 残り」が 1～3% である", CondText(c, names));
}

}  // namespace

namespace {

// The rule gives a map from control id to enabled state and names only the controls it decides
// about.
TEST(CharaRulesTest, TheOperationDecidesWhatAPageOffers)
{
    auto player = CharaOperationRule({kCharaBasicTemplate, kEditStagePalette, false, 0, 0, false});
    EXPECT_FALSE(player[kIdCondList]);
    EXPECT_FALSE(player[kIdCharaClones]);
    // Asked with count() because operator[] would add the missing id as false, and "not mentioned"
    // would look the same as "disabled".
    EXPECT_EQ(0u, player.count(kIdCharaControl));  // the operation itself stays the user's
    auto placed = CharaOperationRule({kCharaBasicTemplate, kEditPlaced, true, 0, 0, false});
    EXPECT_TRUE(placed[kIdCondList]);
    EXPECT_FALSE(placed[kIdCharaControl]);
    EXPECT_FALSE(placed[kIdCharaInheritControl]);
    // The operation is fixed for a default entry as well as for a placed one.
    EXPECT_FALSE(CharaOperationRule({kCharaBasicTemplate, kEditDefault, true, 0, 0, false})[kIdCharaControl]);

    auto view = CharaOperationRule({kCharaGraphicTemplate, kEditStagePalette, false, 0, 0, false});
    EXPECT_TRUE(view[kIdCharaSight]);
    EXPECT_FALSE(view[kIdCharaSightRange]);  // "画面内全て" has no range
    // The fourth value is the sight mode: 0 covers the whole screen and leaves the range disabled,
    // 2 needs a range.
    EXPECT_TRUE(CharaOperationRule({kCharaGraphicTemplate, kEditStagePalette, false, 2, 0, false})[kIdCharaSightRange]);
    EXPECT_FALSE(CharaOperationRule({kCharaGraphicTemplate, kEditStagePalette, true, 2, 0, false})[kIdCharaSight]);

    // The last value says that the character has a group, yet the area "all" outranks it and
    // disables both group controls.
    auto all = CharaOperationRule({kCharaAbilityTemplate, kEditStagePalette, true, 0, kActionAreaAll, true});
    EXPECT_FALSE(all[kIdCharaHasGroup]);
    EXPECT_FALSE(all[kIdCharaGroupNo]);
    auto grouped = CharaOperationRule({kCharaAbilityTemplate, kEditStagePalette, true, 0, 0, true});
    EXPECT_TRUE(grouped[kIdCharaHasGroup]);
    EXPECT_TRUE(grouped[kIdCharaGroupNo]);
    // Without a group the number is disabled, though the area would allow it.
    EXPECT_FALSE(CharaOperationRule({kCharaAbilityTemplate, kEditStagePalette, true, 0, 0, false})[kIdCharaGroupNo]);
}

// A character stores a shift and not a frame, so the range runs to both sides of 0: -19 to 19 for
// kind 1, where a block has a top frame of 39.
TEST(CharaRulesTest, TheFrameShiftRangeFollowsTheGraphicKind)
{
    EXPECT_EQ(-19, CharaGraphicRanges(1, 10).FrameMin);
    EXPECT_EQ(19, CharaGraphicRanges(1, 10).FrameMax);
    EXPECT_EQ(-239, CharaGraphicRanges(4, 10).FrameMin);
    EXPECT_FALSE(CharaGraphicRanges(0, 10).bFrame);
}

}  // namespace

#include "editor/entities/FlowText.h"

namespace {

TEST(FlowTextTest, AKeyConditionListsItsPressedKeysOnly)
{
    cEdKeyCond k;
    k.m_Keys.assign(kKeySlotCount, 0);
    // In a slot 1 stands for pressed and 2 for released.
    k.m_Keys[11] = 1;  // Z
    k.m_Keys[12] = 1;  // X
    k.m_Keys[2] = 2;   // → released: not listed
    k.m_KeyJudge = 1;
    k.m_PressMin = 1;
    k.m_PressMax = 10;
    EXPECT_EQ("1～10 ： Z ･ X ", KeyCondText(k));
    // The endless flag outranks the stored maximum: m_PressMax is still 10, but the line shows ∞.
    k.m_PressEndless = 1;
    EXPECT_EQ("1～∞ ： Z ･ X ", KeyCondText(k));
    k.m_Keys.assign(kKeySlotCount, 0);
    // With no key pressed the time part remains, followed by an empty list.
    EXPECT_EQ("1～∞ ： ", KeyCondText(k));
}

TEST(FlowTextTest, AFlowLineCountsItsCommands)
{
    cEdFlow flow;
    flow.m_Id = 2;
    flow.m_Group = 1;
    flow.m_CmdList.push_back(cEdCommand());
    // One command gives ×1, group 1 the small letter a, and id 2 the capital B.
    EXPECT_EQ("×1 a B", FlowLine(flow));
    EXPECT_STREQ("", TimingNote(0));
    EXPECT_STRNE("", TimingNote(18));
}

}  // namespace

#include "native/editor/stage/FakeStageHost.h"

namespace {

// Marks are indexed by group number. Two characters in group 5 give one mark, and number 7 gives
// none because its character's group flag is off.
TEST(CharaGroupTest, AGroupIsMarkedOnceAndOnlyForCharactersInAGroup)
{
    sTestDocument doc;
    auto place = [&doc](int32_t x, int16_t group, uint8_t bGroup) {
        PutChara(doc.Stage, x, 0, 1);
        // The cell is looked up again after PutChara, so that the group is written to the
        // character standing on the stage.
        cEdChara& c = doc.Stage.m_CharaLayer[static_cast<size_t>(doc.Stage.CellIndex(x, 0))];
        c.m_GroupNo = group;
        c.m_HasGroup = bGroup;
    };
    place(0, 5, 1);
    place(1, 5, 1);
    place(2, 7, 0);
    place(3, 59, 1);
    const std::vector<bool> marks = CharaGroupMarks(doc.Stage);
    EXPECT_EQ(2, std::count(marks.begin(), marks.end(), true));
    EXPECT_TRUE(marks[5]);
    EXPECT_FALSE(marks[7]);
    EXPECT_TRUE(marks[59]);
    // The ids are compared by name at both ends and around 40 and 41, so the test does not assume
    // that they are consecutive.
    EXPECT_EQ(kIdCharaGroup0, CharaGroupBoxId(0));
    EXPECT_EQ(kIdCharaGroup1, CharaGroupBoxId(1));
    EXPECT_EQ(kIdCharaGroup40, CharaGroupBoxId(40));
    EXPECT_EQ(kIdCharaGroup41, CharaGroupBoxId(41));
    EXPECT_EQ(kIdCharaGroup59, CharaGroupBoxId(59));
}

}  // namespace
