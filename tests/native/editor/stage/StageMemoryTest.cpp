// The stage document's one policy for actions that may need much memory:
// a failure part way puts everything back as it was, the oldest steps of
// the history make room first, and an action nothing makes room for is
// refused with a box. The memory the program may take is the host's
// (FreeMemory); running out part way is an action that throws
// std::bad_alloc where the real one would.

#include <gtest/gtest.h>

#include <new>
#include <string>
#include <vector>

#include "data/stage/StageBytes.h"
#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/StageMemory.h"
#include "FakeStageHost.h"
#include "support/ReportLogFixture.h"

namespace {

constexpr uint64_t kAmpleMemory = uint64_t(1) << 40;

// A character with flows, commands and conditions: what makes a character
// layer heavy.
cEdChara Enemy(int16_t graphic)
{
    cEdChara chara;
    chara.m_GraphicNo = graphic;
    chara.m_Control = 1;
    for (int32_t f = 0; f < 3; ++f) {
        cEdFlow flow;
        for (int32_t c = 0; c < 4; ++c) {
            cEdCommand command;
            command.m_Params.assign(6, c);
            flow.m_CmdList.push_back(command);
        }
        chara.m_FlowList.push_back(flow);
    }
    return chara;
}

class StageMemoryTest : public cReportLogTest {
protected:
    void SetUp() override
    {
        cReportLogTest::SetUp();
        ASSERT_EQ(1, m_Doc.Stage.SetSize(48, 32, 0, 0));
        m_Doc.Current.m_Undo.Build(9, m_Doc.Stage, kAmpleMemory);
        m_Doc.Current.m_ActiveLayer = kLayerChara;
        m_Doc.Current.m_PenCharas.assign(1, Enemy(7));
    }

    // A whole-layer fill of the character layer with the pen's character.
    void Fill(int16_t graphic)
    {
        m_Doc.Current.m_PenCharas.assign(1, Enemy(graphic));
        FloodFill(m_Doc.Doc, 5, 5);
    }

    std::vector<int16_t> Charas() const
    {
        std::vector<int16_t> graphics;
        for (size_t i = 0; i < m_Doc.Stage.m_CharaLayer.size(); ++i) {
            graphics.push_back(std::as_const(m_Doc.Stage.m_CharaLayer)[i].m_GraphicNo);
        }
        return graphics;
    }

    eActionRun RunFill(int16_t graphic, const std::function<void()>& after = {})
    {
        m_Doc.Current.m_PenCharas.assign(1, Enemy(graphic));
        return RunStageAction(m_Doc.Doc, m_Host, {"塗り潰し", FloodFillBytes(m_Doc.Doc, 5, 5)}, [&] {
            FloodFill(m_Doc.Doc, 5, 5);
            if (after) {
                after();
            }
        });
    }

    sTestDocument m_Doc;
    cFakeStageHost m_Host;
};

// Memory ran out at the end of a fill, with no history to let go: the
// layer, the history and the modified mark are as they were, and the box
// says why. The stage saves as it was.
TEST_F(StageMemoryTest, AFillThatRunsOutOfMemoryIsRefusedAndLeavesTheStageAsItWas)
{
    Fill(3);
    m_Doc.Current.m_Undo.Build(9, m_Doc.Stage, kAmpleMemory);  // an empty history
    m_Doc.Current.m_bModified = false;
    const std::vector<int16_t> before = Charas();
    const uint64_t bytes = LayerBytes(m_Doc.Stage.m_CharaLayer);
    EXPECT_EQ(eActionRun::NoMemory, RunFill(4, [] { throw std::bad_alloc(); }));
    EXPECT_EQ(before, Charas());
    EXPECT_EQ(bytes, LayerBytes(m_Doc.Stage.m_CharaLayer));
    EXPECT_EQ(0, m_Doc.Current.m_Undo.UndoCount());
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_EQ((std::vector<std::string>{NoMemoryText("塗り潰し")}), m_Host.m_Errors);
    EXPECT_EQ("メモリが不足しているため、「塗り潰し」を取り消しました。\nステージは「塗り潰し」の前のままです。",
              m_Host.m_Errors[0]);
    const std::string path = m_Dir.File("kept.stg4_533");
    ASSERT_TRUE(m_Doc.Stage.Save(path));
    cStage saved;
    ASSERT_EQ(eLoadResult::Loaded, saved.Load(path));
    EXPECT_EQ(3, saved.m_CharaLayer[static_cast<size_t>(saved.CellIndex(40, 30))].m_GraphicNo);
}

// With history to let go, the older half goes and the action is tried
// again; the steps kept still undo.
TEST_F(StageMemoryTest, TheOldestStepsGoBeforeAnActionIsRefused)
{
    for (int16_t g = 1; g <= 6; ++g) {
        Fill(g);
    }
    ASSERT_EQ(6, m_Doc.Current.m_Undo.UndoCount());
    cUndoHistory& history = m_Doc.Current.m_Undo;
    // Memory holds the fill only once at most two steps are left.
    EXPECT_EQ(eActionRun::Done, RunFill(9, [&history] {
                  if (history.UndoCount() > 3) {
                      throw std::bad_alloc();
                  }
              }));
    EXPECT_EQ(9, Charas()[100]);
    EXPECT_TRUE(m_Host.m_Errors.empty());
    EXPECT_LE(history.UndoCount(), 3);
    ASSERT_TRUE(UndoEdit(m_Doc.Doc));
    EXPECT_EQ(6, Charas()[100]);
    ASSERT_TRUE(UndoEdit(m_Doc.Doc));
    EXPECT_EQ(5, Charas()[100]);
    EXPECT_FALSE(ReportLines().empty());
}

// What a fill is known to take is made room for before it runs: the
// oldest steps go until the memory the program may take holds it, and no
// more of them.
TEST_F(StageMemoryTest, ThePolicyMakesRoomForWhatAnActionIsKnownToTake)
{
    Fill(1);
    m_Doc.Current.m_Undo.Build(9, m_Doc.Stage, kAmpleMemory);
    for (int16_t g = 2; g <= 6; ++g) {
        Fill(g);
    }
    m_Doc.Current.m_PenCharas.assign(1, Enemy(9));
    const uint64_t needed = FloodFillBytes(m_Doc.Doc, 5, 5);
    ASSERT_GT(needed, LayerBytes(m_Doc.Stage.m_CharaLayer) / 2) << "the flows counted";
    // Each step of the history alone holds one whole character layer.
    m_Host.m_FreeMemory = needed - needed / 4;
    EXPECT_EQ(eActionRun::Done, RunFill(9));
    EXPECT_EQ(5, m_Doc.Current.m_Undo.UndoCount()) << "one step went, the fill took one";
    m_Host.m_FreeMemory = kAmpleMemory;
    EXPECT_EQ(eActionRun::Done, RunFill(10));
    EXPECT_EQ(6, m_Doc.Current.m_Undo.UndoCount());
}

// A whole-layer fill takes the new layer: each block it writes copied with
// the pen's records in place of the old.
TEST_F(StageMemoryTest, AFillIsKnownToTakeTheLayerItWrites)
{
    Fill(3);
    m_Doc.Current.m_PenCharas.assign(1, Enemy(4));
    m_Doc.Current.m_PenCharas[0].m_FlowList.push_back(cEdFlow());
    const uint64_t estimate = FloodFillBytes(m_Doc.Doc, 5, 5);
    FloodFill(m_Doc.Doc, 5, 5);
    EXPECT_EQ(LayerBytes(m_Doc.Stage.m_CharaLayer), estimate);
}

// An action on the whole stage (a resize, a load, a palette change) puts
// back its size, palettes and settings too.
TEST_F(StageMemoryTest, AWholeStageActionPutsBackTheSizeAndThePalettes)
{
    Fill(3);
    m_Doc.Current.m_Undo.Build(9, m_Doc.Stage, kAmpleMemory);
    cStage& stage = m_Doc.Stage;
    stage.m_PaletteCharas.resize(4);
    m_Doc.Palette.m_BlockList.resize(3);
    const std::vector<int16_t> before = Charas();
    EXPECT_EQ(eActionRun::NoMemory,
              RunStageAction(m_Doc.Doc, m_Host, {"サイズの変更", 0, true}, [&] {
                  m_Doc.Current.m_Undo.Free();
                  stage.SetSize(200, 100, 1, 1);
                  stage.m_PaletteCharas.resize(9);
                  m_Doc.Palette.m_BlockList.clear();
                  throw std::bad_alloc();
              }));
    EXPECT_EQ(48, stage.m_Width);
    EXPECT_EQ(32, stage.m_Height);
    EXPECT_EQ(before, Charas());
    EXPECT_EQ(4u, stage.m_PaletteCharas.size());
    EXPECT_EQ(3u, m_Doc.Palette.m_BlockList.size());
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt()) << "the history as it was";
    EXPECT_EQ((std::vector<std::string>{NoMemoryText("サイズの変更")}), m_Host.m_Errors);
}

// A new stage that memory ran out for leaves the open one as it was: its
// file and the mark that a stage is open.
TEST_F(StageMemoryTest, AWholeStageActionPutsBackTheStagesFile)
{
    m_Doc.Current.m_FilePath = "data\\stg4\\World1-1.stg4_533";
    EXPECT_EQ(eActionRun::NoMemory, RunStageAction(m_Doc.Doc, m_Host, {"ステージの新規作成", 0, true}, [&] {
                  m_Doc.Current.m_FilePath.clear();
                  m_Doc.bStageOpen = false;
                  throw std::bad_alloc();
              }));
    EXPECT_EQ("data\\stg4\\World1-1.stg4_533", m_Doc.Current.m_FilePath);
    EXPECT_TRUE(m_Doc.bStageOpen);
}

}  // namespace
