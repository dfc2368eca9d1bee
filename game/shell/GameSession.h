#pragma once
// What one run of the game keeps from scene to scene: owned by the scene
// manager, reached by the scenes and the play host through it.

#include <cstdint>
#include <vector>

#include "data/stage/Stage.h"
#include "game/data/GameProject.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/BlendTable.h"
#include "game/engine/Display.h"
#include "game/engine/Primitives.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameFonts.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameReplays.h"
#include "game/shell/MenuCursor.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveData.h"
#include "game/shell/StorySlots.h"

class cGameSession {
public:
    // What the game read of its project at start-up.
    cGameProject m_Project;

    // The stage being played: as read from its file, then set up for play
    // and changed by it.
    cStage m_StageInPlay;
    // The settings of that stage alone as they were read, which play leaves
    // unchanged: what a replay stores with its input.
    cStage m_ReplaySettings;

    // The title menu's left edge: picture mode moves it for the rest of
    // the run.
    int32_t m_TitleMenuX = 192;
    // Frames the world map has drawn its hero, for the hero's two pictures
    // of 40 frames each.
    int32_t m_MapHeroFrames = 0;

    // The one cursor of the menus (game thread only).
    cMenuCursor m_MenuCursor;
    // The player's options (user_data\Option.dat), read at start-up.
    cOptionRecord m_Options;
    // The running game's progress, and its copies a replay starts from.
    cSaveData m_SaveData{SaveProjectOf(m_Project)};
    cReplayProgress<cSaveData> m_ReplayProgress{m_SaveData, cSaveData(SaveProjectOf(m_Project))};
    // The story save slots the slot menus show.
    cStorySlots m_StorySlots;
    // The players' input records and the key configuration.
    sGameInput m_Input;
    // The replays of play, set up on this session by ConfigureGameReplays.
    cGameReplays m_Replays;
    // The rankings of the stage and mode loaded last (by the world map,
    // the stage select or play).
    cRankingSet m_Rankings;
    // The display the game draws on, opened at start-up.
    cDisplay m_Display;
    // The surface tables, made on the open display.
    cGameSurfaces m_Surfaces;
    // Where the scenes' whole-screen fades stand.
    sFadeAngles m_Fades;
    // The animated colours the drawing scenes step and play reads.
    cColourAnimation m_Colours;
    // The 8-bit blend table of the stage palette in use.
    std::vector<uint8_t> m_BlendTable = std::vector<uint8_t>(kBlendTableSize);
    // The fonts, made on the open display at start-up.
    sGameFonts m_Fonts;
};
