// Firing the flows of a trigger, and the per-frame flags.

#include "data/records/EdFlow.h"
#include "data/project/SystemData.h"
#include "game/actors/CharaBase.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageRun.h"
#include "game/field/StageData.h"

namespace {

bool IdBit(const std::vector<uint8_t>& bits, int32_t id)
{
    return id > 0 && id < static_cast<int32_t>(bits.size()) && bits[id] != 0;
}

void SetFlowIdBit(std::vector<uint8_t>& bits, int32_t id)
{
    if (id > 0 && id < static_cast<int32_t>(bits.size())) {
        bits[id] = 1;
    }
}

}  // namespace

// A flow of this trigger must pass the once-per-frame mark, the idle test, the flow ID test and
// both condition checks before it starts. pChara is set first because the key matching reads that
// character's facing for front and back keys.
void cCharaBase::FireTrigger(const sStageViews& world, int32_t trigger)
{
    world.Run.m_Current.pChara = this;
    const bool bEveryStep = world.Data.System().m_bCompatFlowCheck != 0;
    for (size_t i = 0; i < m_Flows.size(); ++i) {
        cFlowRun& flow = m_Flows[i];
        if (flow.Trigger() != trigger) {
            continue;
        }
        if (!bEveryStep) {
            if (flow.m_bTested) {
                continue;
            }
            // Marked before the conditions are tested, so a flow that fails them is not tried
            // again until ResetFrameFlags.
            flow.m_bTested = 1;
        }
        if (flow.m_bRunning || flow.m_bPaused || flow.m_bFrozen || flow.m_bStarted) {
            continue;
        }
        const int32_t id = flow.FlowId();
        // An always flow waits while its flow ID is marked running or started; IdBit answers false
        // for ID 0, so flows without an ID are not held back.
        if (trigger == kTrigAlways && (IdBit(m_IdRunning, id) || IdBit(m_IdStarted, id))) {
            continue;
        }
        if (!world.Rules.CheckFlowConditions(flow, *this) || !CheckKeyConditions(world, flow)) {
            continue;
        }
        const cInputVector& inputs = world.Game.Inputs();
        const int32_t player = m_Control == 1 ? 0 : m_PlayerNo;
        flow.m_InputDir = inputs.IsValidIndex(player) ? FirstPressedDirection(inputs[player]) : 0;
        flow.Start(world);
    }
    world.Run.m_Current.pChara = nullptr;
    world.Run.m_Current.pFlow = nullptr;
    world.Run.m_Current.pCmd = nullptr;
}

bool cCharaBase::CheckKeyConditions(const sStageViews& world, cFlowRun& flow)
{
    if (flow.m_KeyConds.empty()) {
        return true;
    }
    const cEdFlow& def = flow.Definition();
    const bool bMatch = MatchKeySequence(world, flow.m_KeyConds, def.m_KeyEase);
    if (def.m_KeyRepeat) {
        return bMatch;
    }
    // Without key repeat a flow fires on the change from unmatched to matched: matches of no, yes,
    // yes, no, yes return false, true, false, false, true.
    if (!bMatch) {
        flow.m_bKeysHeld = 0;
        return false;
    }
    const bool bWasHeld = flow.m_bKeysHeld != 0;
    flow.m_bKeysHeld = 1;
    if (!bWasHeld) {
        return true;
    }
    const int32_t id = flow.FlowId();
    if (flow.Trigger() == kTrigAlways && id != 0) {
        cCharaBase* pCurrent = world.Run.m_Current.pChara;
        // Keys still held claim the flow ID, so later always flows with that ID are skipped; the
        // stopped bit makes RunFlowPass release it.
        SetFlowIdBit((pCurrent ? pCurrent : this)->m_IdRunning, id);
        SetFlowIdBit(m_IdStopped, id);
        m_bIdStopped = 1;
    }
    return false;
}

void cCharaBase::ResetFrameFlags()
{
    for (cFlowRun& flow : m_Flows) {
        flow.m_bTested = 0;
        flow.m_bStarted = 0;
    }
    m_IdStarted.assign(kFlowIdCount, 0);
}
