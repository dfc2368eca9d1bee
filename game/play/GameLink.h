#pragma once
// The game around stage play as the characters and commands reach it,
// answered by the play host (input records, lives, the area number, the
// world map, the common variables of the player's progress, the frame rate,
// animated colours, sounds and music) and by the play scene (the holds of
// the game while a command waits).

#include <cstdint>

#include "game/actors/StageGame.h"

class cPlayHost;
class cPlayScene;

class cGameLink : public iStageGame {
public:
    cGameLink(cPlayHost& host, cPlayScene& scene) : m_Host(host), m_Scene(scene) {}

    const cInputVector& Inputs() override;
    int32_t Lives() override;
    void SetLives(int32_t lives) override;
    int32_t AreaNumber() override;
    void WarpOnWorldMap(int32_t x, int32_t y) override;
    int32_t CommonVar(int32_t number) override;
    void SetCommonVar(int32_t number, int32_t value) override;
    int32_t FrameRate() override;
    sBltColorPair ColourPair(int32_t colour) override;
    void PlaySe(int32_t n) override;
    void RequestMusic(int32_t musicNo, int32_t bLoop) override;
    void HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay) override;

private:
    cPlayHost& m_Host;
    cPlayScene& m_Scene;
};
