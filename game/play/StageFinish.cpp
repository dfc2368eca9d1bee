// The end of a stage: totals and ranking results, the scene that follows.
// Built with the stage results; until then a finished stage goes back to the
// title.

#include "game/play/PlayScene.h"

void cPlayScene::FinishStage()
{
    if (HasHero()) {
        Hero().m_bFinished = 1;
    }
    m_bNewRanking = 0;
}

int32_t cPlayScene::DecideAfterStage()
{
    return kSceneTitle;
}

void cPlayScene::RegisterRanking()
{
    m_bRegistered = 1;
}
