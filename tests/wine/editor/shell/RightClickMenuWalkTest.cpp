// Editor.exe's right-click menus on the bundled project, each opened as a
// user opens one: the pointer rests on a line of a list (a cell of the world
// map), the right button is pressed through the X server and let go on the
// spot, at once or after most of a second, on a desktop with a window
// manager, while the program's idle tick reads the mouse for the stage
// editor between the press and the release. For every window and list that
// has such a menu, the menu shows with the line under the pointer selected,
// and one of its commands, chosen with the keys, does its work. The suites
// move the mouse and press keys, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <ostream>
#include <string>

#include "data/files/RecordFile.h"
#include "data/project/WorldMap.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbTablePage.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/world/SettingsIds.h"
#include "editor/world/WorldIds.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/XDesktop.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

// How long the button is held: a click as quick as can be (on a busy
// machine a person's quick click is as quick to the program: the release
// has come before the press is handled), and one held as a person holds
// it while looking where the menu will come.
constexpr const char* kQuickHold = "0";
constexpr const char* kLongHold = "0.8";

// The menus' items chosen with the keys from the top (a menu opens with no
// item chosen): the record lists' menus begin 切り取り, コピー, 貼り付け and
// have 新規挿入 after a separator; the world map's begins with 編集 and
// ends with 削除. Escape takes a menu away.
constexpr const char* kMenuKeysCopy = "Down Down Return";
constexpr const char* kMenuKeysPaste = "Down Down Down Return";
constexpr const char* kMenuKeysInsert = "Down Down Down Down Return";
constexpr const char* kMenuKeysFirst = "Down Return";
constexpr const char* kMenuKeysLast = "Up Return";
constexpr const char* kMenuKeysDismiss = "Escape";

// The right button pressed on a point of the screen and let go there after
// the hold, given to the X server as a user's hand gives it.
void RightClickThroughX(POINT at, const char* hold)
{
    char line[200];
    std::snprintf(line, sizeof line,
                  "Z:\\usr\\bin\\xdotool mousemove %d %d sleep 0.3 mousedown 3 sleep %s mouseup 3",
                  static_cast<int>(at.x), static_cast<int>(at.y), hold);
    RunAndWait(line);
}

// Keys pressed through the X server, to whatever has the keyboard.
void KeysThroughX(const char* keys)
{
    RunAndWait(std::string("Z:\\usr\\bin\\xdotool key --delay 100 ") + keys);
}

// The middle of a line of a list box, on the screen.
POINT LinePoint(HWND hList, int line)
{
    const int top = static_cast<int>(AskWindow(hList, LB_GETTOPINDEX));
    const int height = static_cast<int>(AskWindow(hList, LB_GETITEMHEIGHT, 0));
    POINT at = {12, (line - top) * height + height / 2};
    ClientToScreen(hList, &at);
    return at;
}

int LineCount(HWND hList)
{
    return static_cast<int>(AskWindow(hList, LB_GETCOUNT));
}

// The windows that hold a list with a right-click menu, and how a user
// comes to each.
enum class eWindow {
    AnimeSetPage,     // データベース, page 基本アニメセット
    EffectPage,       // データベース, page エフェクト
    PatternDialog,    // 基本アニメセット's 編集: the modal アニメパターン
    StageBasicPage,   // ステージの設定, page 基本設定
    EventPalette,     // ワールドマップ in event mode: イベントパレット
    EventDialog,      // the world map's 編集 on a placed event: the modal イベント
    BlockData,        // a right click on the common block palette: ブロックデータ
    CharaBasicPage,   // the same on the common character palette: キャラデータ, page 1
    CharaFlowPage,    // キャラデータ, page 4
    ItemBasicPage,    // the same on the common item palette: アイテムデータ, page 1
    ItemEffectPage,   // アイテムデータ, page 2
    DefaultFlowPage,  // プロジェクトオプション's キャラ: the default character, page 4
};

// What the row's command does.
enum class eWork {
    CopyPaste,     // コピー on a line, then 貼り付け on it: one line more
    Insert,        // 新規挿入 on the end line: a default record, one line more
    InsertCancel,  // 新規挿入 on the end line opens the chooser; Cancel: the list as it was
};

struct sMenuRow {
    const char* Name;
    eWindow Window;
    uint16_t ListId;
    int Line;  // the line right-clicked; -1 the end line
    eWork Work;
    const char* Dialog;  // the chooser 新規挿入 opens
};

void PrintTo(const sMenuRow& row, std::ostream* os)
{
    *os << row.Name;
}

class cRightClickWalk : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        m_pDesktop = std::make_unique<cManagedDesktop>(L"Editor.exe");
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor(kStageName);
        ASSERT_TRUE(m_hEditor);
    }
    void TearDown() override { m_Editor.Close(); }

    HWND Box(const std::string& caption) { return m_Editor.WaitForBox(caption); }
    HWND MenuWindow(int timeoutMs) const
    {
        return WaitForProcessWindow(m_Editor.ProcessId(), L"#32768", "", false, timeoutMs, true);
    }
    // The window is on the screen as the window manager shows it, and the
    // display's keys are with the program's foreground window: the window
    // manager has done what it does with a window it maps (openbox gives
    // it the keys, a palette too), so no change of the active window that
    // the click did not make comes between its press and its release. A
    // person clicks once the window is there.
    static void WaitSettled(HWND hShown)
    {
        const HWND hTop = GetAncestor(hShown, GA_ROOT);
        WaitUntil([&] { return ViewableOnX(hTop) && IsWindowEnabled(hTop); }, 10000);
        WaitUntil([] { return DisplayKeysWith(GetForegroundWindow()); }, 10000);
        PumpFor(300);
    }

    // A right click on the point: true once the program's menu shows,
    // which is then saved as the picture named shot (when one is named).
    bool MenuAt(HWND hWindow, POINT at, const char* hold, const std::string& shot = "")
    {
        WaitSettled(hWindow);
        RightClickThroughX(at, hold);
        if (!MenuWindow(5000)) {
            return false;
        }
        if (!shot.empty()) {
            SaveScreenshot(shot);
        }
        return true;
    }
    // An item of the open menu chosen with the keys; true once the menu
    // has gone.
    bool Choose(const char* keys)
    {
        KeysThroughX(keys);
        return WaitUntil([&] { return MenuWindow(0) == nullptr; }, 5000);
    }

    // The stage editor's menu command and the window it opens.
    HWND OpenFromMenu(uint16_t command, const char* caption)
    {
        PostMessageW(m_hEditor, WM_COMMAND, command, 0);
        return Box(caption);
    }
    // A sheet's page, turned to by the sheet's message (turning pages is
    // walked elsewhere).
    static HWND Page(HWND hSheet, int index) { return hSheet ? SheetPage(hSheet, index) : nullptr; }
    // The world map editor turned to event mode, once its event palette
    // has come (null when either did not).
    HWND WorldMapInEventMode()
    {
        HWND hMap = OpenFromMenu(kMenuWorldMap, "ワールドマップ");
        if (!hMap) {
            return nullptr;
        }
        PostMessageW(hMap, WM_COMMAND, kWmBtnEventMode, 0);
        HWND hPalette = Box("イベントパレット");
        if (!hPalette) {
            return nullptr;
        }
        WaitSettled(hPalette);
        return hMap;
    }
    // The screen point of a cell of the world map's view (not scrolled).
    static POINT CellPoint(HWND hMap, int32_t x, int32_t y)
    {
        RECT rc = {};
        GetWindowRect(GetDlgItem(hMap, kWorldViewId), &rc);
        return {rc.left + x * 32 + 16, rc.top + y * 32 + 16};
    }
    // The first placed event the world map's view shows as it opens.
    const cWorldEvent* EventInView(const cWorldMap& map) const
    {
        for (const cWorldEvent& event : map.m_cgEvents) {
            if (event.m_nX < 20 && event.m_nY < 15) {
                return &event;
            }
        }
        return nullptr;
    }
    cWorldMap MapInFile() const
    {
        cWorldMap map;
        EXPECT_EQ(eLoadResult::Loaded, LoadRecordFile(map, m_Dir.File("data\\WorldMap.dat")));
        return map;
    }
    // The data window of an entry of a common palette, opened as a user
    // opens it: a right click on the entry (the palettes' right button
    // opens the entry's data unless it is set to show their menu).
    HWND DataWindow(int layer, const char* palette, int entry, const char* caption)
    {
        PostMessageW(m_hEditor, WM_COMMAND, kBtnBlocks + layer, 0);
        HWND hPalette = Box(palette);
        if (!hPalette) {
            return nullptr;
        }
        WaitSettled(hPalette);
        RightClickThroughX(PaletteEntryPoint(hPalette, entry), kQuickHold);
        return Box(caption);
    }
    // The dialog or page that holds the row's list.
    HWND Open(eWindow window)
    {
        switch (window) {
        case eWindow::AnimeSetPage:
            return Page(OpenFromMenu(kMenuDatabase, "データベース"), kPageAnimeSet);
        case eWindow::EffectPage:
            return Page(OpenFromMenu(kMenuDatabase, "データベース"), kPageEffect);
        case eWindow::PatternDialog: {
            HWND hPage = Open(eWindow::AnimeSetPage);
            if (!hPage) {
                return nullptr;
            }
            PressButton(hPage, kIdSetEditPattern);
            return Box("アニメパターン");
        }
        case eWindow::StageBasicPage:
            return Page(OpenFromMenu(kMenuStageSettings, "ステージの設定"), 0);
        case eWindow::EventPalette:
            return WorldMapInEventMode() ? Box("イベントパレット") : nullptr;
        case eWindow::EventDialog: {
            HWND hMap = WorldMapInEventMode();
            const cWorldMap map = MapInFile();
            const cWorldEvent* pEvent = EventInView(map);
            if (!hMap || !pEvent ||
                !MenuAt(hMap, CellPoint(hMap, pEvent->m_nX, pEvent->m_nY), kQuickHold) || !Choose(kMenuKeysFirst)) {
                return nullptr;
            }
            return Box("イベント");
        }
        case eWindow::BlockData:
            return Page(DataWindow(0, "[コモン]ブロックパレット", 3, "ブロックデータ"), 0);
        case eWindow::CharaBasicPage:
            return Page(DataWindow(1, "[コモン]キャラパレット", 2, "キャラデータ"), 0);
        case eWindow::CharaFlowPage:
            return Page(DataWindow(1, "[コモン]キャラパレット", 2, "キャラデータ"), 3);
        case eWindow::ItemBasicPage:
            return Page(DataWindow(2, "[コモン]アイテムパレット", 1, "アイテムデータ"), 0);
        case eWindow::ItemEffectPage:
            return Page(DataWindow(2, "[コモン]アイテムパレット", 1, "アイテムデータ"), 1);
        case eWindow::DefaultFlowPage: {
            HWND hGeneral = Page(OpenFromMenu(kMenuProjectOptions, "プロジェクトオプション"), 0);
            if (!hGeneral) {
                return nullptr;
            }
            PressButton(hGeneral, kIdPrjDefChara);
            return Page(Box("キャラデータ"), 3);
        }
        }
        return nullptr;
    }

    // The window manager goes after the editor (members go in reverse).
    std::unique_ptr<cManagedDesktop> m_pDesktop;
    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
};

class RightClickMenuWalk : public cRightClickWalk, public ::testing::WithParamInterface<sMenuRow> {};

TEST_P(RightClickMenuWalk, TheMenuShowsAndItsCommandWorks)
{
    const sMenuRow& row = GetParam();
    HWND hDlg = Open(row.Window);
    ASSERT_TRUE(hDlg) << "the window did not open";
    HWND hList = GetDlgItem(hDlg, row.ListId);
    ASSERT_TRUE(hList);
    const int count = LineCount(hList);
    const int line = row.Line < 0 ? count - 1 : row.Line;
    ASSERT_LT(line, count);
    const std::string shot = std::string("right_click_") + row.Name;

    // A quick click: the menu, with the line under the pointer selected;
    // Escape takes the menu away and nothing else.
    ASSERT_TRUE(MenuAt(hDlg, LinePoint(hList, line), kQuickHold, shot)) << "no menu after a quick click";
    EXPECT_GT(AskWindow(hList, LB_GETSEL, static_cast<WPARAM>(line)), 0) << "the line is not selected";
    ASSERT_TRUE(Choose(kMenuKeysDismiss));
    // A click held: the menu again (the window has handled the Escape by
    // then, the key posted before the click's input), and its command.
    const bool bMenu = MenuAt(hDlg, LinePoint(hList, line), kLongHold);
    ASSERT_TRUE(IsWindowVisible(hDlg)) << "Escape in the menu closed the window";
    ASSERT_TRUE(bMenu) << "no menu after a click held";
    EXPECT_EQ(count, LineCount(hList));
    switch (row.Work) {
    case eWork::CopyPaste:
        ASSERT_TRUE(Choose(kMenuKeysCopy));
        ASSERT_TRUE(MenuAt(hDlg, LinePoint(hList, line), kQuickHold)) << "no menu for 貼り付け";
        ASSERT_TRUE(Choose(kMenuKeysPaste));
        EXPECT_TRUE(WaitUntil([&] { return LineCount(hList) == count + 1; }, 5000))
            << "貼り付け left " << LineCount(hList) << " lines of " << count;
        break;
    case eWork::Insert:
        ASSERT_TRUE(Choose(kMenuKeysInsert));
        EXPECT_TRUE(WaitUntil([&] { return LineCount(hList) == count + 1; }, 5000))
            << "新規挿入 left " << LineCount(hList) << " lines of " << count;
        break;
    case eWork::InsertCancel: {
        ASSERT_TRUE(Choose(kMenuKeysInsert));
        HWND hChooser = Box(row.Dialog);
        ASSERT_TRUE(hChooser) << "新規挿入 opened no " << row.Dialog;
        SaveScreenshot(shot + "_chooser");
        PostMessageW(hChooser, WM_CLOSE, 0, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hChooser); }, 5000));
        EXPECT_TRUE(WaitUntil([&] { return LineCount(hList) == count; }, 5000))
            << LineCount(hList) << " lines after the chooser was cancelled, " << count << " before";
        break;
    }
    }
    EXPECT_TRUE(IsWindowVisible(hDlg)) << "the command closed the window";
}

const sMenuRow kMenuRows[] = {
    {"AnimeSetList", eWindow::AnimeSetPage, kIdAnimeSetList, 1, eWork::CopyPaste, nullptr},
    {"EffectList", eWindow::EffectPage, kIdEffectList, 0, eWork::CopyPaste, nullptr},
    {"EffectFrameList", eWindow::EffectPage, kIdEffectFrames, 1, eWork::CopyPaste, nullptr},
    {"PatternFrameList", eWindow::PatternDialog, kIdPatternFrames, 0, eWork::CopyPaste, nullptr},
    {"StageBackgroundList", eWindow::StageBasicPage, kIdStageBackList, -1, eWork::Insert, nullptr},
    {"EventTemplateList", eWindow::EventPalette, kIdTemplateList, 0, eWork::CopyPaste, nullptr},
    {"EventPageList", eWindow::EventDialog, kIdEventPages, 0, eWork::CopyPaste, nullptr},
    {"BlockConditionList", eWindow::BlockData, kIdCondList, -1, eWork::InsertCancel, "条件"},
    {"CharaConditionList", eWindow::CharaBasicPage, kIdCondList, -1, eWork::InsertCancel, "条件"},
    {"CharaFlowList", eWindow::CharaFlowPage, kIdFlowList, 0, eWork::CopyPaste, nullptr},
    {"CharaFlowConditionList", eWindow::CharaFlowPage, kIdFlowCondList, -1, eWork::InsertCancel, "条件"},
    {"CharaKeyConditionList", eWindow::CharaFlowPage, kIdFlowKeyList, -1, eWork::InsertCancel, "キー条件"},
    {"CharaCommandList", eWindow::CharaFlowPage, kIdFlowCommandList, 0, eWork::CopyPaste, nullptr},
    {"ItemConditionList", eWindow::ItemBasicPage, kIdCondList, -1, eWork::InsertCancel, "条件"},
    {"ItemEffectList", eWindow::ItemEffectPage, kIdItemEffectList, 0, eWork::CopyPaste, nullptr},
    {"DefaultCharaCommandList", eWindow::DefaultFlowPage, kIdFlowCommandList, -1, eWork::InsertCancel, "コマンド"},
};

INSTANTIATE_TEST_SUITE_P(Lists, RightClickMenuWalk, ::testing::ValuesIn(kMenuRows),
                         [](const ::testing::TestParamInfo<sMenuRow>& info) { return std::string(info.param.Name); });

class RightClickWorldMapWalk : public cRightClickWalk {};

// The world map in event mode: 削除 in the menu of a placed event removes
// that event and no other (seen in what 上書き保存 then writes).
TEST_F(RightClickWorldMapWalk, DeleteRemovesTheEventUnderThePointer)
{
    const cWorldMap before = MapInFile();
    const cWorldEvent* pEvent = EventInView(before);
    ASSERT_TRUE(pEvent);
    const int32_t x = pEvent->m_nX;
    const int32_t y = pEvent->m_nY;
    HWND hMap = WorldMapInEventMode();
    ASSERT_TRUE(hMap);
    ASSERT_TRUE(MenuAt(hMap, CellPoint(hMap, x, y), kLongHold, "right_click_world_map")) << "no menu";
    ASSERT_TRUE(Choose(kMenuKeysLast));
    PostMessageW(hMap, WM_COMMAND, kWmMenuSave, 0);
    ASSERT_TRUE(WaitUntil([&] { return MapInFile().m_cgEvents.size() + 1 == before.m_cgEvents.size(); }, 10000))
        << "the map does not have one event fewer";
    const cWorldMap after = MapInFile();
    EXPECT_FALSE(after.HasEventAt(x, y));
    for (const cWorldEvent& event : before.m_cgEvents) {
        if (event.m_nX != x || event.m_nY != y) {
            EXPECT_TRUE(after.HasEventAt(event.m_nX, event.m_nY)) << event.m_nX << "," << event.m_nY;
        }
    }
}

}  // namespace
