#pragma once
// What the six palette windows do to the palette lists and the edit state:
// picking an entry as the pen (with the project's inheritance for records
// placed from that palette), the palette clipboard (cut, copy, paste,
// insert), deleting and inserting entries, changing the number of entries,
// and the refresh after each change (inheritance re-applied, references
// fixed, the palette's size told to the project context, the palette
// marked modified). The selection and the clipboard live in the current
// stage holder and are shared by the six windows.

#include <cstdint>
#include <string>

#include "data/records/ProjectContext.h"
#include "editor/stage/StageDocument.h"

// One palette window's list: a layer of the stage palette (bStage) or of
// the common palette.
struct sPaletteList {
    int32_t Layer = 0;  // kLayerBlock, kLayerChara, kLayerItem
    bool bStage = false;
};

// Entries per row of a palette window, and the size of a cell in pixels.
constexpr int32_t kPaletteColumns = 8;
constexpr int32_t kPaletteCellPixels = 32;
// The most entries a list is given by "データ数" (the empty entry 0 apart).
constexpr int32_t kMaxPaletteValue = 999;
// Insert index meaning "after the last entry".
constexpr int32_t kPaletteAppend = 999;

// The palette window's editing operations on a document in a project context.
struct sPaletteTarget {
    sStageDocument& Doc;
    cProjectContext& Context;
    sPaletteList List;
};

int32_t PaletteSize(sStageDocument& doc, sPaletteList list);
// The entry's name; "" for an index that is no entry.
std::string PaletteEntryName(sStageDocument& doc, sPaletteList list, int32_t index);
// The entry under a point of the grid (pixels from its top-left) with the
// given first visible row; the divisions truncate toward zero.
int32_t PaletteCellAt(int32_t x, int32_t y, int32_t topRow);
// Rows of a list of count entries (at least one).
int32_t PaletteRows(int32_t count);

// The selection becomes the pen of the target's layer: a copy of the
// selected entry of the palette the selection is in, given the project's
// inheritance for cells placed from that palette (entry 0: no
// inheritance). A selection past its list falls back to entry 0. The pen
// is one cell. Nothing while nothing is selected (-1).
void SelectCurrentEntry(const sPaletteTarget& target);
// A left click: entry index of the target's list becomes the selection and
// the pen; false (nothing changes) for an index that is no entry.
bool PickPaletteEntry(const sPaletteTarget& target, int32_t index);

// Cut and copy of the selected entry into the clipboard record of the
// layer; false for entry 0 or an index that is no entry.
bool CopyPaletteEntry(const sPaletteTarget& target, bool bCut);
// "貼り付け": the clipboard over the selected entry (clamped to the list);
// only while the clipboard holds a copy (not a cut) and the entry is not 0.
bool PastePaletteEntry(const sPaletteTarget& target);
// "新規挿入" / "末尾へ新規作成": a copy of the project's default record
// inserted before index (appended past the end); a new stage palette entry
// takes the inheritance the project options give new stage entries.
// Returns the index of the new entry.
int32_t InsertNewPaletteEntry(const sPaletteTarget& target, int32_t index);
// "コピーしたデータを挿入" / "末尾へコピーしたデータを作成": the clipboard
// inserted before index; a cut entry then leaves its palette and the
// clipboard empties. False while the clipboard is empty.
bool InsertClipboardEntry(const sPaletteTarget& target, int32_t index);
// "削除": erases entry index (never entry 0); the clipboard's and the
// selection's indexes follow, a deleted selection falls back to entry 0.
bool DeletePaletteEntry(const sPaletteTarget& target, int32_t index);
// "データ数の変更": the list gets value + 1 entries (value 1 … 999); new
// entries are copies of the project's default record, in the stage
// palette with the inheritance of new stage entries. The clipboard empties.
bool ResizePalette(const sPaletteTarget& target, int32_t value);

// After a change of the list: the stage's inheritance re-applied, the
// palette's size told to the context, references fixed in the stage and
// the common palette, the target's palette marked modified, and (with
// bSelect) the selection made the pen again.
void AfterPaletteEdit(const sPaletteTarget& target, bool bSelect);

// The items of the palette window's pop-up menu that are enabled on entry
// index.
struct sPaletteMenuState {
    bool bEdit = false;         // 編集, 切り取り, コピー, 新規挿入, 削除
    bool bPaste = false;        // 貼り付け
    bool bInsertCopy = false;   // コピーしたデータを挿入
    bool bAppendCopy = false;   // 末尾へコピーしたデータを作成
    bool bAppendNew = true;     // 末尾へ新規作成
};
sPaletteMenuState PaletteMenuState(const cCurrentStage& current, int32_t index);
