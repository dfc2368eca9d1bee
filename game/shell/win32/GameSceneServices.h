#pragma once
// The menu scenes' services in the game: sounds and music through the main
// window, the file and name-entry dialogs as requests of the game thread,
// stages read on the stage-load thread, the local time; and the menu
// scenes, the player options, the input and free play given to the shell.

#include <string>

#include "game/shell/SceneServices.h"

class cGameProgram;

class cGameSceneServices : public cSceneServices {
public:
    explicit cGameSceneServices(cGameProgram& program) : m_Program(program) {}

    void PlaySe(int32_t n) override;
    void PlaySeNow(int32_t n) override;
    void RequestMusic(int32_t command) override;
    eRequestResult RequestStageFile() override;
    eRequestResult RequestOpenReplay() override;
    void RequestNameEntry(std::string& name) override;
    ePlayStageLoad LoadStageForPlay(const std::string& path, eStageVersion version) override;
    std::string LoadedStagePath() override { return m_LoadedPath; }
    sSaveTime LocalTime() override;
    void LoadRanking(int32_t mode, const std::string& stem) override;
    void DrawRanking(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t genre) override;
    bool LoadStagePalette(int32_t colour) override;
    void SetSoundVolume(int32_t volume) override;
    // The window's thread plays the music from the bank, so it remakes it
    // too; the send returns once it is done, before any later music request.
    void RestartMusic(bool bOn) override;

    // The window thread's side of the name-entry request: the dialog on the
    // name the game thread handed over.
    void RunNameEntryDialog();

private:
    cGameProgram& m_Program;
    std::string m_LoadedPath;
    // The name the name-entry request edits: set by the game thread before
    // it sends the request, read by the window thread while it serves it.
    std::string* m_pNameEntryTarget = nullptr;
};

// Puts the menu scenes into the program's scene table and installs their
// services.
void InstallMenuScenes(cGameProgram& program);
