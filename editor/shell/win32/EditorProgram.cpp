#include "editor/shell/win32/EditorProgram.h"

#include <mmsystem.h>

#include <vector>

#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "data/files/win32/Win32DataPrompt.h"
#include "editor/stage/EditorFolders.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "editor/stage/win32/StageEditor.h"
#include "framework/FrameTiming.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/WindowLayout.h"
#include "framework/win32/KeyHook.h"
#include "framework/win32/Win32Platform.h"

const wchar_t kMainWindowClass[] = L"Marrowquill4";

namespace {

const wchar_t kMainWindowTitle[] = L"Marrowquill4";
constexpr int32_t kOffScreen = 9999;

}  // namespace

cEditorProgram::cEditorProgram()
    : m_Session(*this),
      m_Images(m_Session.Project().m_Database.m_cgBmpCharaExc),
      m_Host(*this),
      m_Parts{m_App, m_Config, m_Images, m_Music, m_Sounds, *this, m_Session.Windows(), m_Host, m_Host,
              m_Session.Project(), m_Session.Cursor(), m_Session.TestPlay()},
      m_MainWnd(*this)
{
}

// The windows go before the parts they were handed.
cEditorProgram::~cEditorProgram()
{
    m_Session.Windows().CloseAll();
    m_MainWnd.ReleaseStageEditor();
}

bool cEditorProgram::StartSound()
{
    m_MusicOgg = {"bgm\\Free.ogg"};
    m_MusicMidi = {"bgm\\Free.mid"};
    m_Music.Init(1, &m_MusicOgg, &m_MusicMidi, 1);
    InitMci(m_Sounds);
    const char* const files[] = {"wave\\free.wav", nullptr};
    return OpenMciSounds(m_Sounds, "waveaudio", files);
}

void cEditorProgram::LoadConfiguration()
{
    if (!LoadEditorConfig(m_Config)) {
        ErrorLog("EditConfig.Load 失敗");
    }
    SetBarMetrics(m_Config.m_nBarHeight2, m_Config.m_nBarHeight1);
}

// The window's user data leads its procedure to the main window object
// (given as the create parameter).
bool cEditorProgram::CreateMainWindow(HINSTANCE hInstance)
{
    sLayoutInit layout;
    layout.View = {1, 1};
    layout.MinView = {1, 1};
    layout.MaxView = {1, 1};
    m_MainWnd.SetLayout(layout);
    const sSize size = m_MainWnd.m_Layout.m_WindowSize;
    HWND hWnd = CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, 0, kOffScreen, kOffScreen, size.Width,
                                size.Height, nullptr, nullptr, hInstance, &m_MainWnd);
    if (!hWnd) {
        OutOfMemory();
        return false;
    }
    // The size limits asked before the window had its user data were the
    // system's: the window is given its own size again.
    SetWindowPos(hWnd, nullptr, 0, 0, size.Width, size.Height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Win32Platform().SetMainWindow(hWnd);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    m_MainWnd.m_hWnd = hWnd;
    m_MainWnd.m_hInstance = hInstance;
    return true;
}

bool cEditorProgram::Startup(HINSTANCE hInstance)
{
    cWin32DataPrompt prompt(nullptr);
    if (!PrepareEditorFolders(prompt)) {
        return false;
    }
    if (!StartSound()) {
        return false;
    }
    LoadConfiguration();
    RemoveSaveLeftovers(m_Config.m_strLastStage);
    cProjectData& project = m_Session.Project();
    std::vector<sCharaBitmapFailure> unloadedBitmaps;
    if (!LoadProject(project, m_Images, prompt, unloadedBitmaps)) {
        ErrorBoxF("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
        m_Config.m_strLastStage.clear();
        SaveEditorConfig(m_Config);
        return false;
    }
    const std::string lastStage = m_Config.m_strLastStage;
    const eLoadResult stageLoad = LoadStartupStage(project, lastStage);
    RebuildUndo(project.Document(), m_Host);
    EnsureCommonControls();
    if (!CreateMainWindow(hInstance)) {
        return false;
    }
    m_MainWnd.CreateStageEditor();
    m_bStarted = true;
    // Told over the stage editor, which shows the new stage that took its place.
    if (!lastStage.empty() && stageLoad != eLoadResult::Loaded) {
        ReportStartupStageUnreadable(m_Host, lastStage, stageLoad);
    }
    if (!unloadedBitmaps.empty()) {
        ReportStartupBitmapsUnloaded(m_Host, unloadedBitmaps);
    }
    return true;
}

// The files written as the editor ends that could not be are told in one
// box once all were tried: the project options, which the stage editor
// wrote as its window went, then the configuration and the common-variable
// names written here. The program then ends as it would.
void cEditorProgram::Shutdown()
{
    timeEndPeriod(1);
    std::vector<sShutdownWrite> writes = {{ProjectPaths[kPathPrjOption], "プロジェクトオプション", m_OptionsSaved}};
    if (m_bStarted) {
        m_Config.m_strLastStage = m_Session.Project().m_Current.m_FilePath;
        writes.push_back({ProjectPaths[kPathEditConfig], "エディターの設定", SaveEditorConfig(m_Config)});
    }
    m_MainWnd.ReleaseStageEditor();
    writes.push_back({ProjectPaths[kPathGValInfo], "共通変数の名前",
                      SaveRecordTable(m_Session.Project().m_VarNames, ProjectPaths[kPathGValInfo])});
    ReportUnwrittenAtShutdown(writes);
    ReleaseMci(m_Sounds);
    m_Music.Release();
    RemoveKeyboardHook();
}

int cEditorProgram::IdleTick()
{
    cStageEditor* pEditor = m_pStageEditor;
    if (!pEditor) {
        return 1;
    }
    cSettingsWindows& windows = m_Session.Windows();
    // Only the database window's animated pages pace the tick (at 60
    // frames a second); otherwise each tick waits for the next message.
    if (windows.DatabaseAnimating()) {
        PaceFrame(60);
    } else {
        WaitForInput();
    }
    // The game full screen leaves the desktop 640 x 480: the editor rests.
    RECT desktop = {};
    GetClientRect(GetDesktopWindow(), &desktop);
    if (m_bAppActive && desktop.right - desktop.left == 640 && desktop.bottom - desktop.top == 480) {
        m_bAppActive = false;
        return 1;
    }
    if (m_bFocusRequest) {
        m_bFocusRequest = false;
        if (m_ActiveEditor == kActiveStageEditor && pEditor->m_hWnd) {
            SetFocus(pEditor->m_hWnd);
        }
    }
    m_App.FrameAll();
    pEditor->DrawPalettes();
    windows.RedrawDatabase();
    return 1;
}

// Until the next message comes or, while a test play runs, the game's
// process ends: a game that ended without its notice gives the stage its
// undo history back at once, before any edit the user makes next.
void cEditorProgram::WaitForInput()
{
    HANDLE hGame = m_Parts.TestPlay.IsGameLaunched() ? m_Host.GameProcess() : nullptr;
    if (!hGame) {
        WaitMessage();
        return;
    }
    if (MsgWaitForMultipleObjects(1, &hGame, FALSE, INFINITE, QS_ALLINPUT) == WAIT_OBJECT_0) {
        m_MainWnd.TakeEndedGame();
    }
}

// Messages first (accelerators and dialog keys through the application);
// with none waiting, the idle tick while the editor is the active
// application, else a wait for the next message.
int cEditorProgram::RunLoop()
{
    for (;;) {
        // A failure that used up the memory reserve was handled: it is made
        // again once there is room for it.
        m_Reserve.Renew();
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return static_cast<int>(msg.wParam);
            }
            if (!m_App.PreTranslate(&msg)) {
                TranslateMessage(&msg);
                DispatchMessageW(&msg);
            }
        } else if (!m_bAppActive) {
            WaitForInput();
        } else if (IdleTick() == 0) {
            return 0;
        }
    }
}

int cEditorProgram::Run(HINSTANCE hInstance)
{
    if (!Startup(hInstance)) {
        return 0;
    }
    const int exitCode = RunLoop();
    m_Session.Windows().CloseAll();
    Shutdown();
    return exitCode;
}

void cEditorProgram::RenewStageEditor()
{
    PostMessageW(m_MainWnd.m_hWnd, WM_USER, 1, 0);
}
