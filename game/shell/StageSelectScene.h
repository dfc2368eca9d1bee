#pragma once
// The stage select (scene type 3), the menu of challenge mode: a scrolling
// list of the challenge worlds, each started from its first stage file
// data\stg4\cNN-1 with the stage extension. Cleared worlds show a picture
// and, when the settings say so, their best score; the total of the best
// scores and the ranking of the chosen world can be shown. The list opens
// again where the player last started a world.

#include <cstdint>
#include <memory>
#include <string>

#include "game/shell/MenuScene.h"

class cStageSelectScene : public cMenuScene {
public:
    explicit cStageSelectScene(cSceneManager& manager);

    int Frame() override { return RunMenuFrame(*this, kStates); }
    void Enter() override;
    int FadeIn() override;
    int Leave() override;
    int Select();

    static constexpr SceneStates<cStageSelectScene, 3> kStates =
        MakeSceneStates<cStageSelectScene>(&cStageSelectScene::Select);
    static constexpr int32_t kSelectState = 1;
    static constexpr int32_t kLeaveState = 2;

    // The first stage file of a challenge world (from 1).
    static std::string WorldStageFile(int32_t world);
    void ChooseWorld(int32_t world);
    void UpdateCounts();
    // The page and the cursor.
    void Draw();

    int32_t m_ListTop = 0;
    int32_t m_Selectable = 0;
    int32_t m_Visible = 0;

private:
    void DrawPage();
    void StartWorld();
    void RankingKeys();
};

std::unique_ptr<cScene> MakeStageSelectScene(cSceneManager& manager);
