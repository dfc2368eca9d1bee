// Item commands on the hero: running an item's command list, and the flow
// change ("フローの変更"), queued while the hero's own flows run.

#include "data/records/EdCommand.h"
#include "game/actors/CommandTable.h"
#include "game/actors/Player.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageRun.h"

namespace {

enum : int32_t { kFlowAdd = 0, kFlowChange = 1, kFlowDelete = 2 };

void ApplyFlowChange(const sStageViews& world, cCharaBase& hero, const cEdCommand& cmd)
{
    // The id is cut to 8 bits, so 257 would act as 1.
    const int32_t id = static_cast<uint8_t>(CommandParam(cmd, 1));
    switch (CommandParam(cmd, 0)) {
    case kFlowAdd:
        hero.InstallFlows(world, cmd.m_FlowList, hero.m_Chara.m_FaceRight, 1, -1);
        break;
    case kFlowChange:
        // The deletion runs first, as an argument, and its result takes the place of the -1 that a
        // plain addition passes.
        hero.InstallFlows(world, cmd.m_FlowList, hero.m_Chara.m_FaceRight, 1, hero.DeleteFlowsById(id));
        break;
    case kFlowDelete:
        hero.DeleteFlowsById(id);
        break;
    default:
        break;
    }
}

}  // namespace

int ChangeFlow(const sStageViews& world, cCharaBase& hero, const cEdCommand& cmd)
{
    // While the hero is the current character the command is just stored, and AfterFlowSteps
    // applies it; for others it takes effect at once.
    if (world.Cast.HasHero() && world.Run.m_Current.pChara == &world.Cast.Hero()) {
        world.Cast.Hero().m_QueuedItemCmds.push_back(cmd);
        return 0;
    }
    ApplyFlowChange(world, hero, cmd);
    return 0;
}

int cPlayer::RunItemCommands(const sStageViews& world, const cEdCommandVector& cmds)
{
    world.Run.m_Requests.bFirstMessage = 0;
    for (const cEdCommand& cmd : cmds) {
        const int result = DispatchItemCommand(world, *this, cmd);
        // Checked before the command's own result, so a death answers 2 whatever the command
        // returned. Any other non-zero result ends the list early.
        if (m_HP <= 0) {
            return 2;
        }
        if (result != 0) {
            return result;
        }
    }
    // An empty list still answers 2 for a hero without hit points.
    return m_HP <= 0 ? 2 : 0;
}

void cPlayer::AfterFlowSteps(const sStageViews& world)
{
    cEdCommandVector queued;
    // Swapped out first, so a command queued while these are applied waits for the next call and
    // cannot disturb the loop.
    queued.swap(m_QueuedItemCmds);
    for (const cEdCommand& cmd : queued) {
        ApplyFlowChange(world, *this, cmd);
    }
}
