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
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameThreads.h"

cApp App;
cGameWnd MainWnd;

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

constexpr sFileRequest kFreePlayFile = {"data\\stg4\\", "ステージファイルの選択", "StageFile ( *.stg4_*;*.rpl4_* )",
                                        "*.stg4_*;*.rpl4_*"};
constexpr sFileRequest kReplayFile = {"user_data\\rpl4", "リプレイファイルの選択", "ReplayFile ( *.rpl4_* )",
                                      "*.rpl4_*"};

// A file chosen for a request (with the display in dialog mode meanwhile),
// then the request's work on it; cancelled when no file was chosen, failed
// when the work is not there or did not succeed.
template <class F>
eRequestResult ChooseAndRun(HWND hWnd, const sFileRequest& request, F run)
{
    std::string path;
    DDSetDialogMode(1);
    const int bChosen = ChooseOpenFile(hWnd, path, kPathBuffer, FileFilter(request.Caption, request.Pattern),
                                       request.Folder, request.Title, "", false, nullptr);
    DDSetDialogMode(0);
    if (!bChosen) {
        return eRequestResult::Cancelled;
    }
    return run(path) ? eRequestResult::Done : eRequestResult::Failed;
}

// The end of a request: its result for the waiting thread; a failure
// (already reported) closes the game.
void FinishRequest(HWND hWnd, eRequestResult result)
{
    if (result == eRequestResult::Failed) {
        PostMessageW(hWnd, WM_CLOSE, 0, 0);
    }
    SceneManager().Shell().RequestResult = result;
    SceneManager().Shell().bRequestDone = 1;
}

eRequestResult FreePlayRequest(HWND hWnd)
{
    return ChooseAndRun(hWnd, kFreePlayFile, [](const std::string& path) {
        const auto start = GameParts().StartFreePlay;
        return start && start(path, false);
    });
}

// Replays come from other players: one that cannot be read is refused (the
// player has been told) and the title stays.
eRequestResult ReplayRequest(HWND hWnd)
{
    bool bRefused = false;
    const eRequestResult result = ChooseAndRun(hWnd, kReplayFile, [&bRefused](const std::string& path) {
        const auto read = GameParts().ReadReplay;
        bRefused = read && !read(path);
        return read && !bRefused;
    });
    return bRefused ? eRequestResult::Refused : result;
}

eRequestResult SaveReplayRequest(WPARAM which)
{
    const auto save = GameParts().SaveReplay;
    return save ? save(which == 1 ? 1 : 0) : eRequestResult::Failed;
}

void NameEntryRequest()
{
    DDSetDialogMode(1);
    SuspendThreads();
    if (GameParts().RunNameEntry) {
        GameParts().RunNameEntry();
    }
    DDSetDialogMode(0);
    ResumeThreads();
    SceneManager().Shell().bNameEntryDone = 1;
}

// A request that waits for its answer: refused at once while the window
// closes, so that the waiting thread can end.
void ServeRequest(HWND hWnd, UINT msg, WPARAM wParam)
{
    if (SceneManager().Shell().bClosing.load()) {
        SceneManager().Shell().RequestResult = eRequestResult::Failed;
        SceneManager().Shell().bRequestDone = 1;
        SceneManager().Shell().bNameEntryDone = 1;
        return;
    }
    switch (msg) {
    case kMsgNameEntry:
        NameEntryRequest();
        break;
    case kMsgChooseFreePlay:
        FinishRequest(hWnd, FreePlayRequest(hWnd));
        break;
    case kMsgChooseReplay:
        FinishRequest(hWnd, ReplayRequest(hWnd));
        break;
    case kMsgSaveReplay:
        FinishRequest(hWnd, SaveReplayRequest(wParam));
        break;
    default:
        break;
    }
}

void PlaySoundEntry(WPARAM entry)
{
    if (SoundEntries.empty()) {
        return;
    }
    DSPlay(SoundEntries.At(static_cast<int32_t>(entry)), 0);
}

// The orderly end: the pause thread first, when it runs (it ends by itself
// and play asks again); otherwise music, threads, window.
void OnClose(HWND hWnd)
{
    if (thPause.Handle()) {
        ErrorLog("WM_CLOSE thPause.m_hThread");
        if (GameParts().RequestPlayStop) {
            GameParts().RequestPlayStop();
        }
        PostThreadMessageW(thPause.ThreadId(), WM_QUIT, 0, 0);
        return;
    }
    ErrorLog("WM_CLOSE 成功！");
    SceneManager().Shell().bClosing = 1;
    MusicBank.Stop();
    StopGameThreads();
    DestroyWindow(hWnd);
}

void OnDestroy(HWND hWnd)
{
    ErrorLog("WM_DESTROY");
    MainWnd.m_hWnd = nullptr;
    Win32Platform().SetMainWindow(nullptr);
    if (SceneManager().Shell().bTestPlay) {
        NotifyEditorEnd(hWnd, kEndClosed);
    }
    PostQuitMessage(0);
}

void OnMove(HWND hWnd)
{
    RECT client = {};
    GetClientRect(hWnd, &client);
    POINT corners[2] = {{client.left, client.top}, {client.right, client.bottom}};
    ClientToScreen(hWnd, &corners[0]);
    ClientToScreen(hWnd, &corners[1]);
    SetPresentRect({corners[0].x, corners[0].y, corners[1].x, corners[1].y});
}

}  // namespace

HWND CreateGameWindow(HINSTANCE hInstance)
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
    MainWnd.m_hInstance = hInstance;
    MainWnd.SetLayout(layout);
    MainWnd.CalcWindowRect();
    const sSize& size = MainWnd.m_Layout.m_WindowSize;
    HWND hWnd = CreateWindowExW(0, kGameWindowClass, L"", layout.Style, kWindowX, kWindowY, size.Width, size.Height,
                                nullptr, nullptr, hInstance, nullptr);
    if (hWnd) {
        MainWnd.m_hWnd = hWnd;
        MainWnd.m_PosX = kWindowX;
        MainWnd.m_PosY = kWindowY;
        MainWnd.SetClientSize(kGameWidth, kGameHeight);
    }
    return hWnd;
}

namespace {

// What the game threads ask of the window thread (sounds and music only
// while the game is not closing); false for any other message.
bool ServeGameThreadMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const bool bClosing = SceneManager().Shell().bClosing.load();
    switch (msg) {
    case kMsgNameEntry:
    case kMsgChooseFreePlay:
    case kMsgChooseReplay:
    case kMsgSaveReplay:
        ServeRequest(hWnd, msg, wParam);
        return true;
    case kMsgPlaySound:
        if (!bClosing) {
            PlaySoundEntry(wParam);
        }
        return true;
    case kMsgMusic:
        if (!bClosing) {
            RunMusicCommand(static_cast<int32_t>(wParam), static_cast<int32_t>(lParam));
        }
        return true;
    case kMsgRestartMusic:
        if (!bClosing) {
            RestartMusicBank(wParam != 0);
        }
        return true;
    case kMsgRestoreDevice:
        DDRestoreSurface();
        return true;
    default:
        return false;
    }
}

}  // namespace

LRESULT CALLBACK GameWndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg != WM_NCDESTROY && msg != WM_DESTROY) {
        MainWnd.m_hWnd = hWnd;
        MainWnd.m_bAttached = true;
        MainWnd.UpdateMousePos(false, kMouseButtons | kMousePressed | kMouseReleased);
    }
    if (ServeGameThreadMessage(hWnd, msg, wParam, lParam)) {
        return 0;
    }
    switch (msg) {
    case WM_CREATE:
        MainWnd.m_bCreated = true;
        return 0;
    case WM_DESTROY:
        OnDestroy(hWnd);
        return 0;
    case WM_MOVE:
        OnMove(hWnd);
        return 0;
    case WM_SIZE:
        MainWnd.RefreshStyle();
        return 0;
    case WM_PAINT:
        if (DDIsOpen() && !DDIsDirect3D()) {
            PaintBackBuffer(hWnd);
            return 0;
        }
        break;
    case WM_CLOSE:
        OnClose(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        SceneManager().Shell().AppActive = static_cast<int32_t>(wParam);
        return 0;
    case WM_GETMINMAXINFO:
        MainWnd.OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            PostMessageW(hWnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_PALETTECHANGED:
        if (reinterpret_cast<HWND>(wParam) == hWnd) {
            return 0;
        }
        DDReattachPalette();
        return 0;
    case WM_QUERYNEWPALETTE:
        DDReattachPalette();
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
