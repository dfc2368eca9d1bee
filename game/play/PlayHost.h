#pragma once
// What stage play asks of the game around it: the game-wide flags of the
// running mode, sounds and music through the main window, keys read
// directly, replays, the player's progress (lives, stage-start values,
// stock), the scene manager, the menu cursor, the surface sets and the
// threads that hold the game. The game shell implements it; every
// operation has a harmless default so that tests give only what they need.

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/Display.h"
#include "game/engine/DrawTypes.h"
#include "game/engine/Input.h"
#include "game/field/PlayCanvas.h"
#include "game/field/PlaySurfaces.h"

class cPlayer;
class cPlayScene;
class cStage;

// Title items and play modes (Parts of the shell own their meaning).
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
    cPlayHost() { m_Surfaces.pDisplay = &m_Display; }
    virtual ~cPlayHost() = default;
    cPlayHost(const cPlayHost&) = delete;
    cPlayHost& operator=(const cPlayHost&) = delete;

    virtual const sGameFlags& Flags() { return m_Flags; }
    virtual cPlayCanvas& Canvas() { return m_Canvas; }
    // What the play screen is drawn from.
    virtual sPlaySurfaces& Surfaces() { return m_Surfaces; }
    // The blend pair of an animated colour number (Direct3D), and one step of
    // the colour animation of the drawing scenes.
    virtual sBltColorPair ColourPair(int32_t /*colour*/) { return sBltColorPair(); }
    virtual void AnimateColours() {}
    virtual cInputVector& Inputs() { return m_Inputs; }

    // Sound entry n (0 to 16 the system sounds, 16 + n database sound n).
    virtual void PlaySe(int32_t) {}
    virtual void RequestMusic(int32_t /*musicNo*/, int32_t /*bLoop*/) {}
    // The music row playing now (0 none).
    virtual int32_t PlayingMusic() { return 0; }
    // Posts WM_CLOSE to the main window.
    virtual void CloseMainWindow() {}
    // True once the program closes: loading stops between two pictures.
    virtual bool Closing() { return false; }
    // True once the main window has asked play to stop (it closes while the
    // pause thread runs); set on the window thread, read on the game threads.
    virtual bool StopRequested() { return false; }
    virtual bool IsKeyDown(int32_t /*vk*/) { return false; }
    virtual uint32_t ClockMs() { return 0; }

    // Replays: 1 when F1/F2 just saved one; the next recorded frame (false
    // at the end of the log); the recording of a live frame.
    virtual int CheckReplaySaveKeys() { return 0; }
    virtual bool FetchReplayWords(uint16_t& /*dir*/, uint16_t& /*buttons*/) { return false; }
    virtual void AppendReplayWords(uint16_t /*dir*/, uint16_t /*buttons*/) {}
    // The replay played from its start again: its stage and the progress at
    // its start restored, its log rewound; its seed.
    virtual uint32_t ReplaySeed() { return 0; }
    // A new attempt is recorded: the logs move on and keep the seed.
    virtual void StartRecording(uint32_t /*seed*/) {}
    // Whether the project records replays (F1/F2 may save them).
    virtual bool ReplayKeys() { return false; }

    // The player's progress.
    virtual int32_t Lives() { return kLivesUnknown; }
    virtual void SetLives(int32_t) {}
    virtual void ResetLives() {}
    virtual int32_t AreaNumber() { return 1; }
    virtual void SetAreaNumber(int32_t) {}
    virtual void RestoreStageStart(int32_t /*flag*/) {}
    virtual void KeepStageStart() {}
    virtual sRunTotals RunTotals() { return m_RunTotals; }
    virtual void SetRunTotals(const sRunTotals& totals) { m_RunTotals = totals; }
    void ZeroRunScores() { SetRunTotals(sRunTotals()); }
    // The stage's path without its area suffix "-1" and its extension,
    // ending in a dot; whether the path had that suffix.
    virtual std::string StageStem() { return std::string(); }
    virtual bool AreaNumbered() { return false; }
    // Loads the newest saved version of a stage file as the loaded stage;
    // false when it failed (the loader has reported why).
    virtual bool LoadAreaStage(const std::string& /*path*/) { return false; }
    // The place a value would take in a ranking genre of the current mode
    // and stage, -1 when it does not enter.
    virtual int32_t RankingPlace(int32_t /*genre*/, int32_t /*value*/) { return -1; }
    // Returns once the program is the active application again.
    virtual void WaitWhileInactive() {}
    // The stock into the stage about to be played: the hero's character
    // record, the time limit and the music.
    virtual void ApplyStock(cStage& /*stage*/) {}
    virtual void ApplyStockHpSp(cPlayer&) {}
    virtual void ForgetStockOnDeath() {}
    virtual void SetBackToMap() {}
    // A stage clear moves the hero on the world map: the position (each held
    // below the map's size) and its stored state value reset to 0.
    virtual void WarpOnWorldMap(int32_t /*x*/, int32_t /*y*/) {}
    // The stage music the main window plays is forgotten (a new play scene).
    virtual void ForgetStageMusic() {}
    virtual void ClearReplayLogs() {}
    virtual void LoadRanking() {}
    // The player options' ranking registration mode (0 to 3).
    virtual int32_t RankingMode() { return 0; }
    virtual bool RetryAllowed() { return Flags().GameMode == kGameFree; }
    // The 256 common variables (number n is entry n); null when none.
    virtual int32_t* CommonVariables() { return nullptr; }

    // The scene manager.
    virtual void SetNextScene(int32_t) {}
    virtual void SetFrameRate(int32_t rate) { m_FrameRate = rate; }
    virtual int32_t FrameRate() { return m_FrameRate; }
    virtual bool CameFromPlay() { return false; }
    // After free play: when the stage came from a file (not the stage
    // select), free play starts again on that file; false when that fails.
    virtual bool RestartFreePlay(const std::string&) { return true; }
    // The requested next scene becomes current; play is the previous scene.
    virtual void SwitchToNextScene() {}

    // The menu cursor: put on a row; moved over lines 16 dots apart at
    // (x, y) with the cursor sound; its row.
    virtual void CursorSet(int32_t row) { m_CursorRow = row; }
    virtual void CursorMove(int32_t /*lines*/, int32_t /*x*/, int32_t /*y*/) {}
    virtual int32_t CursorRow() { return m_CursorRow; }
    virtual void CursorPos(int32_t& x, int32_t& y) { x = y = 0; }

    // Runs the command wait loop on the pause thread and waits for it.
    virtual void RunPauseWait(cPlayScene&) {}

    // The stage results in the player's save: the hero's status kept in the
    // stock; the world cleared and the run total kept as the stage's best
    // score; the world-map event's game-clear action (0 none, 1 a second
    // round, 2 back to the title) and the counted clear; the challenge world
    // cleared (CountChallengeClear) and the challenge save written.
    virtual void StoreStock(int32_t /*playerNo*/, const cPlayer& /*player*/, int32_t /*timeLeft*/,
                            int32_t /*lives*/, int32_t /*musicNo*/) {}
    virtual void ClearWorld() {}
    virtual void RecordBestScore() {}
    virtual int32_t GameClearAction() { return 0; }
    virtual void CountGameClear() {}
    virtual void FinishChallengeWorld() {}
    // Rankings: the options' registration name, the name last entered, the
    // name-entry dialog (its answer), an entry into genre i's table, the
    // tables of the mode and stage saved, the tables shown until the player
    // moves on.
    virtual std::string RegistrationName() { return std::string(); }
    virtual std::string LastUsedName() { return std::string(); }
    virtual void SetLastUsedName(const std::string&) {}
    virtual std::string EnterName(const std::string& start) { return start; }
    virtual void AddRanking(int32_t /*genre*/, const std::string& /*name*/, int32_t /*value*/) {}
    virtual void SaveRankings() {}
    virtual void ShowRankings(cPlayScene&) {}
    // The results panel of the stage-end screen: the run's totals in the
    // genres the stage and the mode rank, with the places they reached (-1
    // none).
    virtual void DrawStageResults(const cStage& /*stage*/, const std::vector<int32_t>& /*places*/) {}

    static constexpr int32_t kLivesUnknown = 999999;

protected:
    sGameFlags m_Flags;
    cPlayCanvas m_Canvas;
    sPlaySurfaces m_Surfaces;
    // The surfaces' display until the game gives its own: none open.
    cDisplay m_Display;
    int32_t m_FrameRate = 60;
    cInputVector m_Inputs = cInputVector(1);
    int32_t m_CursorRow = 0;
    sRunTotals m_RunTotals;
};
