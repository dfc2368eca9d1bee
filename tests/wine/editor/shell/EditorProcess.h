#pragma once
// Editor.exe as a child process in a project folder of the test's own,
// driven by the mouse and keyboard the way a user would.

#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/stage/Stage.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/UiHelpers.h"

// The bundled project's first stage, which the editor opens at its start.
inline constexpr char kStageName[] = "World1-1.stg4_533";

// Editor.exe and Vox.dll beside the project, and the stand-in game program
// as Game.exe.
bool InstallEditor(const std::string& folder);
// The bundled project written into folder and the editor installed beside
// it; empty when done, else what failed.
std::string PrepareEditorProject(const std::string& folder);
// The files of a folder.
size_t FilesIn(const std::string& folder);

struct sCellPick {
    int32_t SourceX = -1, SourceY = -1;  // an occupied block cell in view
    int32_t TargetX = -1, TargetY = -1;  // a cell empty in every layer, in view
    int16_t Graphic = 0;
};

bool IsEmptyCell(const cStage& stage, int32_t x, int32_t y);
// The block graphic of a cell of the stage file; -1 when it does not load.
int16_t BlockInFile(const std::string& path, int32_t x, int32_t y);
// The first computer character with two flows or more on the first screen
// of the stage as the editor opens it, as a cell of the view; false when
// there is none.
bool ComputerCharacterInView(const cStage& stage, int32_t& column, int32_t& row);
// The same of the stage file; when none is there, the first one further on
// is copied to an empty cell of the first screen and the file saved. False
// when the stage has none.
bool ComputerCharacterInView(const std::string& stagePath, int32_t& column, int32_t& row);
// The character at a cell of the first screen (a cell of the view, as
// ComputerCharacterInView gives it) of the stage file as saved; false when
// the file does not load.
bool CharaInViewOfFile(const std::string& stagePath, int32_t column, int32_t row, cEdChara& chara);
// Cells of the first screen of the stage as the editor opens it (10
// columns left of and 7 rows above the player), whose first column and row
// go into left and top.
sCellPick PickCells(const cStage& stage, int32_t& left, int32_t& top);

// Ends, when it goes, every game program it started that still runs and
// then itself.
class cEditorProcess : public cChildProcess {
public:
    ~cEditorProcess();
    bool Start(const std::string& folder);
    // The visible stage editor whose title holds the text; null when it
    // did not come.
    HWND WaitForStageEditor(const std::string& titlePart, int timeoutMs = 30000);
    // A dialog of the editor with that caption (a message box, a file
    // dialog).
    HWND WaitForBox(const std::string& caption, int timeoutMs = 20000);
    // A visible game window (class "Marrowquill4") of another process, or
    // null.
    HWND GameWindow() const;
    // True once no game program this editor started runs any more (it is
    // not waited for longer than timeoutMs).
    bool WaitForGamesToEnd(int timeoutMs = 30000);
    // Types the name into the file dialog with that caption and presses OK.
    bool ChooseFile(const std::string& caption, const std::string& name);

    // Mouse and keys on the stage editor's view, by cell of the view.
    POINT CellCentre(int32_t column, int32_t row);
    void LeftClick(int32_t column, int32_t row);
    void LeftDrag(int32_t column1, int32_t row1, int32_t column2, int32_t row2);
    void RightDrag(int32_t column1, int32_t row1, int32_t column2, int32_t row2);
    void RightDoubleClick(int32_t column, int32_t row);
    // A click of the left (or right) button at a point of the screen, with
    // the window brought to the front first.
    void ClickAt(HWND hWindow, POINT at, bool bRight);
    // Presses the keys in order, then lets them go in reverse order; false
    // when the editor did not come to the front for them.
    bool Keys(std::initializer_list<BYTE> keys);

    // WM_CLOSE to this editor's main window; unsaved work is not asked
    // about here.
    void Close();
    // Closes the editor as a user would: its question whether to end is
    // answered yes, an offer to save unsaved work no. True once it ended
    // within timeoutMs.
    bool Quit(int timeoutMs = 20000);

    // The data window of the cell at (column, row) of the view opened with
    // the "パラメーターの編集" tool, or null.
    HWND OpenCellData(int32_t column, int32_t row, const std::string& caption);
    // OK or Cancel (PSBTN_OK, PSBTN_CANCEL) on a data window; true once it
    // has gone.
    bool EndSheet(HWND hSheet, int button);
    // A new command on the end line of a page's command list
    // (kIdFlowCommandList, button "挿入" kIdFlowCommandInsert), through the chooser's button that reads kind:
    // the dialog of the kind with that caption, or null; the chooser in
    // hChooser.
    HWND InsertCommand(HWND hPage, const std::string& kind, const std::string& caption, HWND& hChooser);
    // The same by hand with a wait: real clicks on the end line, "挿入",
    // the chooser's "ウエイト" and the wait's OK. True once the chooser has
    // gone.
    bool AddWaitByHand(HWND hPage);

private:
    HWND MainWindow() const;

    void Button(DWORD down, DWORD up, POINT from, POINT to);

    HWND m_hEditor = nullptr;
};

// Whether the toolbar button of the command (kMenuUndo, ...) in the stage
// editor's toolbar is enabled.
bool ToolBarButtonEnabled(HWND hEditor, uint16_t command);
// The screen point of an entry's cell in a palette window (first rows).
POINT PaletteEntryPoint(HWND hPalette, int32_t index);

// The editor's windows driven by messages (each waits at most 5 s for the
// answer): the page of a property sheet turned to, a combo position or a
// list line chosen as the user would (the page hears of it), a text typed,
// and the child window of a dialog that reads a text.
LRESULT AskWindow(HWND hWnd, UINT msg, WPARAM wParam = 0, LPARAM lParam = 0);
HWND SheetPage(HWND hSheet, int index);
void ChoosePosition(HWND hPage, uint16_t id, int position);
void SelectListLine(HWND hPage, uint16_t id, int line);
void TypeInto(HWND hPage, uint16_t id, const std::string& text);
HWND ChildWithText(HWND hDlg, const std::string& text);
// A left click with the mouse at a point of a window's client area.
void ClickInWindow(HWND hWnd, POINT client);
// Real clicks on the editor's windows, each brought to the front first: on
// the middle of a dialog's control, of a list box's line, of a window. A
// line is clicked again (a person clicks again when nothing happened) until
// the list box has it selected; false when it never did.
void ClickItem(HWND hDlg, uint16_t id, bool bRight = false);
bool ClickListLine(HWND hDlg, uint16_t id, int line);
void ClickWindow(HWND hWnd);
// Mouse events (flags, point of the screen) given all at once, as fast as
// a user may give them: nothing is waited for.
void SendMouseAtOnce(const std::vector<std::pair<DWORD, POINT>>& events);
// A drag with the left button held, from one point of the screen to
// another, with the window brought to the front first.
void DragOnScreen(HWND hWindow, POINT from, POINT to);
// A click on the button at that index of the window's tool bar (buttons
// of one width, no separator before it).
void ClickToolButton(HWND hWindow, int index);
// A page of a property sheet chosen by hand: a click on the first tab,
// then the right arrow key to the page's. The page, or null.
HWND TurnToPage(HWND hSheet, int index);
// Keys pressed in order with the window in front, then let go in reverse;
// false when the window did not come to the front.
bool KeysTo(HWND hWindow, std::initializer_list<BYTE> keys);
// A line of a dialog's list box.
std::string ListLine(HWND hDlg, uint16_t id, int line);
// Whether a line of a dialog's list box is drawn selected: the middle of
// its row on the screen shows the selection colour.
bool LineShownSelected(HWND hDlg, uint16_t id, int line);
// The text of a dialog's control.
std::string ControlText(HWND hDlg, uint16_t id);
// A button's click posted to its dialog.
void PressButton(HWND hDlg, uint16_t id);
