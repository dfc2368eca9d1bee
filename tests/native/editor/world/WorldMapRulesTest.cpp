// The world-map editor's geometry, its palettes' cells and the rules of the
// event and settings dialogs, through their panels.

#include <gtest/gtest.h>

#include "editor/world/WorldIds.h"
#include "editor/world/WorldMapRules.h"
#include "native/editor/database/FakePanelView.h"
#include "native/editor/database/PanelClasses.h"

namespace {

// The mouse is first held inside the view and then divided by the 32-pixel cell. The cell is that
// quotient plus the view's first column and row, here 3 and 2, while the pixel is the cell's
// corner measured within the view. For (65, 40) that gives 2 and 1, so cell (5, 3) at pixel (64,
// 32). A y of 500 counts as 479, the last line of the view: row 14, cell 16, pixel 448.
TEST(WorldMapRulesTest, CursorIsTheCellUnderTheMouseClampedIntoTheView)
{
    const struct {
        int32_t MouseX, MouseY;
        int32_t CellX, CellY, PixelX, PixelY;
    } kCases[] = {
        {0, 0, 3, 2, 0, 0},
        {65, 40, 5, 3, 64, 32},
        {-20, 500, 3, 16, 0, 448},   // clamped to the view's 640 x 480
        {700, -5, 22, 2, 608, 0},
    };
    for (const auto& c : kCases) {
        const sWorldCursor cursor = WorldCursorAt(c.MouseX, c.MouseY, 640, 480, 3, 2);
        EXPECT_EQ(c.CellX, cursor.CellX);
        EXPECT_EQ(c.CellY, cursor.CellY);
        EXPECT_EQ(c.PixelX, cursor.PixelX);
        EXPECT_EQ(c.PixelY, cursor.PixelY);
    }
}

TEST(WorldMapRulesTest, ChipsAndPaletteCellsGoFiveToARow)
{
    // Pixel (100, 40) lies in column 3 of row 1, so the chip is 1 * 5 + 3 = 8. The source position
    // of chip 8 undoes the same sum.
    EXPECT_EQ(8, PaletteKindAt(100, 40));
    EXPECT_EQ(3 * 32, ChipSourceX(8));
    EXPECT_EQ(32, ChipSourceY(8));
    cWorldMap map;
    map.Reset();
    EXPECT_EQ("8 : 通行可", ChipStatusText(map, 8));
    EXPECT_EQ("2 : 通行不可", ChipStatusText(map, 2));
    // An index with no chip behind it gives an empty text; -1 is also what the editor holds when
    // nothing in the palette is chosen.
    EXPECT_EQ("", ChipStatusText(map, 10));
    EXPECT_EQ("", ChipStatusText(map, -1));
}

TEST(WorldMapRulesTest, EventIconsAndTheirNumbers)
{
    cWorldEvent event;
    event.m_nX = 5;
    event.m_nY = 4;
    event.m_cgPages[0].m_nGraphic = 2;
    event.m_cgPages[0].m_nWorldNo = 12;
    sEventIcon icon;
    // The scroll is taken off first: the event at (5, 4) in a view starting at (1, 1) is drawn in
    // cell (4, 3), and the icon sits 15 pixels right and 1 down in that cell. Graphic 2 selects
    // the source row at 2 * 32 = 64.
    ASSERT_TRUE(EventIconOf(event, 1, 1, icon));
    EXPECT_EQ(0, icon.SourceX);
    EXPECT_EQ(64, icon.SourceY);
    EXPECT_EQ(4 * 32 + 15, icon.X);
    EXPECT_EQ(3 * 32 + 1, icon.Y);
    EXPECT_TRUE(icon.bNumber);
    EXPECT_EQ(icon.X, icon.NumberX);
    event.m_cgPages[0].m_nType = kEventRoad;
    event.m_cgPages[0].m_nWorldNo = 0;
    ASSERT_TRUE(EventIconOf(event, 0, 0, icon));
    EXPECT_EQ(32, icon.SourceX);
    EXPECT_FALSE(icon.bNumber);
    // The shift depends on the count of digits and not in even steps: one digit moves 4 pixels
    // right, two stay, three move 8 left.
    EXPECT_EQ(4, WorldNumberShift(7));
    EXPECT_EQ(0, WorldNumberShift(42));
    EXPECT_EQ(-8, WorldNumberShift(999));
    // Without a page there is no graphic to take, so the answer is false and the icon must not be
    // used.
    event.m_cgPages.clear();
    EXPECT_FALSE(EventIconOf(event, 0, 0, icon));
}

// The panel is built on the page by reference and on the two lists by address, so these members
// have to stay alive and in place as long as the panel is used. Edits reach m_Page on Store.
class WorldEventPanelTest : public ::testing::Test {
protected:
    WorldEventPanelTest()
    {
        m_Names.resize(256);
        m_Names[1].m_Name = "鍵";
        // A picture 96 pixels high holds three rows of 32, hence the three names "1" to "3".
        m_Graphics = EventGraphicNames(96);
        m_Variables = ConditionVariableNames(m_Names);
        BuildWorldEventPanel(m_Panel, m_Event, m_Page, &m_Graphics, &m_Variables);
        m_pView = std::make_unique<cFakePanelView>(m_Panel);
    }

    cNameRecordVector m_Names;
    std::vector<std::string> m_Graphics;
    std::vector<std::string> m_Variables;
    cWorldEvent m_Event;
    cWorldEventEntry m_Page;
    cPanel m_Panel;
    std::unique_ptr<cFakePanelView> m_pView;
};

TEST_F(WorldEventPanelTest, ListsAndRanges)
{
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3"}), m_Graphics);
    ASSERT_EQ(256u, m_Variables.size());
    EXPECT_EQ("変数条件なし", m_Variables[0]);
    EXPECT_EQ("001 鍵", m_Variables[1]);
    EXPECT_EQ("255 ", m_Variables[255]);
    // Limits act on what was typed by the time it is stored: 1000 becomes 999, -1000000 becomes
    // -999999, and the name of 21 kana loses its last one.
    m_pView->Type(kIdEventWorldNo, "1000");
    m_pView->Type(kIdEventValue, "-1000000");
    m_pView->Type(kIdEventWorldName, "あいうえおかきくけこさしすせそたちつてとな");
    m_pView->Store();
    EXPECT_EQ(999, m_Page.m_nWorldNo);
    EXPECT_EQ(-999999, m_Page.m_nCondValue);
    EXPECT_EQ("あいうえおかきくけこさしすせそたちつてと", m_Page.m_strWorldName);
    EXPECT_EQ(std::vector<uint16_t>{}, UnlistedCtrls(kWorldEventTemplate, m_Panel));
}

TEST_F(WorldEventPanelTest, RoadsAndWallsHaveNoWorldNumber)
{
    m_Page.m_nWorldNo = 7;
    m_pView->Load();
    UpdateWorldEventCtrls(*m_pView);
    EXPECT_TRUE(m_pView->IsEnabled(kIdEventWorldNo));
    EXPECT_TRUE(m_pView->IsEnabled(kIdEventGameClear));
    m_pView->Pick(kIdEventType, kEventRoad);
    UpdateWorldEventCtrls(*m_pView);
    for (uint16_t id : {kIdEventWorldNo, kIdEventWorldName, kIdEventStage, kIdEventPassable, kIdEventReplay,
                        kIdEventGameClear}) {
        EXPECT_FALSE(m_pView->IsEnabled(id)) << id;
    }
    // Storing a road clears the world number 7 that the page held, unlike the condition's value,
    // which outlives being disabled.
    m_pView->Store();
    EXPECT_EQ(0, m_Page.m_nWorldNo);
    EXPECT_EQ(kEventRoad, m_Page.m_nType);
}

TEST_F(WorldEventPanelTest, NoVariableDisablesItsValueButKeepsIt)
{
    m_Page.m_nCondVar = 1;
    m_Page.m_nCondValue = 5;
    m_Page.m_nCondCompare = 2;
    m_pView->Load();
    UpdateWorldEventCtrls(*m_pView);
    EXPECT_TRUE(m_pView->IsEnabled(kIdEventValue));
    // Entry 0 of the variable list is the one for no condition.
    m_pView->Pick(kIdEventVar, 0);
    UpdateWorldEventCtrls(*m_pView);
    EXPECT_FALSE(m_pView->IsEnabled(kIdEventValue));
    EXPECT_FALSE(m_pView->IsEnabled(kIdEventCompare));
    m_pView->Store();
    EXPECT_EQ(0, m_Page.m_nCondVar);
    EXPECT_EQ(5, m_Page.m_nCondValue);
    EXPECT_EQ(2, m_Page.m_nCondCompare);
}

TEST(WorldSettingsPanelTest, SizeInCopiesAndTheRestOnTheMap)
{
    cWorldMap map;
    map.Reset();
    int32_t width = map.m_nWidth;
    int32_t height = map.m_nHeight;
    cPanel panel;
    BuildWorldSettingsPanel(panel, map, width, height);
    EXPECT_EQ(std::vector<uint16_t>{}, UnlistedCtrls(kWorldSettingsTemplate, panel));
    cFakePanelView view(panel);
    view.Type(kIdSettingsWidth, "300");
    view.Type(kIdSettingsHeight, "10");
    view.Type(kIdSettingsColour, "5");
    // 150 lies outside the map's present 20 columns but is accepted, so the start position is not
    // held to the old width.
    view.Type(kIdSettingsStartX, "150");
    view.Store();
    EXPECT_EQ(200, width);
    EXPECT_EQ(15, height);
    EXPECT_EQ(16, map.m_nBackColor);
    EXPECT_EQ(150, map.m_nStartX);
    EXPECT_EQ(20, map.m_nWidth);  // the map takes the size on OK only
}

}  // namespace
