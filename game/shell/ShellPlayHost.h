#pragma once
// Stage play inside the game: the play scene as scene type 4 of the scene
// manager, on the session's stage in play and the project's data,
// and the part of what play asks of the game (cPlayHost) that needs no
// window: the running mode's flags, the players' input records, the fades
// and scene switches of the scene manager, the lives of the running game,
// the cursor of play's menus, the stage music playing, the replays, and
// what a finished stage leaves in the save data and the rankings
// (ShellPlayResults.cpp). Sounds, music requests, keys read directly, the
// pause thread and the ranking view's thread go through the main window and
// its threads (cGamePlayHost, win32/).

#include <memory>
#include <string>
#include <vector>

#include "data/stage/Stage.h"
#include "game/play/DDPlayCanvas.h"
#include "game/play/PlayScene.h"
#include "game/shell/SceneManager.h"

// The play scene's canvas on the game's back buffer; its fades are the
// scene manager's.
class cShellPlayCanvas : public cDDPlayCanvas {
public:
    cShellPlayCanvas(cSceneManager& manager, const sPlaySurfaces& surfaces);
    bool FadeIn() override;
    bool FadeOut() override;

private:
    cSceneManager& m_Manager;
};

// The menus of play move one cursor over rows 16 dots apart; it wraps
// round.
constexpr int32_t kPlayMenuPitch = 16;

class cShellPlayHost : public cPlayHost {
public:
    explicit cShellPlayHost(cSceneManager& manager);

    const sGameFlags& Flags() override;
    // The game's surfaces and fonts, its animated colours.
    cPlayCanvas& Canvas() override { return m_Canvas; }
    sPlaySurfaces& Surfaces() override { return m_Surfaces; }
    sBltColorPair ColourPair(int32_t colour) override;
    void AnimateColours() override;
    cInputVector& Inputs() override;

    int32_t PlayingMusic() override;
    void ForgetStageMusic() override;
    void CloseMainWindow() override;
    bool Closing() override;

    // The player's progress is the running game's save data (the session's):
    // its lives (set when a game, a world or free play starts), area number,
    // stage stem, stage-start copies, back-to-map flag, map position and
    // common variables.
    int32_t Lives() override;
    void SetLives(int32_t lives) override;
    // Back to the lives at the start of play.
    void ResetLives() override;
    int32_t AreaNumber() override;
    void SetAreaNumber(int32_t n) override;
    std::string StageStem() override;
    bool AreaNumbered() override;
    void KeepStageStart() override;
    // flag 1: variables, lives and run score; flag 0: the run score, and the
    // variables when the running mode restores them on a miss (a stage test
    // play by its own switch, a replay always).
    void RestoreStageStart(int32_t flag) override;
    void SetBackToMap() override;
    // The position held within the map; the world page played is forgotten.
    void WarpOnWorldMap(int32_t x, int32_t y) override;
    int32_t* CommonVariables() override;

    // The next area's stage file becomes the stage play restarts from; false
    // when it could not be loaded (the loader has said why).
    bool LoadAreaStage(const std::string& path) override;
    // The stage as read, which play restarts from (a retry, a miss, the
    // next area).
    cStage& StageAsRead() { return m_StageAsRead; }
    // The stage in play and its copy as read are let go and the stage is
    // refused as the loader refuses one it cannot hold; the game goes on
    // where such a stage leaves the player: on the world map (the hero
    // steps off the world, as back from one not cleared), in the stage
    // select, or at the title; a stage started on its file (the command
    // line, the editor's test play) closes the game.
    bool RefuseStage(const std::string& path) override;

    // The run's totals are the save data's.
    sRunTotals RunTotals() override;
    void SetRunTotals(const sRunTotals& totals) override;

    // The stock in the save data (player n's status record): stored from a
    // player at the stage's end, applied to the stage's hero record, time
    // limit and music and to the hero's HP and SP at its start.
    void StoreStock(int32_t playerNo, const cPlayer& player, int32_t timeLeft, int32_t lives,
                    int32_t musicNo) override;
    void ApplyStock(cStage& stage) override;
    void ApplyStockHpSp(cPlayer& hero) override;
    void ForgetStockOnDeath() override;

    // A story world finished: its world flag, the run score as the stage's
    // best score, the world page's game-clear action (none after a load,
    // which keeps no page), another round. A challenge world finished: its
    // record, the open worlds and the sum of best scores, then the
    // challenge save written.
    void ClearWorld() override;
    void RecordBestScore() override;
    int32_t GameClearAction() override;
    void CountGameClear() override;
    void FinishChallengeWorld() override;

    // Rankings: those of the running mode and the stage stem (the session's);
    // the options' registration mode and name, the name last entered kept
    // in the save data, the name-entry dialog of the scene services.
    int32_t RankingPlace(int32_t genre, int32_t value) override;
    // The pause menu's retry: in story mode by the system setting once the
    // world was cleared, in challenge mode by the setting once the world's
    // record says cleared, always in free play, never in a replay.
    bool RetryAllowed() override;
    void LoadRanking() override;
    int32_t RankingMode() override;
    std::string RegistrationName() override;
    std::string LastUsedName() override;
    void SetLastUsedName(const std::string& name) override;
    std::string EnterName(const std::string& start) override;
    void AddRanking(int32_t genre, const std::string& name, int32_t value) override;
    // The rankings written to the mode's file of the stage; a file that
    // could not be written has been reported to the player, and the
    // rankings are read back from the file as it stands.
    bool SaveRankings() override;

    // The rankings shown after registering, one frame at a time: the genre
    // first put on one the mode ranks; then decide moves on (true), the genre
    // key steps to the next ranked genre, and the play screen is drawn with
    // the genre's table and the place the result took.
    void BeginRankingView();
    bool RankingViewFrame(cPlayScene& scene);
    // The stage-end results panel in the 16-dot font on the back buffer.
    void DrawStageResults(const cStage& stage, const std::vector<int32_t>& places) override;

    void SetNextScene(int32_t type) override { m_Manager.m_Next = type; }
    void SetFrameRate(int32_t rate) override { m_Manager.m_FrameRate = rate; }
    int32_t FrameRate() override { return m_Manager.m_FrameRate; }
    bool CameFromPlay() override { return m_Manager.m_Previous == kScenePlay; }
    // Free play on a stage file starts again on that file.
    bool RestartFreePlay(const std::string& path) override;
    void SwitchToNextScene() override { m_Manager.FinishLeave(kScenePlay); }

    // Replays: the game's replays record the live frames of a project that
    // keeps replays and play back the replay read.
    bool FetchReplayWords(uint16_t& dir, uint16_t& buttons) override;
    void AppendReplayWords(uint16_t dir, uint16_t buttons) override;
    uint32_t ReplaySeed() override;
    void StartRecording(uint32_t seed) override;
    bool ReplayKeys() override;
    void ClearReplayLogs() override;

    void CursorSet(int32_t row) override;
    // Up and down of player 1's direction word (after its key repeat) move
    // the row over the lines, wrapping round, with the cursor sound.
    void CursorMove(int32_t lines, int32_t x, int32_t y) override;
    int32_t CursorRow() override { return m_CursorRow; }
    void CursorPos(int32_t& x, int32_t& y) override;

protected:
    // The cursor sound (at once where the game can).
    virtual void PlayCursorSe() { PlaySe(kSeCursor); }

private:
    cSaveData& SaveData() { return m_Manager.Session().m_SaveData; }

    cSceneManager& m_Manager;
    sPlaySurfaces m_Surfaces;
    cShellPlayCanvas m_Canvas;
    cStage m_StageAsRead;
    sGameFlags m_Flags;
    int32_t m_CursorRow = 0;
    int32_t m_CursorX = 0;
    int32_t m_CursorY = 0;
};

// The game's play scene: the stage being played is restarted from the
// host's stage as read, the stage as it was when the scene was entered or
// the next area loaded since (after a miss, a retry, an area clear), and
// the scene is told the frames per second the manager counts.
class cShellPlayScene : public cPlayScene {
public:
    cShellPlayScene(cSceneManager& manager, cShellPlayHost& host);

    int Frame() override;

protected:
    void PrepareStage() override;

private:
    cSceneManager& m_Manager;
    cShellPlayHost& m_ShellHost;
};

// A new play scene for the manager's slot.
std::unique_ptr<cScene> MakeShellPlayScene(cSceneManager& manager, cShellPlayHost& host);
