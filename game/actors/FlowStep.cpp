// Starting, stepping, pausing and stopping a runtime flow, and stepping a
// runtime command.

#include "data/records/EdFlow.h"
#include "framework/MessageBoxes.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageRun.h"

namespace {

// Index into m_Params, so a message needs at least seven parameters before its mode can be read.
constexpr int32_t kMessageModeParam = 6;

bool IsWaitingMessage(const cEdCommand& cmd)
{
    return cmd.m_Kind == kCmdMessage && cmd.m_Params.size() > kMessageModeParam &&
           cmd.m_Params[kMessageModeParam] == 0;
}

void SetIdBit(std::vector<uint8_t>& bits, int32_t id)
{
    // Ids are indices into a vector sized beforehand: 0 and ids past the end are dropped, and the
    // vector is not grown.
    if (id > 0 && id < static_cast<int32_t>(bits.size())) {
        bits[id] = 1;
    }
}

}  // namespace

void cCmdRun::Reset()
{
    // The velocities and the facing result in m_Work keep their old values; clearing bStarted is
    // what makes an executor work them out again.
    m_Remaining = m_Duration;
    m_bDone = 0;
    m_Work.StepCount = 0;
    m_Work.bStarted = 0;
    m_Work.PhaseX = 0.0;
    m_Work.PhaseY = 0.0;
}

int cCmdRun::Step(const sStageViews& world)
{
    world.Run.m_Current.pCmd = this;
    // With no current character nothing is dispatched, but the command's time still runs down.
    if (world.Run.m_Current.pChara) {
        DispatchCommand(world, *world.Run.m_Current.pChara, *this);
    }
    // Counted after the dispatch, so an executor may set m_Remaining itself, as TargetVelocity
    // does. A duration of 3 answers 0, 0, 1; a duration of 0 drops to -1 and finishes in its first
    // step.
    --m_Remaining;
    if (m_Remaining > 0) {
        return 0;
    }
    // Zero, not a negative count, is what cFlowRun::Step looks for to reset a command.
    m_Remaining = 0;
    return 1;
}

int32_t cFlowRun::Trigger() const
{
    return m_pDef ? static_cast<int32_t>(m_pDef->m_Trigger) : static_cast<int32_t>(kTrigNone);
}

int32_t cFlowRun::FlowId() const
{
    return m_pDef ? m_pDef->m_Id : 0;
}

void cFlowRun::Start(const sStageViews& world)
{
    m_bRunning = 1;
    m_CurCmd = 0;
    m_StepsRun = 0;
    m_bMessageWait = 0;
    // m_Remaining is left alone here; Stop has zeroed it, which makes Step reset the command when
    // it is reached.
    for (cCmdRun& cmd : m_Cmds) {
        cmd.m_bDone = 0;
    }
    m_bStarted = 1;
    cCharaBase* pOwner = world.Run.m_Current.pChara;
    if (Trigger() == kTrigAlways && FlowId() != 0 && pOwner) {
        SetIdBit(pOwner->m_IdRunning, FlowId());
        SetIdBit(pOwner->m_IdStarted, FlowId());
    }
    // A stage-start flow does its work inside Start: its parallel commands from kCmdFlowOp up are
    // stepped once in list order, then the flow stops.
    if (Trigger() == kTrigStageStart && !m_Cmds.empty()) {
        world.Run.m_Current.pFlow = this;
        m_bBreak = 0;
        for (cCmdRun& cmd : m_Cmds) {
            const cEdCommand& record = cmd.Command();
            if (record.m_Kind < kCmdFlowOp || !record.m_Parallel) {
                continue;
            }
            if (!cmd.Step(world)) {
                DebugBoxF("使用時間0なので、ここにくることはあり得ないはず！");
            }
            cmd.m_bDone = 1;
            if (m_bBreak) {
                break;
            }
        }
        if (pOwner) {
            Stop(*pOwner);
        }
    }
}

int cFlowRun::Step(const sStageViews& world)
{
    world.Run.m_Current.pFlow = this;
    m_bBreak = 0;
    const int32_t count = static_cast<int32_t>(m_Cmds.size());
    // The bound moves while the loop runs. With parallel, parallel, plain, plain, the first step
    // raises m_CurCmd to 2 and runs the first three commands; the fourth starts in the step after
    // the third finishes.
    for (int32_t i = 0; i <= m_CurCmd; ++i) {
        // m_CurCmd can equal count once a parallel command at the end of the list has begun.
        if (i >= count || m_Cmds[i].m_bDone) {
            continue;
        }
        cCmdRun& cmd = m_Cmds[i];
        const cEdCommand& record = cmd.Command();
        if (cmd.m_Remaining == 0) {
            cmd.Reset();
            // A plain command that starts afresh ends the message wait, unless it is itself a
            // waiting message.
            if (!IsWaitingMessage(record) && !record.m_Parallel) {
                m_bMessageWait = 0;
            }
        }
        if (record.m_Parallel) {
            if (cmd.Step(world)) {
                cmd.m_bDone = 1;
                if (i == count - 1) {
                    return 1;
                }
            }
            // A parallel command lets the next one begin whether or not it has finished itself.
            if (i == m_CurCmd) {
                m_CurCmd = i + 1;
            }
            if (m_bBreak) {
                return 0;
            }
            continue;
        }
        if (!cmd.Step(world)) {
            if (m_bBreak) {
                return 0;
            }
            continue;
        }
        cmd.m_bDone = 1;
        if (IsWaitingMessage(record)) {
            m_bMessageWait = 1;
        }
        if (i == count - 1) {
            return 1;
        }
        ++m_CurCmd;
        break;
    }
    // Covers a last command that was already done before this step. Earlier parallel commands
    // still running do not hold the flow open.
    if (count > 0 && m_Cmds[count - 1].m_bDone) {
        return 1;
    }
    ++m_StepsRun;
    return 0;
}

void cFlowRun::Stop(cCharaBase& owner)
{
    if (!m_bRunning) {
        return;
    }
    m_bRunning = 0;
    for (cCmdRun& cmd : m_Cmds) {
        // Zero makes a restarted flow reset its commands instead of resuming them halfway.
        cmd.m_Remaining = 0;
    }
    if (FlowId() != 0) {
        SetIdBit(owner.m_IdStopped, FlowId());
        owner.m_bIdStopped = 1;
    }
}

void cFlowRun::StopForGood(cCharaBase& owner)
{
    // Set before the running test, so a flow that is not running is frozen too.
    m_bFrozen = 1;
    if (!m_bRunning) {
        return;
    }
    for (cCmdRun& cmd : m_Cmds) {
        cmd.m_Remaining = 0;
    }
    if (FlowId() != 0) {
        SetIdBit(owner.m_IdStopped, FlowId());
        owner.m_bIdStopped = 1;
    }
}
