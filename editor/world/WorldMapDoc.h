#pragma once
// The editing state of the world-map editor, apart from its window: chip
// and event modes with their palette choices, the pen and its brush, the
// pick of a rectangle of chips, the pop-up commands on events, three-step
// undo and redo of the chips and placed events, clearing, saving and the
// question before the window closes. It outlives the window.

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "data/project/WorldMap.h"
#include "editor/stage/EditConfig.h"
#include "framework/CheckedVector.h"

enum eWorldMode : int32_t { kWorldChipMode = 0, kWorldEventMode = 1 };

constexpr int32_t kBrushRows = 150;
constexpr int32_t kBrushColumns = 200;
// A brush cell that paints nothing (no chip kind has this number).
constexpr int32_t kNoChip = -1;
constexpr int32_t kWorldHistoryDepth = 3;

// What the editor keeps of a mode while the other is on.
struct sWorldModeState {
    int32_t Tool = 0;
    bool bPick = false;
    int32_t PaletteIndex = 0;
    int32_t TemplateSel = 0;
    int32_t BrushWidth = 1;
    int32_t BrushHeight = 1;
};

// Runs the event dialog on an event; true when it ended with OK (the
// dialog has then taken its undo snapshot and written the event).
using WorldEventEdit = std::function<bool(cWorldEvent& event, bool bNew)>;

class cWorldMapDoc {
public:
    cWorldMapDoc(cWorldMap& map, cEditConfig& config);

    // Each time the editor opens.
    void Reset();

    void SetMode(int32_t mode);
    void ToggleMode() { SetMode(m_Mode + 1 > kWorldEventMode ? kWorldChipMode : m_Mode + 1); }
    // The only tool is the pen: choosing it ends a pick.
    void SetTool(int32_t tool);

    // The map-chip palette: the kind becomes the brush of one cell.
    void ChooseChip(int32_t kind);
    // The event palette: the template at index (-1: none) becomes the one
    // the pen places.
    void ChooseTemplate(int32_t index);

    // The cell under the mouse.
    void SetCursor(int32_t x, int32_t y);
    // Every press of a mouse button in the view counts as a change.
    void MousePressed() { m_bModified = true; }
    // The pen: the press takes the undo snapshot (unless an event dialog
    // will), then paints; a move with the button held paints only.
    void PenPress(const WorldEventEdit& edit);
    void PenPaint(const WorldEventEdit& edit);

    // A rectangle of chips picked up with the right button.
    void PickStart();
    void PickFinish();
    void PickCancel() { m_bRightDrag = false; }

    // The pop-up menu of event mode, on the cell where it opened: whether
    // an event stands there.
    bool PopupOpen();
    void PopupEdit(const WorldEventEdit& edit);
    void PopupCut();
    void PopupCopy();
    void PopupPaste();
    void PopupNew(const WorldEventEdit& edit);
    void PopupDelete();

    // "全てのマップチップをクリア", "全てのイベントをクリア", after the question;
    // true when the user said yes.
    bool ClearChips();
    bool ClearEvents();

    // Undo snapshots of the chips and placed events, at most three; a
    // snapshot the free memory cannot hold empties both histories.
    void PushUndo();
    bool Undo();
    bool Redo();
    void ClearHistory();
    bool CanUndo() const { return !m_UndoGrids.empty(); }
    bool CanRedo() const { return !m_RedoGrids.empty(); }
    // Bytes a snapshot of the map is taken to need.
    uint64_t SnapshotSize() const;

    // Writes the map; a failed write is reported and keeps the modified
    // flag. True when written.
    bool Save(const std::string& path);
    // The close box: asks before unsaved changes go; true when the window
    // may close (the map is read again from the file, dropping what was
    // not saved). Cancel, or a save that failed, keeps the window and the
    // edits.
    bool CloseRequest(const std::string& path);
    // The settings dialog's OK: the map checked, the histories emptied.
    void AfterSettings();

    // The brush cell at row i, column j.
    int32_t& Brush(int32_t i, int32_t j) { return m_Brush[static_cast<size_t>(i * kBrushColumns + j)]; }
    int32_t Brush(int32_t i, int32_t j) const { return m_Brush[static_cast<size_t>(i * kBrushColumns + j)]; }

    cWorldMap& m_Map;
    cEditConfig& m_Config;
    // Available physical memory, for the snapshot check.
    std::function<uint64_t()> m_FreeMemory;

    int32_t m_Mode = kWorldChipMode;
    int32_t m_Tool = 0;
    bool m_bPick = false;
    int32_t m_PaletteIndex = 0;
    int32_t m_TemplateSel = 0;
    int32_t m_BrushWidth = 1;
    int32_t m_BrushHeight = 1;
    int32_t m_AnchorX = -1;
    int32_t m_AnchorY = -1;
    bool m_bRightDrag = false;
    sWorldModeState m_Saved[2];
    cWorldEvent m_Template;       // the template the pen places
    cWorldEvent m_Working;        // a new or pasted event
    bool m_bClipboard = false;
    cWorldEvent m_ClipboardEvent;
    // What the event palette's list pastes: an event cut or copied on the map.
    cCheckedVector<cWorldEvent> m_TemplateClipboard;
    bool m_bModified = false;
    int32_t m_CursorX = 0;
    int32_t m_CursorY = 0;
    int32_t m_PopupX = 0;
    int32_t m_PopupY = 0;

private:
    using cGrid = cCheckedVector<int32_t>;
    using cEvents = cCheckedVector<cWorldEvent>;
    struct sHistory {
        std::deque<cGrid>* pGrids;
        std::deque<cEvents>* pEvents;
    };

    void Paint(int32_t x, int32_t y, int32_t i, int32_t j, const WorldEventEdit& edit);
    void PlaceTemplate(int32_t x, int32_t y, const WorldEventEdit& edit);
    void NumberWorlds(cWorldEvent& event, int32_t x, int32_t y);
    void PushSnapshot(sHistory history);
    bool Restore(sHistory from, sHistory to);
    sHistory UndoHistory() { return {&m_UndoGrids, &m_UndoEvents}; }
    sHistory RedoHistory() { return {&m_RedoGrids, &m_RedoEvents}; }

    std::vector<int32_t> m_Brush;
    std::deque<cGrid> m_UndoGrids;
    std::deque<cEvents> m_UndoEvents;
    std::deque<cGrid> m_RedoGrids;
    std::deque<cEvents> m_RedoEvents;
};
