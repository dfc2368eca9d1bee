#pragma once
// The editor's parts for a test of its windows, all of the test's own: a
// project (loaded from the current folder as the editor loads it at
// start-up, or left new), the editor's images, a configuration, the
// application, the music bank and the sound set, the map cursor and the
// test-play state; and in place of the program a shell, a window opener and
// a file host that do nothing but write down what they were asked.

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "data/files/DataPrompt.h"
#include "data/records/ProjectContext.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/ProjectData.h"
#include "editor/stage/win32/EditorParts.h"
#include "editor/stage/win32/ProjectLoad.h"
#include "framework/win32/App.h"
#include "framework/win32/MciSound.h"
#include "framework/win32/MusicBank.h"

class cEditorHere : public iEditorShell, public iEditorWindows, public iStageFileHost, public iGameLauncher {
public:
    cEditorHere() = default;
    cEditorHere(const cEditorHere&) = delete;
    cEditorHere& operator=(const cEditorHere&) = delete;

    // The project of the current folder, its palettes and images, as the
    // editor loads them at start-up (the character-specific bitmaps that
    // could not be loaded in UnloadedBitmaps).
    bool Load(cDataPrompt& prompt) { return LoadProject(m_Project, m_Images, prompt, m_UnloadedBitmaps); }
    const std::vector<sCharaBitmapFailure>& UnloadedBitmaps() const { return m_UnloadedBitmaps; }

    const sEditorParts& Parts() const { return m_Parts; }
    cProjectData& Project() { return m_Project; }
    sStageDocument& Doc() { return m_Project.Document(); }
    cEditConfig& Config() { return m_Config; }
    cEditorImages& Images() { return m_Images; }
    cApp& App() { return m_App; }
    cMciSound& Sounds() { return m_Sounds; }

    void SetActiveEditor(int32_t editor) override { m_ActiveEditor = editor; }
    void SetAppActive(bool bActive) override { m_bAppActive = bActive; }
    HWND MainWindow() const override { return nullptr; }
    void RenewStageEditor() override { m_Requests.push_back("renew"); }
    void StageEditorGone() override { m_Requests.push_back("gone"); }
    void ProjectOptionsSaved(const sFileResult&) override {}

    void OpenDatabase() override { m_Requests.push_back("database"); }
    void OpenWorldMap() override { m_Requests.push_back("world map"); }
    void RunBitmapConvert() override { m_Requests.push_back("bitmap convert"); }
    void OpenSystemSettings() override { m_Requests.push_back("system"); }
    void OpenProjectOptions() override { m_Requests.push_back("options"); }
    void EditCell(int32_t, int32_t) override { m_Requests.push_back("cell"); }
    void EditPaletteEntry(cWindow*, sPaletteList, int32_t) override { m_Requests.push_back("entry"); }
    void CharaGroupWindow(eGroupWindow) override {}
    INT_PTR MovePaletteData(cWindow*, bool, int32_t, int32_t, int32_t) override { return 0; }

    int Ask(const std::string& text, const std::string&, uint32_t) override
    {
        m_Shown.push_back(text);
        return 0;
    }
    void Tell(const std::string& text, const std::string&) override { m_Shown.push_back(text); }
    void ShowError(const std::string& text) override { m_Shown.push_back(text); }
    bool ChooseStageToOpen(std::string&) override { return false; }
    bool ChooseStageToSave(std::string&) override { return false; }
    bool ChoosePaletteToOpen(std::string&) override { return false; }
    bool ChoosePaletteToSave(std::string&) override { return false; }
    void BeginWait(const std::string&, const std::string&) override {}
    void EndWait() override {}
    eLoadResult LoadStage(cStage& stage, const std::string& path) override { return stage.Load(path); }
    uint64_t FreeMemory() override { return uint64_t(1) << 32; }
    uint32_t Now() override { return 0; }
    bool IsGameAlive() override { return false; }
    uint32_t Launch(const std::string&, const std::string&) override { return 0; }

    std::vector<std::string> m_Requests;  // what the windows asked of the program
    std::vector<std::string> m_Shown;     // the file host's boxes
    int32_t m_ActiveEditor = kActiveStageEditor;
    bool m_bAppActive = true;

private:
    std::vector<sCharaBitmapFailure> m_UnloadedBitmaps;
    cApp m_App;
    cEditConfig m_Config;
    cProjectData m_Project;
    cProjectContextScope m_ContextScope{m_Project.m_Context};
    cEditorImages m_Images{m_Project.m_Database.m_cgBmpCharaExc};
    cMusicBank m_Music;
    cMciSound m_Sounds;
    sMapCursor m_Cursor;
    cTestPlayState m_TestPlay;
    sEditorParts m_Parts{m_App, m_Config, m_Images, m_Music, m_Sounds, *this, *this, *this, *this,
                         m_Project, m_Cursor, m_TestPlay};
};
