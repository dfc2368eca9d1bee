#pragma once
// The editor program from its start to its exit code: start-up (folders,
// sound, configuration, the project, the hidden main window and the stage
// editor), the message loop with the idle tick run between messages while
// the editor is the active application, and the shut-down that saves the
// configuration and the common-variable names.
//
// One cEditorProgram, made by the program's entry, owns everything the
// editor keeps for its run: the application (modeless windows and
// accelerators), the configuration, the images of the project bitmaps, the
// music bank and the sound set, the session (the project with the stage in
// edit and its undo history, the settings windows), the stage editor's
// host (boxes, file choosers, the game started for test play) and the
// hidden main window, which owns the stage editor. The main window's
// procedure finds the program in the window's user data; every other
// window is handed the program's parts (sEditorParts) when it is made.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "editor/shell/win32/EditorSession.h"
#include "editor/shell/win32/MainWnd.h"
#include "editor/shell/win32/StageEditorHost.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/win32/EditorImageSet.h"
#include "editor/stage/win32/EditorParts.h"
#include "framework/MemoryReserve.h"
#include "framework/win32/App.h"
#include "framework/win32/MciSound.h"
#include "framework/win32/MusicBank.h"

class cStageEditor;

// The window class of the main window, which the game looks for.
extern const wchar_t kMainWindowClass[];

class cEditorProgram : public iEditorShell {
public:
    cEditorProgram();
    ~cEditorProgram();
    cEditorProgram(const cEditorProgram&) = delete;
    cEditorProgram& operator=(const cEditorProgram&) = delete;

    // Start-up, the message loop and shut-down; the exit code. A start-up
    // that fails ends with 0 and runs no shut-down.
    int Run(HINSTANCE hInstance);

    const sEditorParts& Parts() const { return m_Parts; }
    cEditConfig& Config() { return m_Config; }
    cEditorSession& Session() { return m_Session; }
    cMainWnd& MainWnd() { return m_MainWnd; }
    // The stage editor while its window is there, else null.
    cStageEditor* StageEditor() const { return m_pStageEditor; }
    void SetStageEditor(cStageEditor* pEditor) { m_pStageEditor = pEditor; }
    int32_t ActiveEditor() const { return m_ActiveEditor; }
    // The next idle tick gives the stage editor the focus.
    void RequestFocus() { m_bFocusRequest = true; }

    void SetActiveEditor(int32_t editor) override { m_ActiveEditor = editor; }
    void SetAppActive(bool bActive) override { m_bAppActive = bActive; }
    HWND MainWindow() const override { return m_MainWnd.m_hWnd; }
    void RenewStageEditor() override;
    void StageEditorGone() override { m_pStageEditor = nullptr; }
    void ProjectOptionsSaved(const sFileResult& result) override { m_OptionsSaved = result; }

private:
    bool Startup(HINSTANCE hInstance);
    void Shutdown();
    int RunLoop();
    int IdleTick();
    void WaitForInput();
    bool StartSound();
    void LoadConfiguration();
    bool CreateMainWindow(HINSTANCE hInstance);

    // First: a failure to allocate is a std::bad_alloc the editor can catch
    // from the start to the end.
    cMemoryReserve m_Reserve;
    cApp m_App;
    cEditConfig m_Config;
    cMusicBank m_Music;
    std::vector<std::string> m_MusicOgg;
    std::vector<std::string> m_MusicMidi;
    cMciSound m_Sounds;
    cEditorSession m_Session;
    cEditorImages m_Images;
    cStageEditorHost m_Host;
    sEditorParts m_Parts;
    cMainWnd m_MainWnd;
    cStageEditor* m_pStageEditor = nullptr;  // owned by the main window
    int32_t m_ActiveEditor = kActiveStageEditor;
    bool m_bAppActive = false;
    bool m_bFocusRequest = false;
    bool m_bStarted = false;
    sFileResult m_OptionsSaved;  // the stage editor's last write of the project options
};
