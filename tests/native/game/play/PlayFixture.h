#pragma once
// A running stage for tests: a stage of a given size drawn from rows of
// text, set up as the play scene sets a stage up, with a host that records
// sounds and feeds input.
//
// Text cells: '.' empty, '#' solid block, 'X' deadly block, 'P' the hero,
// 'E' a walking computer character.

#include <string>
#include <vector>

#include "data/Stage.h"
#include "data/SystemData.h"
#include "game/play/PlayScene.h"

class cTestHost : public cPlayHost {
public:
    void PlaySe(int32_t n) override { m_Sounds.push_back(n); }
    bool IsKeyDown(int32_t vk) override { return vk == m_KeyDown; }
    int32_t Lives() override { return m_Lives; }
    void SetLives(int32_t lives) override { m_Lives = lives; }
    void SetNextScene(int32_t type) override { m_NextScene = type; }
    void CloseMainWindow() override { ++m_Closes; }
    cInput& Input() { return m_Inputs.At(0); }
    void SetFlags(const sGameFlags& flags) { m_Flags = flags; }

    std::vector<int32_t> m_Sounds;
    int32_t m_KeyDown = -1;
    int32_t m_Lives = 3;
    int32_t m_NextScene = -1;
    int32_t m_Closes = 0;
};

// A stage record from rows of text (each row one stage row).
cStage MakeTextStage(const std::vector<std::string>& rows, int32_t hitLevel = 10, double gravity = 0.4);

// A play scene on a text stage, set up and in its running state.
struct sPlayFixture {
    explicit sPlayFixture(const std::vector<std::string>& rows, int32_t hitLevel = 10, double gravity = 0.4);

    cTestHost Host;
    cStage Stage;
    cSystemData System;
    cPlayScene Scene{&Host};
    cPlayScope Scope{Scene};
};
