/*
 * Creates the game's main window and runs its procedure, where Windows messages meet the requests
 * that game threads send with SendMessageW. GameWndProc finds the program in the window's user
 * data and hands over to GameWindowMessage, which tries the game threads' messages first and the
 * system's afterwards. A request ends by storing its result and then setting a done flag in the
 * shell state, on which the sending thread waits. Closing sets bClosing before the threads are
 * stopped, so requests that still arrive during that wait are refused, not served.
 */
#include "game/shell/win32/GameWindow.h"

#include "framework/Log.h"
#include "framework/win32/FileDialogs.h"
#include "framework/win32/Win32Platform.h"
#include "game/engine/Draw.h"
#include "game/engine/win32/DDInterface.h"
#include "game/engine/win32/GfxMessages.h"
#include "game/shell/GameIds.h"
#include "game/shell/GameParts.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/EditorNotice.h"
#include "game/shell/win32/GameFrameDevice.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameThreads.h"

namespace {

constexpr const wchar_t* kGameWindowClass = L"Marrowquill4";
constexpr int32_t kWindowX = 100;
constexpr int32_t kWindowY = 100;
constexpr size_t kPathBuffer = 260;

// The open-file dialog of a request.
struct sFileRequest {
    const char* Folder;
    const char* Title;
    const char* Caption;
    const char* Pattern;
};

// Free play accepts replay files beside stage files, so the path handed to StartFreePlay can be
// either kind.
constexpr sFileRequest kFreePlayFile = {"data\\stg4\\", "ステージファイルの選択", "StageFile ( *.stg4_*;*.rpl4_* )",
                                        "*.stg4_*;*.rpl4_*"};
constexpr sFileRequest kReplayFile = {"user_data\\rpl4", "リプレイファイルの選択", "ReplayFile ( *.rpl4_* )",
                                      "*.rpl4_*"};

// A file chosen for a request (with the display in dialog mode meanwhile),
// then the request's work on it; cancelled when no file was chosen, failed
// when the work is not there or did not succeed.
template <class F>
eRequestResult ChooseAndRun(cDisplay& display, HWND hWnd, const sFileRequest& request, F run)
{
    std::string path;
    // Dialog mode spans only the file dialog. It is off again before run starts and also when the
    // player cancels, so the early return below leaves nothing to undo.
    DDSetDialogMode(display, 1);
    const int bChosen = ChooseOpenFile(hWnd, path, kPathBuffer, FileFilter(request.Caption, request.Pattern),
                                       request.Folder, request.Title, "", false, nullptr);
    DDSetDialogMode(display, 0);
    if (!bChosen) {
        return eRequestResult::Cancelled;
    }
    return run(path) ? eRequestResult::Done : eRequestResult::Failed;
}

// The end of a request: its result for the waiting thread; a failure
// (already reported) closes the game.
void FinishRequest(cGameProgram& program, HWND hWnd, eRequestResult result)
{
    // Posted, not sent: the requesting thread is still blocked in SendMessageW here. A close
    // handled at once would wait in StopAll for a thread that cannot go on until this handler
    // returns, and would end it by force after the grace time.
    if (result == eRequestResult::Failed) {
        PostMessageW(hWnd, WM_CLOSE, 0, 0);
    }
    // The result goes in before the flag. SendWindowRequest reads RequestResult as soon as it sees
    // bRequestDone, so the other order could give it the Failed it stored before sending.
    program.Shell().RequestResult = result;
    program.Shell().bRequestDone = 1;
}

// A stage the game cannot hold is refused (the player has been told) and
// the title stays; any other failure to load closes the game.
eRequestResult FreePlayRequest(cGameProgram& program, HWND hWnd)
{
    // The callback can only answer true or false, so the reason for a refusal leaves by this
    // variable. With NoMemory, run gives false, ChooseAndRun gives Failed, and the last line turns
    // that into Refused, which keeps FinishRequest from closing the game.
    bool bRefused = false;
    const eRequestResult result =
        ChooseAndRun(program.Session().m_Display, hWnd, kFreePlayFile, [&program, &bRefused](const std::string& path) {
            const auto& start = program.Parts().StartFreePlay;
            // With no StartFreePlay set, the load counts as Unreadable; the request then fails and
            // the game closes.
            const ePlayStageLoad loaded = start ? start(path, eStageVersion::Named) : ePlayStageLoad::Unreadable;
            bRefused = loaded == ePlayStageLoad::NoMemory;
            return loaded == ePlayStageLoad::Loaded;
        });
    return bRefused ? eRequestResult::Refused : result;
}

// Replays come from other players: one that cannot be read is refused (the
// player has been told) and the title stays.
eRequestResult ReplayRequest(cGameProgram& program, HWND hWnd)
{
    bool bRefused = false;
    const eRequestResult result =
        ChooseAndRun(program.Session().m_Display, hWnd, kReplayFile, [&program, &bRefused](const std::string& path) {
            const auto& read = program.Parts().ReadReplay;
            // Only a reader that exists and returns false counts as a refusal. With no reader
            // bRefused stays false and the request ends as Failed, which closes the game.
            bRefused = read && !read(path);
            return read && !bRefused;
        });
    return bRefused ? eRequestResult::Refused : result;
}

eRequestResult SaveReplayRequest(cGameProgram& program, WPARAM which)
{
    const auto& save = program.Parts().SaveReplay;
    // A value other than 1 selects 0, the current replay. With no SaveReplay set the request
    // fails, and FinishRequest closes the game.
    return save ? save(which == 1 ? 1 : 0) : eRequestResult::Failed;
}

void NameEntryRequest(cGameProgram& program)
{
    cDisplay& display = program.Session().m_Display;
    DDSetDialogMode(display, 1);
    // The thread that asked is among those suspended, so ResumeAll has to follow on each path
    // through here. The done flag comes last, when the dialog has closed and the threads can run
    // again.
    program.Threads().SuspendAll();
    if (program.Parts().RunNameEntry) {
        program.Parts().RunNameEntry();
    }
    DDSetDialogMode(display, 0);
    program.Threads().ResumeAll();
    program.Shell().bNameEntryDone = 1;
}

// A request that waits for its answer: refused at once while the window
// closes, so that the waiting thread can end.
void ServeRequest(cGameProgram& program, HWND hWnd, UINT msg, WPARAM wParam)
{
    sShellState& state = program.Shell();
    if (state.bClosing.load()) {
        // Both flags are set whatever the message was, since a sender waits on one or the other:
        // bRequestDone for a file or replay request, bNameEntryDone for the name entry.
        state.RequestResult = eRequestResult::Failed;
        state.bRequestDone = 1;
        state.bNameEntryDone = 1;
        return;
    }
    switch (msg) {
    case kMsgNameEntry:
        NameEntryRequest(program);
        break;
    case kMsgChooseFreePlay:
        FinishRequest(program, hWnd, FreePlayRequest(program, hWnd));
        break;
    case kMsgChooseReplay:
        FinishRequest(program, hWnd, ReplayRequest(program, hWnd));
        break;
    case kMsgSaveReplay:
        FinishRequest(program, hWnd, SaveReplayRequest(program, wParam));
        break;
    default:
        break;
    }
}

// The orderly end: the pause thread first, when it runs (it ends by itself
// and play asks again); otherwise music, threads, window.
void OnClose(cGameProgram& program, HWND hWnd)
{
    // While the pause thread has a handle, nothing is torn down and bClosing stays 0. The close
    // takes effect only with a later WM_CLOSE that finds the handle gone.
    const cThread& pause = program.Threads().Pause;
    if (pause.Handle()) {
        ErrorLog("WM_CLOSE thPause.m_hThread");
        if (program.Parts().RequestPlayStop) {
            program.Parts().RequestPlayStop();
        }
        PostThreadMessageW(pause.ThreadId(), WM_QUIT, 0, 0);
        return;
    }
    ErrorLog("WM_CLOSE 成功！");
    // Must come before StopAll, which lets messages sent by the game threads into this window
    // procedure while it waits. Without the flag, such a request could open a dialog or start
    // music in the middle of the shutdown.
    program.Shell().bClosing = 1;
    program.Sounds().Music.Stop();
    program.Threads().StopAll();
    // Sends WM_DESTROY straight away, so OnDestroy runs inside this call, after StopAll has dealt
    // with the threads that use the window.
    DestroyWindow(hWnd);
}

void OnDestroy(cGameProgram& program, HWND hWnd)
{
    ErrorLog("WM_DESTROY");
    // With both handles cleared, SendToMainWindow returns false and WaitForFlag stops waiting, so
    // neither goes on with a window that is being destroyed.
    program.MainWnd().m_hWnd = nullptr;
    Win32Platform().SetMainWindow(nullptr);
    if (program.Shell().bTestPlay) {
        NotifyEditorEnd(hWnd, kEndClosed);
    }
    PostQuitMessage(0);
}

void OnMove(cGameProgram& program, HWND hWnd)
{
    RECT client = {};
    GetClientRect(hWnd, &client);
    // The client area in screen coordinates. With its origin at (200, 150) and a 640x480 client,
    // the corners become (200, 150) and (840, 630).
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    ClientToScreen(hWnd, &corners[0]);
    ClientToScreen(hWnd, &corners[1]);
    program.PresentRect().Set({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

}  // namespace

HWND CreateGameWindow(cGameProgram& program, HINSTANCE hInstance)
{
    WNDCLASSEXW wc = {};
    wc.cbSize = sizeof wc;
    wc.style = CS_OWNDC | CS_HREDRAW | CS_VREDRAW;
    wc.lpfnWndProc = GameWndProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.hIcon = LoadIconW(hInstance, MAKEINTRESOURCEW(kGameIconId));
    wc.hIconSm = wc.hIcon;
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH));
    wc.lpszClassName = kGameWindowClass;
    if (!RegisterClassExW(&wc)) {
        return nullptr;
    }
    sLayoutInit layout;
    layout.View = {kGameWidth, kGameHeight};
    layout.MinView = {100, 100};
    layout.MaxView = {kGameWidth, kGameHeight};
    layout.Style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    cGameWnd& window = program.MainWnd();
    window.m_hInstance = hInstance;
    window.SetLayout(layout);
    window.CalcWindowRect();
    // CreateWindowExW takes the outer size, with caption and borders, so the layout is worked out
    // from the 640x480 view first.
    const sSize& size = window.m_Layout.m_WindowSize;
    // The last argument reaches ProgramOf through WM_NCCREATE. The procedure therefore already
    // serves the program during this call, before the handle is returned. The style lacks
    // WS_VISIBLE: the window stays hidden until the start-up shows it.
    HWND hWnd = CreateWindowExW(0, kGameWindowClass, L"", layout.Style, kWindowX, kWindowY, size.Width, size.Height,
                                nullptr, nullptr, hInstance, &program);
    if (hWnd) {
        window.m_hWnd = hWnd;
        window.m_PosX = kWindowX;
        window.m_PosY = kWindowY;
        window.SetClientSize(kGameWidth, kGameHeight);
    }
    return hWnd;
}

namespace {

// What the game threads ask of the window thread (sounds and music only
// while the game is not closing); false for any other message.
bool ServeGameThreadMessage(cGameProgram& program, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const bool bClosing = program.Shell().bClosing.load();
    switch (msg) {
    case kMsgNameEntry:
    case kMsgChooseFreePlay:
    case kMsgChooseReplay:
    case kMsgSaveReplay:
        ServeRequest(program, hWnd, msg, wParam);
        return true;
    case kMsgPlaySound:
        // OnClose stops the music before it waits for the threads, so a command arriving during
        // that wait must not start it again. The message still counts as handled.
        if (!bClosing) {
            program.Sounds().Play(static_cast<int32_t>(wParam));
        }
        return true;
    case kMsgMusic:
        if (!bClosing) {
            program.Sounds().RunMusicCommand(program.Scenes(), static_cast<int32_t>(wParam),
                                             static_cast<int32_t>(lParam));
        }
        return true;
    case kMsgRestartMusic:
        if (!bClosing) {
            program.Sounds().RestartMusic(wParam != 0);
        }
        return true;
    case kMsgRestoreDevice:
        // Unlike sounds and music, this is served while the game is closing too.
        DDRestoreSurface(program.Session().m_Display);
        return true;
    default:
        return false;
    }
}

// The program a window procedure serves: handed over by CreateWindowExW
// and kept in the window's user data from WM_NCCREATE on; null before.
cGameProgram* ProgramOf(HWND hWnd, UINT msg, LPARAM lParam)
{
    // Windows sends some messages, WM_GETMINMAXINFO among them, before WM_NCCREATE. The user data
    // is still null then, and GameWndProc leaves them to the default procedure.
    if (msg == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    return reinterpret_cast<cGameProgram*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
}

LRESULT GameWindowMessage(cGameProgram& program, HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cDisplay& display = program.Session().m_Display;
    cGameWnd& window = program.MainWnd();
    // OnDestroy clears m_hWnd; WM_NCDESTROY arrives after it and would otherwise put the dying
    // handle back.
    if (msg != WM_NCDESTROY && msg != WM_DESTROY) {
        window.m_hWnd = hWnd;
        window.m_bAttached = true;
        window.UpdateMousePos(false, kMouseButtons | kMousePressed | kMouseReleased);
    }
    if (ServeGameThreadMessage(program, hWnd, msg, wParam, lParam)) {
        return 0;
    }
    switch (msg) {
    case WM_CREATE:
        window.m_bCreated = true;
        return 0;
    case WM_DESTROY:
        OnDestroy(program, hWnd);
        return 0;
    case WM_MOVE:
        OnMove(program, hWnd);
        return 0;
    case WM_SIZE:
        window.RefreshStyle();
        return 0;
    case WM_PAINT:
        // Before the display is open the default procedure handles the paint. It validates the
        // window, without which Windows would keep sending WM_PAINT.
        if (DDIsOpen(display)) {
            PaintBackBuffer(program, hWnd);
            return 0;
        }
        break;
    case WM_CLOSE:
        OnClose(program, hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        // wParam is nonzero on activation and 0 on deactivation; GameLoopProc makes no frames
        // while this is 0.
        program.Shell().AppActive = static_cast<int32_t>(wParam);
        return 0;
    case WM_GETMINMAXINFO:
        window.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_KEYDOWN:
        // Escape takes the same way out as the close button, through OnClose, and so first ends a
        // running pause.
        if (wParam == VK_ESCAPE) {
            PostMessageW(hWnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_PALETTECHANGED:
        // wParam names the window that changed the palette. Answering our own change by attaching
        // the palette again could set off the same message without end.
        if (reinterpret_cast<HWND>(wParam) == hWnd) {
            return 0;
        }
        DDReattachPalette(display);
        return 0;
    case WM_QUERYNEWPALETTE:
        DDReattachPalette(display);
        return 0;
    case WM_COMMAND:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    cGameProgram* pProgram = ProgramOf(hWnd, msg, lParam);
    if (!pProgram) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    return GameWindowMessage(*pProgram, hWnd, msg, wParam, lParam);
}
