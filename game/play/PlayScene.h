#pragma once
// The play scene: the scene in which a stage is played (scene type 4). It
// is the running stage (cPlayContext) and adds the frame-by-frame state
// machine around it: fade-in, ready banners, play, pause menu, stage end,
// continue menu, game over, leave; the stage set-up; the per-stage counters
// and ranking results.
//
// Where it is filled:
//   PlayScene.cpp       construction, enter, fade-in, leave, reset, lives
//   PlayStates.cpp      ready banners, pause menu, stage end, continue, game over, hero draw step
//   SetStage.cpp        stage set-up
//   PlayStep.cpp        one frame of play: input, clock, time limit, sub-steps
//   PlayStepObjects.cpp the character passes and the hero step of a sub-step
//   PlayBlockAction.cpp block actions and block items under the hero
//   PlayDraw.cpp        drawing of the play screen
//   StageFinish.cpp     finishing the stage, results, the scene after it

#include <cstdint>
#include <string>
#include <vector>

#include "game/play/PlayContext.h"
#include "game/play/Scene.h"

// States of the play scene.
enum : int32_t {
    kPlayFadeIn = 0,
    kPlayReady = 1,
    kPlayRunning = 2,
    kPlayPause = 3,
    kPlayStageEnd = 4,
    kPlayContinue = 5,
    kPlayGameOver = 6,
    kPlayLeave = 7,
    kPlayStateCount = 8,
};

constexpr int32_t kMaxPlayTime = 599999;  // 1/100 s
constexpr int32_t kMaxLives = 99;

// What became of the next area of a finished stage.
enum class eNextArea : int32_t {
    None,        // the stage ends with this area
    Loaded,      // its stage file is the loaded stage now
    LoadFailed,  // its file exists but could not be loaded
};

// The screen tint of the colour-change command, kept for the drawing.
struct sScreenTint {
    int32_t bSet = 0;
    uint8_t Red = 0, Green = 0, Blue = 0;
    int32_t Strength = 0;
    int32_t bRestore = 0;
    int32_t Duration = 0;
    int32_t bFlash = 0;
    int32_t FlashCount = 0;
    int32_t bActive = 0;
    int32_t FrameCounter = 0;
    int32_t FlashCounter = 0;
    int32_t Level = 255;
    uint8_t PrevRed = 0, PrevGreen = 0, PrevBlue = 0;
    int32_t PrevStrength = 0;
    int32_t PrevLevel = 255;
};

class cPlayScene : public cScene, public cPlayContext {
public:
    explicit cPlayScene(cPlayHost* pHost = nullptr);
    ~cPlayScene() override;

    int Frame() override;
    void Enter() override;
    int FadeIn() override;
    int Leave() override;

    // States 1 to 6.
    int ReadyBanner();
    int PlayStep();
    int PauseMenu();
    int StageEndStep();
    int ContinueMenu();
    int GameOverStep();

    // Stage set-up: restart the stage from the loaded copy, take new music.
    void SetStage(int32_t bRestart, int32_t bNewMusic);
    void ResetPlay();
    int UseLife();

    // Steps of a frame of play.
    int CheckPauseKey();
    void CountPlayTime();
    int CountDownTimeLimit(int32_t delta);
    void UpdateActivity();
    int ApplyBlockAction(cPlayer& hero);
    int CheckBlockItem(cPlayer& hero);

    // Drawing (live, frozen, time warning, caption) and the steps it calls.
    void DrawPlay(int32_t bLive, int32_t bFrozen, int32_t bWarning, int32_t bCaption);
    void HeroDrawStep(int32_t bFrozen);
    int CharaDrawStep(cChara& chara, int32_t bFrozen);

    // The stage's end (StageFinish.cpp): the stage's results added to the
    // run's totals with the extra lives they earn, and the ranking places
    // they reach.
    void FinishStage();
    void AddStageTotals();
    // The newest stage file of area n of this stage: 1 and its path, or 0
    // and an empty path (no area numbers, no next area, or no such file).
    int NextAreaFile(std::string& out, int32_t n);
    // 1 when the stage has no file for area n.
    int IsLastArea(int32_t n);
    // The next area's stage file loaded into the loaded stage: none, loaded,
    // or a file that exists but failed to load (the loader reports it).
    eNextArea LoadNextArea();
    int32_t DecideAfterStage();
    void RegisterRanking();

    void RunCommandWait() override;
    // One frame of the wait loop that holds the game for a command (on the
    // pause thread, with its private input record already polled): 1 when
    // the wait has ended, else the play screen is drawn for the frame.
    int PauseWaitFrame(cInput& input);
    // Deaths (Deaths.cpp): a death in the flows or a hit (the KillActor
    // result, the stage finished when it ends), and the pass over the HP a
    // command brought to 0 (1 when a death ended the frame).
    int HandleCharaDeath(cCharaBase& obj);
    int CheckZeroHp();

    // The stage as loaded from its file; a restart copies it into the stage
    // being played.
    void SetLoadedStage(const cStage* pStage) { m_pLoadedStage = pStage; }

    // Scene state.
    int32_t m_SavedState = 0;
    int32_t m_SavedSubState = 0;
    int32_t m_bStopRequest = 0;      // the main window closes
    int32_t m_PlayerCount = 1;
    int32_t m_PlayFrames = 0;
    int32_t m_PlayTime = 0;          // 1/100 s
    int32_t m_Banner[2] = {0, 0};
    int32_t m_bButtonWait = 0;       // buttons read 0 until all were released
    int32_t m_Fps = 0;
    int32_t m_bRemovePass[3] = {0, 0, 0};  // non-block enemies, block enemies, items
    int32_t m_bNewRanking = 0;
    std::vector<int32_t> m_RankPos;
    std::vector<int32_t> m_RankValue;
    std::string m_RankName;
    int32_t m_bRegistered = 0;
    int32_t m_SecondCounter = 0;     // frames toward the next second of the time limit
    sScreenTint m_Tint;

private:
    const cStage* m_pLoadedStage = nullptr;

    using StateFn = int (cPlayScene::*)();
    static const StateFn s_States[kPlayStateCount];

    // The frame's input into input record 0; false when a replay ended and
    // the stage was set up again.
    bool ReadFrameInput();
    // One sub-step; false when the frame ends.
    bool RunSubStep(int32_t i);
    bool RunCharaPass(bool bBlockCharas);
    // One character of a pass: false when the frame ends; the iterator moves
    // on past the character (removed or not).
    bool CharaStep(cCharaList::iterator& it, bool bPassB);
    bool HeroStep(cPlayer& hero);
    // The hero dies (sound 8); a death that ends the play finishes the stage.
    void HeroDies(cPlayer& hero, const char* szTrace);
    bool ActOnResult(int result);
    // A character of a pass dies: false when the frame ends.
    bool CharaDies(cCharaList::iterator& it);
    void RunShots();
    void RunAutoRemoval();
    void BuildShotSchedule();
    void ResetCounters();
    // The menu shared by the pause and continue menus.
    void MenuCursor(int32_t lines, int32_t firstMessage);
};

// The current play scene while one exists.
cPlayScene* CurrentPlayScene();

// Derives the play-wide values from the stage's hit-check level (brought
// into 1 to 19) and its gravity, also into the stage's derived fields.
void SetSpeedLevel(cStage& stage, sPlayValues& values);
