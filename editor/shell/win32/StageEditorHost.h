#pragma once
// The stage document's questions and messages as message boxes over the
// stage editor, its file choosers as the platform's dialogs, the wait
// window, the threaded stage load, the memory a 32-bit process can still
// take, and the launch of the game program for test play. The editor
// program owns it; its boxes and the wait window go over the stage editor
// (the main window while there is none).

#include <windows.h>

#include <memory>

#include "controls/win32/Prompts.h"
#include "editor/stage/StageFileHost.h"
#include "editor/stage/TestPlay.h"

class cEditorProgram;

class cStageEditorHost : public iStageFileHost, public iGameLauncher {
public:
    explicit cStageEditorHost(cEditorProgram& program) : m_Program(program) {}
    ~cStageEditorHost() override;

    int Ask(const std::string& text, const std::string& caption, uint32_t style) override;
    void Tell(const std::string& text, const std::string& caption) override;
    void ShowError(const std::string& text) override;
    bool ChooseStageToOpen(std::string& path) override;
    bool ChooseStageToSave(std::string& path) override;
    bool ChoosePaletteToOpen(std::string& path) override;
    bool ChoosePaletteToSave(std::string& path) override;
    void BeginWait(const std::string& text, const std::string& caption) override;
    void EndWait() override;
    eLoadResult LoadStage(cStage& stage, const std::string& path) override;
    uint64_t FreeMemory() override;

    uint32_t Now() override;
    bool IsGameAlive() override;
    uint32_t Launch(const std::string& program, const std::string& parameters) override;
    // The process of the game launched last; null before the first.
    HANDLE GameProcess() const { return m_hGame; }

private:
    HWND Owner() const;
    void GiveBackKeys(HWND hBefore) const;

    cEditorProgram& m_Program;
    std::unique_ptr<cMessageWnd> m_pWait;
    HANDLE m_hGame = nullptr;  // the game launched last
    HWND m_hBeforeWait = nullptr;  // the window active when the wait window came
};
