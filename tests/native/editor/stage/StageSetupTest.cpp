// A new stage from the defaults, a template or with its stage palette from
// each source; the settings sheet's resize, which never cuts the player
// away; the stage options' undo depth.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/StageSetup.h"
#include "framework/FormatString.h"
#include "FakeStageHost.h"
#include "native/data/ProjectFolderFixture.h"
#include "support/TestFiles.h"

namespace {

// Runs stage creation, resizing, undo-depth changes and the settings sheet's texts against a test
// document and a scripted host. Each creation or resize returns a result code, and the tests then
// check that a refusal left the document as it was. The document and host live as long as one
// test, so later calls start from the stage, answers and error list that earlier ones left behind.
// StageResizeTest builds on the same fixture with a wider stage and a one-step history, while the
// text tests at the end need no document.
class StageSetupTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        CreateProjectFolders();
        // The player and the modified mark make the starting stage recognisable: it is 4 wide, has
        // a player and counts as changed, so a test can tell whether it was replaced or kept.
        PutChara(m_Doc.Stage, 0, 0, 3, true);
        m_Doc.Current.m_bModified = true;
    }

    // The palette file matters only with kNewPaletteFile; the other sources are called with it
    // left empty.
    eNewStageResult Create(const std::string& templatePath, int32_t source, const std::string& file = "")
    {
        return CreateNewStage(m_Doc.Doc, {templatePath, source, file}, m_Host);
    }

    // A stage of that width saved at path.
    void SaveStageOfWidth(const std::string& path, int32_t width)
    {
        cStage stage;
        stage.SetDefaults();
        // A failed ASSERT returns from this helper alone, which is possible because the helper
        // returns void.
        ASSERT_EQ(1, stage.SetSize(width, 20, 0, 0));
        ASSERT_TRUE(stage.Save(path));
    }

    sTestDocument m_Doc;
    cFakeStageHost m_Host;
};

TEST_F(StageSetupTest, WithoutTemplateTheNewStageIsTheDefaultStageWithNoFile)
{
    m_Doc.Current.m_FilePath = "data\\stg4\\old.stg4_533";
    // The starting document counts as open, so one question comes before it is replaced.
    m_Host.m_Answers = {kIdYes};
    ASSERT_EQ(eNewStageResult::Created, Create("", kNewPaletteTemplate));
    EXPECT_EQ(1u, m_Host.m_Asked.size());
    EXPECT_EQ(20, m_Doc.Stage.m_Width);
    EXPECT_EQ(15, m_Doc.Stage.m_Height);
    EXPECT_EQ(200, m_Doc.Stage.m_TimeLimit);
    EXPECT_EQ(2u, m_Doc.Stage.m_PaletteBlocks.size());  // entry 0 and the one normalising adds
    EXPECT_FALSE(m_Doc.Stage.HasPlayer());
    EXPECT_EQ("", m_Doc.Current.m_FilePath);
    EXPECT_FALSE(m_Doc.Current.m_bModified);
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
    EXPECT_EQ(0, m_Host.m_Waits);
}

TEST_F(StageSetupTest, NoKeepsTheOpenStageAndWithoutOneNothingIsAsked)
{
    m_Host.m_Answers = {kIdNo};
    EXPECT_EQ(eNewStageResult::Declined, Create("", kNewPaletteTemplate));
    EXPECT_EQ(4, m_Doc.Stage.m_Width);
    EXPECT_TRUE(m_Doc.Current.m_bModified);

    m_Doc.bStageOpen = 0;
    EXPECT_EQ(eNewStageResult::Created, Create("", kNewPaletteTemplate));
    // Still the one question from the declined call: with no stage open, the second Create asked
    // nothing.
    EXPECT_EQ(1u, m_Host.m_Asked.size());
    EXPECT_EQ(1, m_Doc.bStageOpen);
}

TEST_F(StageSetupTest, TheTemplatesNewestVersionIsLoaded)
{
    m_Doc.bStageOpen = 0;
    SaveStageOfWidth("data\\stg4\\t.stg4_533", 30);
    // The two versions differ in width, so the 40 below shows that the _540 file was taken
    // although the call names the _533 one.
    SaveStageOfWidth("data\\stg4\\t.stg4_540", 40);
    ASSERT_EQ(eNewStageResult::Created, Create("data\\stg4\\t.stg4_533", kNewPaletteTemplate));
    EXPECT_EQ(40, m_Doc.Stage.m_Width);

    // The stage created just above is open now, so this call needs an answer where the first did
    // not.
    m_Host.m_Answers = {kIdYes};
    EXPECT_EQ(eNewStageResult::TemplateMissing, Create("data\\stg4\\none.stg4_533", kNewPaletteTemplate));
    ASSERT_EQ(1u, m_Host.m_Errors.size());
    EXPECT_EQ("ステージファイル data\\stg4\\none.stg4_533 が見つかりません！", m_Host.m_Errors[0]);
    EXPECT_EQ(40, m_Doc.Stage.m_Width);
    EXPECT_TRUE(m_Doc.Current.m_Undo.IsBuilt());
}

TEST_F(StageSetupTest, TheStagePaletteComesEmptyOrFromTheCommonPalette)
{
    m_Doc.bStageOpen = 0;
    ASSERT_EQ(eNewStageResult::Created, Create("", kNewPaletteEmpty));
    EXPECT_EQ(2u, m_Doc.Stage.m_PaletteCharas.size());

    m_Doc.Palette.m_BlockList.resize(10);
    for (size_t i = 0; i < 10; ++i) {
        // Numbers run one ahead of the index: entry 3 carries 4, and entry 0 carries 1. The new
        // stage's entry 0 must still come out as 0, so that entry is not taken over from the
        // common palette.
        m_Doc.Palette.m_BlockList[i].m_GraphicNo = static_cast<int16_t>(i + 1);
    }
    m_Host.m_Answers = {kIdYes};
    ASSERT_EQ(eNewStageResult::Created, Create("", kNewPaletteCommon));
    ASSERT_EQ(10u, m_Doc.Stage.m_PaletteBlocks.size());
    EXPECT_EQ(0, m_Doc.Stage.m_PaletteBlocks[0].m_GraphicNo);
    EXPECT_EQ(4, m_Doc.Stage.m_PaletteBlocks[3].m_GraphicNo);
    EXPECT_EQ(0, m_Doc.Stage.m_PaletteBlocks[3].m_InheritKind);  // the default options: no parent
}

TEST_F(StageSetupTest, AStagePaletteFileThatIsMissingOrDamagedChangesNothing)
{
    const std::string path = "data\\plt4\\p.plt4";
    // One answer for each of the three Create calls, since the stage stays open through both
    // failures.
    m_Host.m_Answers = {kIdYes, kIdYes, kIdYes};
    EXPECT_EQ(eNewStageResult::PaletteFileMissing, Create("", kNewPaletteFile, path));
    ASSERT_EQ(1u, m_Host.m_Errors.size());
    EXPECT_EQ("ステージパレットファイル data\\plt4\\p.plt4 が見つかりません！", m_Host.m_Errors[0]);

    // Three bytes are no readable palette, so the file is found this time but loading it fails,
    // which gives a different result and a second error.
    ASSERT_TRUE(WriteFileBytes("data/plt4/p.plt4", {1, 2, 3}));
    EXPECT_EQ(eNewStageResult::PaletteUnreadable, Create("", kNewPaletteFile, path));
    EXPECT_EQ(2u, m_Host.m_Errors.size());
    EXPECT_EQ(4, m_Doc.Stage.m_Width);
    EXPECT_TRUE(m_Doc.Stage.HasPlayer());

    cStage withPalette;
    withPalette.SetDefaults();
    withPalette.m_PaletteItems.resize(5);
    withPalette.m_PaletteItems[4].m_GraphicNo = 7;
    ASSERT_TRUE(withPalette.SavePalette(path));
    ASSERT_EQ(eNewStageResult::Created, Create("", kNewPaletteFile, path));
    ASSERT_EQ(5u, m_Doc.Stage.m_PaletteItems.size());
    EXPECT_EQ(7, m_Doc.Stage.m_PaletteItems[4].m_GraphicNo);
}

class StageResizeTest : public StageSetupTest {
protected:
    void SetUp() override
    {
        // The base places the player at cell 0,0 first; growing with both anchors at 0 keeps it in
        // that corner.
        StageSetupTest::SetUp();
        ASSERT_EQ(1, m_Doc.Stage.SetSize(100, 20, 0, 0));
        m_Doc.Current.m_Undo.Build(1, m_Doc.Stage, m_Host.m_FreeMemory);
    }

    eResizeResult Resize(int32_t width, int32_t height, int32_t anchorX, int32_t anchorY = 0)
    {
        return ResizeStage(m_Doc.Doc, width, height, anchorX, anchorY, m_Host);
    }
};

TEST_F(StageResizeTest, ASizeBelowTheMinimumIsRaisedToIt)
{
    EXPECT_EQ(eResizeResult::Resized, Resize(5, 3, 0));
    EXPECT_EQ(20, m_Doc.Stage.m_Width);
    EXPECT_EQ(15, m_Doc.Stage.m_Height);
    // The size is already the minimum, so asking for it again changes nothing.
    EXPECT_EQ(eResizeResult::Unchanged, Resize(20, 15, 0));
}

TEST_F(StageResizeTest, APlayerInThePartThatWouldBeCutAwayStopsTheResize)
{
    // Takes away the player from SetUp, leaving the one at column 50 as the only player.
    m_Doc.Stage.m_CharaLayer[0].Reset();
    PutChara(m_Doc.Stage, 50, 3, 3, true);
    struct sCase {
        int32_t Width, AnchorX;
        eResizeResult Expected;
    };
    const sCase cases[] = {
        {40, 0, eResizeResult::PlayerCut},  // the right 60 columns would go
        {40, 1, eResizeResult::PlayerCut},  // the left 60 would go
        {60, 1, eResizeResult::Resized},    // the left 40 go; the player moves with its part
    };
    // The cases share one stage and their order matters: the two refusals leave it 100 wide, and
    // only the last changes it. Keeping columns 40 to 99 moves the player from column 50 to 10.
    for (const sCase& c : cases) {
        EXPECT_EQ(c.Expected, Resize(c.Width, 20, c.AnchorX)) << c.Width << " " << c.AnchorX;
    }
    EXPECT_EQ(60, m_Doc.Stage.m_Width);
    int32_t x = -1, y = -1;
    ASSERT_TRUE(m_Doc.Stage.FindPlayer(x, y));
    EXPECT_EQ(10, x);
    ASSERT_EQ(2u, m_Host.m_Errors.size());
    EXPECT_NE(std::string::npos, m_Host.m_Errors[0].find("主人公"));
    // Height 3 is raised to 15, so with the bottom kept the top 5 of 20 rows would go, and the
    // player's row 3 with them. Its column 10 lies within the 20 kept, so the rows alone cause the
    // refusal.
    EXPECT_EQ(eResizeResult::PlayerCut, Resize(20, 3, 0, 1));  // the top rows go
    EXPECT_EQ(20, m_Doc.Stage.m_Height);
}

TEST_F(StageResizeTest, GrowingNeedsMemoryForTwoSnapshotsShrinkingNever)
{
    m_Host.m_FreeMemory = 1000;
    EXPECT_EQ(eResizeResult::NoMemory, Resize(200, 20, 0));
    EXPECT_EQ(100, m_Doc.Stage.m_Width);
    EXPECT_EQ((std::vector<std::string>{"メモリ不足により、サイズの変更に失敗しました！"}), m_Host.m_Errors);
    // The same 1000 bytes that refused the growth do not stop a shrink.
    EXPECT_EQ(eResizeResult::Resized, Resize(60, 20, 0));
    EXPECT_EQ(60, m_Doc.Stage.m_Width);
    EXPECT_TRUE(m_Doc.Current.m_bModified);
}

TEST_F(StageSetupTest, TheStageOptionsRebuildTheHistoryOnlyWhenTheDepthChanges)
{
    cUndoHistory& undo = m_Doc.Current.m_Undo;
    undo.Build(1, m_Doc.Stage, m_Host.m_FreeMemory);
    undo.Push(kUndoAllLayers, m_Doc.Stage);
    m_Doc.Current.m_bModified = false;
    // The depth is the same, so the recorded step survives, yet the wheel direction is stored and
    // the stage is marked modified.
    EXPECT_EQ(eUndoDepthResult::Unchanged, ApplyStageOptions(m_Doc.Doc, 1, 1, m_Host));
    EXPECT_TRUE(m_Doc.Current.m_bModified);
    EXPECT_EQ(1, m_Doc.Current.m_WheelDirection);
    EXPECT_EQ(1, undo.UndoCount());

    m_Host.m_FreeMemory = 10;
    // A refused depth leaves both the stage's setting and the existing history in place.
    EXPECT_EQ(eUndoDepthResult::NoMemory, ApplyStageOptions(m_Doc.Doc, 5, 1, m_Host));
    EXPECT_EQ(1, m_Doc.Stage.m_UndoDepth);
    EXPECT_EQ(1, undo.UndoCount());
    EXPECT_EQ(1u, m_Host.m_Errors.size());

    // Depth 0 is accepted even with 10 bytes free, and the push after it records nothing.
    EXPECT_EQ(eUndoDepthResult::Rebuilt, ApplyStageOptions(m_Doc.Doc, 0, 0, m_Host));
    EXPECT_EQ(0, m_Doc.Stage.m_UndoDepth);
    undo.Push(kUndoAllLayers, m_Doc.Stage);
    EXPECT_EQ(0, undo.UndoCount());
}

}  // namespace

namespace {

TEST(StageSettingTextTest, TheMemoryTextWarnsWhenTheUndoDepthWouldNotFit)
{
    cStage stage;
    stage.SetDefaults();
    stage.m_UndoDepth = 3;
    const uint64_t snapshot = UndoSnapshotSize(100, 100);
    // The default stage is 20 by 15; its own snapshot counts as memory available on top of what is
    // free.
    const uint64_t current = UndoSnapshotSize(20, 15);
    sResizeMemoryText text = ResizeMemoryText(stage, 100, 100, 10 * snapshot);
    std::string use;
    // The first figure is the two snapshots a resize needs, the second what is available, both in
    // whole KB.
    FormatString(use, "%9u KB\r\n%9u KB\r\n", static_cast<unsigned>(2 * snapshot / 1024),
                 static_cast<unsigned>((current + 10 * snapshot) / 1024));
    EXPECT_EQ(use, text.Use);
    EXPECT_EQ("", text.UndoWarning);
    text = ResizeMemoryText(stage, 100, 100, 4 * snapshot);  // (4 + a little - 2) snapshots: 2 steps
    EXPECT_EQ("※元に戻せる回数 3 → 2", text.UndoWarning);
}

TEST(StageSettingTextTest, TheHiddenWidthsCapTheLimitsToTheSize)
{
    // The limits are left, right, top and bottom cell positions. On 40 columns a right limit of 30
    // hides columns 31 to 39, which is 9; a bottom limit of 100 becomes row 19 and hides none.
    const int32_t limits[4] = {5, 30, 2, 100};
    const sHiddenWidths hidden = HiddenWidths(40, 20, limits);
    EXPECT_EQ(5, hidden.Left);
    EXPECT_EQ(9, hidden.Right);
    EXPECT_EQ(2, hidden.Top);
    EXPECT_EQ(0, hidden.Bottom);  // the maximum is capped at the last row
    const int32_t wide[4] = {50, 10, 0, 14};
    EXPECT_EQ(20, HiddenWidths(40, 20, wide).Left);  // capped at width - 20
}

}  // namespace
