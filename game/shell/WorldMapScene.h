#pragma once
// The world-map scene (scene type 1), the hub of story mode. The hero walks
// cell by cell over the project's world map; standing on a world shows its
// name and best score, and on request its ranking; deciding on it, or
// stepping onto an uncleared world that cannot be passed, opens the
// question whether to play it, which loads its first stage and starts
// play. Cancel opens the world-map menu. The progress lives in the
// session's save data.

#include <cstdint>
#include <memory>

#include "game/data/PlayStage.h"
#include "game/shell/MenuScene.h"

class cWorldEvent;
class cWorldEventEntry;
class cWorldInfo;

// Facings of the hero on the map.
enum : int32_t { kFaceDown = 0, kFaceUp = 1, kFaceLeft = 2, kFaceRight = 3 };

class cWorldMapScene : public cMenuScene {
public:
    explicit cWorldMapScene(cSceneManager& manager);

    int Frame() override { return RunMenuFrame(*this, kStates); }
    void Enter() override;
    int FadeIn() override;
    int Leave() override;
    int Walk();
    int Confirm();

    static constexpr SceneStates<cWorldMapScene, 4> kStates =
        MakeSceneStates<cWorldMapScene>(&cWorldMapScene::Walk, &cWorldMapScene::Confirm);
    static constexpr int32_t kWalkState = 1;
    static constexpr int32_t kConfirmState = 2;
    static constexpr int32_t kLeaveState = 3;

    // The page of an event that applies now (the first whose conditions
    // hold), or none.
    static const cWorldEventEntry* ActivePage(const cSaveData& save, const cWorldEvent* event);
    static bool IsCleared(const cSaveData& save, const cWorldEventEntry* page);
    static bool CanPass(const cSaveData& save, const cWorldEventEntry* page);
    // The chip of a cell, with the cell brought onto the map.
    const cWorldInfo& ChipAt(int32_t column, int32_t row) const;

    // The picture of a frame: the map, the hero, the lives and, with
    // bWorldInfo, the world under the hero.
    void Draw(bool bWorldInfo);

    int32_t m_ViewLeft = 0;
    int32_t m_ViewTop = 0;
    const cWorldEvent* m_pEvent = nullptr;
    const cWorldEventEntry* m_pPage = nullptr;
    int32_t m_Facing = kFaceDown;
    sMenuLevel m_SavedLevel;    // before the last step
    sMenuLevel m_ArrivalLevel;  // where the last world was arrived at
    int32_t m_BestScore = 0;
    bool m_bStageLoaded = false;

private:
    void LookUp();
    void SetView();
    void MoveOnMap();
    void ArriveAtWorld();
    // The world's start stage read for play. A failure is told (after the
    // loader's own message, the map's), a world without a start stage in a
    // box of its own; a result that closes the game adds nothing.
    ePlayStageLoad LoadStartStage();
    void StartWorld();
    // Opens the question whether to play the world under the hero.
    void OpenConfirm();
    // The ranking switch and genre keys; true when they changed something.
    void RankingKeys();
    void EndConfirm();
    bool OnWorld() const;
    bool RankingShown() const;

    void DrawMap();
    void DrawHero();
    void DrawLives();
    void DrawWorldInfo();
};

std::unique_ptr<cScene> MakeWorldMapScene(cSceneManager& manager);
