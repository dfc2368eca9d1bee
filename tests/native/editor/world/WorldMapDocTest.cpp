// The world-map editor's editing state: modes, the pen and its brush, the
// pick (also past the map's edge), undo and redo, automatic world numbers,
// the pop-up commands, saving and closing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files/RecordFile.h"
#include "editor/world/WorldMapDoc.h"
#include "framework/MessageBoxes.h"
#include "support/FakePlatform.h"
#include "support/TestFiles.h"

namespace {

// The event dialog of the tests: records what it was opened on and ends
// with its answer, taking the snapshot and writing the event as OK does.
struct sDialog {
    cWorldMapDoc* pDoc = nullptr;
    bool bAnswer = true;
    std::string Rename;
    std::vector<std::pair<std::string, bool>> Opened;

    WorldEventEdit Edit()
    {
        return [this](cWorldEvent& event, bool bNew) {
            Opened.emplace_back(event.m_strName, bNew);
            if (bAnswer) {
                pDoc->PushUndo();
                if (!Rename.empty()) {
                    event.m_strName = Rename;
                }
                pDoc->m_bModified = true;
            }
            return bAnswer;
        };
    }
};

cWorldEvent World(const std::string& name, int32_t number)
{
    cWorldEvent event;
    event.m_strName = name;
    event.m_cgPages[0].m_nWorldNo = number;
    return event;
}

class WorldMapDocTest : public ::testing::Test {
protected:
    WorldMapDocTest() : m_Doc(m_Map, m_Config)
    {
        m_Map.Reset();
        m_Doc.Reset();
        m_Dialog.pDoc = &m_Doc;
        // Chip (x, y) = (x + y) % 10 on the default 20 x 15 map.
        for (int32_t y = 0; y < m_Map.m_nHeight; ++y) {
            for (int32_t x = 0; x < m_Map.m_nWidth; ++x) {
                m_Map.SetChipAt(x, y, (x + y) % 10);
            }
        }
    }
    void PickRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
    {
        m_Doc.SetCursor(x1, y1);
        m_Doc.PickStart();
        m_Doc.SetCursor(x2, y2);
        m_Doc.PickFinish();
    }
    void PenAt(int32_t x, int32_t y)
    {
        m_Doc.SetCursor(x, y);
        m_Doc.MousePressed();
        m_Doc.PenPress(m_Dialog.Edit());
    }

    cWorldMap m_Map;
    cEditConfig m_Config;
    cWorldMapDoc m_Doc;
    sDialog m_Dialog;
};

TEST_F(WorldMapDocTest, RightDragPicksABrushThatThePenStampsCutAtTheEdges)
{
    PickRect(5, 3, 2, 7);
    EXPECT_EQ(4, m_Doc.m_BrushWidth);
    EXPECT_EQ(5, m_Doc.m_BrushHeight);
    EXPECT_EQ(m_Map.ChipAt(2, 3), m_Doc.Brush(0, 0));
    EXPECT_EQ(m_Map.ChipAt(5, 7), m_Doc.Brush(4, 3));
    EXPECT_EQ(-1, m_Doc.m_PaletteIndex);
    EXPECT_FALSE(m_Doc.m_bPick);

    const cWorldMap before = m_Map;
    PenAt(18, 12);  // two columns and three rows of the brush fit
    for (int32_t i = 0; i < 3; ++i) {
        for (int32_t j = 0; j < 2; ++j) {
            EXPECT_EQ(before.ChipAt(2 + j, 3 + i), m_Map.ChipAt(18 + j, 12 + i)) << i << "," << j;
        }
    }
    EXPECT_EQ(before.ChipAt(17, 12), m_Map.ChipAt(17, 12));

    m_Doc.ChooseChip(8);
    EXPECT_EQ(1, m_Doc.m_BrushWidth);
    EXPECT_EQ(1, m_Doc.m_BrushHeight);
    EXPECT_EQ(8, m_Doc.m_PaletteIndex);
}

// A pick running past the map's edge paints nothing there: the brush cells
// beyond the edge keep nothing of an earlier brush.
TEST_F(WorldMapDocTest, PickPastTheEdgeLeavesNoStaleBrushCells)
{
    m_Doc.ChooseChip(9);
    for (int32_t i = 0; i < 5; ++i) {
        for (int32_t j = 0; j < 5; ++j) {
            m_Doc.Brush(i, j) = 9;  // what an earlier brush left
        }
    }
    PickRect(18, 13, 22, 17);  // 5 x 5, of which 2 x 2 lie on the map
    EXPECT_EQ(5, m_Doc.m_BrushWidth);
    EXPECT_EQ(kNoChip, m_Doc.Brush(0, 2));
    EXPECT_EQ(kNoChip, m_Doc.Brush(2, 0));
    EXPECT_EQ(kNoChip, m_Doc.Brush(4, 4));
    const cWorldMap before = m_Map;
    PenAt(0, 0);
    for (int32_t y = 0; y < 5; ++y) {
        for (int32_t x = 0; x < 5; ++x) {
            const int32_t expected = x < 2 && y < 2 ? before.ChipAt(18 + x, 13 + y) : before.ChipAt(x, y);
            EXPECT_EQ(expected, m_Map.ChipAt(x, y)) << x << "," << y;
        }
    }
    // The largest map cut by a view scrolled to its end: the brush keeps
    // its 200 columns.
    ASSERT_TRUE(m_Map.SetSize(200, 150));
    PickRect(0, 0, 218, 0);
    EXPECT_EQ(kBrushColumns, m_Doc.m_BrushWidth);
    EXPECT_EQ(m_Map.ChipAt(199, 0), m_Doc.Brush(0, 199));
}

TEST_F(WorldMapDocTest, UndoKeepsThreeStepsAndANewEditEmptiesRedo)
{
    std::vector<int32_t> states;
    for (int32_t step = 0; step < 4; ++step) {
        states.push_back(m_Map.ChipAt(0, 0));
        m_Doc.ChooseChip(step);
        PenAt(0, 0);
    }
    EXPECT_TRUE(m_Doc.Undo());
    EXPECT_EQ(states[3], m_Map.ChipAt(0, 0));
    EXPECT_TRUE(m_Doc.Undo());
    EXPECT_TRUE(m_Doc.Undo());
    EXPECT_EQ(states[1], m_Map.ChipAt(0, 0));
    EXPECT_FALSE(m_Doc.CanUndo());  // the oldest step went with the fourth
    EXPECT_FALSE(m_Doc.Undo());
    EXPECT_TRUE(m_Doc.CanRedo());
    EXPECT_TRUE(m_Doc.Redo());
    EXPECT_EQ(states[2], m_Map.ChipAt(0, 0));
    PenAt(1, 1);
    EXPECT_FALSE(m_Doc.CanRedo());
    EXPECT_TRUE(m_Doc.m_bModified);
}

TEST_F(WorldMapDocTest, UndoRestoresOnlyChipsAndPlacedEvents)
{
    m_Doc.SetMode(kWorldEventMode);
    m_Doc.ChooseTemplate(0);
    PenAt(3, 3);
    m_Map.m_cgTemplates[0].m_strName = "変えた";
    EXPECT_TRUE(m_Doc.Undo());
    EXPECT_FALSE(m_Map.HasEventAt(3, 3));
    EXPECT_EQ("変えた", m_Map.m_cgTemplates[0].m_strName);
}

TEST_F(WorldMapDocTest, SnapshotsThatMemoryCannotHoldEmptyTheHistories)
{
    PenAt(0, 0);
    PenAt(1, 0);
    ASSERT_TRUE(m_Doc.CanUndo());
    EXPECT_EQ(4u * m_Map.m_nnGrid.size(), m_Doc.SnapshotSize());
    m_Map.m_cgEvents.push_back(World("a", 1));
    EXPECT_EQ(4u * m_Map.m_nnGrid.size() + 76 + 16, m_Doc.SnapshotSize());
    m_Doc.m_FreeMemory = [this] { return m_Doc.SnapshotSize(); };
    PenAt(2, 0);
    EXPECT_FALSE(m_Doc.CanUndo());
    EXPECT_FALSE(m_Doc.CanRedo());
}

TEST_F(WorldMapDocTest, ModesKeepTheirOwnPaletteChoiceAndBrush)
{
    m_Doc.ChooseChip(6);
    m_Doc.SetMode(kWorldEventMode);
    EXPECT_EQ(0, m_Doc.m_PaletteIndex);  // the first template, after Reset
    EXPECT_EQ("デフォルト", m_Doc.m_Template.m_strName);
    m_Doc.ChooseTemplate(-1);
    EXPECT_EQ(0, m_Doc.m_BrushWidth);
    m_Doc.ToggleMode();
    EXPECT_EQ(kWorldChipMode, m_Doc.m_Mode);
    EXPECT_EQ(6, m_Doc.m_PaletteIndex);
    EXPECT_EQ(1, m_Doc.m_BrushWidth);
    m_Doc.ToggleMode();
    EXPECT_EQ(-1, m_Doc.m_PaletteIndex);
}

TEST_F(WorldMapDocTest, PlacedWorldsAreNumberedWithTheFirstFreeNumber)
{
    m_Config.m_bAutoWorldNumbers = 1;
    m_Map.m_cgEvents = {World("1", 1), World("2", 2), World("4", 4)};
    for (int32_t i = 0; i < 3; ++i) {
        m_Map.m_cgEvents[static_cast<size_t>(i)].m_nX = i;
    }
    m_Map.m_cgTemplates[0].m_cgPages.resize(2);
    m_Doc.SetMode(kWorldEventMode);
    m_Doc.ChooseTemplate(0);
    PenAt(10, 10);
    const cWorldEvent* pPlaced = m_Map.FindEventAt(10, 10);
    ASSERT_TRUE(pPlaced);
    EXPECT_EQ(3, pPlaced->m_cgPages[0].m_nWorldNo);
    EXPECT_EQ(3, pPlaced->m_cgPages[1].m_nWorldNo);

    // Pasting over the event numbered 2 gives the pasted event 2.
    m_Doc.SetCursor(10, 10);
    m_Doc.PopupOpen();
    m_Doc.PopupCopy();
    m_Doc.SetCursor(1, 0);
    m_Doc.PopupOpen();
    m_Doc.PopupPaste();
    EXPECT_EQ(2, m_Map.FindEventAt(1, 0)->m_cgPages[0].m_nWorldNo);
    EXPECT_EQ(1u, m_Doc.m_TemplateClipboard.size());
}

TEST_F(WorldMapDocTest, EditIfPlacedOpensTheDialogInsteadOfReplacing)
{
    m_Config.m_bEditPlacedEvent = 1;
    m_Map.m_cgEvents = {World("置いた", 0)};
    m_Doc.SetMode(kWorldEventMode);
    m_Doc.ChooseTemplate(0);
    m_Dialog.bAnswer = false;
    PenAt(0, 0);
    ASSERT_EQ(1u, m_Dialog.Opened.size());
    EXPECT_EQ("置いた", m_Dialog.Opened[0].first);
    EXPECT_FALSE(m_Dialog.Opened[0].second);
    EXPECT_EQ("置いた", m_Map.FindEventAt(0, 0)->m_strName);
    EXPECT_FALSE(m_Doc.CanUndo());  // the dialog's OK would take it

    // Edit before placing: a new event, placed only on OK.
    m_Config.m_bEditPlacedEvent = 0;
    m_Config.m_bEditBeforePlacing = 1;
    PenAt(5, 5);
    EXPECT_FALSE(m_Map.HasEventAt(5, 5));
    m_Dialog.bAnswer = true;
    m_Dialog.Rename = "新しい";
    PenAt(5, 5);
    EXPECT_EQ("新しい", m_Map.FindEventAt(5, 5)->m_strName);
    EXPECT_TRUE(m_Dialog.Opened.back().second);
}

TEST_F(WorldMapDocTest, PopupCommandsCutCopyPasteCreateAndDelete)
{
    m_Map.m_cgEvents = {World("a", 0)};
    m_Doc.SetMode(kWorldEventMode);
    m_Doc.SetCursor(0, 0);
    EXPECT_TRUE(m_Doc.PopupOpen());
    m_Doc.SetCursor(7, 7);  // the mouse moves on; the commands keep the popup cell
    m_Doc.PopupCut();
    EXPECT_FALSE(m_Map.HasEventAt(0, 0));
    EXPECT_TRUE(m_Doc.m_bClipboard);
    m_Doc.PopupOpen();
    m_Doc.PopupPaste();
    EXPECT_EQ("a", m_Map.FindEventAt(7, 7)->m_strName);
    m_Doc.SetCursor(2, 2);
    EXPECT_FALSE(m_Doc.PopupOpen());
    m_Dialog.bAnswer = false;
    m_Doc.PopupNew(m_Dialog.Edit());
    EXPECT_FALSE(m_Map.HasEventAt(2, 2));
    m_Dialog.bAnswer = true;
    m_Doc.PopupNew(m_Dialog.Edit());
    EXPECT_TRUE(m_Map.HasEventAt(2, 2));
    m_Doc.PopupDelete();
    EXPECT_FALSE(m_Map.HasEventAt(2, 2));
    EXPECT_TRUE(m_Doc.Undo());
    EXPECT_TRUE(m_Map.HasEventAt(2, 2));
}

TEST_F(WorldMapDocTest, CellsBeyondTheEdgeTakeNoChipAndTheirEventsGoOnSave)
{
    cTempDir dir;
    const cWorldMap before = m_Map;
    m_Doc.ChooseChip(3);
    PenAt(20, 3);
    EXPECT_TRUE(m_Map.IsEqual(before));
    m_Doc.SetMode(kWorldEventMode);
    m_Doc.SetCursor(20, 3);
    m_Doc.PopupOpen();
    m_Doc.PopupNew(m_Dialog.Edit());
    EXPECT_TRUE(m_Map.HasEventAt(20, 3));
    ASSERT_TRUE(m_Doc.Save(dir.File("WorldMap.dat")));
    EXPECT_FALSE(m_Map.HasEventAt(20, 3));
    EXPECT_FALSE(m_Doc.m_bModified);
}

TEST_F(WorldMapDocTest, ClearingAsksFirst)
{
    cFakePlatform platform;
    platform.m_BoxAnswer = kIdNo;
    m_Map.m_cgEvents = {World("a", 0)};
    EXPECT_FALSE(m_Doc.ClearEvents());
    EXPECT_EQ(1u, m_Map.m_cgEvents.size());
    platform.m_BoxAnswer = kIdYes;
    EXPECT_TRUE(m_Doc.ClearEvents());
    EXPECT_TRUE(m_Map.m_cgEvents.empty());
    EXPECT_TRUE(m_Doc.ClearChips());
    EXPECT_EQ(0, m_Map.ChipAt(5, 5));
    ASSERT_EQ(3u, platform.m_Boxes.size());
    EXPECT_EQ("全てのイベントをクリアしますか？", platform.m_Boxes[0].Text);
    EXPECT_EQ("データクリアの確認", platform.m_Boxes[0].Caption);
    EXPECT_EQ("全てのマップチップをクリアしますか？", platform.m_Boxes[2].Text);
}

// A failed save is reported and keeps the edits: the window stays open and
// nothing is read back over them.
TEST_F(WorldMapDocTest, FailedSaveIsReportedAndClosingKeepsTheEdits)
{
    cTempDir dir;
    const std::string path = dir.File("WorldMap.dat");
    ASSERT_TRUE(SaveRecordFile(m_Map, path));
    cFakePlatform platform;
    PenAt(0, 0);
    m_Doc.ChooseChip(5);
    PenAt(0, 0);
    const std::string badPath = dir.File("missing\\folder\\WorldMap.dat");
    EXPECT_FALSE(m_Doc.Save(badPath));
    EXPECT_TRUE(m_Doc.m_bModified);
    ASSERT_EQ(1u, platform.m_Boxes.size());
    EXPECT_EQ(badPath + " の保存に失敗しました！\n理由：フォルダが見つかりません。", platform.m_Boxes[0].Text);

    platform.m_BoxAnswer = kIdYes;
    EXPECT_FALSE(m_Doc.CloseRequest(badPath));
    EXPECT_EQ(5, m_Map.ChipAt(0, 0));
    platform.m_BoxAnswer = kIdCancel;
    EXPECT_FALSE(m_Doc.CloseRequest(path));
    EXPECT_EQ(5, m_Map.ChipAt(0, 0));
    EXPECT_EQ("ワールドマップが変更された可能性があります。\n保存しますか？", platform.m_Boxes.back().Text);
    platform.m_BoxAnswer = kIdNo;  // drops the edits: the file is read again
    EXPECT_TRUE(m_Doc.CloseRequest(path));
    EXPECT_EQ(0, m_Map.ChipAt(0, 0));
}

}  // namespace
