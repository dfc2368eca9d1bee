#pragma once
// The music commands the game threads send to the main window: the menu
// music of the title, story, challenge and options screens, and a stage's
// own music.

#include <cstdint>

class cSystemData;

enum : int32_t {
    kMusicTitle = 0,
    kMusicStory = 1,
    kMusicChallenge = 2,
    kMusicOptions = 3,
    kMusicStage = 4,
    kMusicCommandCount = 5,
};

struct sMusicPlan {
    bool bValid = false;   // a command outside 0-4 does nothing
    int32_t Slot = 0;      // the music slot, which is also the command
    int32_t BgmRow = 0;    // the row of the database's music table
    bool bLoop = false;
    bool bRestart = true;  // start again when the slot already plays
    bool bStop = false;    // stage music row 0: the music stops
};

// bgmRow and stageLoop are the stage music's row and loop flag (command 4);
// current and previous are the scene manager's scene types. Moving between
// the world map and its menu keeps the story music playing.
sMusicPlan PlanMusicCommand(int32_t command, int32_t bgmRow, bool bStageLoop, const cSystemData& system,
                            int32_t currentScene, int32_t previousScene);
