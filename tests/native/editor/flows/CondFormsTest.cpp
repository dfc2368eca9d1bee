// The condition editors' rules: the kinds the chooser offers, each kind's
// new-record defaults, the status conditions' lists, ranges and percent
// box, renaming variables, and the key condition's press times.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "data/vocabulary/CondVocabulary.h"
#include "editor/flows/CondForms.h"
#include "editor/flows/KeyCondForm.h"
#include "support/TestFiles.h"

namespace {

using CondFormsTest = cFlowFixture;

TEST_F(CondFormsTest, TheDistanceConditionIsOfferedFromFlowsAndWhileCharactersAreEdited)
{
    sFlowEnv env = Env(eFlowOwner::Block);
    env.ActiveLayer = 0;
    EXPECT_FALSE(CondKindOffered(kCondDistance, false, env));
    EXPECT_TRUE(CondKindOffered(kCondDistance, true, env));
    env.ActiveLayer = 1;
    EXPECT_TRUE(CondKindOffered(kCondDistance, false, env));
    for (int32_t kind = 1; kind < kCondDistance; ++kind) {
        EXPECT_TRUE(CondKindOffered(kind, false, Env(eFlowOwner::Block))) << kind;
    }
    EXPECT_FALSE(CondKindOffered(0, true, env));
    EXPECT_EQ(kCondState3, CondKindOfButton(1272));
    EXPECT_EQ(0, CondKindOfButton(1274));
}

TEST_F(CondFormsTest, NewConditionsGetTheirKindsDefaultsAndExistingOnesKeepTheirValues)
{
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        cEdCond cond;
        auto pForm = MakeCondForm(kind, cond, true, Env());
        ASSERT_NE(nullptr, pForm);
        EXPECT_EQ(CondKindEntries[kind].DialogId, pForm->TemplateId());
        const int16_t varNo = kind == kCondState3 || kind == kCondDistance ? 0 : (kind == kCondState ? 0 : 1);
        EXPECT_EQ(varNo, cond.m_LeftVarNo) << kind;
        EXPECT_EQ(kind == kCondStatus ? 1 : 0, cond.m_RightVarNo) << kind;
        EXPECT_EQ(kind == kCondState ? 1 : 0, cond.m_LeftStatus) << kind;
        EXPECT_EQ(kind == kCondDistance ? 10 : 0, cond.m_Value) << kind;
    }
    cEdCond existing;
    existing.m_Value = 3;
    MakeCondForm(kCondDistance, existing, false, Env());
    EXPECT_EQ(3, existing.m_Value);
    EXPECT_EQ(nullptr, MakeCondForm(0, existing, true, Env()));
}

TEST_F(CondFormsTest, ACommonVariableConditionStoresItsChoicesOnOkOnly)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondCommonVar, cond, true, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(255u, host.Items(1045).size());
    EXPECT_EQ("005 スコア", host.Items(1045)[4]);
    EXPECT_EQ("001 ", host.SelectedText(1045));
    host.Pick(1045, 4);
    host.Type(1046, "1234567");
    host.Pick(1048, 2);
    EXPECT_EQ(1, cond.m_LeftVarNo);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(5, cond.m_LeftVarNo);
    EXPECT_EQ(999999, cond.m_Value);
    EXPECT_EQ(2, cond.m_Compare);
}

TEST_F(CondFormsTest, RenamingACommonVariableWritesTheNamesAtOnceAndAStageVariableDoesNot)
{
    cEdCond common;
    common.m_LeftVarNo = 5;
    auto pCommon = MakeCondForm(kCondCommonVar, common, false, Env());
    cFormHost commonHost(*pCommon);
    m_Services.m_Answer = "ハイスコア";
    commonHost.Click(1050);
    EXPECT_EQ("ハイスコア", m_CommonNames[5].m_Name);
    EXPECT_EQ("005 ハイスコア", commonHost.SelectedText(1045));
    EXPECT_FALSE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());

    std::remove(m_Dir.File("GValInfo.dat").c_str());
    cEdCond stage;
    stage.m_Kind = kCondStageVar;
    stage.m_LeftVarNo = 1;
    auto pStage = MakeCondForm(kCondStageVar, stage, false, Env());
    cFormHost stageHost(*pStage);
    EXPECT_EQ("001 ステージ1番", stageHost.SelectedText(1049));
    m_Services.m_Answer = "鍵の数";
    stageHost.Click(1050);
    EXPECT_EQ("鍵の数", m_StageNames[0].m_Name);  // variable 1 is the stage's first name
    EXPECT_EQ("001 鍵の数", stageHost.SelectedText(1049));
    EXPECT_TRUE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
}

TEST_F(CondFormsTest, RenamingWithNoVariableChosenOnlyBeeps)
{
    cEdCond cond;  // variable 0: nothing chosen
    auto pForm = MakeCondForm(kCondCommonVar, cond, false, Env());
    cFormHost host(*pForm);
    host.Click(1050);
    EXPECT_EQ(1, m_Services.m_Beeps);
    EXPECT_TRUE(m_Services.m_Prompts.empty());
}

TEST_F(CondFormsTest, TheStatusConditionTakesTheOperandRangeAndPercentOfTheLeftStatus)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondStatus, cond, true, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(-999999, host.EditMin(1403));
    host.Type(1403, "5000");
    host.Pick(1400, 2);  // システム
    EXPECT_EQ(5u, host.Items(1401).size());
    host.Pick(1401, 0);  // 時間
    EXPECT_EQ(-999, host.EditMin(1403));
    EXPECT_EQ(999, host.EditMax(1403));
    EXPECT_EQ("999", host.EditText(1403));
    EXPECT_FALSE(host.IsEnabled(1175));

    host.Pick(1400, 0);
    host.Pick(1401, 1);  // HP
    EXPECT_TRUE(host.IsEnabled(1175));
    host.Click(1175);
    host.Pick(1401, 5);  // キャラID: no percent, and the box is cleared
    EXPECT_FALSE(host.IsEnabled(1175));
    EXPECT_EQ(0, host.Check(1175));
    EXPECT_EQ(99, host.EditMax(1403));
}

TEST_F(CondFormsTest, ChangingTheSubjectAppliesTheRangeOfTheStatusNowShown)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondStatus, cond, true, Env());
    cFormHost host(*pForm);
    host.Pick(1401, 0);
    host.Pick(1400, 2);  // row 0 of the system is 時間
    EXPECT_EQ(999, host.EditMax(1403));
    host.Pick(11177, 1);  // 乱数: the random bounds take it
    EXPECT_EQ(-999, host.EditMin(1048));
    EXPECT_EQ(999, host.EditMax(1054));
}

TEST_F(CondFormsTest, TheStatusConditionsVariableListsFollowTheKindsAndScopes)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondStatus, cond, true, Env(eFlowOwner::Block));
    cFormHost host(*pForm);
    EXPECT_EQ("主人公", host.Items(1400)[0]);
    EXPECT_EQ(8u, host.Items(1402).size());  // キャラ変数 of a character
    EXPECT_TRUE(host.IsEnabled(1402));
    EXPECT_FALSE(host.IsEnabled(1405));
    EXPECT_FALSE(host.IsEnabled(11176));

    host.Pick(11175, 1);  // 変数
    EXPECT_FALSE(host.IsEnabled(1400));
    EXPECT_TRUE(host.IsEnabled(1405));
    EXPECT_EQ("005 スコア", host.Items(1402)[4]);
    host.Pick(11176, 1);
    EXPECT_EQ("001 ステージ1番", host.Items(1402)[0]);

    EXPECT_TRUE(host.IsEnabled(1403));
    EXPECT_FALSE(host.IsEnabled(1051));
    host.Pick(11177, 3);  // 変数 on the right
    EXPECT_FALSE(host.IsEnabled(1403));
    EXPECT_TRUE(host.IsEnabled(11179));
    EXPECT_TRUE(host.IsEnabled(1052));
    host.Pick(1051, 4);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(1, cond.m_LeftKind);
    EXPECT_EQ(1, cond.m_LeftScope);
    EXPECT_EQ(3, cond.m_RightKind);
    EXPECT_EQ(5, cond.m_RightVarNo);
}

TEST_F(CondFormsTest, TheStatusConditionRenamesBySideAndScopeWithoutWriting)
{
    cEdCond cond;
    cond.m_LeftKind = 1;
    cond.m_LeftScope = 0;
    cond.m_LeftVarNo = 5;
    auto pForm = MakeCondForm(kCondStatus, cond, false, Env());
    cFormHost host(*pForm);
    m_Services.m_Answer = "コイン";
    host.Click(1405);
    EXPECT_EQ("コイン", m_CommonNames[5].m_Name);
    EXPECT_EQ("005 コイン", host.SelectedText(1402));
    EXPECT_TRUE(ReadFileBytes(m_Dir.File("GValInfo.dat")).empty());
}

TEST_F(CondFormsTest, StatusCondition2OffersTheSubjectsStatesAndTheirValues)
{
    cEdCond cond;
    auto pForm = MakeCondForm(kCondState, cond, true, Env());
    cFormHost host(*pForm);
    EXPECT_EQ(6u, host.Items(1173).size());  // "消滅" is not offered
    EXPECT_EQ("透明", host.SelectedText(1173));
    host.Pick(1173, 4);  // 巨大化
    EXPECT_EQ(10u, host.Items(1397).size());
    host.Pick(1397, 0);  // しない
    host.Pick(11174, 2);  // システム
    EXPECT_EQ((std::vector<std::string>{"横スクロール", "縦スクロール"}), host.Items(1173));
    host.Pick(1173, 1);
    EXPECT_EQ("オートスクロール", host.Items(1397)[1]);
    host.Pick(1397, 1);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(2, cond.m_LeftTarget);
    EXPECT_EQ(1, cond.m_LeftStatus);
    EXPECT_EQ(1, cond.m_LeftVarNo);
}

TEST_F(CondFormsTest, StatusCondition2StoresAGiantValueFromOne)
{
    cEdCond cond;
    cond.m_LeftStatus = 5;
    auto pForm = MakeCondForm(kCondState, cond, false, Env());
    cFormHost host(*pForm);
    EXPECT_EQ("巨大化", host.SelectedText(1173));
    EXPECT_EQ("しない", host.SelectedText(1397));  // raised to the lowest value, 1
    host.Pick(1397, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(3, cond.m_LeftVarNo);  // ×9
}

TEST_F(CondFormsTest, TheOtherKindsBindTheirFields)
{
    cEdCond state3;
    auto pState3 = MakeCondForm(kCondState3, state3, true, Env(eFlowOwner::Item));
    cFormHost host3(*pState3);
    EXPECT_EQ((std::vector<std::string>{"主人公", "ターゲット"}), host3.Items(11174));
    host3.Pick(1173, 3);
    host3.Pick(1048, 1);
    ASSERT_TRUE(host3.Ok());
    EXPECT_EQ(3, state3.m_LeftStatus);
    EXPECT_EQ(1, state3.m_Compare);

    cEdCond distance;
    auto pDistance = MakeCondForm(kCondDistance, distance, true, Env());
    cFormHost hostD(*pDistance);
    EXPECT_EQ("10", hostD.EditText(1183));
    hostD.Type(1183, "55");
    hostD.Pick(1049, 6);
    ASSERT_TRUE(hostD.Ok());
    EXPECT_EQ(40, distance.m_Value);
    EXPECT_EQ(6, distance.m_Shape);

    cEdCond charaVar;
    auto pCharaVar = MakeCondForm(kCondCharaVar, charaVar, true, Env());
    cFormHost hostC(*pCharaVar);
    EXPECT_EQ("1 キャラ変数-1", hostC.SelectedText(1429));
    hostC.Pick(1429, 7);
    ASSERT_TRUE(hostC.Ok());
    EXPECT_EQ(8, charaVar.m_LeftVarNo);
}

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

TEST_F(KeyCondFormTest, TheLongestPressIsAtLeastTheShortestAndUnlimitedPressesTakeNeither)
{
    cEdKeyCond keyCond;
    keyCond.Reset();
    auto pForm = MakeKeyCondForm(keyCond, Env());
    cFormHost host(*pForm);
    host.Type(1109, "20");
    host.Type(1038, "30");
    EXPECT_EQ(30, host.EditMin(1109));
    EXPECT_EQ("30", host.EditText(1109));
    host.Click(1111);
    EXPECT_FALSE(host.IsEnabled(1038));
    EXPECT_FALSE(host.IsEnabled(1109));
    host.Pick(1099, 1);  // Z 押
    host.Pick(1112, 2);
    ASSERT_TRUE(host.Ok());
    EXPECT_EQ(30, keyCond.m_PressMin);  // stored whether enabled or not
    EXPECT_EQ(30, keyCond.m_PressMax);
    EXPECT_EQ(1, keyCond.m_PressEndless);
    EXPECT_EQ(1, keyCond.m_Keys[11]);
    EXPECT_EQ(2, keyCond.m_KeyJudge);
}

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
    host.Pick(1089, 2);
    host.Cancel();
    EXPECT_EQ(0, keyCond.m_Keys[0]);
    EXPECT_EQ(5, keyCond.m_PressMin);
    EXPECT_EQ(9, keyCond.m_PressMax);
}

}  // namespace
