#pragma once
// The stage editor's files: saving the stage through a backup in
// data\work with the policy for the older-version file, saving the common
// palette, and the questions before work could be lost. Nothing here loses
// work: a write that fails is reported, leaves the previous file in place
// and the document modified, and every path that drops unsaved changes
// asks first.

#include <cstdint>
#include <string>

#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/stage/Stage.h"
#include "editor/stage/CurrentStage.h"
#include "editor/stage/StageFileHost.h"

// What the stage editor works on.
struct sStageDocument {
    cStage& Stage;
    cCurrentStage& Current;  // path, modified flags, undo history
    bool& bStageOpen;
    cPalette& Palette;        // the common palette
    const cPrjOption& Option;
};

enum class eSaveResult {
    Saved,      // written
    Unchanged,  // an unmodified stage saved over its own file: nothing written
    Cancelled,  // the user closed the file chooser
    Failed,     // reported; the previous file and the modified mark stay
};

inline bool IsSaved(eSaveResult result)
{
    return result == eSaveResult::Saved || result == eSaveResult::Unchanged;
}

// Saves the stage. With bOverwrite and a path of the current version the
// file is saved over (its previous contents kept in data\work until the new
// file is written whole); otherwise the user chooses a file, and when an
// older-version file was saved under its own name with the current
// extension, the project options' policy moves, keeps or deletes it.
eSaveResult SaveStageDocument(sStageDocument& doc, bool bOverwrite, iStageFileHost& host);
// Saves the common palette to data\CommonPalette.cplt4; a failure is
// reported and leaves it modified.
bool SaveCommonPalette(sStageDocument& doc, iStageFileHost& host);
// Asks to save a modified stage, then (with bPalette) a modified common
// palette, yes/no/cancel each. False when the user cancelled or a save did
// not succeed: the caller then keeps the work open.
bool ConfirmSave(sStageDocument& doc, iStageFileHost& host, bool bPalette = true);

// A stage file kept on another drive than the editor's.
void ReportOtherDrive(iStageFileHost& host);
// A file the stage editor could not read or write: the message and why, in
// the stage editor's error box and on a line of the report log.
void ReportFailure(iStageFileHost& host, const std::string& what, const sFileResult& why);

// The stage editor's title: "Marrowquill4  <path>" for a stage with a
// file, "Marrowquill4  新規ステージ" for one open without a file, and
// "Marrowquill4" with no stage open.
std::string StageEditorTitle(const sStageDocument& doc);

// Empties the undo history and makes it anew for the stage's grid with the
// stage's undo depth, lowered (and stored in the stage) when memory is
// short.
void RebuildUndo(sStageDocument& doc, iStageFileHost& host);
