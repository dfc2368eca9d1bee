#pragma once
// What stage play asks of the game around it: the game-wide flags of the
// running mode, sounds and music through the main window, keys read
// directly, replays, the player's progress (lives, stage-start values,
// stock), the stage results in the save and the rankings, the scene
// manager, the menu cursor, the surface sets and the threads that hold the
// game. The game shell answers every question (cShellPlayHost, and
// cGamePlayHost with the main window and the threads); tests answer with
// hosts of their own.

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/DrawTypes.h"
#include "game/engine/Input.h"
#include "game/field/PlayCanvas.h"
#include "game/field/PlaySurfaces.h"

class cPlayer;
class cPlayScene;
class cStage;

// Title items and play modes (the shell gives them their meaning).
enum : int32_t { kTitleNew = 0, kTitleContinue = 1, kTitleChallenge = 2, kTitleFree = 3, kTitleReplay = 4 };
enum : int32_t { kGameStory = 0, kGameChallenge = 1, kGameFree = 2, kGameReplay = 3 };
// Keys stage play reads directly.
enum : int32_t { kVkSpace = 0x20, kVkF3 = 0x72 };

// The run's totals the results of each stage add to (the progress
// record's): the ranking values of the five genres.
struct sRunTotals {
    int32_t Score = 0;
    int32_t TimeLeft = 0;    // seconds
    int32_t ClearTime = 0;   // 1/100 s
    int32_t HpLeft = 0;
    int32_t SpLeft = 0;
};

struct sGameFlags {
    int32_t TitleItem = kTitleFree;
    int32_t GameMode = kGameFree;
    int32_t RankingOn = 0;
    int32_t StageTestPlay = 0;
    int32_t TestPlay = 0;
};

class cPlayHost {
public:
    cPlayHost() = default;
    virtual ~cPlayHost() = default;
    cPlayHost(const cPlayHost&) = delete;
    cPlayHost& operator=(const cPlayHost&) = delete;

    // The running mode, and what the play screen is drawn with: the canvas
    // of the play scene's own banners and menus, the surfaces (which keep
    // their place while the host lives), the blend pair of an animated
    // colour number (Direct3D) and one step of the colour animation of the
    // drawing scenes.
    virtual const sGameFlags& Flags() = 0;
    virtual cPlayCanvas& Canvas() = 0;
    virtual sPlaySurfaces& Surfaces() = 0;
    virtual sBltColorPair ColourPair(int32_t colour) = 0;
    virtual void AnimateColours() = 0;

    // The players' input records; keys read directly; the clock.
    virtual cInputVector& Inputs() = 0;
    virtual bool IsKeyDown(int32_t vk) = 0;
    virtual uint32_t ClockMs() = 0;

    // Sound entry n (0 to 16 the system sounds, 16 + n database sound n);
    // the stage music asked for, and the music row playing now (0 none),
    // forgotten when a new play scene starts.
    virtual void PlaySe(int32_t n) = 0;
    virtual void RequestMusic(int32_t musicNo, int32_t bLoop) = 0;
    virtual int32_t PlayingMusic() = 0;
    virtual void ForgetStageMusic() = 0;

    // The program: closed by posting WM_CLOSE to the main window; closing
    // (loading stops between two pictures); play asked to stop by the main
    // window while it closes (set on the window thread, read on the game
    // threads); back when the program is the active application again.
    virtual void CloseMainWindow() = 0;
    virtual bool Closing() = 0;
    virtual bool StopRequested() = 0;
    virtual void WaitWhileInactive() = 0;

    // Replays: 1 when F1/F2 just saved one; the next recorded frame (false
    // at the end of the log); the recording of a live frame; the replay
    // played from its start again (its stage and the progress at its start
    // restored, its log rewound) and its seed; a new attempt recorded with
    // its seed; whether the project records replays (F1/F2 may save them);
    // both logs emptied.
    virtual int CheckReplaySaveKeys() = 0;
    virtual bool FetchReplayWords(uint16_t& dir, uint16_t& buttons) = 0;
    virtual void AppendReplayWords(uint16_t dir, uint16_t buttons) = 0;
    virtual uint32_t ReplaySeed() = 0;
    virtual void StartRecording(uint32_t seed) = 0;
    virtual bool ReplayKeys() = 0;
    virtual void ClearReplayLogs() = 0;

    // The player's progress: the lives (kept, and back to those at the start
    // of play), the area number, the stage-start values (kept, restored with
    // the flag of RestoreStageStart), the run's totals, the stage's path
    // without its area suffix "-1" and its extension (ending in a dot) and
    // whether the path had that suffix, the 256 common variables (number n
    // is entry n; null when none).
    virtual int32_t Lives() = 0;
    virtual void SetLives(int32_t lives) = 0;
    virtual void ResetLives() = 0;
    virtual int32_t AreaNumber() = 0;
    virtual void SetAreaNumber(int32_t n) = 0;
    virtual void KeepStageStart() = 0;
    virtual void RestoreStageStart(int32_t flag) = 0;
    virtual sRunTotals RunTotals() = 0;
    virtual void SetRunTotals(const sRunTotals& totals) = 0;
    virtual std::string StageStem() = 0;
    virtual bool AreaNumbered() = 0;
    virtual int32_t* CommonVariables() = 0;
    // Loads the newest saved version of a stage file as the loaded stage;
    // false when it failed (the loader has reported why).
    virtual bool LoadAreaStage(const std::string& path) = 0;
    // Memory ran out while the stage was set up for play (its file path,
    // the replay's when a replay plays): the stage is let go and refused as
    // one the game cannot hold, named as a replay when one plays, and the
    // next scene is the one the running mode goes on in after a refused
    // stage; false when the game closes instead.
    virtual bool RefuseStage(const std::string& path) = 0;
    // The stock into the stage about to be played: the hero's character
    // record, the time limit and the music; the hero's HP and SP; forgotten
    // on a death.
    virtual void ApplyStock(cStage& stage) = 0;
    virtual void ApplyStockHpSp(cPlayer& hero) = 0;
    virtual void ForgetStockOnDeath() = 0;
    // A miss in story mode goes back to the world map; a stage clear moves
    // the hero on the world map: the position (each held below the map's
    // size) and its stored state value reset to 0.
    virtual void SetBackToMap() = 0;
    virtual void WarpOnWorldMap(int32_t x, int32_t y) = 0;
    // The pause menu offers a retry.
    virtual bool RetryAllowed() = 0;

    // The stage results in the player's save: the hero's status kept in the
    // stock; the world cleared and the run total kept as the stage's best
    // score; the world-map event's game-clear action (0 none, 1 a second
    // round, 2 back to the title) and the counted clear; the challenge world
    // cleared (CountChallengeClear) and the challenge save written.
    virtual void StoreStock(int32_t playerNo, const cPlayer& player, int32_t timeLeft, int32_t lives,
                            int32_t musicNo) = 0;
    virtual void ClearWorld() = 0;
    virtual void RecordBestScore() = 0;
    virtual int32_t GameClearAction() = 0;
    virtual void CountGameClear() = 0;
    virtual void FinishChallengeWorld() = 0;

    // Rankings: the tables of the mode and stage loaded; the place a value
    // would take in a genre (-1 when it does not enter); the options'
    // registration mode (0 to 3) and name, the name last entered, the
    // name-entry dialog (its answer), an entry into genre i's table, the
    // tables saved (false when their file could not be written: the player
    // has been told and the tables are the file's again, without the
    // entries), the tables shown until the player moves on; the results
    // panel of the stage-end screen (the run's totals in the genres the
    // stage and the mode rank, with the places they reached, -1 none).
    virtual void LoadRanking() = 0;
    virtual int32_t RankingPlace(int32_t genre, int32_t value) = 0;
    virtual int32_t RankingMode() = 0;
    virtual std::string RegistrationName() = 0;
    virtual std::string LastUsedName() = 0;
    virtual void SetLastUsedName(const std::string& name) = 0;
    virtual std::string EnterName(const std::string& start) = 0;
    virtual void AddRanking(int32_t genre, const std::string& name, int32_t value) = 0;
    virtual bool SaveRankings() = 0;
    virtual void ShowRankings(cPlayScene& scene) = 0;
    virtual void DrawStageResults(const cStage& stage, const std::vector<int32_t>& places) = 0;

    // The scene manager: the next scene, the frame rate, whether play was
    // the scene before, the requested next scene made current (play is the
    // previous scene). After free play on a stage file (not the stage
    // select) free play starts again on that file; false when that fails.
    virtual void SetNextScene(int32_t type) = 0;
    virtual void SetFrameRate(int32_t rate) = 0;
    virtual int32_t FrameRate() = 0;
    virtual bool CameFromPlay() = 0;
    virtual void SwitchToNextScene() = 0;
    virtual bool RestartFreePlay(const std::string& path) = 0;

    // The menu cursor: put on a row; moved over lines 16 dots apart at
    // (x, y) with the cursor sound; its row and place.
    virtual void CursorSet(int32_t row) = 0;
    virtual void CursorMove(int32_t lines, int32_t x, int32_t y) = 0;
    virtual int32_t CursorRow() = 0;
    virtual void CursorPos(int32_t& x, int32_t& y) = 0;

    // Runs the command wait loop of the scene on the pause thread and
    // returns when it has ended.
    virtual void RunPauseWait(cPlayScene& scene) = 0;
};
