// Executors of the action and summon commands (kinds 9 to 16): facing,
// jump, shot, sword, the three summons and the flow operation. Except for
// the jump and the flow operation they act in the first step of their run
// and then only wait for their duration.

#include "data/records/EdCommand.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"
#include "game/actors/ShotPatterns.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"

namespace {

// The numbers in these enums are compared with parameters of the command record, so they must keep
// their values: parameter 0 picks the direction or the operation, parameter 1 the flows it applies
// to.
enum : int32_t { kFaceToLeft = 0, kFaceToRight = 1, kFaceTarget = 2, kFaceAwayTarget = 3, kFaceWall = 4,
                 kFaceAwayWall = 5 };
enum : int32_t { kOpStart = 0, kOpStop = 1, kOpPause = 2, kOpResume = 3, kOpDelete = 4, kOpFreeze = 5 };
enum : int32_t { kOnThisFlow = 0, kOnOtherFlows = 1, kOnFlowId = 2 };

double CentreOfBox(const cActor& actor)
{
    return actor.m_X + (actor.m_Width / 2);
}

// The command's sound, unless it is quiet while its user is off the screen.
void PlayCommandSound(iStageGame& game, const cCharaBase& chara, const cEdCommand& cmd)
{
    if (!cmd.m_SkipOffscreen || chara.m_bOnScreen) {
        game.PlayDbSe(cmd.m_SoundNo);
    }
}

// The first step of a command that acts once: the sound and the action;
// every step counts.
template <void (*Start)(const sStageViews&, cCharaBase&, cCmdRun&, cEdShot&)>
int ActOnce(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // The step is counted even when the record has no shot data, so the sound is played once and
    // the start is not tried again.
    if (cmd.m_Work.StepCount == 0) {
        PlayCommandSound(world.Game, chara, cmd.Command());
        if (cEdShot* pShot = cmd.Command().GetShot()) {
            Start(world, chara, cmd, *pShot);
        }
    }
    ++cmd.m_Work.StepCount;
    return 0;
}

// Every known operation except resume also sets m_bBreak on the flow. An unknown operation changes
// nothing.
void OperateOnFlow(const sStageViews& world, cCharaBase& chara, cFlowRun& flow, int32_t op)
{
    switch (op) {
    case kOpStart:
        // The flow is stopped and its overlays are removed first, so that nothing of the earlier
        // run is left beside the new one.
        flow.Stop(chara);
        chara.RemoveFlowOverlays(flow.m_Serial);
        flow.Start(world);
        flow.m_bBreak = 1;
        break;
    case kOpStop:
        flow.Stop(chara);
        chara.RemoveFlowOverlays(flow.m_Serial);
        flow.m_bBreak = 1;
        break;
    case kOpPause:
        flow.Pause();
        chara.FreezeFlowOverlays(flow.m_Serial);
        flow.m_bBreak = 1;
        break;
    case kOpResume:
        flow.Resume();
        chara.ThawFlowOverlays(flow.m_Serial);
        break;
    case kOpDelete:
        // Deletion is only marked here: FlowOperation may be looping over m_Flows, and the flow
        // may be the one running this command, so erasing it now would invalidate both.
        chara.m_bDeletePending = 1;
        flow.m_bDeletePending = 1;
        flow.m_bBreak = 1;
        break;
    case kOpFreeze:
        flow.StopForGood(chara);
        chara.RemoveFlowOverlays(flow.m_Serial);
        flow.m_bBreak = 1;
        break;
    default:
        break;
    }
}

}  // namespace

int ChangeFacing(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // A character without m_FixDir ignores the command. Otherwise a step count above 0 means that
    // the turn has been made.
    if (!chara.m_Chara.m_FixDir || cmd.m_Work.StepCount != 0) {
        return 0;
    }
    const cEdCommand& record = cmd.Command();
    world.Game.PlayDbSe(record.m_SoundNo);
    switch (CommandParam(record, 0)) {
    case kFaceToLeft:
        chara.m_bFacing = 0;
        break;
    case kFaceToRight:
        chara.m_bFacing = 1;
        break;
    case kFaceTarget:
    case kFaceAwayTarget: {
        if (!chara.m_pTarget) {
            return 0;  // tried again in the next step
        }
        // The target is to the right when its centre is greater; equal centres count as left. With
        // the target at 200 and the user at 100, facing the target gives 1 and facing away gives
        // 0.
        const bool bRightOf = CentreOfBox(*chara.m_pTarget) > CentreOfBox(chara);
        chara.m_bFacing = (bRightOf == (CommandParam(record, 0) == kFaceTarget)) ? 1 : 0;
        break;
    }
    case kFaceWall:
        // Only sides 0 and 1 name a wall. With another value the facing stays as it is, but the
        // step is still counted, so the command does not wait for a wall.
        if (chara.m_WallSide == 0 || chara.m_WallSide == 1) {
            chara.m_bFacing = chara.m_WallSide;
        }
        break;
    case kFaceAwayWall:
        if (chara.m_WallSide == 0 || chara.m_WallSide == 1) {
            chara.m_bFacing = 1 - chara.m_WallSide;
        }
        break;
    default:
        break;
    }
    ++cmd.m_Work.StepCount;
    return 0;
}

int JumpCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // StartJump is called in every step and tells the steps apart by the count, which is raised
    // only afterwards, so it sees 0 in the first one.
    chara.StartJump(world, cmd);
    ++cmd.m_Work.StepCount;
    return 0;
}

int ShotCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // The start function is a template argument; this executor and the sword and summon ones below
    // differ in nothing else.
    return ActOnce<StartShot>(world, chara, cmd);
}

int SwordCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    return ActOnce<StartSword>(world, chara, cmd);
}

int SummonBlockCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    return ActOnce<StartBlockSummon>(world, chara, cmd);
}

int SummonCharaCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    return ActOnce<StartCharaSummon>(world, chara, cmd);
}

int SummonItemCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    return ActOnce<StartItemSummon>(world, chara, cmd);
}

int FlowOperation(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    const cEdCommand& record = cmd.Command();
    const int32_t op = CommandParam(record, 0);
    cFlowRun* pCurrent = world.Run.m_Current.pFlow;
    switch (CommandParam(record, 1)) {
    case kOnThisFlow:
        if (pCurrent) {
            OperateOnFlow(world, chara, *pCurrent, op);
        }
        break;
    case kOnOtherFlows:
        for (cFlowRun& flow : chara.m_Flows) {
            // With no current flow the pointer is null and matches no flow, so the operation
            // reaches all of them.
            if (&flow != pCurrent) {
                OperateOnFlow(world, chara, flow, op);
            }
        }
        break;
    case kOnFlowId: {
        const int32_t id = CommandParam(record, 2);
        for (cFlowRun& flow : chara.m_Flows) {
            // An id of 0 selects nothing. Several flows may share an id, and the current flow is
            // included if it matches.
            if (id != 0 && flow.FlowId() == id) {
                OperateOnFlow(world, chara, flow, op);
            }
        }
        break;
    }
    default:
        break;
    }
    // The step count is not raised, so the operation is carried out again on every call.
    return 0;
}
