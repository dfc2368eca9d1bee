#pragma once
// The play scene: the scene in which a stage is played (scene type 4). It
// owns the parts of the running stage, each with its job, and runs the
// frame-by-frame state machine around them: fade-in, ready banners, play,
// pause menu, stage end, continue menu, game over, leave; the stage set-up
// and the frame of play, which hand the work to the parts in their order;
// the composition of the play screen; and the holds of the game while a
// command waits.
//
// The parts, and the views the characters, items, shots and commands get of
// them (StageViews.h):
//   m_Data          the stage being played and the project data (Data)
//   m_Field         the play-wide values, the scroll axes, the block grid (Field)
//   m_Run           the flow context, the requests, the clock, the variables (Run)
//   m_Cast          the players, characters, items and shots (Cast)
//   m_Conditions    the condition lists of blocks, characters, items and flows
//   m_Blocks        collision with blocks and block characters
//   m_Interactions  meetings of objects, items taken
//   m_Spawner       objects placed at set-up and summoned (Summons)
//   m_Overlays      text, effect and picture objects (Overlays)
//   m_Screen        screen effects, the screen colour change, the sight (Screen)
//   m_Game          the game around play, through the host (Game)
//   m_Rules         the rules commands ask, each of its part (Rules)
//   m_Hero          the hero and its input
//   m_Results       the stage's end: totals, rankings, the next area
//   m_Painter       the layers of the play screen
//
// Where the scene itself is filled:
//   PlayScene.cpp       construction, enter, fade-in, leave, reset, lives, the holds
//   PlayStates.cpp      ready banners, pause menu, stage end, continue, game over, hero draw step
//   SetStage.cpp        stage set-up
//   PlayStep.cpp        one frame of play: pause key, clock, time limit, activity
//   PlayStepObjects.cpp the sub-step: the character passes, the hero, the shots, removal
//   Deaths.cpp          deaths and the zero-HP check
//   SceneDraw.cpp       the composition of the play screen from the parts

#include <cstdint>
#include <functional>
#include <vector>

#include "game/actors/StageCast.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageViews.h"
#include "game/field/CommandWait.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"
#include "game/play/GameLink.h"
#include "game/play/HeroControl.h"
#include "game/play/Interactions.h"
#include "game/play/PlayBlocks.h"
#include "game/play/PlayConditions.h"
#include "game/play/PlayDraw.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayOverlays.h"
#include "game/play/PlayRules.h"
#include "game/play/PlaySpawner.h"
#include "game/play/ScreenEffects.h"
#include "game/play/StageResults.h"
#include "game/scene/Scene.h"

class cInput;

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

// How a frame of the play screen is drawn.
struct sPlayFrame {
    bool bLive = false;     // the frame of play itself (the pause menu's hiding of objects does not apply)
    bool bFrozen = true;    // what is drawn keeps its timers
    bool bWarning = false;  // the time limit may sound its warning
    bool bCaption = true;   // the test-play caption
};
// The frame of play, and every other state's frame of the screen as it
// stands.
constexpr sPlayFrame kPlayingFrame{true, false, true, true};
constexpr sPlayFrame kStillFrame{};

class cPlayScene : public cScene {
public:
    explicit cPlayScene(cPlayHost& host);
    ~cPlayScene() override;
    cPlayScene(const cPlayScene&) = delete;
    cPlayScene& operator=(const cPlayScene&) = delete;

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
    // Memory that runs out part way throws std::bad_alloc: entering and
    // the restarts run it through RunSetUp.
    void SetStage(int32_t bRestart, int32_t bNewMusic);
    void ResetPlay();
    int UseLife();

    // Steps of a frame of play.
    int CheckPauseKey();
    void CountPlayTime();
    int CountDownTimeLimit(int32_t delta);
    void UpdateActivity();

    // The play screen on the back buffer, and the hero's part of it, which
    // moves the scene on once the hero's death has been shown.
    void DrawPlay(const sPlayFrame& frame);
    void HeroDrawStep(int32_t bFrozen);

    // The game holds for a command: the wait set and run by the host (on
    // the pause thread), which draws each frame with PauseWaitFrame (its
    // private input record already polled): 1 when the wait has ended,
    // else the play screen is drawn for the frame.
    void HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay);
    int PauseWaitFrame(cInput& input);
    // The player's name entered into the rankings the stage reached, which
    // are then shown until the player moves on.
    void RegisterRanking();
    // Deaths (Deaths.cpp): a death in the flows or a hit (the KillActor
    // result, the stage finished when it ends), and the pass over the HP a
    // command brought to 0 (1 when a death ended the frame).
    int HandleCharaDeath(cCharaBase& obj);
    int CheckZeroHp();

    // The stage as read from its file; a restart copies it into the stage
    // being played.
    void SetStageAsRead(const cStage* pStage) { m_pStageAsRead = pStage; }

    // Whether memory ran out setting the stage up, which refused it.
    bool IsRefused() const { return m_Refusal != eStageRefusal::None; }

    cPlayHost& Host() { return m_Host; }
    const sStageViews& World() const { return m_World; }

    // The parts; the views refer to those declared after them.
    cPlayHost& m_Host;
    sStageViews m_World;
    cStageData m_Data;
    cStageRun m_Run;
    cStageCast m_Cast;
    cPlayConditions m_Conditions;
    cStageField m_Field;
    cPlayBlocks m_Blocks;
    cInteractions m_Interactions;
    cPlaySpawner m_Spawner;
    cPlayOverlays m_Overlays;
    cScreenEffects m_Screen;
    cGameLink m_Game;
    cPlayRules m_Rules;
    cHeroControl m_Hero;
    cStageResults m_Results;
    cPlayPainter m_Painter;

    // Scene state.
    int32_t m_SavedState = 0;
    int32_t m_SavedSubState = 0;
    int32_t m_PlayFrames = 0;
    int32_t m_PlayTime = 0;          // 1/100 s
    int32_t m_Banner[2] = {0, 0};
    int32_t m_Fps = 0;
    int32_t m_bRemovePass[3] = {0, 0, 0};  // non-block enemies, block enemies, items
    int32_t m_SecondCounter = 0;     // frames toward the next second of the time limit
    cCommandWait m_CmdWait;
    int32_t m_bKeyUsed = 0;          // a wait ended on the advance key
    int32_t m_SubStepCount = 0;      // since set-up
    uint32_t m_Seed = 0;
    std::vector<uint8_t> m_GroupBits;  // one per group number

protected:
    // The first step of entering, before anything of play is made (the
    // shell keeps the stage as read for the restarts).
    virtual void PrepareStage() {}

private:
    // What became of a stage whose set-up memory ran out for.
    enum class eStageRefusal {
        None,
        GoesOn,  // the scene leaves at once for the one the host chose
        Closes,  // the game closes: the scene does nothing more
    };

    const cStage* m_pStageAsRead = nullptr;
    eStageRefusal m_Refusal = eStageRefusal::None;

    static const SceneStates<cPlayScene, kPlayStateCount> s_States;

    // The stage is finished: its results, and the stage end.
    void EndStage();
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
    // Entering: the surfaces, the play reset and the set-up.
    void EnterPlay();
    // Runs a step of the set-up (entering, a restart); memory that runs
    // out in it refuses the stage: false.
    bool RunSetUp(const std::function<void()>& step);
    // The stage started again from its loaded copy (a retry, a miss, the
    // replay's end), then its ready banners; unless it was refused.
    void RestartStage(int32_t bNewMusic);
    // Everything the set-up made is let go, the host refuses the stage as
    // one the game cannot hold, and the scene leaves as the host says.
    void RefuseStage();
    // The steps of SetStage, in their order.
    void RestoreStartingStage();
    void SeedStageRandom(bool bReplay);
    void StartStageMusic(bool bNewMusic);
    void SetupValuesAndScroll();
    void BuildBlockGrid();
    void SpawnStageObjects();
    void JoinFactions();
    void ResetCounters();
    void ResetStageRun(bool bReplay);
    void FireStageStart();
    // The menu shared by the pause and continue menus.
    void MenuCursor(int32_t lines, int32_t firstMessage);
    // The stage objects in one layer: z from 0 to 7, or -1 for all.
    void DrawObjects(DDSURFACEDATA* lpTarget, int32_t bFrozen);
    void DrawObjectLayer(DDSURFACEDATA* lpTarget, int32_t bFrozen, int32_t z);
};

// Derives the play-wide values from the stage's hit-check level (brought
// into 1 to 19) and its gravity, also into the stage's derived fields.
void SetSpeedLevel(cStage& stage, sPlayValues& values);
