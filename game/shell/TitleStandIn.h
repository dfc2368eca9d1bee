#pragma once
// The first scene until the title scene is built: the project's title
// picture (bmp\Title.bmp), or the game's title where there is none, faded
// in from black. Button 1 (decide) starts free play as the title's free
// play item does: the player chooses a stage file, which is played; a
// dialog closed without a file leaves the title as it was.

#include <memory>

#include "game/shell/SceneManager.h"

class cTitleStandIn : public cScene {
public:
    explicit cTitleStandIn(cSceneManager& manager) : m_Manager(manager) {}

    // Player 1's menu input (key repeat, buttons 1 and 2 once a press),
    // then the state.
    int Frame() override;
    // Loads the title picture (a missing one leaves the picture out).
    void Enter() override;
    int FadeIn() override;
    int Leave() override;
    int Show();

    // Draws the frame on the back buffer.
    void Draw() const;

    static constexpr SceneStates<cTitleStandIn, 3> kStates = MakeSceneStates<cTitleStandIn>(&cTitleStandIn::Show);

    bool m_bPicture = false;  // the title picture was loaded

private:
    cSceneManager& m_Manager;
};

std::unique_ptr<cScene> MakeTitleStandIn(cSceneManager& manager);
