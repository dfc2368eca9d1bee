// The command choosers' tables and the command dialog base: which button
// serves which kind, what an existing command opens, the values sized to the
// kind, and a command of every kind created through its dialog's rules.

#include <gtest/gtest.h>

#include <set>

#include "FlowFixture.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/FlowsIds.h"

// Stands outside the unnamed namespace because EXPECT_EQ finds the operator through the namespace
// of its operands, which is the global one.
static bool operator==(const sCmdChooserEntry& a, const sCmdChooserEntry& b)
{
    return a.ButtonId == b.ButtonId && a.Code == b.Code;
}

namespace {

using CommandChooserTest = cFlowFixture;


TEST_F(CommandChooserTest, TheFlowChooserHas36KindsAndNineButtonsNotInUse)
{
    const cCmdChooserTable& table = CommandChooserTable(0);
    std::set<uint16_t> buttons;
    int used = 0;
    // Entry 0 stands for "no command", so the real kinds start at 1.
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        buttons.insert(table[k].ButtonId);
        used += table[k].Code != 0;
    }
    EXPECT_EQ(36, used);
    // 36 used buttons and 9 unused ones make 45 different ids, so no two entries share a button.
    EXPECT_EQ(45u, buttons.size());
    // The ids have a gap behind button 32: the next number belongs to no button. Code must go
    // through the table and not compute an id from a kind.
    EXPECT_EQ(0u, buttons.count(kIdChooserButton32 + 1));
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton1, kWaitTemplate}), table[1]);
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton32, kScreenColorTemplate}), table[32]);
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton33, kBackChangeTemplate}), table[33]);
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton36, kCodeRunTemplate}), table[36]);
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton37, 0}), table[37]);
    EXPECT_EQ(0, table[0].ButtonId);
    EXPECT_EQ(11, ChooserEntryOfButton(table, kIdChooserButton11));
    EXPECT_EQ(0, ChooserEntryOfButton(table, kIdChooserButton43));  // hidden: no command
    EXPECT_EQ(0, ChooserEntryOfButton(table, 0));
}

TEST_F(CommandChooserTest, TheItemChooserServes21KindsWithTheFlowKindsDialogs)
{
    const cCmdChooserTable& table = CommandChooserTable(1);
    int used = 0;
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        used += table[k].Code != 0;
    }
    EXPECT_EQ(21, used);
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton1, kFlowOpTemplate}), table[1]);
    // Item kind 5 opens the same dialog as flow kind 20, and item kind 21 the same as flow kind
    // 36: the two numberings lie 15 apart. Kind 1 is outside this rule.
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton5, kWarpTemplate}), table[5]);  // ワープ
    EXPECT_EQ((sCmdChooserEntry{kIdChooserButton21, kCodeRunTemplate}), table[21]);
    EXPECT_EQ(0, table[22].Code);
}

TEST_F(CommandChooserTest, AnExistingCommandOpensItsKindAndADamagedKindOpensNothing)
{
    cEdCommand warp = Command(5, 1);
    EXPECT_EQ(5, ExistingCommandKind(warp));
    // Kind 0 is an ordinary empty command: it opens nothing and leaves no report line.
    cEdCommand none = Command(0);
    EXPECT_EQ(0, ExistingCommandKind(none));
    EXPECT_TRUE(ReportLines().empty());

    cEdCommand damaged = Command(0);
    // 37 is the first number past the 36 flow kinds, and 22 below the first past the 21 item
    // kinds. Each gives 0 and one line in the report.
    damaged.m_Kind = 37;
    EXPECT_EQ(0, ExistingCommandKind(damaged));
    damaged.m_Table = 1;
    damaged.m_Kind = 22;
    EXPECT_EQ(0, ExistingCommandKind(damaged));
    const std::vector<std::string> lines = ReportLines();
    ASSERT_EQ(2u, lines.size());
    EXPECT_NE(std::string::npos, lines[0].find("データ修正")) << lines[0];
}

TEST_F(CommandChooserTest, TheDialogSizesTheValuesToTheKindOfItsTable)
{
    cEdCommand message = Command(19);
    // Twelve values for a kind that has ten: the surplus is cut off and the first ten keep their
    // places.
    message.m_Params = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    MakeCommandForm(kMessageTemplate, message, false, Env());
    EXPECT_EQ((std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}), message.m_Params);

    cEdCommand itemMessage = Command(4, 1);
    // An empty list is filled up to the kind's ten values.
    itemMessage.m_Params.clear();
    MakeCommandForm(kMessageTemplate, itemMessage, true, Env());
    EXPECT_EQ(10u, itemMessage.m_Params.size());

    cEdCommand flowChange = Command(1, 1);
    // The stored 2 stays and the missing second value becomes 0.
    flowChange.m_Params = {2};
    MakeCommandForm(kFlowOpTemplate, flowChange, false, Env());
    EXPECT_EQ((std::vector<int32_t>{2, 0}), flowChange.m_Params);
    // Code 0 is that of a button not in use, so there is no dialog.
    EXPECT_EQ(nullptr, MakeCommandForm(0, flowChange, false, Env()));
}

// Every kind of both tables: its dialog's rules on a new command, loaded,
// updated and stored; the record gets its parameter records and keeps its
// kind.
TEST_F(CommandChooserTest, ACommandOfEveryKindIsCreatedThroughItsDialog)
{
    // Both sets count in flow kinds; item kinds are translated before they are looked up.
    const std::set<int32_t> moveKinds = {2, 3, 4, 5, 6, 7, 8, 20};
    const std::set<int32_t> shotKinds = {11, 12, 13, 14, 15};
    for (int32_t table = 0; table < 2; ++table) {
        const int32_t count = table == 0 ? kCharaCommandCount : kItemCommandCount;
        for (int32_t kind = 1; kind < count; ++kind) {
            const uint16_t code = CommandChooserTable(table)[kind].Code;
            cEdCommand cmd;
            cmd.m_Table = static_cast<uint8_t>(table);
            cmd.m_Kind = static_cast<uint8_t>(kind);
            auto pForm = MakeCommandForm(code, cmd, true, Env());
            ASSERT_NE(nullptr, pForm) << table << " " << kind;
            EXPECT_EQ(code, pForm->TemplateId());
            // The host runs the form through loading, updating and storing; the checks on cmd
            // below need that to have happened.
            cFormHost host(*pForm);
            EXPECT_TRUE(host.Ok()) << table << " " << kind;
            // Item kind 1 has no flow kind at the fixed distance, so -1 stands in for it and is
            // found in neither set.
            const int32_t flowKind = table == 0 ? kind : (kind == 1 ? -1 : kind + kItemToCharaKind);
            EXPECT_EQ(static_cast<size_t>(CommandParamCount(table, kind)), cmd.m_Params.size()) << kind;
            // Checked in both directions: movement kinds must have the record, and the others must
            // not get one.
            EXPECT_EQ(moveKinds.count(flowKind) != 0, cmd.GetMove() != nullptr) << table << " " << kind;
            EXPECT_EQ(shotKinds.count(flowKind) != 0, cmd.GetShot() != nullptr) << table << " " << kind;
            EXPECT_EQ(kind, cmd.m_Kind);
        }
    }
}

TEST_F(CommandChooserTest, AnExistingMovementWithoutItsRecordGetsOne)
{
    cEdCommand cmd = Command(2);
    // Making the form is enough to add the record, before anything is loaded or stored. The new
    // movement starts with speed 10.
    auto pForm = MakeCommandForm(kLinearMoveTemplate, cmd, false, Env());
    ASSERT_NE(nullptr, cmd.GetMove());
    EXPECT_EQ(10, cmd.GetMove()->m_Speed);
}

TEST(DistSpeedRatio, TheRuleOfTheMovementDialogs)
{
    EXPECT_FALSE(RatioOk(64, 0, 0));
    EXPECT_DOUBLE_EQ(8.0, DistSpeedRatio(2, 4, 0));
    EXPECT_TRUE(RatioOk(2, 4, 0));
    EXPECT_DOUBLE_EQ(0.05, DistSpeedRatio(1, 20, 1));
    EXPECT_FALSE(RatioOk(1, 20, 1));
    EXPECT_TRUE(RatioOk(1, -10, 1));  // -0.10: the bound is inclusive
    EXPECT_TRUE(RatioOk(1, 10, 1));
    EXPECT_FALSE(RatioOk(1, 11, 1));
    EXPECT_EQ("距離(dot)÷速度　＝　8.00 (※分身は無視)", DistSpeedRatioText(2, 4, 0));
}

}  // namespace
