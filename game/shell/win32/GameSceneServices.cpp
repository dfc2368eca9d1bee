/*
 * Gives the menu scenes what they ask of the program, and fills the menu slots and the option,
 * input and free-play parts of the shell. PlaySe, the music and the file choices go to the main
 * window as requests, while PlaySeNow and SetSoundVolume act on the sounds in the calling thread.
 * For a name, the game thread leaves a pointer in m_pNameEntryTarget and the window thread edits
 * the string through RunNameEntryDialog. Rankings pass through the session, where LoadRanking puts
 * them and DrawRanking finds them.
 */
#include "game/shell/win32/GameSceneServices.h"

#include <windows.h>

#include "data/files/ProjectPaths.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "game/data/GameSurfaces.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameParts.h"
#include "game/shell/MapMenuScene.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/OptionsScene.h"
#include "game/shell/Ranking.h"
#include "game/shell/RankingDraw.h"
#include "game/shell/SceneManager.h"
#include "game/shell/StageSelectScene.h"
#include "game/shell/TitleScene.h"
#include "game/shell/WorldMapScene.h"
#include "game/shell/win32/FreePlay.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/NameEntryDialog.h"

void cGameSceneServices::PlaySe(int32_t n)
{
    SendToMainWindow(m_Program.Shell(), kMsgPlaySound, static_cast<WPARAM>(n));
}

void cGameSceneServices::PlaySeNow(int32_t n)
{
    m_Program.Sounds().Play(n);
}

void cGameSceneServices::RequestMusic(int32_t command)
{
    SendToMainWindow(m_Program.Shell(), kMsgMusic, static_cast<WPARAM>(command));
}

eRequestResult cGameSceneServices::RequestStageFile()
{
    return SendWindowRequest(m_Program.Shell(), kMsgChooseFreePlay, 0);
}

eRequestResult cGameSceneServices::RequestOpenReplay()
{
    return SendWindowRequest(m_Program.Shell(), kMsgChooseReplay, 0);
}

void cGameSceneServices::RequestNameEntry(std::string& name)
{
    // The pointer is meant for this one request: it must be set before the send, and it is cleared
    // afterwards so that a later dialog cannot write to a string that has gone.
    m_pNameEntryTarget = &name;
    SendNameEntryRequest(m_Program.Shell());
    m_pNameEntryTarget = nullptr;
}

ePlayStageLoad cGameSceneServices::LoadStageForPlay(const std::string& path, eStageVersion version)
{
    // A stage refused for want of memory used up the reserve.
    m_Program.Reserve().Renew();
    const sPlayStageOutcome outcome =
        LoadFreePlayStage(m_Program.Session(), m_Program.Threads().StageLoad, path, version);
    // Chosen can differ from path, as the newest version may be taken instead. When the load does
    // not succeed, the path of the last stage that did load stays.
    if (outcome.Result == ePlayStageLoad::Loaded) {
        m_LoadedPath = outcome.Chosen;
    }
    return outcome.Result;
}

sSaveTime cGameSceneServices::LocalTime()
{
    SYSTEMTIME st;
    GetLocalTime(&st);
    // The values go by position, weekday before day of the month: Wednesday the 5th gives 3, then
    // 5, as Sunday counts as 0.
    return {st.wYear, st.wMonth, st.wDayOfWeek, st.wDay, st.wHour, st.wMinute, st.wSecond, st.wMilliseconds};
}

void cGameSceneServices::LoadRanking(int32_t mode, const std::string& stem)
{
    ::LoadRanking(m_Program.Session().m_Rankings, mode, stem);
}

void cGameSceneServices::DrawRanking(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t genre)
{
    cGameSession& session = m_Program.Session();
    const sRankingCanvas canvas = GameRankingCanvas(target, session.m_Surfaces.Row(kRowAccessory),
                                                    session.m_Fonts.Slots[1], m_Program.Scenes().m_GameMode);
    DrawRankingGenre(canvas, session.m_Rankings, x, y, genre, -1);
}

bool cGameSceneServices::LoadStagePalette(int32_t colour)
{
    cGameSession& session = m_Program.Session();
    // The leading :: reaches the free function; the plain name would find this method first.
    return ::LoadStagePalette(session.m_Display, colour, session.m_Surfaces.m_SurfaceDefs[0].szFileName,
                              session.m_BlendTable.data());
}

void cGameSceneServices::SetSoundVolume(int32_t volume)
{
    const int32_t level = SoundVolumeForSetting(volume);
    cGameSounds& sounds = m_Program.Sounds();
    for (DSSOUNDDATA& entry : sounds.Entries) {
        DSSetVolume(sounds.Device, entry, 0, level, 0);
    }
}

void cGameSceneServices::RestartMusic(bool bOn)
{
    SendToMainWindow(m_Program.Shell(), kMsgRestartMusic, bOn ? 1 : 0);
}

void cGameSceneServices::RunNameEntryDialog()
{
    // Without a pending request there is no string to edit, and no dialog opens.
    if (m_pNameEntryTarget) {
        RunNameEntry(&m_Program.MainWnd(), *m_pNameEntryTarget, m_Program.Shell().bWindowed != 0);
    }
}

namespace {

sStartOptions LoadPlayerOptions(cOptionRecord& record)
{
    const char* path = ProjectPaths[kPathOption];
    // Only a damaged file is reported. The message does not end the start: in either case it goes
    // on with what the record holds after the call.
    if (LoadOptions(record, path) == eLoadResult::Damaged) {
        ErrorBoxF("%s が壊れているため、オプションは初期設定で始めます！", path);
    }
    sStartOptions options;
    options.Colour = record.m_nColour;
    options.bMusic = record.m_bBgm;
    options.SeVolume = record.m_nSeVolume;
    return options;
}

}  // namespace

void InstallMenuScenes(cGameProgram& program)
{
    // The program's destructor takes the services away again, after the scenes that use them are
    // destroyed.
    program.Scenes().SetServices(&program.Services());
    sGameParts& parts = program.Parts();
    parts.Scenes.Create[kSceneTitle] = MakeTitleScene;
    parts.Scenes.Create[kSceneWorldMap] = MakeWorldMapScene;
    parts.Scenes.Create[kSceneMapMenu] = MakeMapMenuScene;
    parts.Scenes.Create[kSceneStageSelect] = MakeStageSelectScene;
    parts.Scenes.Create[kSceneOptions] = MakeOptionsScene;
    // The parts keep this pointer and follow it when they are called, so they must not be used
    // after the program has gone.
    cGameProgram* pProgram = &program;
    parts.StartFreePlay = [pProgram](const std::string& path, eStageVersion version) {
        return StartFreePlay(pProgram->Scenes(), path, version);
    };
    parts.LoadOptions = [pProgram] { return LoadPlayerOptions(pProgram->Session().m_Options); };
    parts.RunNameEntry = [pProgram] { pProgram->Services().RunNameEntryDialog(); };
    parts.InitInput = [pProgram] { InitGameInput(pProgram->Session().m_Input, ProjectPaths[kPathKeyConfig]); };
    parts.PollInput = [pProgram] { PollGameInput(pProgram->Session().m_Input, pProgram->Devices()); };
}
