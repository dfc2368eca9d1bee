/*
 * Holds and changes the editing state of a world map while its window supplies the cursor, the
 * menu commands and the event dialog. A pen press runs from PenPress through PenPaint to Paint,
 * which writes a chip or places a copy of the chosen template. Both modes share one set of tool,
 * palette and brush fields, which SetMode swaps. Undo works on whole copies of the chip grid and
 * event list, so PushUndo has to run before the map is changed. The cursor has to be set before a
 * pen or pick call, and PopupOpen has to run before the pop-up commands.
 */
#include "editor/world/WorldMapDoc.h"

#include <algorithm>
#include <limits>

#include "data/files/RecordFile.h"
#include "editor/database/SaveReport.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"

namespace {

// Bytes a snapshot is taken to need per grid cell, per event and per page.
constexpr uint64_t kGridCellBytes = 4;
constexpr uint64_t kEventBytes = 76;
constexpr uint64_t kPageBytes = 16;

bool AskYes(const char* text)
{
    return Platform().ShowMessageBox(text, "データクリアの確認", kMbYesNo) == kIdYes;
}

}  // namespace

// Until a real memory query is put in m_FreeMemory, the largest 64-bit value stands in, so the
// snapshot check does not get in the way.
cWorldMapDoc::cWorldMapDoc(cWorldMap& map, cEditConfig& config)
    : m_Map(map),
      m_Config(config),
      m_FreeMemory([] { return std::numeric_limits<uint64_t>::max(); }),
      m_Brush(static_cast<size_t>(kBrushRows * kBrushColumns), 0)
{
}

void cWorldMapDoc::Reset()
{
    m_Mode = kWorldChipMode;
    m_Tool = 0;
    m_bPick = false;
    m_PaletteIndex = 0;
    m_TemplateSel = 0;
    m_BrushWidth = 1;
    m_BrushHeight = 1;
    m_AnchorX = m_AnchorY = -1;
    m_bRightDrag = false;
    m_bClipboard = false;
    // Only the event mode's saved state needs setting here: the chip mode's is written by SetMode
    // when chip mode is left.
    sWorldModeState& events = m_Saved[kWorldEventMode];
    if (!m_Map.m_cgTemplates.empty()) {
        events = sWorldModeState{};
        m_Template = m_Map.m_cgTemplates.front();
    } else {
        // Without templates the palette index is -1 and the brush 0 x 0, so the pen places nothing
        // in event mode.
        events = {0, 0, -1, -1, 0, 0};
    }
    ClearHistory();
}

void cWorldMapDoc::SetMode(int32_t mode)
{
    // The mode indexes the two entries of m_Saved, so other values are ignored. The current fields
    // are stored before the new mode's are read.
    if (mode != m_Mode && (mode == kWorldChipMode || mode == kWorldEventMode)) {
        m_Saved[m_Mode] = {m_Tool, m_bPick, m_PaletteIndex, m_TemplateSel, m_BrushWidth, m_BrushHeight};
        const sWorldModeState& s = m_Saved[mode];
        m_Tool = s.Tool;
        m_bPick = s.bPick;
        m_PaletteIndex = s.PaletteIndex;
        m_TemplateSel = s.TemplateSel;
        m_BrushWidth = s.BrushWidth;
        m_BrushHeight = s.BrushHeight;
        m_Mode = mode;
    }
}

void cWorldMapDoc::SetTool(int32_t tool)
{
    m_Tool = tool;
    m_bPick = false;
}

void cWorldMapDoc::ChooseChip(int32_t kind)
{
    m_PaletteIndex = kind;
    Brush(0, 0) = kind;
    m_BrushWidth = m_BrushHeight = 1;
}

void cWorldMapDoc::ChooseTemplate(int32_t index)
{
    m_TemplateSel = index;
    if (!m_Map.m_cgTemplates.IsValidIndex(index)) {
        m_PaletteIndex = -1;
        m_BrushWidth = m_BrushHeight = 0;
    } else {
        m_PaletteIndex = index;
        // The pen works from this copy, not from the palette's entry, so the template has to be
        // chosen again before a later change to that entry reaches the map.
        m_Template = m_Map.m_cgTemplates.At(index);
        m_BrushWidth = m_BrushHeight = 1;
    }
    m_bModified = true;
}

void cWorldMapDoc::SetCursor(int32_t x, int32_t y)
{
    m_CursorX = x;
    m_CursorY = y;
}

void cWorldMapDoc::PenPress(const WorldEventEdit& edit)
{
    // The dialog takes its own snapshot on OK, so one here would leave an undo step for a
    // cancelled dialog. With only m_bEditPlacedEvent on and an empty cell under the cursor, no
    // dialog opens and the snapshot is taken here.
    const bool bDialogSnapshots =
        m_Mode == kWorldEventMode &&
        ((m_Config.m_bEditPlacedEvent && m_Map.HasEventAt(m_CursorX, m_CursorY)) || m_Config.m_bEditBeforePlacing);
    if (!bDialogSnapshots) {
        PushUndo();
    }
    PenPaint(edit);
}

void cWorldMapDoc::PenPaint(const WorldEventEdit& edit)
{
    // The brush is cut off at the right and bottom edges: 5 wide at column 18 of a map 20 wide, it
    // paints columns 18 and 19 only.
    for (int32_t i = 0; i < m_BrushHeight && m_CursorY + i < m_Map.m_nHeight; ++i) {
        for (int32_t j = 0; j < m_BrushWidth && m_CursorX + j < m_Map.m_nWidth; ++j) {
            Paint(m_CursorX + j, m_CursorY + i, i, j, edit);
        }
    }
}

void cWorldMapDoc::Paint(int32_t x, int32_t y, int32_t i, int32_t j, const WorldEventEdit& edit)
{
    if (m_Mode == kWorldChipMode) {
        const int32_t chip = Brush(i, j);
        // The unsigned cast turns kNoChip (-1) into 4294967295, so one comparison rejects both
        // empty brush cells and kinds past the end of the chip list.
        if (static_cast<uint32_t>(chip) < m_Map.m_cgChips.size()) {
            m_Map.SetChipAt(x, y, chip);
        }
    } else if (m_PaletteIndex != -1) {
        PlaceTemplate(x, y, edit);
    }
}

void cWorldMapDoc::PlaceTemplate(int32_t x, int32_t y, const WorldEventEdit& edit)
{
    if (m_Config.m_bEditPlacedEvent) {
        if (cWorldEvent* pPlaced = m_Map.FindEventAt(x, y)) {
            // An event already in the cell is edited in place, and the template is not placed even
            // if the dialog is cancelled.
            edit(*pPlaced, false);
            return;
        }
    }
    // Numbering and the dialog change this working copy, so m_Template stays as chosen for the
    // next cell.
    m_Working = m_Template;
    NumberWorlds(m_Working, x, y);
    if (!m_Config.m_bEditBeforePlacing || edit(m_Working, true)) {
        m_Map.SetEventAt(m_Working, x, y);
    }
}

void cWorldMapDoc::NumberWorlds(cWorldEvent& event, int32_t x, int32_t y)
{
    if (m_Config.m_bAutoWorldNumbers) {
        m_Map.AssignWorldNumbers(event, m_Map.FindEventAt(x, y));
    }
}

void cWorldMapDoc::PickStart()
{
    m_AnchorX = m_CursorX;
    m_AnchorY = m_CursorY;
    m_bPick = true;
    // No palette entry matches a picked rectangle. Chip painting reads the brush and not this
    // index, so it still works.
    m_PaletteIndex = -1;
    m_bRightDrag = true;
}

// The rectangle from the anchor to the cursor becomes the brush. Cells of
// it beyond the map's edge paint nothing (they would otherwise keep what an
// earlier brush had there), and the brush holds at most its 150 x 200
// cells, all a map of the largest size can give.
void cWorldMapDoc::PickFinish()
{
    // The drag may go in any direction. From anchor (7, 3) to cursor (5, 6), left is 5, top is 3
    // and the brush becomes 3 wide and 4 high.
    const int32_t left = std::min(m_AnchorX, m_CursorX);
    const int32_t top = std::min(m_AnchorY, m_CursorY);
    m_BrushWidth = std::min(std::abs(m_CursorX - m_AnchorX) + 1, kBrushColumns);
    m_BrushHeight = std::min(std::abs(m_CursorY - m_AnchorY) + 1, kBrushRows);
    for (int32_t i = 0; i < m_BrushHeight; ++i) {
        for (int32_t j = 0; j < m_BrushWidth; ++j) {
            const int32_t x = left + j;
            const int32_t y = top + i;
            Brush(i, j) = m_Map.CellIndex(x, y) >= 0 ? m_Map.ChipAt(x, y) : kNoChip;
        }
    }
    // Choosing the same tool again is done only to clear m_bPick.
    SetTool(m_Tool);
    m_bRightDrag = false;
}

bool cWorldMapDoc::PopupOpen()
{
    // The cell is kept apart from the cursor, so mouse moves after the menu opens do not change
    // which cell its commands act on.
    m_PopupX = m_CursorX;
    m_PopupY = m_CursorY;
    return m_Map.HasEventAt(m_PopupX, m_PopupY);
}

void cWorldMapDoc::PopupEdit(const WorldEventEdit& edit)
{
    if (cWorldEvent* pEvent = m_Map.FindEventAt(m_PopupX, m_PopupY)) {
        edit(*pEvent, false);
    }
}

void cWorldMapDoc::PopupCut()
{
    m_bClipboard = true;
    if (cWorldEvent* pEvent = m_Map.FindEventAt(m_PopupX, m_PopupY)) {
        PushUndo();
        pEvent = m_Map.FindEventAt(m_PopupX, m_PopupY);
        // Both copies have to be made before RemoveEvent, which takes away the event pEvent points
        // to.
        m_ClipboardEvent = *pEvent;
        m_TemplateClipboard.assign(1, *pEvent);
        m_Map.RemoveEvent(pEvent);
        m_bModified = true;
    }
}

void cWorldMapDoc::PopupCopy()
{
    m_bClipboard = true;
    if (const cWorldEvent* pEvent = m_Map.FindEventAt(m_PopupX, m_PopupY)) {
        m_ClipboardEvent = *pEvent;
        m_TemplateClipboard.assign(1, *pEvent);
    }
}

void cWorldMapDoc::PopupPaste()
{
    if (!m_bClipboard) {
        return;
    }
    PushUndo();
    // Numbering changes the working copy only, so the clipboard event can be pasted again
    // unchanged.
    m_Working = m_ClipboardEvent;
    NumberWorlds(m_Working, m_PopupX, m_PopupY);
    m_Map.SetEventAt(m_Working, m_PopupX, m_PopupY);
    m_bModified = true;
}

void cWorldMapDoc::PopupNew(const WorldEventEdit& edit)
{
    // m_Working may still hold the last placed or pasted event, so it is emptied first. The undo
    // snapshot is left to the dialog.
    m_Working.Reset();
    m_Working.m_nX = m_PopupX;
    m_Working.m_nY = m_PopupY;
    NumberWorlds(m_Working, m_PopupX, m_PopupY);
    if (edit(m_Working, true)) {
        m_Map.SetEventAt(m_Working, m_PopupX, m_PopupY);
    }
    m_bModified = true;
}

void cWorldMapDoc::PopupDelete()
{
    if (m_Map.HasEventAt(m_PopupX, m_PopupY)) {
        PushUndo();
        m_Map.RemoveEventsAt(m_PopupX, m_PopupY);
        m_bModified = true;
    }
}

bool cWorldMapDoc::ClearChips()
{
    if (!AskYes("全てのマップチップをクリアしますか？")) {
        return false;
    }
    PushUndo();
    m_Map.ClearChips();
    m_bModified = true;
    return true;
}

bool cWorldMapDoc::ClearEvents()
{
    if (!AskYes("全てのイベントをクリアしますか？")) {
        return false;
    }
    PushUndo();
    m_Map.m_cgEvents.clear();
    m_bModified = true;
    return true;
}

uint64_t cWorldMapDoc::SnapshotSize() const
{
    // For example, 300 cells and one event of two pages give 4 * 300 + 76 + 2 * 16 = 1308 bytes.
    uint64_t bytes = kGridCellBytes * m_Map.m_nnGrid.size();
    for (const cWorldEvent& event : m_Map.m_cgEvents) {
        bytes += kEventBytes + kPageBytes * event.m_cgPages.size();
    }
    return bytes;
}

void cWorldMapDoc::PushSnapshot(sHistory history)
{
    if (SnapshotSize() >= m_FreeMemory()) {
        ClearHistory();
        return;
    }
    // Grids and events are dropped and added in pairs, so the same position in both deques is the
    // same moment. With A, B and C held, adding D leaves B, C and D.
    if (history.pGrids->size() >= static_cast<size_t>(kWorldHistoryDepth)) {
        history.pGrids->pop_front();
        history.pEvents->pop_front();
    }
    history.pGrids->push_back(m_Map.m_nnGrid);
    history.pEvents->push_back(m_Map.m_cgEvents);
}

void cWorldMapDoc::PushUndo()
{
    PushSnapshot(UndoHistory());
    // A new change starts from the current state, so the undone states no longer follow from it.
    m_RedoGrids.clear();
    m_RedoEvents.clear();
}

// The current state goes onto the other history, the newest snapshot of
// this one becomes the current state. When the other history could not take
// it (no memory), both are empty and nothing is restored.
bool cWorldMapDoc::Restore(sHistory from, sHistory to)
{
    if (from.pGrids->empty()) {
        return false;
    }
    PushSnapshot(to);
    // PushSnapshot may have emptied this history too, so it is checked again before back() is
    // used.
    if (!from.pGrids->empty()) {
        m_Map.m_nnGrid = std::move(from.pGrids->back());
        m_Map.m_cgEvents = std::move(from.pEvents->back());
        from.pGrids->pop_back();
        from.pEvents->pop_back();
    }
    m_bModified = true;
    return true;
}

bool cWorldMapDoc::Undo()
{
    return Restore(UndoHistory(), RedoHistory());
}

bool cWorldMapDoc::Redo()
{
    return Restore(RedoHistory(), UndoHistory());
}

void cWorldMapDoc::ClearHistory()
{
    m_UndoGrids.clear();
    m_UndoEvents.clear();
    m_RedoGrids.clear();
    m_RedoEvents.clear();
}

bool cWorldMapDoc::Save(const std::string& path)
{
    if (!ReportIfNotSaved(SaveRecordFile(m_Map, path), path)) {
        return false;
    }
    m_bModified = false;
    return true;
}

bool cWorldMapDoc::CloseRequest(const std::string& path)
{
    if (m_bModified) {
        const int answer = Platform().ShowMessageBox("ワールドマップが変更された可能性があります。\n保存しますか？",
                                                     "保存確認", kMbYesNoCancel);
        // Cancel or a failed save keeps the window open. No goes on to the reload below, which
        // replaces the edits with the file's contents.
        if (answer == kIdCancel || (answer == kIdYes && !Save(path))) {
            return false;
        }
    }
    LoadRecordFile(m_Map, path);
    return true;
}

void cWorldMapDoc::AfterSettings()
{
    m_Map.Validate();
    // Snapshots hold the grid but not the map's width and height, so one from before a resize
    // would not fit the new size.
    ClearHistory();
    m_bModified = true;
}
