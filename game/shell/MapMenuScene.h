#pragma once
// The world-map menu (scene type 2), opened by cancel on the world map: on
// a plain dark screen it saves the story game into one of the 99 slots,
// switches auto-save on or off, goes back to the map, or returns to the
// title after a question. Its items are those of the system settings'
// world-map menu that are switched on; their number is their type.

#include <array>
#include <cstdint>
#include <memory>

#include "game/shell/MenuScene.h"

enum : int32_t { kMapItemSave = 0, kMapItemAutoSave = 1, kMapItemBack = 2, kMapItemToTitle = 3, kMapItemCount = 4 };

class cMapMenuScene : public cMenuScene {
public:
    explicit cMapMenuScene(cSceneManager& manager);

    int Frame() override { return RunMenuFrame(*this, kStates); }
    void Enter() override;
    int FadeIn() override;
    int Leave() override;
    int Menu();
    int SaveSlots();
    int AutoSave();
    int Back();
    int ToTitle();

    static constexpr SceneStates<cMapMenuScene, 7> kStates =
        MakeSceneStates<cMapMenuScene>(&cMapMenuScene::Menu, &cMapMenuScene::SaveSlots, &cMapMenuScene::AutoSave,
                                       &cMapMenuScene::Back, &cMapMenuScene::ToTitle);
    static constexpr int32_t kMenuState = 1;
    static constexpr int32_t kLeaveState = 6;

    // The dark screen with the menu and the total of best scores.
    void DrawMenu();

    int32_t m_ItemCount = 0;
    std::array<int32_t, kMapItemCount> m_ItemTypes = {};
    int32_t m_ListTop = 0;
    int32_t m_ListRows = 0;

private:
    void DrawSlots();
    // Back to the menu after a sub-menu.
    void CloseSubMenu();
    void SaveToChosenSlot();
};

std::unique_ptr<cScene> MakeMapMenuScene(cSceneManager& manager);
