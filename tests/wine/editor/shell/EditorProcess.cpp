/*
 * Drives a running Editor.exe from a test, either with real mouse and keyboard input aimed at
 * screen points or with messages sent and posted to its windows. A test fills a folder, starts the
 * editor there and waits for the stage editor, whose stored handle the cell clicks, drags and key
 * presses are measured from or aimed at. Helpers that use real input first try to bring their
 * window to the front, while the message helpers work whatever is in front. The stage helpers read
 * the stage file themselves and work out which part of it the editor shows, so that a stage cell
 * can be turned into a column and row of the view.
 */
#include "EditorProcess.h"

#include <commctrl.h>
#include <prsht.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "editor/entities/EntitiesIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/PaletteIds.h"
#include "framework/win32/WideText.h"
#include "sample/SampleProject.h"
#include "support/TestFiles.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/ChildProcess.h"
#include "support/win32/ScreenCapture.h"

namespace {

// Cuts at the last separator of either kind and drops it: "a\b/c.exe" gives "a\b". A path without
// a separator comes back whole.
std::string FolderOf(const std::string& path)
{
    return path.substr(0, path.find_last_of("\\/"));
}

bool CopyInto(const std::string& from, const std::string& folder, const char* name)
{
    // FALSE lets the copy replace a file that is already there.
    return CopyFileW(Cp932ToWide(from).c_str(), Cp932ToWide(folder + "\\" + name).c_str(), FALSE) != 0;
}

void SendMouse(DWORD flags, POINT at)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    // Absolute mouse input counts the screen as 65536 units each way, whatever its size: x 512 on
    // a screen 1024 wide becomes 32768.
    input.mi.dx = at.x * 65536 / GetSystemMetrics(SM_CXSCREEN);
    input.mi.dy = at.y * 65536 / GetSystemMetrics(SM_CYSCREEN);
    // Each event carries the move as well, so a button goes down or up exactly at the point. Flags
    // of 0 make a plain move.
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
    PumpFor(60);
}

// A window as a failure names it: its class and title, or "none".
std::string ClassOf(HWND hWnd)
{
    if (!hWnd) {
        return "none";
    }
    wchar_t name[64] = {};
    GetClassNameW(hWnd, name, 64);
    return WideToCp932(name) + " \"" + TextOf(hWnd) + "\"";
}

// The window brought to the front, waited for until it is there and takes
// input (a window that a closing box had disabled is enabled again by the
// box's end, which another process handles in its own time): input given
// before that goes elsewhere or is dropped, as a person's would. The
// program first finishes what it is doing (a message answered): a data
// sheet that closes shows the palettes and then the stage editor again,
// the window manager handing the focus round as they show, and a Ctrl+S
// sent meanwhile on a loaded machine saved nothing. In front means its
// thread's active window too, the one its accelerators go by; for keys
// (eInput::Keys) also with the keyboard focus on it or one of its controls
// (an active window without the focus gets its keys as system keys, which
// no accelerator takes). False when it did not come to the front.
enum class eInput { Mouse, Keys };
bool PutInFront(HWND hWindow, eInput input = eInput::Mouse)
{
    // The window given may be a control, but being in front and enabled are matters of its
    // top-level window.
    const HWND hTop = GetAncestor(hWindow, GA_ROOT);
    const DWORD thread = GetWindowThreadProcessId(hTop, nullptr);
    const auto inFront = [&] {
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        return GetForegroundWindow() == hTop && IsWindowEnabled(hTop) && GetGUIThreadInfo(thread, &gui) &&
               gui.hwndActive == hTop &&
               (input == eInput::Mouse || gui.hwndFocus == hTop || IsChild(hTop, gui.hwndFocus));
    };
    // WM_NULL asks for nothing; its answer comes only when the window's thread handles messages
    // again.
    SendWithTimeout(hTop, WM_NULL, 0, 0);
    SetForegroundWindow(hWindow);
    const bool bInFront = WaitUntil(inFront, 10000);
    PumpFor(100);
    // Asked a second time after the pause, because the focus may have been handed on just after
    // the first yes.
    if (bInFront && inFront()) {
        return true;
    }
    GUITHREADINFO gui = {};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(thread, &gui);
    std::printf("note: not in front: %s; its thread's active window %s, focus %s\n", ClassOf(hTop).c_str(),
                ClassOf(gui.hwndActive).c_str(), ClassOf(gui.hwndFocus).c_str());
    return false;
}

// Declared early for ClickAt; the body stands in a later unnamed namespace, which is the same one
// within a source file.
void ClickScreenPoint(HWND hWindow, POINT at, bool bRight);

}  // namespace

// Returns an empty string when the folder is ready, otherwise what failed.
std::string PrepareEditorProject(const std::string& folder)
{
    // Leftovers go first: GameWindow takes a fitting window of any process but the editor and the
    // test, so one from an earlier run would pass for this run's game.
    for (const wchar_t* name : {L"Editor.exe", L"Game.exe"}) {
        if (int ended = EndLeftoverProcesses(name)) {
            std::printf("note: ended %d %ls left running by an earlier test\n", ended, name);
        }
    }
    sSampleConfig config;
    config.Folder = folder;
    std::string failed;
    if (WriteSampleProject(config, &failed) != eSampleResult::Ok) {
        return "sample project: " + failed;
    }
    return InstallEditor(folder) ? std::string() : std::string("editor not installed");
}

bool InstallEditor(const std::string& folder)
{
    LeaveWindowsUnmanaged(L"Editor.exe");
    LeaveWindowsUnmanaged(L"Game.exe");
    // The chain stops at the first copy that fails and leaves the files already copied in place.
    // The DLL is taken from beside the editor's own exe.
    return CopyInto(MQ_EDITOR_EXE, folder, "Editor.exe") &&
           CopyInto(FolderOf(MQ_EDITOR_EXE) + "\\Vox.dll", folder, "Vox.dll") &&
           CopyInto(MQ_GAME_STANDIN_EXE, folder, "Game.exe");
}

size_t FilesIn(const std::string& folder)
{
    WIN32_FIND_DATAW data;
    HANDLE hFind = FindFirstFileW(Cp932ToWide(folder + "\\*").c_str(), &data);
    size_t count = 0;
    // A folder that is missing or cannot be read counts as 0 files, the same as an empty one.
    if (hFind == INVALID_HANDLE_VALUE) {
        return 0;
    }
    do {
        // Subfolders are not counted, nor are "." and "..", which the search reports as
        // directories too.
        count += (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : 1;
    } while (FindNextFileW(hFind, &data));
    FindClose(hFind);
    return count;
}

cEditorProcess::~cEditorProcess()
{
    // Games are found by the process that started them, so one that belongs to another editor is
    // left alone.
    for (DWORD id : ProcessesStartedBy(ProcessId(), L"Game.exe")) {
        cChildProcess game;
        if (game.Attach(id)) {
            std::printf("note: ended a game program the editor started and that still ran\n");
        }
    }
}

bool cEditorProcess::Start(const std::string& folder)
{
    // The quotes keep a folder with spaces in its name in one piece on the command line.
    return Launch("\"" + folder + "\\Editor.exe\"", folder);
}

HWND cEditorProcess::WaitForStageEditor(const std::string& titlePart, int timeoutMs)
{
    // Kept for CellCentre, Button, Keys and OpenCellData, so this call has to come before them.
    // After a timeout the stored handle is null.
    m_hEditor = WaitForProcessWindow(ProcessId(), L"#32770", titlePart, false, timeoutMs, true);
    PumpFor(300);
    return m_hEditor;
}

HWND cEditorProcess::WaitForBox(const std::string& caption, int timeoutMs)
{
    return WaitForProcessWindow(ProcessId(), L"#32770", caption, true, timeoutMs, true);
}

HWND cEditorProcess::GameWindow() const
{
    const DWORD editorPid = ProcessId();
    return FindVisibleWindow([editorPid](HWND, DWORD pid, const std::wstring& name) {
        // The editor's main window has this class as well (see MainWindow), so the class alone
        // would not tell the two apart; the process does.
        return pid != editorPid && pid != GetCurrentProcessId() && name == L"Marrowquill4";
    });
}

bool cEditorProcess::WaitForGamesToEnd(int timeoutMs)
{
    return WaitUntil([this] { return ProcessesStartedBy(ProcessId(), L"Game.exe").empty(); }, timeoutMs);
}

bool cEditorProcess::ChooseFile(const std::string& caption, const std::string& name)
{
    HWND hDialog = WaitForBox(caption);
    if (!hDialog) {
        return false;
    }
    // The name field is a combo box in some file dialogs and a plain edit control in others, so
    // both ids are tried.
    HWND hName = GetDlgItem(hDialog, 0x47C);  // cmb13
    if (!hName) {
        hName = GetDlgItem(hDialog, 0x480);  // edt1
    }
    if (!hName) {
        return false;
    }
    const std::wstring wide = Cp932ToWide(name);
    SendWithTimeout(hName, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    // Posted after the name is set, so the call does not wait for what OK sets off. True means
    // that OK was posted, not that the file was accepted.
    PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
}

POINT cEditorProcess::CellCentre(int32_t column, int32_t row)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(m_hEditor, kStageViewId), &rc);
    // Cells are 32 pixels square and counted from the view's corner, not the stage's, so a caller
    // must allow for scrolling. With the corner at (100, 50), column 2, row 1 gives (180, 98).
    return {rc.left + column * 32 + 16, rc.top + row * 32 + 16};
}

void cEditorProcess::Button(DWORD down, DWORD up, POINT from, POINT to)
{
    // The pointer is moved to the start before the press and to the end before the release, so a
    // drag is seen as a move with the button held. A click passes the same point twice.
    PutInFront(m_hEditor);
    SendMouse(0, from);
    SendMouse(down, from);
    SendMouse(0, to);
    SendMouse(up, to);
    PumpFor(200);
}

void cEditorProcess::LeftClick(int32_t column, int32_t row)
{
    const POINT at = CellCentre(column, row);
    Button(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, at, at);
}

void cEditorProcess::LeftDrag(int32_t column1, int32_t row1, int32_t column2, int32_t row2)
{
    Button(MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, CellCentre(column1, row1), CellCentre(column2, row2));
}

void cEditorProcess::RightDrag(int32_t column1, int32_t row1, int32_t column2, int32_t row2)
{
    Button(MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, CellCentre(column1, row1), CellCentre(column2, row2));
}

void cEditorProcess::RightDoubleClick(int32_t column, int32_t row)
{
    const POINT at = CellCentre(column, row);
    PutInFront(m_hEditor);
    SendMouse(0, at);
    // Sent directly and not through Button: here the presses are about 120 ms apart, two pauses of
    // 60. Two calls of Button would put them some 540 ms apart, over the default double-click time
    // of 500 ms.
    for (int i = 0; i < 2; ++i) {
        SendMouse(MOUSEEVENTF_RIGHTDOWN, at);
        SendMouse(MOUSEEVENTF_RIGHTUP, at);
    }
    PumpFor(200);
}

void cEditorProcess::ClickAt(HWND hWindow, POINT at, bool bRight)
{
    ClickScreenPoint(hWindow, at, bRight);
}

bool cEditorProcess::Keys(std::initializer_list<BYTE> keys)
{
    return KeysTo(m_hEditor, keys);
}

HWND cEditorProcess::MainWindow() const
{
    HWND hWnd = nullptr;
    // Passing the last window found resumes the search behind it, so windows of other processes
    // with the same class and title are stepped over.
    while ((hWnd = FindWindowExW(nullptr, hWnd, L"Marrowquill4", L"Marrowquill4")) != nullptr) {
        DWORD pid = 0;
        GetWindowThreadProcessId(hWnd, &pid);
        if (pid == ProcessId()) {
            return hWnd;
        }
    }
    return nullptr;
}

void cEditorProcess::Close()
{
    // Posted, so this returns before the editor has closed or asked anything. Without a main
    // window it does nothing.
    if (HWND hMain = MainWindow()) {
        PostMessageW(hMain, WM_CLOSE, 0, 0);
    }
}

// Closes the editor and answers what it asks on the way: yes to quitting, no to saving, so unsaved
// changes are dropped. Returns false if the process still runs when the time is up.
bool cEditorProcess::Quit(int timeoutMs)
{
    Close();
    const DWORD pid = ProcessId();
    const auto box = [pid](const char* caption) {
        const std::wstring wanted = Cp932ToWide(caption);
        return FindVisibleWindow([&](HWND hWnd, DWORD windowPid, const std::wstring& name) {
            wchar_t text[64] = {};
            return windowPid == pid && name == L"#32770" && GetWindowTextW(hWnd, text, 64) > 0 && wanted == text;
        });
    };
    const DWORD start = GetTickCount();
    while (!WaitExit(100)) {
        // The unsigned difference stays right even when the tick count wraps round to 0 between
        // the two readings.
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
            return false;
        }
        if (HWND hBox = box("終了確認")) {
            PostMessageW(hBox, WM_COMMAND, IDYES, 0);
        } else if (HWND hAsk = box("保存確認")) {
            PostMessageW(hAsk, WM_COMMAND, IDNO, 0);
        }
    }
    return true;
}

HWND cEditorProcess::OpenCellData(int32_t column, int32_t row, const std::string& caption)
{
    // The tool is chosen by a posted message, and the pause lets the editor take it up before the
    // click arrives. The column and row are those of the view.
    PostMessageW(m_hEditor, WM_COMMAND, kBtnEdit, 0);
    PumpFor(200);
    LeftClick(column, row);
    return WaitForBox(caption);
}

bool cEditorProcess::EndSheet(HWND hSheet, int button)
{
    PostMessageW(hSheet, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
    // False when the sheet is still open at the end of the wait, for instance because a page
    // refused the button.
    return WaitUntil([&] { return !IsWindow(hSheet); });
}

// Opens the dialog of a new command by messages alone. The insertion is made with the list's last
// line selected, so the new command lands before that line. The chooser is handed back because it
// can outlive this call; a caller waits for it to go once the command's dialog has ended. Null
// means that the chooser, its button or the dialog did not come.
HWND cEditorProcess::InsertCommand(HWND hPage, const std::string& kind, const std::string& caption, HWND& hChooser)
{
    const int lines = static_cast<int>(AskWindow(GetDlgItem(hPage, kIdFlowCommandList), LB_GETCOUNT));
    SelectListLine(hPage, kIdFlowCommandList, lines - 1);
    PressButton(hPage, kIdFlowCommandInsert);
    hChooser = WaitForBox("コマンド");
    HWND hButton = hChooser ? ChildWithText(hChooser, kind) : nullptr;
    if (!hButton) {
        return nullptr;
    }
    PressButton(hChooser, static_cast<uint16_t>(GetDlgCtrlID(hButton)));
    return WaitForBox(caption);
}

// Takes the same path as InsertCommand for a "ウエイト", but with real clicks, and ends the dialog
// with OK.
bool cEditorProcess::AddWaitByHand(HWND hPage)
{
    const int lines = static_cast<int>(AskWindow(GetDlgItem(hPage, kIdFlowCommandList), LB_GETCOUNT));
    if (!ClickListLine(hPage, kIdFlowCommandList, lines - 1)) {
        return false;
    }
    ClickItem(hPage, kIdFlowCommandInsert);
    HWND hChooser = WaitForBox("コマンド");
    if (!hChooser) {
        return false;
    }
    ClickWindow(ChildWithText(hChooser, "ウエイト"));
    HWND hWait = WaitForBox("ウエイト");
    if (!hWait) {
        return false;
    }
    ClickWindow(ChildWithText(hWait, "OK"));
    // It is enough for the chooser to be hidden; its window may still exist.
    return WaitUntil([&] { return !IsWindow(hWait) && !IsWindowVisible(hChooser); });
}

// The block's graphic number as saved on disk: 0 is a cell without a block, -1 a file that did not
// load. The cell must lie within the stage.
int16_t BlockInFile(const std::string& path, int32_t x, int32_t y)
{
    cStage stage;
    if (stage.Load(path) != eLoadResult::Loaded) {
        return -1;
    }
    return stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo;
}

bool IsEmptyCell(const cStage& stage, int32_t x, int32_t y)
{
    const size_t c = static_cast<size_t>(stage.CellIndex(x, y));
    // Graphic number 0 marks an absent entry, and all three layers must have it.
    return stage.m_BlockLayer[c].m_GraphicNo == 0 && stage.m_CharaLayer[c].m_GraphicNo == 0 &&
           stage.m_ItemLayer[c].m_GraphicNo == 0;
}

bool ToolBarButtonEnabled(HWND hEditor, uint16_t command)
{
    HWND hToolBar = FindWindowExW(hEditor, nullptr, TOOLBARCLASSNAMEW, nullptr);
    // A window without a tool bar also gives false, so false alone does not prove that the button
    // is greyed.
    return hToolBar && AskWindow(hToolBar, TB_ISBUTTONENABLED, command) != 0;
}

POINT PaletteEntryPoint(HWND hPalette, int32_t index)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hPalette, kPaletteViewId), &rc);
    // The palette has 8 entries of 32 pixels to a row. Index 10 is column 2, row 1, so its point
    // is 80 right of and 48 below the view's corner.
    return {rc.left + (index % 8) * 32 + 16, rc.top + (index / 8) * 32 + 16};
}

bool ComputerCharacterInView(const cStage& stage, int32_t& column, int32_t& row)
{
    int32_t left = 0, top = 0;
    // Called only for the view's corner; the cells it picks are not used.
    PickCells(stage, left, top);
    for (int32_t y = top; y < std::min(top + 15, stage.m_Height); ++y) {
        for (int32_t x = left; x < std::min(left + 20, stage.m_Width); ++x) {
            const cEdChara& c = stage.m_CharaLayer[static_cast<size_t>(stage.CellIndex(x, y))];
            // Takes the first match, row by row. The character must have at least two flows as
            // well as a control value other than 0.
            if (c.m_GraphicNo != 0 && c.m_Control != 0 && c.m_FlowList.size() >= 2) {
                column = x - left;
                row = y - top;
                return true;
            }
        }
    }
    return false;
}

// Makes sure that the view holds such a character. If there is none, the first one found anywhere
// on the stage is copied into an empty cell in view and the stage file is saved. Since it may
// rewrite the file, it belongs before the editor loads the stage.
bool ComputerCharacterInView(const std::string& stagePath, int32_t& column, int32_t& row)
{
    cStage stage;
    if (stage.Load(stagePath) != eLoadResult::Loaded) {
        return false;
    }
    if (ComputerCharacterInView(stage, column, row)) {
        return true;
    }
    int32_t left = 0, top = 0;
    PickCells(stage, left, top);
    int32_t empty = -1;
    // Looks through view rows 7 to 13, each from column 18 back to column 1.
    for (int32_t y = top + 7; y < std::min(top + 14, stage.m_Height) && empty < 0; ++y) {
        for (int32_t x = left + 18; x > left && empty < 0; --x) {
            empty = IsEmptyCell(stage, x, y) ? stage.CellIndex(x, y) : -1;
        }
    }
    for (const cEdChara& c : stage.m_CharaLayer) {
        if (empty >= 0 && c.m_GraphicNo != 0 && c.m_Control != 0 && c.m_FlowList.size() >= 2) {
            stage.PutChara(empty, c);
            // Returns at once, since the layer being walked belongs to the stage that has just
            // been changed. The second search sets the column and row from the stage as it now
            // stands.
            return stage.Save(stagePath) && ComputerCharacterInView(stage, column, row);
        }
    }
    return false;
}

bool CharaInViewOfFile(const std::string& stagePath, int32_t column, int32_t row, cEdChara& chara)
{
    cStage saved;
    if (saved.Load(stagePath) != eLoadResult::Loaded) {
        return false;
    }
    int32_t left = 0, top = 0;
    // The corner is worked out anew from the saved file, so the column and row only fit while the
    // player stands where it did when they were found. An empty cell still gives true, with
    // graphic number 0.
    PickCells(saved, left, top);
    chara = saved.m_CharaLayer[static_cast<size_t>(saved.CellIndex(left + column, top + row))];
    return true;
}

sCellPick PickCells(const cStage& stage, int32_t& left, int32_t& top)
{
    int32_t px = 0, py = 0;
    stage.FindPlayer(px, py);
    // The view is 20 by 15 cells with the player at column 10, row 7, held inside the stage. On a
    // stage of 100 by 40 with the player at (3, 30), left is 0 instead of -7 and top is 23. A
    // stage smaller than the view starts at 0.
    left = std::max(0, std::min(px - 10, stage.m_Width - 20));
    top = std::max(0, std::min(py - 7, stage.m_Height - 15));
    sCellPick pick;
    // The outermost cells of the view are left out. The source is the first block found, the
    // target an empty cell from view row 3 down; what is not found stays negative, which callers
    // must check.
    for (int32_t y = top + 1; y < std::min(top + 14, stage.m_Height); ++y) {
        for (int32_t x = left + 1; x < std::min(left + 19, stage.m_Width); ++x) {
            const int16_t g = stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))].m_GraphicNo;
            if (g != 0 && pick.SourceX < 0) {
                // This also clears a target found earlier, so when both are found the target comes
                // after the source in reading order.
                pick = {x, y, -1, -1, g};
            }
            if (IsEmptyCell(stage, x, y) && pick.TargetX < 0 && y > top + 2) {
                pick.TargetX = x;
                pick.TargetY = y;
            }
        }
    }
    return pick;
}

LRESULT AskWindow(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return SendWithTimeout(hWnd, msg, wParam, lParam);
}

HWND SheetPage(HWND hSheet, int index)
{
    AskWindow(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(index));
    // Asked of the sheet afterwards, so if the current page refuses to be left, that page is what
    // comes back.
    return reinterpret_cast<HWND>(AskWindow(hSheet, PSM_GETCURRENTPAGEHWND));
}

void ChoosePosition(HWND hPage, uint16_t id, int position)
{
    HWND hCombo = GetDlgItem(hPage, id);
    AskWindow(hCombo, CB_SETCURSEL, static_cast<WPARAM>(position));
    // CB_SETCURSEL does not notify the parent, so the page is told of the change here, as it would
    // be after a user's choice.
    AskWindow(hPage, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
}

void SelectListLine(HWND hPage, uint16_t id, int line)
{
    HWND hList = GetDlgItem(hPage, id);
    // Single and extended selection lists alike.
    AskWindow(hList, LB_SETCURSEL, static_cast<WPARAM>(line));
    // Line -1 clears every line first, so that an extended list ends with this one alone.
    AskWindow(hList, LB_SETSEL, FALSE, -1);
    AskWindow(hList, LB_SETSEL, TRUE, line);
    AskWindow(hList, LB_SETCARETINDEX, static_cast<WPARAM>(line));
    // Selecting by message sends no notification either; without this the page would go on with
    // its old line.
    AskWindow(hPage, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

void TypeInto(HWND hPage, uint16_t id, const std::string& text)
{
    const std::wstring wide = Cp932ToWide(text);
    // Replaces the whole text. Windows carries the string of WM_SETTEXT over to the other process,
    // so a pointer into this one will do.
    AskWindow(GetDlgItem(hPage, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

namespace {

struct sTextFind {
    std::wstring Text;
    HWND hFound = nullptr;
};

BOOL CALLBACK MatchText(HWND hChild, LPARAM lParam)
{
    auto* pFind = reinterpret_cast<sTextFind*>(lParam);
    wchar_t text[64] = {};
    GetWindowTextW(hChild, text, 64);
    // Only the whole text matches, including any "&" of a mnemonic. Text is read up to 63
    // characters, so a longer one never does.
    if (pFind->Text == text) {
        pFind->hFound = hChild;
        // FALSE ends the enumeration, which makes the first match the result.
        return FALSE;
    }
    return TRUE;
}

}  // namespace

HWND ChildWithText(HWND hDlg, const std::string& text)
{
    sTextFind find{Cp932ToWide(text)};
    // Goes through children at every depth and returns before find goes out of scope. Without a
    // match the result is null.
    EnumChildWindows(hDlg, &MatchText, reinterpret_cast<LPARAM>(&find));
    return find.hFound;
}

void ClickInWindow(HWND hWnd, POINT client)
{
    // The point is a copy, so turning it into screen coordinates leaves the caller's value alone.
    ClientToScreen(hWnd, &client);
    SetForegroundWindow(hWnd);
    SendMouse(0, client);
    SendMouse(MOUSEEVENTF_LEFTDOWN, client);
    SendMouse(MOUSEEVENTF_LEFTUP, client);
    PumpFor(200);
}

namespace {

void ClickScreenPoint(HWND hWindow, POINT at, bool bRight)
{
    // The result is not looked at: if the window does not come to the front, a note is printed and
    // the click is sent all the same.
    PutInFront(hWindow);
    SendMouse(0, at);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_LEFTDOWN, at);
    SendMouse(bRight ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_LEFTUP, at);
    PumpFor(200);
}

POINT Middle(const RECT& rc)
{
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

}  // namespace

void ClickItem(HWND hDlg, uint16_t id, bool bRight)
{
    RECT rc = {};
    GetWindowRect(GetDlgItem(hDlg, id), &rc);
    ClickScreenPoint(hDlg, Middle(rc), bRight);
}

bool ClickListLine(HWND hDlg, uint16_t id, int line)
{
    constexpr int kTries = 3;
    HWND hList = GetDlgItem(hDlg, id);
    // Chosen once the list box has let the mouse go again: its button-up,
    // which tells the page, has been handled too.
    const auto chosen = [&] {
        GUITHREADINFO gui = {};
        gui.cbSize = sizeof gui;
        return AskWindow(hList, LB_GETCURSEL) == line &&
               GetGUIThreadInfo(GetWindowThreadProcessId(hList, nullptr), &gui) && gui.hwndCapture != hList;
    };
    // A click that has not taken effect after 5 seconds is repeated, with the position worked out
    // anew in case the list has scrolled.
    for (int tries = 0; tries < kTries; ++tries) {
        const int top = static_cast<int>(AskWindow(hList, LB_GETTOPINDEX));
        const int height = static_cast<int>(AskWindow(hList, LB_GETITEMHEIGHT, 0));
        POINT at = {8, (line - top) * height + height / 2};
        ClientToScreen(hList, &at);
        ClickScreenPoint(hDlg, at, false);
        if (WaitUntil(chosen, 5000)) {
            return true;
        }
    }
    return false;
}

void ClickWindow(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    HWND hTop = GetAncestor(hWnd, GA_ROOT);
    ClickScreenPoint(hTop ? hTop : hWnd, Middle(rc), false);
}

void SendMouseAtOnce(const std::vector<std::pair<DWORD, POINT>>& events)
{
    std::vector<INPUT> inputs;
    for (const auto& [flags, at] : events) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = at.x * 65536 / GetSystemMetrics(SM_CXSCREEN);
        input.mi.dy = at.y * 65536 / GetSystemMetrics(SM_CYSCREEN);
        input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        inputs.push_back(input);
    }
    // One call puts the events into the input queue in a row, with no other input between them and
    // no pauses. Bringing the window to the front is left to the caller.
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

void DragOnScreen(HWND hWindow, POINT from, POINT to)
{
    SetForegroundWindow(hWindow);
    PumpFor(200);
    SendMouse(0, from);
    SendMouse(MOUSEEVENTF_LEFTDOWN, from);
    // Four moves with the button held, so the window sees a drag and not a jump: from x 100 to 200
    // they go to 125, 150, 175 and 200. The last one is the end point itself.
    for (int step = 1; step <= 4; ++step) {
        SendMouse(0, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
        PumpFor(40);
    }
    SendMouse(MOUSEEVENTF_LEFTUP, to);
    PumpFor(300);
}

void ClickToolButton(HWND hWindow, int index)
{
    HWND hToolBar = FindWindowExW(hWindow, nullptr, L"ToolbarWindow32", nullptr);
    const LRESULT size = AskWindow(hToolBar, TB_GETBUTTONSIZE);
    RECT rc = {};
    GetWindowRect(hToolBar, &rc);
    const int width = LOWORD(size);
    const int height = HIWORD(size);
    // Counts in whole button widths from the bar's left edge: with buttons 24 wide, index 2 is
    // clicked at left + 60. Anything narrower in front of the button would shift this.
    ClickScreenPoint(hWindow, {rc.left + index * width + width / 2, rc.top + height / 2}, false);
}

HWND TurnToPage(HWND hSheet, int index)
{
    constexpr int kSheetTabs = 0x3020;
    RECT rc = {};
    GetWindowRect(GetDlgItem(hSheet, kSheetTabs), &rc);
    // Clicking the first tab gives the tabs the keyboard and a known start, so index presses of
    // the right arrow lead to the page, counted from 0.
    ClickScreenPoint(hSheet, {rc.left + 8, rc.top + 8}, false);
    for (int i = 0; i < index; ++i) {
        KeysTo(hSheet, {VK_RIGHT});
    }
    // On a loaded machine the last turn may land after the keys were sent.
    const auto currentPage = [&] { return reinterpret_cast<HWND>(AskWindow(hSheet, PSM_GETCURRENTPAGEHWND)); };
    WaitUntil([&] { return AskWindow(hSheet, PSM_HWNDTOINDEX, reinterpret_cast<WPARAM>(currentPage())) == index; }, 5000);
    // After a timeout this is whichever page is current, so a caller should check that it has the
    // controls it needs.
    return currentPage();
}

// Presses the keys as one chord: all go down in the order given and come up in reverse, so Ctrl
// and S are Ctrl down, S down, S up, Ctrl up. They are sent even if the window is not in front;
// the result tells.
bool KeysTo(HWND hWindow, std::initializer_list<BYTE> keys)
{
    // Keys go to the foreground window: wait until it is this one.
    const bool bInFront = PutInFront(hWindow, eInput::Keys);
    for (BYTE key : keys) {
        keybd_event(key, 0, 0, 0);
        PumpFor(30);
    }
    std::vector<BYTE> held(keys);
    for (auto it = held.rbegin(); it != held.rend(); ++it) {
        keybd_event(*it, 0, KEYEVENTF_KEYUP, 0);
        PumpFor(30);
    }
    PumpFor(300);
    return bInFront;
}

std::string ListLine(HWND hDlg, uint16_t id, int line)
{
    HWND hList = GetDlgItem(hDlg, id);
    const LRESULT length = AskWindow(hList, LB_GETTEXTLEN, static_cast<WPARAM>(line));
    // The list box answers -1 for a line that does not exist, which gives an empty string here.
    if (length < 0) {
        return std::string();
    }
    // One more than the length, for the terminating null that LB_GETTEXT writes; the resize below
    // takes it off again.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    AskWindow(hList, LB_GETTEXT, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(length));
    return WideToCp932(text);
}

// Judges by the pixels on the screen, not by the list's own state. It reads one row of pixels
// through the middle of the line, where the text may cover some of the highlight, so more than
// half is enough. The line must be in view and uncovered.
bool LineShownSelected(HWND hDlg, uint16_t id, int line)
{
    HWND hList = GetDlgItem(hDlg, id);
    const int top = static_cast<int>(AskWindow(hList, LB_GETTOPINDEX));
    const int height = static_cast<int>(AskWindow(hList, LB_GETITEMHEIGHT, 0));
    RECT rc = {};
    GetClientRect(hList, &rc);
    const sScreenShot shot = CaptureClient(hList, rc.right, rc.bottom);
    const int32_t y = (line - top) * height + height / 2;
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    int32_t selected = 0;
    for (int32_t x = 0; x < rc.right; ++x) {
        selected += shot.At(x, y) == highlight ? 1 : 0;
    }
    return selected > rc.right / 2;
}

std::string ControlText(HWND hDlg, uint16_t id)
{
    // Holds 299 characters and the terminating null; longer text comes back cut.
    wchar_t text[300] = {};
    AskWindow(GetDlgItem(hDlg, id), WM_GETTEXT, 300, reinterpret_cast<LPARAM>(text));
    return WideToCp932(text);
}

void PressButton(HWND hDlg, uint16_t id)
{
    // The same message a clicked button sends its parent, but posted, so a modal dialog that it
    // opens does not hold up the test. It reaches the dialog even when the button is disabled.
    PostMessageW(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hDlg, id)));
}
