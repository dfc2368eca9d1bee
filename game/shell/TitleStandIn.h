#pragma once
// The first scene until the title scene is built: the project's title
// picture (bmp\Title.bmp), or the game's title where there is none, faded
// in from black and shown until the game is closed.

#include <memory>

#include "game/shell/SceneManager.h"

class cTitleStandIn : public cScene {
public:
    explicit cTitleStandIn(cSceneManager& manager) : m_Manager(manager) {}

    int Frame() override { return RunSceneStates(*this, kStates); }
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
