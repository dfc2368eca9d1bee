/*
 * Turns a music command, the stage's own music settings and the current and previous scene types
 * into a plan of what to play; it keeps no state.
 */
#include "game/shell/MusicCommand.h"

#include "data/project/SystemData.h"
#include "game/scene/Scene.h"

namespace {

bool BetweenMapAndMenu(int32_t current, int32_t previous)
{
    return (current == kSceneWorldMap && previous == kSceneMapMenu) ||
           (current == kSceneMapMenu && previous == kSceneWorldMap);
}

}  // namespace

sMusicPlan PlanMusicCommand(int32_t command, int32_t bgmRow, bool bStageLoop, const cSystemData& system,
                            int32_t currentScene, int32_t previousScene)
{
    sMusicPlan plan;
    if (command < 0 || command >= kMusicCommandCount) {
        return plan;
    }
    plan.bValid = true;
    plan.Slot = command;
    if (command == kMusicStage) {
        plan.BgmRow = bgmRow;
        plan.bLoop = bStageLoop;
        plan.bStop = bgmRow == 0;
        return plan;
    }
    plan.BgmRow = system.m_nnBgm.At(command);
    plan.bLoop = system.m_bbBgmLoop.At(command) != 0;
    // With the story command, going from the world map to its menu gives false; the title command
    // between the same two scenes gives true.
    plan.bRestart = !(command == kMusicStory && BetweenMapAndMenu(currentScene, previousScene));
    return plan;
}
