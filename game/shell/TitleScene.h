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
    ~cTitleScene() override;
    cTitleScene(const cTitleScene&) = delete;
    cTitleScene& operator=(const cTitleScene&) = delete;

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
    // The menu's work surface, made anew on each entry (the scene surfaces
    // released first) and drawn once; the game closes when it cannot be made.
    // The scene releases it when it ends.
    void CreateMenuSurface();
    void ReleaseMenuSurface();
    // The items into the work surface: pictures from GameMode.bmp on the
    // transparent colour, or the captions in a framed box.
    void DrawMenuItems();
    // The title picture over the whole screen, drawn once, the screen
    // beside a smaller one cleared.
    void DrawTitlePicture();
    void Decide(int32_t type);
    void DecideSlot();

    DDSURFACEDATA* m_pMenuSurface = nullptr;  // in the session's scene surfaces
};

std::unique_ptr<cScene> MakeTitleScene(cSceneManager& manager);

// The progress of a new story game: a fresh record at the map's start with
// the story mode's lives.
void StartNewGame(cSaveData& save);
// Free play on a stage file: a fresh record of the manager's session, the
// stage loaded for play through its services (any other result than
// Loaded comes after the loader's report), world and area 1, the free
// mode's lives (infinite for a start on a file), the stage path kept
// relative to the current folder.
ePlayStageLoad StartFreePlay(cSceneManager& manager, const std::string& path, eStageVersion version);
// A path inside folder, taken relative to it; others unchanged.
std::string RelativeToFolder(const std::string& path, const std::string& folder);
