#pragma once
// The title scene (scene type 0): the project's title picture and menu,
// where every game begins: a new story game, a story game continued from a
// save slot, challenge mode, free play on a stage or replay file, replay
// playback, the options, and leaving the program. The items are those of
// the system settings' title menu that are switched on, in its order;
// their number is their type.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/shell/MenuScene.h"

// Title items, also the index of their entry in the system settings' title
// menu.
enum : int32_t {
    kTitleItemNew = 0,
    kTitleItemContinue = 1,
    kTitleItemChallenge = 2,
    kTitleItemFree = 3,
    kTitleItemReplay = 4,
    kTitleItemOptions = 5,
    kTitleItemQuit = 6,
    kTitleItemCount = 7,
};

class cTitleScene : public cMenuScene {
public:
    explicit cTitleScene(cSceneManager& manager);

    int Frame() override { return RunMenuFrame(*this, kStates); }
    void Enter() override;
    int FadeIn() override;
    int Leave() override;
    int Menu();
    int SlotList();

    // The title picture and the menu on the back buffer.
    void DrawTitle();

    static constexpr SceneStates<cTitleScene, 4> kStates =
        MakeSceneStates<cTitleScene>(&cTitleScene::Menu, &cTitleScene::SlotList);
    static constexpr int32_t kMenuState = 1;
    static constexpr int32_t kSlotState = 2;
    static constexpr int32_t kLeaveState = 3;

    int32_t m_ItemCount = 0;
    std::array<int32_t, kTitleItemCount> m_ItemTypes = {};
    int32_t m_ListTop = 0;
    int32_t m_ListRows = 0;

    // The menu's width on the screen: picture mode from GameMode.bmp, text
    // mode from the longest caption.
    int32_t MenuWidth() const;

private:
    void BuildItems();
    void DrawMenuItems();
    void Decide(int32_t type);
    void DecideSlot();
};

std::unique_ptr<cScene> MakeTitleScene(cSceneManager& manager);

// The progress of a new story game: a fresh record at the map's start with
// the story mode's lives.
void StartNewGame(cSaveData& save);
// Free play on a stage file: a fresh record of the manager's session, the
// stage loaded for play through its services
// (false after the loader's report), world and area 1, the free mode's
// lives (infinite for a start on a file), the stage path kept relative to
// the current folder.
bool StartFreePlay(cSceneManager& manager, const std::string& path, eStageVersion version);
// A path inside folder, taken relative to it; others unchanged.
std::string RelativeToFolder(const std::string& path, const std::string& folder);
