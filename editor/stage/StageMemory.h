#pragma once
// The one policy for the stage editor's actions that may need much memory:
// edits of the layers, fills, undo and redo, pastes and palette changes,
// resizes and loads all run through RunStageAction.
//
// Before an action runs, the oldest steps of the undo history make room for
// what it is known to take. It runs with what it may change kept aside: the
// layers (shared, nothing copied), the history, the modified marks and,
// for an action on the whole stage, the rest of the stage, the common
// palette, the stage's file and whether one is open. When memory runs out part way (std::bad_alloc), all of it is
// put back as it was before the action; the oldest half of the history
// then makes room and the action is tried again. Once no history is left
// to let go, the action is refused with a box that says memory ran out;
// the stage is as it was before the action and saves as before.

#include <cstdint>
#include <functional>
#include <string>

#include "editor/stage/StageDocument.h"

enum class eActionRun {
    Done,      // ran to its end (perhaps after older steps of the history went)
    NoMemory,  // refused and told: everything as it was before the action
};

struct sStageAction {
    const char* Name = "";     // as the box names it: "塗り潰し", "元に戻す", ...
    uint64_t NewBytes = 0;     // what it is known to take beyond what is held now; 0: not known
    bool bWholeStage = false;  // it may change more than the layers: the palettes, the size, the settings, the file
};

eActionRun RunStageAction(sStageDocument& doc, iStageFileHost& host, const sStageAction& action,
                          const std::function<void()>& run);

// What the box says when an action was refused.
std::string NoMemoryText(const char* name);
