#pragma once
// The stage editor's commands on the document: opening and closing stages,
// stage palette files, undo and redo, clearing layers. Each returns whether
// it changed what the editor shows (the caller then redraws, or makes the
// stage editor anew). None of them ends the editor: a file that cannot be
// read is reported and the stage stays as it was.

#include <cstdint>
#include <vector>

#include "editor/stage/EditorImages.h"
#include "editor/stage/StageDocument.h"

// Asks to save a modified stage first; then the user chooses a stage file.
// True when it was opened, with a new undo history; false when cancelled or
// it could not be read (the previous stage then stays open as it was, its
// edits and its undo and redo history with it).
bool OpenStageDocument(sStageDocument& doc, iStageFileHost& host);
// "ステージファイル <path> の読み込みに失敗しました！" and why.
void ReportStageUnreadable(iStageFileHost& host, const std::string& path, eLoadResult result);
// The same for the stage last edited, at the start, and that a new stage
// took its place, the file left as it was.
void ReportStartupStageUnreadable(iStageFileHost& host, const std::string& path, eLoadResult result);
// The character-specific bitmaps the project could not load, told at the
// start as a stage that could not be read is: each file and why in the
// report log and in one box, and that the editor started without them,
// for the user to mend them in the database.
void ReportStartupBitmapsUnloaded(iStageFileHost& host, const std::vector<sCharaBitmapFailure>& failures);
// Asks to save a modified stage first; leaves a new stage with no file.
bool CloseStageDocument(sStageDocument& doc, iStageFileHost& host);
// Reads a stage palette file into the stage palette; the stage is then
// modified. A file that cannot be read is reported.
bool LoadStagePaletteFile(sStageDocument& doc, iStageFileHost& host);
// Writes the stage palette to a file the user chooses; a failed write is
// reported.
bool SaveStagePaletteFile(sStageDocument& doc, iStageFileHost& host);

// The layers are about to change: the flagged layers go into the history
// and the stage is marked modified.
void PushUndo(sStageDocument& doc, int32_t flags);
// Both mark the stage modified.
bool UndoEdit(sStageDocument& doc);
bool RedoEdit(sStageDocument& doc);
// Asks, then empties the flagged layers (kUndoBlocks, ...) after keeping
// them in the history.
bool ClearLayers(sStageDocument& doc, iStageFileHost& host, int32_t flags);
