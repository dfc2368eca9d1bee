#pragma once
// The game's half of the flow dialogs' tests: a stage saved by the editor
// with one command a dialog made is read by the game's loaders and played
// by the game's play scene, and what the command should change is looked
// for. Kept apart from the editor's headers, which name some of play's
// constants for themselves.

#include <cstdint>
#include <string>

// The stage file holding the command of a kind of a table, in the project
// folder (the current folder).
std::string CommandStagePath(int32_t table, int32_t kind);

// The computer character carrying the command: one ID no character of the
// bundled project has.
constexpr uint8_t kCommandCharaId = 99;

struct sCommandPlayed {
    bool bLoaded = false;  // the game's loaders read the project and the stage
    bool bSeen = false;    // play showed the command's effect
    std::string What;      // what was looked for and what play showed
    // The picture command: the row and size of the picture shown (-1: none).
    int32_t PictureNo = -1;
    int32_t PictureWidth = 0;
    int32_t PictureHeight = 0;
};

// Loads the project with the game's loaders (once per program), then the
// command's stage, and plays it frame by frame beside the bundled stage it
// was made from (base, in data\stg4). A picture command's picture is loaded
// from its file and drawn on a software display; with MQ_SHOTS set, the
// frame is saved there (picture_command_<table>.bmp).
sCommandPlayed PlayCommandStage(const std::string& base, int32_t table, int32_t kind);
