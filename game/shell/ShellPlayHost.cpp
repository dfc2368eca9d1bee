/*
 * Connects stage play to the running game: it answers play's questions from the scene manager, its
 * session and shell state, and writes progress back to the session's save data. Two stages are
 * kept apart: the session's stage in play, which the scene works on by pointer, and the host's
 * copy as read, from which play restarts. PrepareStage and LoadAreaStage fill that copy, and
 * RefuseStage empties both. Surfaces, fonts and colours stay in the session; the host holds
 * pointers to them, so the session has to outlive the host and the scene.
 */
#include "game/shell/ShellPlayHost.h"

#include <algorithm>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "framework/Platform.h"
#include "data/database/Database.h"
#include "game/data/PlayStage.h"
#include "game/play/GameSurfaceLinks.h"
#include "game/shell/GameReplays.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameFonts.h"
#include "game/shell/GameInput.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneServices.h"
#include "game/shell/ShellState.h"
#include "game/shell/TitleScene.h"

cShellPlayCanvas::cShellPlayCanvas(cSceneManager& manager, const sPlaySurfaces& surfaces)
    : cDDPlayCanvas(surfaces, Database(), SystemData, static_cast<double>(manager.m_FadeSpeed)), m_Manager(manager)
{
}

bool cShellPlayCanvas::FadeIn()
{
    return m_Manager.FadeInStep();
}

bool cShellPlayCanvas::FadeOut()
{
    return m_Manager.FadeOutStep();
}

// The canvas is handed m_Surfaces before the body below has filled it. The class declares
// m_Surfaces ahead of m_Canvas, so the table is at least constructed by then; swapping the two
// members would break that.
cShellPlayHost::cShellPlayHost(cSceneManager& manager) : m_Manager(manager), m_Canvas(manager, m_Surfaces)
{
    sPlaySurfaces& s = m_Surfaces;
    LinkGameSurfaces(s, manager.Session().m_Surfaces);
    // These are addresses inside the session, not copies. Anything that moved the blend table's
    // storage after this point would leave pBlendTable stale.
    s.pBlendTable = manager.Session().m_BlendTable.data();
    s.pDisplay = &manager.Session().m_Display;
    for (int32_t i = 0; i < kFontSlots; ++i) {
        s.pFonts[i] = &manager.Session().m_Fonts.Slots[i];
    }
}

sBltColorPair cShellPlayHost::ColourPair(int32_t colour)
{
    return m_Manager.Session().m_Colours.Pair(colour);
}

void cShellPlayHost::AnimateColours()
{
    m_Manager.Session().m_Colours.Step(m_Manager.Session().m_Display, SystemData.m_nInvincibleSpeed,
                                       SystemData.m_bColourAnimation != 0);
}

// Refills m_Flags from the manager and the shell state at each call and returns a reference to
// that one record. A caller that keeps the reference sees new values only after the next Flags
// call.
const sGameFlags& cShellPlayHost::Flags()
{
    const sShellState& state = m_Manager.Shell();
    m_Flags.TitleItem = m_Manager.m_TitleItem;
    m_Flags.GameMode = m_Manager.m_GameMode;
    m_Flags.RankingOn = m_Manager.m_RankingOn;
    m_Flags.StageTestPlay = state.bStageTestPlay;
    m_Flags.TestPlay = state.bTestPlay;
    return m_Flags;
}

cInputVector& cShellPlayHost::Inputs()
{
    return m_Manager.Session().m_Input.Inputs;
}

int32_t cShellPlayHost::PlayingMusic()
{
    return m_Manager.Shell().StageMusicNo;
}

void cShellPlayHost::ForgetStageMusic()
{
    m_Manager.Shell().StageMusicNo = 0;
}

void cShellPlayHost::CloseMainWindow()
{
    Platform().CloseMainWindow(false);
}

bool cShellPlayHost::Closing()
{
    return m_Manager.Shell().bClosing.load() != 0;
}

int32_t cShellPlayHost::Lives()
{
    return SaveData().m_nLives;
}

void cShellPlayHost::SetLives(int32_t lives)
{
    SaveData().m_nLives = lives;
}

void cShellPlayHost::ResetLives()
{
    SaveData().m_nLives = SaveData().m_nStartLives;
}

int32_t cShellPlayHost::AreaNumber()
{
    return SaveData().m_nAreaNo;
}

void cShellPlayHost::SetAreaNumber(int32_t n)
{
    SaveData().m_nAreaNo = n;
}

std::string cShellPlayHost::StageStem()
{
    return SaveData().m_strStageStem;
}

bool cShellPlayHost::AreaNumbered()
{
    return SaveData().m_bAreaNumbered != 0;
}

void cShellPlayHost::KeepStageStart()
{
    SaveData().KeepStageStart();
}

namespace {

// Whether a miss in the running mode gives the variables back as they were
// when the stage started.
bool RestoresVariablesOnMiss(const sGameFlags& flags)
{
    // Tested before the stage test play, so a replay restores the variables even with
    // StageTestPlay set and m_bSingleResetVars 0.
    if (flags.TitleItem == kTitleReplay || flags.GameMode == kGameReplay) {
        return true;
    }
    if (flags.StageTestPlay) {
        return SystemData.m_bSingleResetVars != 0;
    }
    switch (flags.GameMode) {
    case kGameStory:
        return SystemData.m_bStoryResetVars != 0;
    case kGameChallenge:
        return SystemData.m_bChallengeResetVars != 0;
    case kGameFree:
        return SystemData.m_bFreeResetVars != 0;
    default:
        return false;
    }
}

}  // namespace

void cShellPlayHost::RestoreStageStart(int32_t flag)
{
    SaveData().RestoreStageStart(flag != 0, RestoresVariablesOnMiss(Flags()));
}

void cShellPlayHost::SetBackToMap()
{
    SaveData().m_bBackToMap = 1;
}

void cShellPlayHost::WarpOnWorldMap(int32_t x, int32_t y)
{
    // Without a world map both sizes are 0, the upper bounds become -1, and the outer max still
    // gives 0; std::clamp with such bounds would be undefined. On a map 20 wide, x 25 becomes 19
    // and x -3 becomes 0.
    const cWorldMap* pMap = SaveData().Project().pWorldMap;
    const int32_t width = pMap ? pMap->m_nWidth : 0;
    const int32_t height = pMap ? pMap->m_nHeight : 0;
    // At most the last column and row; never off the map's near edges.
    SaveData().m_nMapX = std::max(0, std::min(x, width - 1));
    SaveData().m_nMapY = std::max(0, std::min(y, height - 1));
    SaveData().m_nWorldPageStored = 0;
    // From here GameClearAction answers kClearNone until a page is set again.
    SaveData().m_pWorldPage = nullptr;
}

int32_t* cShellPlayHost::CommonVariables()
{
    // Null when the save data holds fewer than kCommonVarCount variables, so a caller must test
    // the pointer, and may then index up to kCommonVarCount - 1. Resizing m_nnVars makes a pointer
    // fetched earlier invalid.
    cCheckedVector<int32_t>& vars = SaveData().m_nnVars;
    return static_cast<int32_t>(vars.size()) >= kCommonVarCount ? vars.data() : nullptr;
}

bool cShellPlayHost::LoadAreaStage(const std::string& path)
{
    if (m_Manager.Services().LoadStageForPlay(path, eStageVersion::Named) != ePlayStageLoad::Loaded) {
        return false;
    }
    // Copied after the load has succeeded; on failure the host's copy stays the stage play
    // restarted from before.
    m_StageAsRead = m_Manager.Session().m_StageInPlay;
    return true;
}

// Returns true when another scene has been chosen and false when the main window is being closed
// instead, in which case no next scene is set.
bool cShellPlayHost::RefuseStage(const std::string& path)
{
    // Both stages are replaced by empty ones before the report, so what they held is already
    // released when the player is told.
    m_StageAsRead = cStage();
    m_Manager.Session().m_StageInPlay = cStage();
    const sGameFlags& flags = Flags();
    ReportPlayNoMemory(flags.TitleItem == kTitleReplay ? ePlayFile::Replay : ePlayFile::Stage, path);
    if (flags.StageTestPlay) {
        CloseMainWindow();
        return false;
    }
    switch (flags.TitleItem) {
    case kTitleNew:
    case kTitleContinue:
        SetBackToMap();
        SetNextScene(kSceneWorldMap);
        break;
    case kTitleChallenge:
        SetNextScene(kSceneStageSelect);
        break;
    default:
        SetNextScene(kSceneTitle);
        break;
    }
    return true;
}

int32_t cShellPlayHost::RankingPlace(int32_t genre, int32_t value)
{
    return m_Manager.Session().m_Rankings.FindRank(genre, value);
}

// The :: picks the free function; a bare LoadRanking would find this member, which takes no
// arguments.
void cShellPlayHost::LoadRanking()
{
    ::LoadRanking(m_Manager.Session().m_Rankings, m_Manager.m_GameMode, SaveData().m_strStageStem);
}

int32_t cShellPlayHost::RankingMode()
{
    return m_Manager.Session().m_Options.m_nRankingMode;
}

bool cShellPlayHost::RestartFreePlay(const std::string& path)
{
    return StartFreePlay(m_Manager, path, eStageVersion::Named) == ePlayStageLoad::Loaded;
}

bool cShellPlayHost::FetchReplayWords(uint16_t& dir, uint16_t& buttons)
{
    return m_Manager.Session().m_Replays.Replays().Fetch(dir, buttons);
}

void cShellPlayHost::AppendReplayWords(uint16_t dir, uint16_t buttons)
{
    m_Manager.Session().m_Replays.Replays().Record(dir, buttons);
}

// More than a getter: it restarts playback, so it belongs at the start of a replay, before
// FetchReplayWords takes the first words.
uint32_t cShellPlayHost::ReplaySeed()
{
    return static_cast<uint32_t>(m_Manager.Session().m_Replays.RestartPlayback());
}

void cShellPlayHost::StartRecording(uint32_t seed)
{
    m_Manager.Session().m_Replays.StartRecording(static_cast<int32_t>(seed));
}

bool cShellPlayHost::ReplayKeys()
{
    return SystemData.m_bReplayKeys != 0;
}

void cShellPlayHost::ClearReplayLogs()
{
    m_Manager.Session().m_Replays.ClearLogs();
}

void cShellPlayHost::CursorSet(int32_t row)
{
    m_CursorRow = row;
    // CursorPos gives 0, 0 until the next CursorMove with at least one line works out the real
    // place.
    m_CursorX = m_CursorY = 0;
}

void cShellPlayHost::CursorMove(int32_t lines, int32_t x, int32_t y)
{
    if (lines <= 0) {
        return;
    }
    const uint16_t dir = Inputs().At(0).m_Dir;
    // Up wins when both direction bits are set.
    if (dir & kDirUp) {
        --m_CursorRow;
    } else if (dir & kDirDown) {
        ++m_CursorRow;
    }
    // The wrap also catches a row set too high by CursorSet. With 3 lines and y 100, up from row 0
    // gives -1, then row 2 at y 132; down from row 2 gives 3, then row 0 at y 100.
    if (m_CursorRow < 0) {
        m_CursorRow = lines - 1;
    } else if (m_CursorRow >= lines) {
        m_CursorRow = 0;
    }
    m_CursorX = x;
    m_CursorY = y + kPlayMenuPitch * m_CursorRow;
    // Depends on the direction, not on a changed row, so a menu of one line sounds too.
    if (dir & (kDirUp | kDirDown)) {
        PlayCursorSe();
    }
}

void cShellPlayHost::CursorPos(int32_t& x, int32_t& y)
{
    x = m_CursorX;
    y = m_CursorY;
}

cShellPlayScene::cShellPlayScene(cSceneManager& manager, cShellPlayHost& host)
    : cPlayScene(host), m_Manager(manager), m_ShellHost(host)
{
    m_Data.UseStage(&manager.Session().m_StageInPlay);
    // The game's database, not the (empty) one of the stage data itself.
    sPlayProject& game = m_Data.m_Project;
    game.pDatabase = &::Database();
    game.pSystem = &SystemData;
    const cGameProject& project = manager.Session().m_Project;
    game.pCommonPalette = &project.m_CommonPalette;
    game.pEffectAnimes = &project.m_EffectAnimeTable;
    // The scene takes the address now and the contents come later, from PrepareStage or
    // LoadAreaStage. The host must therefore outlive the scene.
    SetStageAsRead(&host.StageAsRead());
}

int cShellPlayScene::Frame()
{
    m_Fps = m_Manager.LastFps();
    return cPlayScene::Frame();
}

void cShellPlayScene::PrepareStage()
{
    // Has to run while the stage in play is still unplayed; otherwise a retry would begin from a
    // half-played stage.
    m_ShellHost.StageAsRead() = m_Data.Stage();
}

std::unique_ptr<cScene> MakeShellPlayScene(cSceneManager& manager, cShellPlayHost& host)
{
    return std::make_unique<cShellPlayScene>(manager, host);
}
