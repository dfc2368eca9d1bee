// Commands made by the dialogs are run by the game: a command of every kind
// of both tables, created through its dialog's rules and stored with OK, is
// run in play (a flow command by a character's flow, an item command on the
// hero), and play finds every value it reads, so it never closes the game.

#include <gtest/gtest.h>

#include "FlowFixture.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandForms.h"
#include "native/game/PlayFixture.h"
#include "support/FakePlatform.h"

namespace {

const std::vector<std::string> kRoom = {
    "..............",
    "..P.......E...",
    "..............",
    "##############",
};

class CommandsInPlayTest : public cFlowFixture {
protected:
    // The command of a kind as its dialog creates it.
    cEdCommand Created(int32_t table, int32_t kind)
    {
        cFormHost& host = Open(kind, CommandChooserTable(table)[kind].Code, table);
        EXPECT_TRUE(host.Ok()) << table << " " << kind;
        return m_Cmd;
    }

    cFakePlatform m_Platform;
};

TEST_F(CommandsInPlayTest, EveryFlowCommandRunsInACharactersFlow)
{
    for (int32_t kind = 1; kind < kCharaCommandCount; ++kind) {
        cStage stage = MakeTextStage(kRoom, 1);
        CharaAt(stage, 10, 1).m_FlowList.push_back(MakeFlow(kTrigAlways, {Created(0, kind)}));
        sPlayFixture play(stage);
        play.Scene.m_Data.m_Project.pDatabase = &m_Db;
        play.Frames(1);
        // The flow started on the first frame: its command runs, or has
        // run when it takes no time. The dialog's first state change is
        // "消滅": the character has left the stage.
        if (play.Scene.m_Cast.m_Charas.empty()) {
            EXPECT_EQ(kind, kCmdStatusOp2);
        } else {
            cFlowRun& flow = play.FirstChara().m_Flows.At(0);
            EXPECT_TRUE(flow.m_bRunning || flow.m_Cmds.At(0).m_bDone) << kind;
        }
        play.Frames(120);
        EXPECT_EQ(0, play.Host.m_Closes) << kind;
        EXPECT_TRUE(m_Platform.m_Closes.empty()) << kind;
    }
}

TEST_F(CommandsInPlayTest, EveryItemCommandRunsOnTheHero)
{
    for (int32_t kind = 1; kind < kItemCommandCount; ++kind) {
        sPlayFixture play(kRoom);
        play.Scene.m_Data.m_Project.pDatabase = &m_Db;
        const cEdCommand cmd = Created(1, kind);
        DispatchItemCommand(play.Scene.m_World, play.Hero(), cmd);
        play.Frames(60);
        EXPECT_EQ(0, play.Host.m_Closes) << kind;
        EXPECT_TRUE(m_Platform.m_Closes.empty()) << kind;
    }
}

}  // namespace
