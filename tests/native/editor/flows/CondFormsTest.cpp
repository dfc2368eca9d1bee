// The condition editors' rules: the kinds the chooser offers, each kind's
// new-record defaults, the status conditions' lists, ranges and percent
// box, renaming variables, and the key condition's press times.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "data/vocabulary/CondVocabulary.h"
#include "editor/flows/CondForms.h"
#include "editor/flows/FlowsIds.h"
#include "editor/flows/KeyCondForm.h"
#include "support/TestFiles.h"

namespace {

using CondFormsTest = cFlowFixture;

// The second argument of CondKindOffered marks a call from the flows. With it the distance
// condition passes even on layer 0; without it, layer 0 refuses it and layer 1 lets it through.
// Kind 0 is refused even when the argument is true.
TEST_F(CondFormsTest, TheDistanceConditionIsOfferedFromFlowsAndWhileCharactersAreEdited)
{
    sFlowEnv env = Env(eFlowOwner::Block);
    // Env() hands out layer 1, which by itself gets the distance condition offered, so the layer
    // is set to 0 before the first two checks.
    env.ActiveLayer = 0;
    EXPECT_FALSE(CondKindOffered(kCondDistance, false, env));
    EXPECT_TRUE(CondKindOffered(kCondDistance, true, env));
    env.ActiveLayer = 1;
    EXPECT_TRUE(CondKindOffered(kCondDistance, false, env));
    for (int32_t kind = 1; kind < kCondDistance; ++kind) {
        EXPECT_TRUE(CondKindOffered(kind, false, Env(eFlowOwner::Block))) << kind;
    }
    EXPECT_FALSE(CondKindOffered(0, true, env));
    EXPECT_EQ(kCondState3, CondKindOfButton(kIdChooserButton6));
    // A button that stands for no kind gives 0, the same number that CondKindOffered refuses.
    EXPECT_EQ(0, CondKindOfButton(kIdChooserButton8));
}

// MakeCondForm writes the defaults into a new record while it makes the form: no host is opened
// and no OK is pressed before the fields are checked.
TEST_F(CondFormsTest, NewConditionsGetTheirKindsDefaultsAndExistingOnesKeepTheirValues)
{
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        cEdCond cond;
        auto pForm = MakeCondForm(kind, cond, true, Env());
        ASSERT_NE(nullptr, pForm);
        EXPECT_EQ(CondKindEntries[kind].DialogId, pForm->TemplateId());
        // Variables are numbered from 1, so a kind that starts on a variable starts on 1. The
        // state, state 3 and distance conditions leave the number at 0.
        const int16_t varNo = kind == kCondState3 || kind == kCondDistance ? 0 : (kind == kCondState ? 0 : 1);
        EXPECT_EQ(varNo, cond.m_LeftVarNo) << kind;
        EXPECT_EQ(kind == kCondStatus ? 1 : 0, cond.m_RightVarNo) << kind;
        // The state condition starts on status 1, which is the first row its dialog lists for a
        // character.
        EXPECT_EQ(kind == kCondState ? 1 : 0, cond.m_LeftStatus) << kind;
        EXPECT_EQ(kind == kCondDistance ? 10 : 0, cond.m_Value) << kind;
    }
    cEdCond existing;
    // The value 3 differs from the distance default of 10, so a default written over an existing
    // record would show.
    existing.m_Value = 3;
    MakeCondForm(kCondDistance, existing, false, Env());
    EXPECT_EQ(3, existing.m_Value);
    // Kind 0 has no form, so the result is null and has to be tested before a host is built on it.
    EXPECT_EQ(nullptr, MakeCondForm(0, existing, true, Env()));
}

// The picks stay in the controls until OK, so the record still holds its default variable 1 just
// before. Row n of the list is variable n + 1: row 4 reads "005" and OK stores 5.
TEST_F(CondFormsTest, ACommonVariableConditionStoresItsChoicesOnOkOnly)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondCommonVar, cond, true, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(255u, host.Items(kIdCondCommonVar).size());
    EXPECT_EQ("005 スコア", host.Items(kIdCondCommonVar)[4]);
    // The fixture gives variable 1 no name, so its row is the number and the space alone.
    EXPECT_EQ("001 ", host.SelectedText(kIdCondCommonVar));
    host.Pick(kIdCondCommonVar, 4);
    // Seven digits go past the upper limit, and OK stores 999999.
    host.Type(kIdCondValue, "1234567");
    host.Pick(kIdCondCompare, 2);
    EXPECT_EQ(1, cond.m_LeftVarNo);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(5, cond.m_LeftVarNo);
    EXPECT_EQ(999999, cond.m_Value);
    EXPECT_EQ(2, cond.m_Compare);
}

// The two name lists are indexed differently: common variable 5 is entry 5 of 256, while stage
// variable 1 is entry 0 of 255. Both renames change the shared list and the row shown without an
// OK, but the common one alone also writes GValInfo.dat.
TEST_F(CondFormsTest, RenamingACommonVariableWritesTheNamesAtOnceAndAStageVariableDoesNot)
{
    cEdCond common;
    common.m_LeftVarNo = 5;
    auto pCommon = MakeCondForm(kCondCommonVar, common, false, Env());
    cFormHost commonHost(*pCommon);
    // The answer is set before the click, because the click runs the whole rename, prompt
    // included.
    m_Services.m_Answer = "ハイスコア";
    commonHost.Click(kIdCondRename);
    EXPECT_EQ("ハイスコア", m_CommonNames[5].m_Name);
    EXPECT_EQ("005 ハイスコア", commonHost.SelectedText(kIdCondCommonVar));
    EXPECT_FALSE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());

    // The common rename has left this file behind. It is removed so that the last check depends on
    // the stage rename alone.
    std::remove(m_Dir.File("GValInfo.dat").c_str());
    cEdCond stage;
    stage.m_Kind = kCondStageVar;
    stage.m_LeftVarNo = 1;
    auto pStage = MakeCondForm(kCondStageVar, stage, false, Env());
    cFormHost stageHost(*pStage);
    EXPECT_EQ("001 ステージ1番", stageHost.SelectedText(kIdCondStageVar));
    m_Services.m_Answer = "鍵の数";
    stageHost.Click(kIdCondRename);
    EXPECT_EQ("鍵の数", m_StageNames[0].m_Name);  // variable 1 is the stage's first name
    EXPECT_EQ("001 鍵の数", stageHost.SelectedText(kIdCondStageVar));
    EXPECT_TRUE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
}

// The form is opened on an existing record so that variable 0 stays. A new record would be moved
// to variable 1, and the rename would then have a target.
TEST_F(CondFormsTest, RenamingWithNoVariableChosenOnlyBeeps)
{
    cEdCond cond;  // variable 0: nothing chosen
    auto pForm = MakeCondForm(kCondCommonVar, cond, false, Env());
    cFormHost host(*pForm);
    host.Click(kIdCondRename);
    EXPECT_EQ(1, m_Services.m_Beeps);
    EXPECT_TRUE(m_Services.m_Prompts.empty());
}

// The limits of the right value belong to the status chosen on the left. The 5000 is typed under
// the wide first range and is cut to 999 as soon as 時間 narrows it to -999 to 999, without waiting
// for OK.
TEST_F(CondFormsTest, TheStatusConditionTakesTheOperandRangeAndPercentOfTheLeftStatus)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondStatus, cond, true, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(-999999, host.EditMin(kIdRightValue));
    host.Type(kIdRightValue, "5000");
    // The subject is picked before the status because it refills the status list; a row number
    // means nothing until the subject is settled.
    host.Pick(kIdLeftOwner, 2);  // システム
    EXPECT_EQ(5u, host.Items(kIdLeftStatus).size());
    host.Pick(kIdLeftStatus, 0);  // 時間
    EXPECT_EQ(-999, host.EditMin(kIdRightValue));
    EXPECT_EQ(999, host.EditMax(kIdRightValue));
    EXPECT_EQ("999", host.EditText(kIdRightValue));
    EXPECT_FALSE(host.IsEnabled(kIdOperandPercent));

    host.Pick(kIdLeftOwner, 0);
    host.Pick(kIdLeftStatus, 1);  // HP
    EXPECT_TRUE(host.IsEnabled(kIdOperandPercent));
    // The box is ticked here so that the next status, which takes no percent, has a tick to clear.
    host.Click(kIdOperandPercent);
    host.Pick(kIdLeftStatus, 5);  // キャラID: no percent, and the box is cleared
    EXPECT_FALSE(host.IsEnabled(kIdOperandPercent));
    EXPECT_EQ(0, host.Check(kIdOperandPercent));
    EXPECT_EQ(99, host.EditMax(kIdRightValue));
}

// Row 0 is chosen under both subjects, so the row number does not change but its meaning does. The
// range therefore has to be applied on a change of subject too, not just on a pick in the status
// list.
TEST_F(CondFormsTest, ChangingTheSubjectAppliesTheRangeOfTheStatusNowShown)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondStatus, cond, true, Env());
    cFormHost host(*pForm);
    host.Pick(kIdLeftStatus, 0);
    host.Pick(kIdLeftOwner, 2);  // row 0 of the system is 時間
    EXPECT_EQ(999, host.EditMax(kIdRightValue));
    host.Pick(kIdRightKind, 1);  // 乱数: the random bounds take it
    EXPECT_EQ(-999, host.EditMin(kIdRightMin));
    EXPECT_EQ(999, host.EditMax(kIdRightMax));
}

// On the left, kind 0 works with the subject and kind 1 with scope and rename, so switching the
// kind enables one set of controls and disables the other.
TEST_F(CondFormsTest, TheStatusConditionsVariableListsFollowTheKindsAndScopes)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondStatus, cond, true, Env(eFlowOwner::Block));
    cFormHost host(*pForm);
    EXPECT_EQ("主人公", host.Items(kIdLeftOwner)[0]);
    EXPECT_EQ(8u, host.Items(kIdLeftVar).size());  // キャラ変数 of a character
    EXPECT_TRUE(host.IsEnabled(kIdLeftVar));
    EXPECT_FALSE(host.IsEnabled(kIdLeftRename));
    EXPECT_FALSE(host.IsEnabled(kIdLeftScope));

    host.Pick(kIdLeftKind, 1);  // 変数
    EXPECT_FALSE(host.IsEnabled(kIdLeftOwner));
    EXPECT_TRUE(host.IsEnabled(kIdLeftRename));
    EXPECT_EQ("005 スコア", host.Items(kIdLeftVar)[4]);
    // Scope 1 swaps the common names for the stage's, where row 0 is variable 1 and takes its name
    // from entry 0.
    host.Pick(kIdLeftScope, 1);
    EXPECT_EQ("001 ステージ1番", host.Items(kIdLeftVar)[0]);

    EXPECT_TRUE(host.IsEnabled(kIdRightValue));
    EXPECT_FALSE(host.IsEnabled(kIdRightVar));
    // The sides number their kinds separately: a variable is kind 1 on the left but kind 3 on the
    // right.
    host.Pick(kIdRightKind, 3);  // 変数 on the right
    EXPECT_FALSE(host.IsEnabled(kIdRightValue));
    EXPECT_TRUE(host.IsEnabled(kIdRightScope));
    EXPECT_TRUE(host.IsEnabled(kIdRightRename));
    host.Pick(kIdRightVar, 4);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, cond.m_LeftKind);
    EXPECT_EQ(1, cond.m_LeftScope);
    EXPECT_EQ(3, cond.m_RightKind);
    EXPECT_EQ(5, cond.m_RightVarNo);
}

// Unlike the common variable condition, this dialog changes the name in the shared list and leaves
// GValInfo.dat unwritten, even for a common variable.
TEST_F(CondFormsTest, TheStatusConditionRenamesBySideAndScopeWithoutWriting)
{
    cEdCond cond;
    // The left kind must be 1 here, since kind 0 disables the rename button.
    cond.m_LeftKind = 1;
    cond.m_LeftScope = 0;
    cond.m_LeftVarNo = 5;
    auto pForm = MakeCondForm(kCondStatus, cond, false, Env());
    cFormHost host(*pForm);
    m_Services.m_Answer = "コイン";
    host.Click(kIdLeftRename);
    EXPECT_EQ("コイン", m_CommonNames[5].m_Name);
    EXPECT_EQ("005 コイン", host.SelectedText(kIdLeftVar));
    EXPECT_TRUE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
}

// A character's states are stored from 1, so row 4, 巨大化, is status 5. The system's two rows are
// stored as they stand, so row 1 is status 1.
TEST_F(CondFormsTest, StatusCondition2OffersTheSubjectsStatesAndTheirValues)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondState, cond, true, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(6u, host.Items(kIdStateRow).size());  // "消滅" is not offered
    EXPECT_EQ("透明", host.SelectedText(kIdStateRow));
    host.Pick(kIdStateRow, 4);  // 巨大化
    EXPECT_EQ(10u, host.Items(kIdStateValue).size());
    host.Pick(kIdStateValue, 0);  // しない
    host.Pick(kIdStateSubject, 2);  // システム
    EXPECT_EQ((std::vector<std::string>{"横スクロール", "縦スクロール"}), host.Items(kIdStateRow));
    host.Pick(kIdStateRow, 1);
    EXPECT_EQ("オートスクロール", host.Items(kIdStateValue)[1]);
    host.Pick(kIdStateValue, 1);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(2, cond.m_LeftTarget);
    EXPECT_EQ(1, cond.m_LeftStatus);
    // The scroll value is its row number, 1 for row 1. The values of 巨大化 start at 1 instead, so
    // the same row would store 2 there.
    EXPECT_EQ(1, cond.m_LeftVarNo);
}

// The record's value is still 0, below the first giant value, so the form shows row 0 for it. Row
// 2 then stores 2 + 1 = 3.
TEST_F(CondFormsTest, StatusCondition2StoresAGiantValueFromOne)
{
    cEdCond cond;
    cond.m_LeftStatus = 5;
    auto pForm = MakeCondForm(kCondState, cond, false, Env());
    cFormHost host(*pForm);
    EXPECT_EQ("巨大化", host.SelectedText(kIdStateRow));
    EXPECT_EQ("しない", host.SelectedText(kIdStateValue));  // raised to the lowest value, 1
    host.Pick(kIdStateValue, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(3, cond.m_LeftVarNo);  // ×9
}

// Rows turn into stored numbers by kind: state condition 3 keeps row 3 as status 3, while the
// character variable list counts from 1 and stores row 7 as variable 8.
TEST_F(CondFormsTest, TheOtherKindsBindTheirFields)
{
    cEdCond state3;
    auto pState3 = MakeCondForm(kCondState3, state3, true, Env(eFlowOwner::Item));
    cFormHost host3(*pState3);
    EXPECT_EQ((std::vector<std::string>{"主人公", "ターゲット"}), host3.Items(kIdStateSubject));
    host3.Pick(kIdStateRow, 3);
    host3.Pick(kIdCondCompare, 1);
    ASSERT_TRUE(host3.Ok());
    EXPECT_EQ(3, state3.m_LeftStatus);
    EXPECT_EQ(1, state3.m_Compare);

    cEdCond distance;
    auto pDistance = MakeCondForm(kCondDistance, distance, true, Env());
    cFormHost hostD(*pDistance);
    EXPECT_EQ("10", hostD.EditText(kIdDistanceValue));
    // 55 is above the distance limit, so OK stores 40.
    hostD.Type(kIdDistanceValue, "55");
    hostD.Pick(kIdDistanceShape, 6);
    ASSERT_TRUE(hostD.Ok());
    EXPECT_EQ(40, distance.m_Value);
    EXPECT_EQ(6, distance.m_Shape);

    cEdCond charaVar;
    auto pCharaVar = MakeCondForm(kCondCharaVar, charaVar, true, Env());
    cFormHost hostC(*pCharaVar);
    EXPECT_EQ("1 キャラ変数-1", hostC.SelectedText(kIdCondCharaVar));
    hostC.Pick(kIdCondCharaVar, 7);
    ASSERT_TRUE(hostC.Ok());
    EXPECT_EQ(8, charaVar.m_LeftVarNo);
}

// The owner alone does not settle the first subject: an item gives "主人公", but with bItemFlows set
// it gives "自分", as a character does.
TEST_F(CondFormsTest, TheSubjectListsFollowTheEditor)
{
    sFlowEnv itemFlows = Env(eFlowOwner::Item);
    itemFlows.bItemFlows = true;
    EXPECT_EQ(std::string("自分"), SubjectList(itemFlows, false).Name(0));
    EXPECT_EQ(std::string("主人公"), SubjectList(Env(eFlowOwner::Item), true).Name(0));
    EXPECT_EQ(std::string("自分"), SubjectList(Env(eFlowOwner::Chara), true).Name(0));
    EXPECT_EQ(std::string("システム"), SubjectList(Env(eFlowOwner::Block), true).Name(2));
}

using KeyCondFormTest = cFlowFixture;

// The longest press is typed first, as 20, so that a shortest press of 30 finds it too small. The
// new minimum lifts both the lower limit of the other box and the number already in it to 30.
TEST_F(KeyCondFormTest, TheLongestPressIsAtLeastTheShortestAndUnlimitedPressesTakeNeither)
{
    cEdKeyCond keyCond;
    keyCond.Reset();
    auto pForm = MakeKeyCondForm(keyCond, Env());
    cFormHost host(*pForm);
    host.Type(kIdKeyPressMax, "20");
    host.Type(kIdKeyPressMin, "30");
    EXPECT_EQ(30, host.EditMin(kIdKeyPressMax));
    EXPECT_EQ("30", host.EditText(kIdKeyPressMax));
    host.Click(kIdKeyPressEndless);
    EXPECT_FALSE(host.IsEnabled(kIdKeyPressMin));
    EXPECT_FALSE(host.IsEnabled(kIdKeyPressMax));
    host.Pick(kIdKeyZ, 1);  // Z 押
    host.Pick(kIdKeyJudge, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(30, keyCond.m_PressMin);  // stored whether enabled or not
    EXPECT_EQ(30, keyCond.m_PressMax);
    EXPECT_EQ(1, keyCond.m_PressEndless);
    // The Z key is entry 11 of the key list.
    EXPECT_EQ(1, keyCond.m_Keys[11]);
    EXPECT_EQ(2, keyCond.m_KeyJudge);
}

// The key list is filled up to 19 entries when the dialog opens, not on OK, and Cancel does not
// shorten it again. The picked key state and the press times do wait for OK.
TEST_F(KeyCondFormTest, AKeyConditionKeepsItsValuesUntilOk)
{
    cEdKeyCond keyCond;
    keyCond.Reset();
    keyCond.m_PressMin = 5;
    keyCond.m_PressMax = 9;
    keyCond.m_Keys.resize(3);  // a short key list gets its 19 keys
    auto pForm = MakeKeyCondForm(keyCond, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(19u, keyCond.m_Keys.size());
    host.Pick(kIdKeyNeutral, 2);
    host.Cancel();
    EXPECT_EQ(0, keyCond.m_Keys[0]);
    EXPECT_EQ(5, keyCond.m_PressMin);
    EXPECT_EQ(9, keyCond.m_PressMax);
}

}  // namespace
