#pragma once
// The runtime form of a character's flows: one cFlowRun per flow definition
// of the character's own record copy, one cCmdRun per command. The flow
// runtime (FlowInstall.cpp, FlowFire.cpp, FlowKeys.cpp, FlowStep.cpp,
// FlowPass.cpp) fires, steps, pauses, stops and deletes them; what a
// command does is its executor's (CommandTable.h).

#include <cstdint>
#include <list>
#include <vector>

#include "framework/CheckedVector.h"

class cEdCommand;
class cEdFlow;
class cEdKeyCond;

// Flow IDs index bit arrays of this size (0 none, 1 to 26 "A" to "Z").
constexpr int32_t kFlowIdCount = 27;

// Triggers of flows.
enum : int32_t {
    kTrigAlways = 0,
    kTrigDamage = 1,
    kTrigImpact = 2,
    kTrigDeath = 3,
    kTrigHitChara = 4,
    kTrigHitBlockChara = 5,
    kTrigOnBlockChara = 6,
    kTrigHitShot = 7,
    kTrigHitItem = 8,
    kTrigBlock = 9,
    kTrigBlockSide = 10,
    kTrigBlockLeft = 11,
    kTrigBlockRight = 12,
    kTrigBlockVertical = 13,
    kTrigBlockTop = 14,
    kTrigBlockBottom = 15,
    kTrigRiddenByHero = 16,
    kTrigRiddenByChara = 17,
    kTrigStageStart = 18,
    kTrigNone = 19,
};

// A point a movement aims at later ("誘導移動" delays).
struct sAimPoint {
    double X = 0.0;
    double Y = 0.0;
};

// Working values of the command kinds (cleared when a run enters the
// command, except velocity, facing result and the object list).
struct sCmdWork {
    double VX = 0.0;
    double VY = 0.0;
    int32_t FacingResult = 0;  // 0 keep, 1 face left, 2 face right
    int32_t StepCount = 0;     // steps this run has executed
    int32_t bStarted = 0;      // a movement computed its velocity in this run (a
                               // jump: the hero's jump was launched)
    double PhaseX = 0.0;
    double PhaseY = 0.0;
    int32_t LastFacing = 0;
};

class cCmdRun {
public:
    // remaining = duration; done, step counter, started flag and phases 0.
    void Reset();
    // One sub-step: dispatch, count down; 1 when the command finished.
    int Step(const sStageViews& world);
    const cEdCommand& Command() const { return *m_pCommand; }

    cEdCommand* m_pCommand = nullptr;  // in the character's own record copy
    int32_t m_bDone = 0;
    int32_t m_Duration = 0;      // sub-steps: (time + copy index x step) x N x 6
    int32_t m_Remaining = 0;     // 0: not entered in this run
    uint8_t m_MoveDir = 0;       // the movement's direction choice (circle: turning sense)
    int32_t m_OffsetX = 0;       // target offset in dots
    int32_t m_OffsetY = 0;
    double m_Speed = 0.0;        // dots per sub-step
    int32_t m_Angle = 0;         // 0 to 359
    int32_t m_Radius = 0;        // circle radius x N, or homing inaccuracy x N
    int32_t m_StartAngle = 0;    // circle, degrees x N
    int32_t m_EndAngle = 0;
    std::list<sAimPoint> m_Objects;
    sCmdWork m_Work;
    double m_InertiaMax = 0.0;   // inertia's top speed per sub-step
    double m_Extra = 0.0;
};

// An animation a flow starts when its steps reach a point.
struct sAnimeSchedule {
    int32_t StartStep = 0;   // the flow's steps-run value at which it starts
    int16_t Anime = 0;
    int16_t Skip = 0;        // frames to skip
    int16_t Frames = 0;      // frames to play
    int16_t Hold = 0;        // hold frames: the command's time x 6
    int32_t bHold = 1;       // 0 for jumps and swords
};

class cCharaBase;
struct sStageViews;

class cFlowRun {
public:
    // Runs the flow from its first command.
    void Start(const sStageViews& world);
    // One sub-step of the commands; 1 when the last command finished.
    int Step(const sStageViews& world);
    void Stop(cCharaBase& owner);
    void Pause() { m_bPaused = 1; }
    void Resume() { m_bPaused = 0; }
    void StopForGood(cCharaBase& owner);

    const cEdFlow& Definition() const { return *m_pDef; }
    int32_t Trigger() const;
    int32_t FlowId() const;

    int32_t m_Index = 0;
    int32_t m_Serial = 0;
    cEdFlow* m_pDef = nullptr;          // in the character's own record copy
    int32_t m_bCondMet = 0;
    std::vector<const cEdKeyCond*> m_KeyConds;
    int32_t m_bKeysHeld = 0;
    cCheckedVector<cCmdRun> m_Cmds;
    std::vector<sAnimeSchedule> m_Schedule;
    int32_t m_bRunning = 0;
    int32_t m_bPaused = 0;
    int32_t m_bFrozen = 0;        // stopped for good
    int32_t m_bDeletePending = 0;
    int32_t m_CurCmd = 0;         // first command not yet entered in sequence
    int32_t m_StepsRun = 0;
    int32_t m_InputDir = 0;       // direction held when fired: 0 neutral ... 9 any
    int32_t m_bTested = 0;        // tested this frame
    int32_t m_bStarted = 0;       // started this frame
    int32_t m_bMessageWait = 0;
    int32_t m_bBreak = 0;         // a command ends the current step
};

using cFlowRunVector = cCheckedVector<cFlowRun>;
