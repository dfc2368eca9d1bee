#pragma once
// Right clicks on Editor.exe's record lists as a user makes them: the
// pointer rests on a line, the right button is pressed through the X
// server and let go on the spot, at once or after most of a second, on a
// desktop with a window manager, while the program's idle tick reads the
// mouse for the stage editor between the press and the release; the menu's
// items are chosen with the keys. The fixture reaches every window that
// holds such a list as a user comes to it.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/project/WorldMap.h"
#include "support/win32/XDesktop.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

// How long the button is held: a click as quick as can be (on a busy
// machine a person's quick click is as quick to the program: the release
// has come before the press is handled), and one held as a person holds
// it while looking where the menu will come.
inline constexpr const char* kQuickHold = "0";
inline constexpr const char* kLongHold = "0.8";

// The menus' items chosen with the keys from the top (a menu opens with no
// item chosen): the record lists' menus begin 切り取り, コピー, 貼り付け and
// have 新規挿入 after a separator; the world map's begins with 編集 and
// ends with 削除. Escape takes a menu away.
inline constexpr const char* kMenuKeysCopy = "Down Down Return";
inline constexpr const char* kMenuKeysPaste = "Down Down Down Return";
inline constexpr const char* kMenuKeysInsert = "Down Down Down Down Return";
inline constexpr const char* kMenuKeysFirst = "Down Return";
inline constexpr const char* kMenuKeysLast = "Up Return";
inline constexpr const char* kMenuKeysDismiss = "Escape";

// The right button pressed on a point of the screen and let go there after
// the hold, given to the X server as a user's hand gives it.
void RightClickThroughX(POINT at, const char* hold);
// Keys pressed through the X server, to whatever has the keyboard.
void KeysThroughX(const char* keys);
// The middle of a line of a list box, on the screen.
POINT LinePoint(HWND hList, int line);
int LineCount(HWND hList);
// A project file read just after the editor saved it: while the editor
// replaces the file by its saved copy the file can't be opened for that
// moment (under Wine, a sharing violation), and it is read again then, for
// five seconds at most. The load starts from an empty record each time.
eLoadResult LoadOnceSaved(const std::function<eLoadResult()>& load);
// The first placed event the world map's view shows as it opens.
const cWorldEvent* EventInView(const cWorldMap& map);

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

// The common character palette's entry whose data a right click opens:
// ぴょんがえる, whose two flows differ in every list.
inline constexpr int kCharaEntry = 3;

class cRightClickWalk : public cEditorProjectTest {
protected:
    void SetUp() override;
    void TearDown() override { m_Editor.Close(); }
    // What a test changes in the project before the editor starts.
    virtual void EditProject() {}

    HWND Box(const std::string& caption) { return m_Editor.WaitForBox(caption); }
    HWND MenuWindow(int timeoutMs) const;
    // The window is on the screen as the window manager shows it, and the
    // display's keys are with the program's foreground window: the window
    // manager has done what it does with a window it maps (openbox gives
    // it the keys, a palette too), so no change of the active window that
    // the click did not make comes between its press and its release. A
    // person clicks once the window is there.
    static void WaitSettled(HWND hShown);
    // A right click on the point: true once the program's menu shows,
    // which is then saved as the picture named shot (when one is named).
    bool MenuAt(HWND hWindow, POINT at, const char* hold, const std::string& shot = "");
    // An item of the open menu chosen with the keys; true once the menu
    // has gone.
    bool Choose(const char* keys);

    // The stage editor's menu command and the window it opens.
    HWND OpenFromMenu(uint16_t command, const char* caption);
    // A sheet's page, turned to by the sheet's message (turning pages is
    // walked elsewhere).
    static HWND Page(HWND hSheet, int index);
    // A page of the database window (its tab position).
    HWND DatabasePage(int index);
    // The world map editor turned to event mode, once its event palette
    // has come (null when either did not).
    HWND WorldMapInEventMode();
    // The screen point of a cell of the world map's view (not scrolled).
    static POINT CellPoint(HWND hMap, int32_t x, int32_t y);
    cWorldMap MapInFile() const;
    // The data window of an entry of a common palette, opened as a user
    // opens it: a right click on the entry (the palettes' right button
    // opens the entry's data unless it is set to show their menu).
    HWND DataWindow(int layer, const char* palette, int entry, const char* caption);
    // The dialog or page that holds a list of the window.
    HWND Open(eWindow window);

    // The window manager goes after the editor (members go in reverse).
    std::unique_ptr<cManagedDesktop> m_pDesktop;
    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
};
