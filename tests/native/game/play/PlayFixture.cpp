/*
 * Builds small stages from rows of text and brings a play scene up on them for the tests.
 * MakeTextStage() makes one cell of each character, and the constructor keeps the result as a
 * member and gives the scene its address, so the stage must live as long as the scene. The stage
 * and the system are handed over before SetStage() starts the play.
 */
#include "PlayFixture.h"

cStage MakeTextStage(const std::vector<std::string>& rows, int32_t hitLevel, double gravity)
{
    cStage stage;
    const int32_t height = static_cast<int32_t>(rows.size());
    // The first row sets the width, so no later row may be shorter.
    const int32_t width = height ? static_cast<int32_t>(rows[0].size()) : 1;
    stage.SetSize(width, height, 0, 0);
    stage.m_HitLevel = hitLevel;
    stage.m_Gravity = gravity;
    stage.m_bShowStage = 0;
    stage.m_bShowReady = 0;
    for (int32_t y = 0; y < height; ++y) {
        for (int32_t x = 0; x < width; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            const int32_t index = stage.CellIndex(x, y);
            if (c == '#' || c == 'X') {
                cEdBlock& block = stage.m_BlockLayer[static_cast<size_t>(index)];
                block.m_GraphicNo = 1;
                block.m_HitType = c == '#' ? 1 : 2;
            } else if (c == 'P' || c == 'E') {
                cEdChara& chara = stage.m_CharaLayer[static_cast<size_t>(index)];
                chara.m_GraphicNo = 1;
                chara.m_Control = c == 'P' ? 0 : 1;
                chara.m_HeldItemOrdinal = -1;
            }
        }
    }
    return stage;
}

sPlayFixture::sPlayFixture(const std::vector<std::string>& rows, int32_t hitLevel, double gravity)
    : Stage(MakeTextStage(rows, hitLevel, gravity))
{
    Scene.UseStage(&Stage);
    Scene.m_Project.pSystem = &System;
    Scene.SetStage(0, 1);
    Scene.m_State = kPlayRunning;
}
