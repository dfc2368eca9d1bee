/*
 * Brings the editor up, runs its idle tick and shuts it down, around single instances built on
 * first use and shared by their callers. EditorStartup prepares data, folders, sound and
 * configuration, then loads the project and the last stage, and makes the windows only after that;
 * when it returns false the program ends without entering its message loop. From then on the tick
 * and the shut-down work from the flags and the editor pointer kept in the shell.
 */
#include "editor/stage/win32/EditorShell.h"

#include <mmsystem.h>

#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "data/files/win32/Win32DataPrompt.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/win32/MainWnd.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "editor/stage/win32/StageEditor.h"
#include "editor/stage/win32/StageEditorHost.h"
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

bool StartSound(sEditorShell& shell)
{
    // The file lists are members of the shell because the music bank is given their addresses;
    // here they last as long as the shell does.
    shell.MusicOgg = {"bgm\\Free.ogg"};
    shell.MusicMidi = {"bgm\\Free.mid"};
    shell.Music.Init(1, &shell.MusicOgg, &shell.MusicMidi, 1);
    InitMci(shell.Sounds);
    const char* const files[] = {"wave\\free.wav", nullptr};
    return OpenMciSounds(shell.Sounds, "waveaudio", files);
}

void LoadConfiguration()
{
    if (!LoadEditorConfig()) {
        // A failed load is only logged: start-up goes on with the values the configuration holds.
        ErrorLog("EditConfig.Load 失敗");
    }
    const cEditConfig& config = EditorConfig();
    SetBarMetrics(config.m_nBarHeight2, config.m_nBarHeight1);
}

bool CreateMainWindow(HINSTANCE hInstance)
{
    // The window is really shown, but with a 1 x 1 view at 9999, 9999, which keeps it out of sight
    // on an ordinary desktop.
    cMainWnd& main = MainWnd();
    sLayoutInit layout;
    layout.View = {1, 1};
    layout.MinView = {1, 1};
    layout.MaxView = {1, 1};
    main.SetLayout(layout);
    const sSize size = main.m_Layout.m_WindowSize;
    HWND hWnd = CreateWindowExW(0, kMainWindowClass, kMainWindowTitle, 0, kOffScreen, kOffScreen, size.Width,
                                size.Height, nullptr, nullptr, hInstance, nullptr);
    if (!hWnd) {
        OutOfMemory();
        return false;
    }
    Win32Platform().SetMainWindow(hWnd);
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    // Creation, ShowWindow and UpdateWindow already send messages to the window procedure, so the
    // handling of those can't count on these two assignments.
    main.m_hWnd = hWnd;
    main.m_hInstance = hInstance;
    return true;
}

}  // namespace

sEditorShell& EditorShell()
{
    static sEditorShell s_Shell;
    return s_Shell;
}

cMainWnd& MainWnd()
{
    static cMainWnd s_MainWnd;
    return s_MainWnd;
}

sStageDocument& EditorDocument()
{
    cProjectData& project = ProjectData();
    static sStageDocument s_Document{project.m_Stage, project.m_Current, project.m_bStageOpen, project.m_Palette,
                                     project.m_Option};
    return s_Document;
}

cStageEditorHost& EditorHost()
{
    static cStageEditorHost s_Host;
    return s_Host;
}

bool EditorStartup(HINSTANCE hInstance)
{
    sEditorShell& shell = EditorShell();
    cWin32DataPrompt prompt(nullptr);
    if (!CreateDefaultData(prompt)) {
        return false;
    }
    CreateEditorFolders();
    CreateProjectFolders();
    if (!StartSound(shell)) {
        return false;
    }
    LoadConfiguration();
    cEditConfig& config = EditorConfig();
    RemoveSaveLeftovers(config.m_strLastStage);
    if (!LoadProject(prompt)) {
        ErrorBoxF("プロジェクトのロードに失敗しました！フォルダやファイルの位置や名称が変更された可能性があります！");
        // The path is emptied and saved, so that the next start doesn't try the same stage again.
        config.m_strLastStage.clear();
        SaveEditorConfig();
        return false;
    }
    // A copy, so that the report at the end names the path that was asked for even if the
    // configuration's string changes meanwhile.
    const std::string lastStage = config.m_strLastStage;
    const eLoadResult stageLoad = LoadStartupStage(lastStage);
    // Follows the stage load, since an undo history is built for one grid size and takes no slots
    // of a stage with another.
    RebuildUndo(EditorDocument(), EditorHost());
    EnsureCommonControls();
    if (!CreateMainWindow(hInstance)) {
        return false;
    }
    MainWnd().CreateStageEditor();
    // Set only once the windows are made; EditorShutdown stores the last stage path only when it
    // finds this set.
    shell.bStarted = true;
    // Told over the stage editor, which shows the new stage that took its place.
    if (!lastStage.empty() && stageLoad != eLoadResult::Loaded) {
        ReportStartupStageUnreadable(EditorHost(), lastStage, stageLoad);
    }
    return true;
}

void EditorShutdown()
{
    timeEndPeriod(1);
    sEditorShell& shell = EditorShell();
    if (shell.bStarted) {
        EditorConfig().m_strLastStage = EditorDocument().Current.m_FilePath;
        SaveEditorConfig();
    }
    MainWnd().ReleaseStageEditor();
    SaveRecordTable(ProjectData().m_VarNames, ProjectPaths[kPathGValInfo]);
    ReleaseMci(shell.Sounds);
    shell.Music.Release();
    RemoveKeyboardHook();
}

// The message loop ends the program when a tick returns 0; every path here returns 1, so the
// program ends through WM_QUIT.
int IdleTick()
{
    sEditorShell& shell = EditorShell();
    cStageEditor* pEditor = shell.pStageEditor;
    if (!pEditor) {
        return 1;
    }
    // Only the database window's animated pages pace the tick (at 60
    // frames a second); otherwise each tick waits for the next message.
    if (shell.Windows.DatabaseAnimating && shell.Windows.DatabaseAnimating()) {
        PaceFrame(60);
    } else {
        WaitMessage();
    }
    // The game full screen leaves the desktop 640 x 480: the editor rests.
    RECT desktop = {};
    GetClientRect(GetDesktopWindow(), &desktop);
    if (shell.bAppActive && desktop.right - desktop.left == 640 && desktop.bottom - desktop.top == 480) {
        // With the flag down the message loop sleeps in WaitMessage and calls no more ticks until
        // the flag is set again.
        shell.bAppActive = false;
        return 1;
    }
    if (shell.bFocusRequest) {
        // Cleared before it is acted on, so a request is served once, and one made while the world
        // map is the working editor is dropped, not kept for later.
        shell.bFocusRequest = false;
        if (shell.ActiveEditor == kActiveStageEditor && pEditor->m_hWnd) {
            SetFocus(pEditor->m_hWnd);
        }
    }
    shell.App.FrameAll();
    pEditor->DrawPalettes();
    if (shell.Windows.RedrawDatabase) {
        shell.Windows.RedrawDatabase();
    }
    return 1;
}
