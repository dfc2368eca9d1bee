#pragma once
// Making a new stage and changing a stage's size and undo depth: the work
// of the new stage dialog, the stage settings sheet and the stage options
// dialog on the stage document.

#include <cstdint>
#include <string>

#include "editor/stage/StageDocument.h"

// What the new stage dialog asks for (kept in the editor configuration).
struct sNewStageSettings {
    std::string TemplatePath;   // "" for the built-in defaults
    int32_t PaletteSource = 0;  // eNewStagePalette
    std::string PaletteFile;    // for kNewPaletteFile
};

enum class eNewStageResult {
    Created,             // the new stage is open, without a file, unmodified
    Declined,            // the user kept the open stage
    PaletteFileMissing,  // reported; nothing changed
    PaletteUnreadable,   // reported; nothing changed
    TemplateMissing,     // reported; the stage stays as it was
    NoMemory,            // reported; the open stage stays as it was
};

// Asks before an open stage is given up, then builds the new stage from the
// template (its newest version) or the defaults, with its stage palette
// from the chosen source. The stage palette file is read before anything
// changes, so a missing or damaged one leaves the open stage as it was.
// The undo history is made anew whenever the stage changed.
eNewStageResult CreateNewStage(sStageDocument& doc, const sNewStageSettings& settings, iStageFileHost& host);

enum class eResizeResult {
    Unchanged,     // the size asked for is the stage's
    Resized,
    NoMemory,      // reported; the size stays
    PlayerCut,     // reported; the player stands where the stage would lose it, the size stays
    Failed,        // reported
};

// The smallest size the settings sheet gives a stage.
constexpr int32_t kMinStageWidth = 20;
constexpr int32_t kMinStageHeight = 15;

// True when the player stands in a part of the stage that a resize to
// width x height with these anchors (0: the right or bottom edge moves, 1:
// the left or top one) would cut away.
bool ResizeCutsPlayer(const cStage& stage, int32_t width, int32_t height, int32_t anchorX, int32_t anchorY);

// The settings sheet's new size (raised to 20 x 15): the undo history is
// freed, and the stage resized when it does not grow or memory holds two
// snapshots of the new size. The player is never cut away: such a size is
// refused with a message.
eResizeResult ResizeStage(sStageDocument& doc, int32_t width, int32_t height, int32_t anchorX, int32_t anchorY,
                          iStageFileHost& host);

enum class eUndoDepthResult {
    Unchanged,  // the history stays as it was
    Rebuilt,    // made anew with the new depth (perhaps lowered to what memory allows)
    NoMemory,   // reported; the old depth and the history stay
};

// The stage options dialog's OK: the new undo depth and wheel direction;
// the stage is modified in any case.
eUndoDepthResult ApplyStageOptions(sStageDocument& doc, int32_t depth, int32_t wheelDirection, iStageFileHost& host);

// What the settings sheet shows about a size of width x height: the memory
// two undo snapshots of it take and the limit (the current snapshot and
// the free memory), "%9u KB\r\n%9u KB\r\n"; and, when fewer than the
// stage's undo depth would fit, "※元に戻せる回数 %d → %d".
struct sResizeMemoryText {
    std::string Use;
    std::string UndoWarning;
};
sResizeMemoryText ResizeMemoryText(const cStage& stage, int32_t width, int32_t height, uint64_t freeMemory);

// The columns and rows the scroll limits hide in a stage of width x
// height: left of the minimum, right of the maximum, above the minimum,
// below the maximum ("隠れる幅 %d(bl)"). limits: horizontal minimum and
// maximum, vertical minimum and maximum.
struct sHiddenWidths {
    int32_t Left, Right, Top, Bottom;
};
sHiddenWidths HiddenWidths(int32_t width, int32_t height, const int32_t limits[4]);
