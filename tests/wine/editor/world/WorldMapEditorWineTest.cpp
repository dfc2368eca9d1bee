// The world-map editor on the bundled project, driven with the mouse: chips
// painted and picked from the palette and the map, undone and saved; events
// placed, edited in the event dialog; the map resized in the settings; a
// failed save reported with the edits kept, and closing asks first.
// The suites move the mouse (mouse_event), so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "data/files/RecordTable.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "editor/stage/EditorSettings.h"
#include "editor/world/WorldIds.h"
#include "editor/world/WorldMapRules.h"
#include "editor/world/win32/WorldMapEditor.h"
#include "editor/world/win32/WorldPalettes.h"
#include "editor/stage/EditorImages.h"
#include "framework/GdiPalette.h"
#include "framework/PixelImage.h"
#include "framework/WindowLayout.h"
#include "wine/editor/database/BundledProject.h"
#include "support/BlockedSave.h"
#include "support/win32/Screenshot.h"
#include "support/win32/ListInstanceCheck.h"

namespace {

struct sNotices : iEditorNotices {
    void Reactivate() override { ++Reactivated; }
    int Reactivated = 0;
};

cWorldMap MapInFile()
{
    cWorldMap map;
    EXPECT_EQ(eLoadResult::Loaded, LoadRecordFile(map, ProjectPaths[kPathWorldMap]));
    return map;
}

class WorldMapEditorTest : public cBundledProject {
protected:
    void SetUp() override
    {
        cBundledProject::SetUp();
        // As the editor's start-up sets them from its configuration.
        SetBarMetrics(m_Editor.Config().m_nBarHeight2, m_Editor.Config().m_nBarHeight1);
    }
    void TearDown() override
    {
        m_Holder.reset();
        cBundledProject::TearDown();
    }
    void Open()
    {
        m_pEditor = OpenWorldMapEditor(m_Holder, nullptr, m_Editor.Parts(), m_Doc, &m_Notices);
        ASSERT_TRUE(m_pEditor && m_pEditor->m_hWnd);
        SetForegroundWindow(m_pEditor->m_hWnd);
        Loop();
    }
    // A click (or a press or release) of the mouse at a point of a window's view.
    void MouseAt(const cWindow& window, int32_t x, int32_t y)
    {
        POINT p = {window.m_Layout.m_PageX + x, window.m_Layout.m_PageY + y};
        ClientToScreen(window.m_hWnd, &p);
        SetCursorPos(p.x, p.y);
        Loop(2);
    }
    void Buttons(DWORD flags)
    {
        mouse_event(flags, 0, 0, 0, 0);
        Loop(3);
    }
    void ClickCell(int32_t column, int32_t row)
    {
        MouseAt(*m_pEditor, column * 32 + 16, row * 32 + 16);
        Buttons(MOUSEEVENTF_LEFTDOWN);
        Buttons(MOUSEEVENTF_LEFTUP);
    }
    void Command(uint16_t id)
    {
        PostMessageW(m_pEditor->m_hWnd, WM_COMMAND, id, 0);
        Loop();
    }
    cWorldMap& Map() { return m_Doc.m_Map; }

    cWorldMapDoc m_Doc{m_Editor.Project().m_WorldMap, m_Editor.Config()};
    sNotices m_Notices;
    std::unique_ptr<cWorldMapEditor> m_Holder;
    cWorldMapEditor* m_pEditor = nullptr;
};

// Opaque pixels of a chip drawn at (x, y) of a surface that differ from
// the chip picture's own colours.
int32_t WrongChipPixels(const cEditorImages& images, const cGdiSurface& surface, int32_t x, int32_t y,
                        int32_t graphic)
{
    GdiFlush();
    const cGdiSurface& chips = images[kImageWorldChip];
    sPaletteEntry table[256];
    BuildSurfaceColorTable(GdiPalette().Entries, table);
    int32_t wrong = 0;
    // The cell's edges carry the grid and frames.
    for (int32_t dy = 2; dy < kWorldCell - 2; ++dy) {
        for (int32_t dx = 2; dx < kWorldCell - 2; ++dx) {
            const uint32_t index = ReadPixel(chips.View(), ChipSourceX(graphic) + dx, ChipSourceY(graphic) + dy);
            if (index == static_cast<uint32_t>(GdiPalette().TransparentIndex)) {
                continue;
            }
            const sPaletteEntry& c = table[index];
            const uint32_t expected = (static_cast<uint32_t>(c.Red) << 16) | (c.Green << 8) | c.Blue;
            wrong += ReadPixel(surface.View(), x + dx, y + dy) != expected ? 1 : 0;
        }
    }
    return wrong;
}

// The chips are drawn through their masks over the map's back colour and
// the palette's: they show the colours of bmp\WorldMapChip.bmp, whatever
// colour 15 of the project's palette is (white in the bundled project).
TEST_F(WorldMapEditorTest, ChipsShowTheColoursOfTheirPicture)
{
    Open();
    ASSERT_TRUE(m_pEditor->ChipPalette());
    const cWorldMap& map = Map();
    bool bCellChecked = false;
    for (int32_t y = 0; y < 5 && !bCellChecked; ++y) {
        for (int32_t x = 0; x < 5 && !bCellChecked; ++x) {
            const bool bEvent = std::any_of(map.m_cgEvents.begin(), map.m_cgEvents.end(),
                                            [&](const cWorldEvent& e) { return e.m_nX == x && e.m_nY == y; });
            if (bEvent || !map.m_cgChips.IsValidIndex(map.ChipAt(x, y))) {
                continue;
            }
            const int32_t graphic = map.m_cgChips.At(map.ChipAt(x, y)).m_nGraphicNo;
            EXPECT_EQ(0, WrongChipPixels(m_Editor.Images(), m_pEditor->m_ViewSurface, x * kWorldCell, y * kWorldCell,
                                         graphic))
                << "map cell " << x << "," << y;
            bCellChecked = true;
        }
    }
    EXPECT_TRUE(bCellChecked);
    ASSERT_GE(map.m_cgChips.size(), 2u);
    const int32_t graphic = map.m_cgChips.At(1).m_nGraphicNo;
    EXPECT_EQ(0, WrongChipPixels(m_Editor.Images(), m_pEditor->ChipPalette()->m_ViewSurface, kWorldCell, 0, graphic));
    SaveScreenshot("world_chip_colours");
}

TEST_F(WorldMapEditorTest, ChipsArePaintedPickedUndoneAndSaved)
{
    Open();
    ASSERT_TRUE(m_pEditor->ChipPalette());
    cMapChipPalette& palette = *m_pEditor->ChipPalette();
    MouseAt(palette, 100, 40);
    Buttons(MOUSEEVENTF_LEFTDOWN);
    Buttons(MOUSEEVENTF_LEFTUP);
    EXPECT_EQ(8, m_Doc.m_PaletteIndex);
    ClickCell(2, 2);
    EXPECT_EQ(8, Map().ChipAt(2, 2));

    // Two cells picked with the right button and stamped elsewhere.
    const int32_t a = Map().ChipAt(0, 0);
    const int32_t b = Map().ChipAt(1, 1);
    MouseAt(*m_pEditor, 16, 16);
    Buttons(MOUSEEVENTF_RIGHTDOWN);
    MouseAt(*m_pEditor, 48, 48);
    Buttons(MOUSEEVENTF_RIGHTUP);
    EXPECT_EQ(2, m_Doc.m_BrushWidth);
    EXPECT_EQ(-1, m_Doc.m_PaletteIndex);
    const int32_t before55 = Map().ChipAt(5, 5);
    const int32_t before66 = Map().ChipAt(6, 6);
    ClickCell(5, 5);
    EXPECT_EQ(a, Map().ChipAt(5, 5));
    EXPECT_EQ(b, Map().ChipAt(6, 6));
    SaveScreenshot("world_chips");

    Command(kWmMenuUndo);  // 元に戻す
    EXPECT_EQ(before55, Map().ChipAt(5, 5));
    EXPECT_EQ(before66, Map().ChipAt(6, 6));
    EXPECT_TRUE(m_Doc.CanRedo());
    Command(kWmMenuRedo);  // やり直し
    EXPECT_EQ(b, Map().ChipAt(6, 6));
    Command(kWmMenuSave);  // 上書き保存
    EXPECT_FALSE(m_Doc.m_bModified);
    const cWorldMap saved = MapInFile();
    EXPECT_EQ(8, saved.ChipAt(2, 2));
    EXPECT_EQ(b, saved.ChipAt(6, 6));
}

TEST_F(WorldMapEditorTest, EventsArePlacedEditedAndTheMapResized)
{
    Open();
    Command(kWmBtnEventMode);  // イベントパレット
    ASSERT_TRUE(m_pEditor->EventPalette());
    EXPECT_FALSE(m_pEditor->ChipPalette());
    EXPECT_EQ(std::vector<std::string>{}, ListInstanceMismatches(kEventPaletteTemplate, m_pEditor->EventPalette()->ListEntry()));
    const size_t events = Map().m_cgEvents.size();
    // The new event is shown in the event dialog before it is placed.
    // The button is let go while the dialog is up, as a user's would be.
    cWindowWatcher placing("イベント", [](HWND hDlg) {
        mouse_event(MOUSEEVENTF_LEFTUP, 0, 0, 0, 0);
        Sleep(300);
        ClickButton(hDlg, kIdOkButton);
    });
    MouseAt(*m_pEditor, 3 * 32 + 16, 3 * 32 + 16);
    Buttons(MOUSEEVENTF_LEFTDOWN);
    ASSERT_TRUE(placing.Join());
    Loop();
    ASSERT_TRUE(Map().HasEventAt(3, 3));
    EXPECT_EQ(events + 1, Map().m_cgEvents.size());

    // The template edited in the event dialog.
    HWND hPalette = m_pEditor->EventPalette()->m_hWnd;
    cWindowWatcher dialog("イベント", [&](HWND hDlg) {
        SetDlgItemString(hDlg, kIdEventName, "はじまりの村");
        SetDlgItemString(hDlg, kIdEventWorldNo, "5");
        SaveScreenshot("world_event_dialog");
        ClickButton(hDlg, kIdOkButton);
    });
    SelectLine(hPalette, kIdTemplateList, 0);
    Click(hPalette, kIdPaletteEdit);
    ASSERT_TRUE(dialog.Join());
    Loop();
    EXPECT_EQ("はじまりの村", Map().m_cgTemplates[0].m_strName);
    EXPECT_EQ(5, Map().m_cgTemplates[0].m_cgPages[0].m_nWorldNo);

    cWindowWatcher settings("ワールドマップの設定", [](HWND hDlg) {
        SetDlgItemString(hDlg, kIdSettingsWidth, "30");
        SetDlgItemString(hDlg, kIdSettingsColour, "40");
        SaveScreenshot("world_settings");
        ClickButton(hDlg, kIdOkButton);
    });
    Command(kWmMenuSettings);
    ASSERT_TRUE(settings.Join());
    Loop();
    EXPECT_EQ(30, Map().m_nWidth);
    EXPECT_FALSE(m_Doc.CanUndo());
    SaveScreenshot("world_events");
    Command(kWmMenuSave);
    const cWorldMap saved = MapInFile();
    EXPECT_EQ(30, saved.m_nWidth);
    EXPECT_EQ(40, saved.m_nBackColor);
    EXPECT_TRUE(saved.HasEventAt(3, 3));
    EXPECT_EQ("はじまりの村", saved.m_cgTemplates[0].m_strName);
}

// The event dialog's page list: its end line has no page behind it, so
// the page's fields show a blank page and take no input (the event's name
// stays); the first page clicked has its fields back as they were.
TEST_F(WorldMapEditorTest, TheEventDialogsEndLineHoldsThePageFields)
{
    Open();
    Command(kWmBtnEventMode);
    ASSERT_TRUE(m_pEditor->EventPalette());
    const std::vector<int> kept = {kIdEventPages, kIdEventName, kIdEventInsert, kIdEventDelete, kIdOkButton,
                                   kIdCancelButton};
    std::vector<int> onPage, onEnd, back;
    bool bNameOn = false;
    std::string endScore;
    cWindowWatcher dialog("イベント", [&](HWND hDlg) {
        SetDlgItemString(hDlg, kIdEventScore, "7");
        onPage = EnabledInputs(hDlg, kept);
        SelectLine(hDlg, kIdEventPages, LineCount(hDlg, kIdEventPages) - 1);
        onEnd = EnabledInputs(hDlg, kept);
        bNameOn = IsItemEnabled(hDlg, kIdEventName);
        endScore = ItemText(hDlg, kIdEventScore);
        SaveScreenshot("world_event_end_line");
        SelectLine(hDlg, kIdEventPages, 0);
        back = EnabledInputs(hDlg, kept);
        ClickButton(hDlg, kIdCancelButton);
    });
    HWND hPalette = m_pEditor->EventPalette()->m_hWnd;
    SelectLine(hPalette, kIdTemplateList, 0);
    Click(hPalette, kIdPaletteEdit);
    ASSERT_TRUE(dialog.Join());
    Loop();
    EXPECT_FALSE(onPage.empty());
    EXPECT_EQ(std::vector<int>{}, onEnd);
    EXPECT_TRUE(bNameOn);
    EXPECT_EQ("0", endScore);
    EXPECT_EQ(onPage, back);
}

TEST_F(WorldMapEditorTest, FailedSaveIsReportedAndClosingKeepsTheEdits)
{
    cBlockedSave blocked(ProjectPaths[kPathWorldMap]);
    ASSERT_TRUE(blocked.IsBlocked());
    Open();
    ClickCell(0, 0);
    const int32_t painted = Map().ChipAt(0, 0);
    Map().SetChipAt(0, 0, painted == 9 ? 1 : 9);
    const int32_t edited = Map().ChipAt(0, 0);

    cWindowWatcher failed("エラー", [](HWND hBox) { PostMessageW(hBox, WM_COMMAND, IDOK, 0); });
    Command(kWmMenuSave);
    EXPECT_TRUE(failed.Join());
    EXPECT_TRUE(m_Doc.m_bModified);

    cWindowWatcher ask("保存確認", [](HWND hBox) { PostMessageW(hBox, WM_COMMAND, IDYES, 0); });
    cWindowWatcher failedAgain("エラー", [](HWND hBox) { PostMessageW(hBox, WM_COMMAND, IDOK, 0); });
    PostMessageW(m_pEditor->m_hWnd, WM_CLOSE, 0, 0);
    Loop();
    EXPECT_TRUE(ask.Join());
    EXPECT_TRUE(failedAgain.Join());
    Loop();
    EXPECT_TRUE(IsWindow(m_pEditor->m_hWnd));
    EXPECT_EQ(edited, Map().ChipAt(0, 0));
    EXPECT_EQ(0, m_Notices.Reactivated);

    ASSERT_TRUE(blocked.Lift());
    cWindowWatcher drop("保存確認", [](HWND hBox) { PostMessageW(hBox, WM_COMMAND, IDNO, 0); });
    PostMessageW(m_pEditor->m_hWnd, WM_CLOSE, 0, 0);
    Loop();
    EXPECT_TRUE(drop.Join());
    Loop();
    EXPECT_FALSE(m_pEditor->m_hWnd);
    EXPECT_EQ(1, m_Notices.Reactivated);
    EXPECT_EQ(MapInFile().ChipAt(0, 0), Map().ChipAt(0, 0));
}

}  // namespace
