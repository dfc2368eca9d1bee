#include "game/shell/win32/GameSceneServices.h"

#include <windows.h>

#include "data/files/ProjectPaths.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/win32/Win32InputDevices.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameParts.h"
#include "game/shell/MapMenuScene.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/OptionsScene.h"
#include "game/shell/Ranking.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SceneServices.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/TitleScene.h"
#include "game/shell/WorldMapScene.h"
#include "game/shell/win32/FreePlay.h"
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/NameEntryDialog.h"

namespace {

// The name the name-entry request edits: set by the game thread before it
// sends the request, read by the window thread while it serves it.
std::string* g_pNameEntryTarget = nullptr;

class cGameSceneServices : public cSceneServices {
public:
    void PlaySe(int32_t n) override
    {
        SendToMainWindow(kMsgPlaySound, static_cast<WPARAM>(n));
    }
    void PlaySeNow(int32_t n) override
    {
        if (!SoundEntries.empty()) {
            DSPlay(SoundEntries.At(n), 0);
        }
    }
    void RequestMusic(int32_t command) override
    {
        SendToMainWindow(kMsgMusic, static_cast<WPARAM>(command));
    }
    eRequestResult RequestStageFile() override { return SendWindowRequest(kMsgChooseFreePlay, 0); }
    eRequestResult RequestOpenReplay() override { return SendWindowRequest(kMsgChooseReplay, 0); }
    void RequestNameEntry(std::string& name) override
    {
        g_pNameEntryTarget = &name;
        SendNameEntryRequest();
        g_pNameEntryTarget = nullptr;
    }
    ePlayStageLoad LoadStageForPlay(const std::string& path, bool bAppendExtension) override
    {
        const sPlayStageOutcome outcome = LoadFreePlayStage(SceneManager().Session(), path, bAppendExtension);
        if (outcome.Result == ePlayStageLoad::Loaded) {
            m_LoadedPath = outcome.Chosen;
        }
        return outcome.Result;
    }
    std::string LoadedStagePath() override { return m_LoadedPath; }
    sSaveTime LocalTime() override
    {
        SYSTEMTIME st;
        GetLocalTime(&st);
        return {st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
    }
    void LoadRanking(int32_t mode, const std::string& stem) override { ::LoadRanking(SceneManager().Session().m_Rankings, mode, stem); }
    void DrawRanking(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t genre) override
    {
        const sRankingCanvas canvas = GameRankingCanvas(target, SceneManager().Session().m_Surfaces.Row(kRowAccessory), SceneManager().Session().m_Fonts.Slots[1], SceneManager().m_GameMode);
        DrawRankingGenre(canvas, SceneManager().Session().m_Rankings, x, y, genre, -1);
    }
    bool LoadStagePalette(int32_t colour) override
    {
        cGameSession& session = SceneManager().Session();
        return ::LoadStagePalette(colour, session.m_Surfaces.m_SurfaceDefs[0].szFileName, session.m_BlendTable.data());
    }
    void SetSoundVolume(int32_t volume) override
    {
        const int32_t level = SoundVolumeForSetting(volume);
        for (DSSOUNDDATA& entry : SoundEntries) {
            DSSetVolume(entry, 0, level, 0);
        }
    }
    // The window's thread plays the music from the bank, so it remakes it
    // too; the send returns once it is done, before any later music request.
    void RestartMusic(bool bOn) override { SendToMainWindow(kMsgRestartMusic, bOn ? 1 : 0); }

private:
    std::string m_LoadedPath;
};

cGameSceneServices g_Services;
cWin32InputDevices g_SceneDevices;

sStartOptions LoadPlayerOptions()
{
    const char* path = ProjectPaths[kPathOption];
    if (LoadOptions(SceneManager().Session().m_Options, path) == eLoadResult::Damaged) {
        ErrorBoxF("%s が壊れているため、オプションは初期設定で始めます！", path);
    }
    sStartOptions options;
    options.Colour = SceneManager().Session().m_Options.m_nColour;
    options.bMusic = SceneManager().Session().m_Options.m_bBgm;
    options.SeVolume = SceneManager().Session().m_Options.m_nSeVolume;
    return options;
}

void RunNameEntryDialog()
{
    if (g_pNameEntryTarget) {
        RunNameEntry(&MainWnd, *g_pNameEntryTarget, SceneManager().Shell().bWindowed != 0);
    }
}

}  // namespace

void InstallMenuScenes()
{
    SceneManager().SetServices(&g_Services);
    sGameParts& parts = GameParts();
    parts.Scenes.Create[kSceneTitle] = MakeTitleScene;
    parts.Scenes.Create[kSceneWorldMap] = MakeWorldMapScene;
    parts.Scenes.Create[kSceneMapMenu] = MakeMapMenuScene;
    parts.Scenes.Create[kSceneStageSelect] = MakeStageSelectScene;
    parts.Scenes.Create[kSceneOptions] = MakeOptionsScene;
    parts.StartFreePlay = [](const std::string& path, bool bAppendExtension) {
        return StartFreePlay(SceneManager(), path, bAppendExtension);
    };
    parts.LoadOptions = LoadPlayerOptions;
    parts.RunNameEntry = RunNameEntryDialog;
    parts.InitInput = [] { InitGameInput(SceneManager().Session().m_Input, ProjectPaths[kPathKeyConfig]); };
    parts.PollInput = [] { PollGameInput(SceneManager().Session().m_Input, g_SceneDevices); };
}
