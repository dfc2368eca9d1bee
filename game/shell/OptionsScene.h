#pragma once
// The options scene (scene type 5), reached from the title: the player's
// options (Options) one per line, each changed with up and down once it is
// chosen: the colour variant of an 8-bit display, music on or off, the
// sound-effect volume, how results are entered into the rankings and the
// name they are entered under (in the name-entry dialog). Colour and volume
// take effect at once; the music and the file when the scene ends.

#include <array>
#include <cstdint>
#include <memory>

#include "game/shell/MenuScene.h"

enum : int32_t {
    kOptionColour = 0,
    kOptionBgm = 1,
    kOptionSeVolume = 2,
    kOptionRankingMode = 3,
    kOptionName = 4,
    kOptionBack = 5,
    kOptionItemCount = 6,
};

class cOptionsScene : public cMenuScene {
public:
    explicit cOptionsScene(cSceneManager& manager);

    int Frame() override { return RunMenuFrame(*this, kStates); }
    void Enter() override;
    int FadeIn() override;
    int Leave() override;
    int Menu();

    static constexpr SceneStates<cOptionsScene, 3> kStates = MakeSceneStates<cOptionsScene>(&cOptionsScene::Menu);
    static constexpr int32_t kMenuState = 1;
    static constexpr int32_t kLeaveState = 2;

    // The page: every listed option with its value.
    void Draw();
    // The option being edited takes effect (colour and volume).
    void ApplyOption();

    int32_t m_ItemCount = 0;
    std::array<int32_t, kOptionItemCount> m_ItemTypes = {};
    int32_t m_Editing = 0;
    int32_t m_Before = 0;
    int32_t* m_pValue = nullptr;
    int32_t m_Min = 0;
    int32_t m_Max = 0;

private:
    cOptionRecord& PlayerOptions() { return m_Manager.Session().m_Options; }
    void Choose();
    void Edit();
};

std::unique_ptr<cScene> MakeOptionsScene(cSceneManager& manager);
