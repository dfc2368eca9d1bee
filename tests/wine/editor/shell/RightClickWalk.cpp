/*
 * Drives Editor.exe from outside: window messages open its windows and switch their modes, while
 * right clicks and menu keys go through xdotool, so they arrive as real X input. Open maps each
 * eWindow to the steps that reach it, built from OpenFromMenu, DataWindow and WorldMapInEventMode.
 * MenuAt then settles the window, clicks and waits for the menu, and Choose sends the keys that
 * close it. A step that fails gives null or false, which the callers pass on until a test asserts
 * it. SetUp has to have filled m_hEditor first, as the menu commands are posted to it.
 */
#include "RightClickWalk.h"

#include <cstdio>

#include "data/files/RecordFile.h"
#include "editor/stage/EditorIds.h"
#include "editor/world/SettingsIds.h"
#include "editor/world/WorldIds.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbTablePage.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

void RightClickThroughX(POINT at, const char* hold)
{
    char line[200];
    // One xdotool call does the whole click, so starting a process adds nothing to the hold. With
    // hold "0.8" the end reads "mousedown 3 sleep 0.8 mouseup 3", button 3 being the right one.
    std::snprintf(line, sizeof line,
                  "Z:\\usr\\bin\\xdotool mousemove %d %d sleep 0.3 mousedown 3 sleep %s mouseup 3",
                  static_cast<int>(at.x), static_cast<int>(at.y), hold);
    RunAndWait(line);
}

void KeysThroughX(const char* keys)
{
    RunAndWait(std::string("Z:\\usr\\bin\\xdotool key --delay 100 ") + keys);
}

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

void cRightClickWalk::SetUp()
{
    cEditorProjectTest::SetUp();
    // A fatal assertion returns only from the function it stands in, so the base's failure has to
    // be asked for before going on.
    if (HasFatalFailure()) {
        return;
    }
    EditProject();
    if (HasFatalFailure()) {
        return;
    }
    // The window manager must run before the editor maps its first window.
    m_pDesktop = std::make_unique<cManagedDesktop>(L"Editor.exe");
    ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
    m_hEditor = m_Editor.WaitForStageEditor(kStageName);
    ASSERT_TRUE(m_hEditor);
}

HWND cRightClickWalk::MenuWindow(int timeoutMs) const
{
    // #32768 is the system's window class for popup menus.
    return WaitForProcessWindow(m_Editor.ProcessId(), L"#32768", "", false, timeoutMs, true);
}

void cRightClickWalk::WaitSettled(HWND hShown)
{
    // A page or control may be passed in, but the window manager deals with the top-level window
    // around it.
    const HWND hTop = GetAncestor(hShown, GA_ROOT);
    WaitUntil([&] { return ViewableOnX(hTop) && IsWindowEnabled(hTop); }, 10000);
    WaitUntil([] { return DisplayKeysWith(GetForegroundWindow()); }, 10000);
    PumpFor(300);
}

bool cRightClickWalk::MenuAt(HWND hWindow, POINT at, const char* hold, const std::string& shot)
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

bool cRightClickWalk::Choose(const char* keys)
{
    KeysThroughX(keys);
    // MenuWindow(0) looks once without waiting; WaitUntil does the repeating.
    return WaitUntil([&] { return MenuWindow(0) == nullptr; }, 5000);
}

HWND cRightClickWalk::OpenFromMenu(uint16_t command, const char* caption)
{
    // Posted, since a sent command that opens a modal dialog would not return until the dialog
    // closed.
    PostMessageW(m_hEditor, WM_COMMAND, command, 0);
    return Box(caption);
}

HWND cRightClickWalk::Page(HWND hSheet, int index)
{
    return hSheet ? SheetPage(hSheet, index) : nullptr;
}

HWND cRightClickWalk::DatabasePage(int index)
{
    return Page(OpenFromMenu(kMenuDatabase, "データベース"), index);
}

HWND cRightClickWalk::WorldMapInEventMode()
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

POINT cRightClickWalk::CellPoint(HWND hMap, int32_t x, int32_t y)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hMap, kWorldViewId), &rc);
    // Cells are 32 pixels wide and high, and 16 more reaches the centre: cell (3, 2) lies 112
    // right of and 80 below the view's corner.
    return {rc.left + x * 32 + 16, rc.top + y * 32 + 16};
}

const cWorldEvent* EventInView(const cWorldMap& map)
{
    for (const cWorldEvent& event : map.m_cgEvents) {
        // 20 by 15 cells of 32 pixels make a view of 640 by 480. The pointer returned points into
        // map, which must outlive it.
        if (event.m_nX < 20 && event.m_nY < 15) {
            return &event;
        }
    }
    return nullptr;
}

eLoadResult LoadOnceSaved(const std::function<eLoadResult()>& load)
{
    eLoadResult result = eLoadResult::Missing;
    // Each try overwrites result, so after a timeout the caller gets the last failure's reason.
    WaitUntil([&] { return (result = load()) == eLoadResult::Loaded; }, 5000);
    return result;
}

cWorldMap cRightClickWalk::MapInFile() const
{
    cWorldMap map;
    EXPECT_EQ(eLoadResult::Loaded, LoadOnceSaved([&] {
                  map = cWorldMap();
                  return LoadRecordFile(map, m_Dir.File("data\\WorldMap.dat"));
              }));
    return map;
}

HWND cRightClickWalk::DataWindow(int layer, const char* palette, int entry, const char* caption)
{
    // The layer is an offset from the block button: Open passes 0 for blocks, 1 for characters and
    // 2 for items.
    PostMessageW(m_hEditor, WM_COMMAND, kBtnBlocks + layer, 0);
    HWND hPalette = Box(palette);
    if (!hPalette) {
        return nullptr;
    }
    WaitSettled(hPalette);
    // MenuAt would not do here, as this click brings up the data window and no menu.
    RightClickThroughX(PaletteEntryPoint(hPalette, entry), kQuickHold);
    return Box(caption);
}

HWND cRightClickWalk::Open(eWindow window)
{
    switch (window) {
    case eWindow::AnimeSetPage:
        return DatabasePage(kPageAnimeSet);
    case eWindow::EffectPage:
        return DatabasePage(kPageEffect);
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
        // The order matters: the null checks come before pEvent is read, and the menu must be
        // showing before Choose sends keys.
        if (!hMap || !pEvent ||
            !MenuAt(hMap, CellPoint(hMap, pEvent->m_nX, pEvent->m_nY), kQuickHold) || !Choose(kMenuKeysFirst)) {
            return nullptr;
        }
        return Box("イベント");
    }
    case eWindow::BlockData:
        return Page(DataWindow(0, "[コモン]ブロックパレット", 3, "ブロックデータ"), 0);
    case eWindow::CharaBasicPage:
        return Page(DataWindow(1, "[コモン]キャラパレット", kCharaEntry, "キャラデータ"), 0);
    case eWindow::CharaFlowPage:
        return Page(DataWindow(1, "[コモン]キャラパレット", kCharaEntry, "キャラデータ"), 3);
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
