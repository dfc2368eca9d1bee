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
//   PlayDraw.cpp        drawing of the play screen: backgrounds, blocks, objects, status, time, caption
//   ScreenEffects.cpp   the screen effects
//   ScreenTint.cpp      the screen colour change, the sight surfaces
//   StageResources.cpp  the per-stage surfaces: play surface set, shot sheets, bitmaps
//   StageFinish.cpp     finishing the stage
//   StageResults.cpp    ranking registration and the scene after a stage

#include <cstdint>
#include <string>
#include <vector>

#include "game/field/EffectRun.h"
#include "game/play/PlayContext.h"
#include "game/scene/Scene.h"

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
    // The frame of play before its drawing: input, clock, time limit and
    // the sub-steps; true when the frame goes on to be drawn.
    bool UpdatePlay();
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
    // Live is 1 only from the frame of play; a frozen frame draws without
    // advancing the timers of what it draws.
    void DrawPlay(int32_t bLive, int32_t bFrozen, int32_t bWarning, int32_t bCaption);
    void HeroDrawStep(int32_t bFrozen);
    int CharaDrawStep(cChara& chara, int32_t bFrozen);
    void ScrollBackgrounds();
    void DrawBackgrounds(DDSURFACEDATA* lpTarget, int32_t bFront);
    void DrawBlocks(DDSURFACEDATA* lpTarget, int32_t bFront);
    void DrawObjects(DDSURFACEDATA* lpTarget, int32_t bFrozen);
    void DrawStatusWindow(DDSURFACEDATA* lpTarget);
    void DrawTimeLimit(DDSURFACEDATA* lpTarget, int32_t bWarning);
    void DrawCaption(DDSURFACEDATA* lpTarget);
    // The running screen effect over the composed screen (ScreenEffects.cpp).
    void ScreenEffect(int32_t bFrozen);
    // The sight mask and stamp (surfaces 65 and 66) for the hero's sight.
    void MakeSightSurface() override;

    // Per-stage surfaces (StageResources.cpp): the play surface set (only
    // the backgrounds when an area change re-enters the scene), the two
    // composed shot sheets, and the surface vectors of the dedicated
    // character bitmaps, sword types and effects.
    bool LoadPlaySurfaces(bool bBackgroundsOnly);
    // Releases them all with the picture and text objects' surfaces: the
    // scene's end (the next stage loads its own).
    void ReleasePlaySurfaces();
    void BuildShotSheets();
    void LoadCharaBitmaps();
    void LoadSwordBitmaps();
    void LoadEffectBitmaps();

    // The stage's end (StageFinish.cpp): the stage's results added to the
    // run's totals with the extra lives they earn, and the ranking places
    // they reach.
    void FinishStage();
    void AddStageTotals();
    // The newest stage file of area n of this stage: 1 and its path, or 0
    // and an empty path (no area numbers, no next area, or no such file).
    int NextAreaFile(std::string& out, int32_t n);
    // The stage file of the area the stage ends toward (the next-area
    // request), searched once per stage end: empty when there is none.
    const std::string& NextAreaPath();
    // True when the stage has no file for the area it ends toward.
    bool IsLastArea() { return NextAreaPath().empty(); }
    // The next area's stage file loaded into the loaded stage: none, loaded,
    // or a file that exists but failed to load (the loader reports it).
    eNextArea LoadNextArea();
    // The stage's results (StageResults.cpp): the player's name entered into
    // the rankings the results reached (once per stage end), and the scene
    // after the stage: 0 title, 1 world map, 3 stage select, 4 play (the
    // next area, or the same stage again).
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

    // The stage as read from its file; a restart copies it into the stage
    // being played.
    void SetStageAsRead(const cStage* pStage) { m_pStageAsRead = pStage; }

    // Scene state.
    int32_t m_SavedState = 0;
    int32_t m_SavedSubState = 0;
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

private:
    // The next area's file as searched for area m_NextAreaSearched (0: not
    // searched since the stage was set up).
    std::string m_NextAreaPath;
    int32_t m_NextAreaSearched = 0;
    const cStage* m_pStageAsRead = nullptr;

    static const SceneStates<cPlayScene, kPlayStateCount> s_States;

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
    // The steps of SetStage, in their order.
    void RestoreStartingStage();
    void SeedStageRandom(bool bReplay);
    void StartStageMusic(bool bNewMusic);
    void SetupValuesAndScroll();
    // False when the grid could not be made (reported, the game closes).
    bool BuildBlockGrid();
    void PlaceHero();
    void CentreScrollOnHero();
    void SpawnStageObjects();
    void JoinFactions();
    void ClearStageOverlays();
    void BuildShotSchedule();
    void ResetCounters();
    void ResetStageRun(bool bReplay);
    void FireStageStart();
    // The menu shared by the pause and continue menus.
    void MenuCursor(int32_t lines, int32_t firstMessage);
    // The next area made the stage to play: the area number set to it, its
    // file loaded, the replay logs emptied. Says whether there was none, it
    // loaded, or its file failed to load.
    eNextArea TakeNextArea();
    // One layer of the stage objects: z from 0 to 7, or -1 for all.
    void DrawObjectLayer(DDSURFACEDATA* lpTarget, int32_t bFrozen, int32_t z);
    void DrawEffectsAndTexts(DDSURFACEDATA* lpTarget, int32_t bFrozen);
    void DrawStatusItem(DDSURFACEDATA* lpTarget, int32_t item, int32_t x);

    // The fourteen screen effects, by type; 1 when the effect has ended.
    using ScreenEffectFn = int (cPlayScene::*)(int32_t);
    static const ScreenEffectFn s_ScreenEffects[kScrEffTypeCount];
    int ScrEffNone(int32_t bFrozen);
    int ScrEffMove(int32_t bFrozen);
    int ScrEffShakeH(int32_t bFrozen);
    int ScrEffShakeV(int32_t bFrozen);
    int ScrEffSplitH(int32_t bFrozen);
    int ScrEffSplitV(int32_t bFrozen);
    int ScrEffWaveH(int32_t bFrozen);
    int ScrEffWaveV(int32_t bFrozen);
    int ScrEffBlink(int32_t bFrozen);
    int ScrEffRotate(int32_t bFrozen);
    int ScrEffCircle(int32_t bFrozen);
    int ScrEffZoom(int32_t bFrozen);
    int ScrEffLens(int32_t bFrozen);
    int ScrEffMosaic(int32_t bFrozen);
    int ScrEffShake(int32_t bFrozen, bool bVertical);
    int ScrEffSplit(int32_t bFrozen, bool bVertical);
    int ScrEffWave(int32_t bFrozen, bool bVertical);
    // The common frame: the screen copied to a work surface and the screen
    // cleared; the copy.
    DDSURFACEDATA* TakeScreen(int32_t workRow);
    // The clock of value runs between the definition's p2 and p3.
    int StepValue(int32_t bFrozen);
    // The hero's draw rectangle centre on the screen.
    void HeroCentre(int32_t& x, int32_t& y);
};

// Derives the play-wide values from the stage's hit-check level (brought
// into 1 to 19) and its gravity, also into the stage's derived fields.
void SetSpeedLevel(cStage& stage, sPlayValues& values);
