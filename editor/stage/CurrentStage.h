#pragma once
// The editor's state around the current stage document: the file it is kept
// in, whether it (or the common palette) has unsaved changes, the layer the
// mouse tools act on, the tool, the pen (the records the tools place), the
// palette selection and clipboard, and the undo history of the layers.
// Whether a stage is open at all is the project's (cProjectData).

#include <cstdint>
#include <memory>
#include <string>

#include "data/stage/Stage.h"
#include "editor/stage/UndoHistory.h"

// Placement layers.
enum : int32_t { kLayerBlock = 0, kLayerChara = 1, kLayerItem = 2, kLayerCount = 3 };
// Mouse tools: "普通", "直線", "矩形", "塗り潰し", "パラメーターの編集".
enum : int32_t { kToolPen = 0, kToolLine = 1, kToolRect = 2, kToolFill = 3, kToolEdit = 4, kToolCount = 5 };
// The drag shape while an area is picked with the right button.
constexpr int32_t kDragAreaPick = 5;

// What the stage editor's window shows of the edit state: told whenever
// the active layer changes, whoever changes it.
class iEditStateView {
public:
    virtual void OnActiveLayerChanged(int32_t layer) = 0;

protected:
    ~iEditStateView() = default;
};

// What a layer remembers while another one is active.
struct sLayerState {
    int32_t EditIndex = 0;
    int32_t PenWidth = 1;
    int32_t PenHeight = 1;
};

class cCurrentStage {
public:
    cCurrentStage() { ResetEditState(); }

    // A new edit state: no file, nothing modified, block layer, pen tool,
    // a pen of one empty record per layer, no selection, empty clipboard.
    // The layer states and the undo history stay.
    void ResetEditState();

    // Makes the layer the active one, keeping the selection and pen size of
    // each layer apart; the drag shape returns to the tool's and the
    // clipboard is emptied. Another value only empties the clipboard.
    void SetActiveLayer(int32_t layer);
    // The layer chosen by the user (the one to come back to).
    void SelectLayer(int32_t layer);
    // Switches for a data editor opened on a cell of another layer; the
    // layer chosen before is the one to come back to.
    void SwitchLayerTemporarily(int32_t layer);
    // Block, character, item, block, ...
    void NextLayer();
    void SetTool(int32_t tool);
    void SetRightClickMode(int32_t mode);
    // Empties the palette clipboard.
    void ResetSelection();
    void SaveLayerState(int32_t layer);
    void LoadLayerState(int32_t layer);

    // Saves the document to the open stage's file. Only a file written whole
    // counts as saved; after a failure the document stays modified.
    bool SaveStage(cStage& stage);
    // Opens a stage file; once loaded it becomes the open stage, unmodified.
    eLoadResult LoadStage(cStage& stage, const std::string& path);

    std::string m_FilePath;             // "" while the stage was never saved
    bool m_bModified = false;           // the stage may differ from its file
    bool m_bPaletteModified = false;    // the common palette may differ from its file
    bool m_bWorldMapModified = false;
    int32_t m_ActiveLayer = kLayerBlock;
    int32_t m_ChosenLayer = kLayerBlock;
    int32_t m_Tool = kToolPen;
    int32_t m_DragShape = kToolPen;
    int32_t m_RightClickMode = 0;       // 0 opens the entry, 1 the pop-up menu
    // The mouse wheel scrolls the stage view horizontally (0) or vertically
    // (1): chosen in the stage options, kept for the editor's run.
    int32_t m_WheelDirection = 0;

    // The pen: PenWidth x PenHeight records per layer in row order.
    cEdBlockVector m_PenBlocks;
    cEdCharaVector m_PenCharas;
    cEdItemVector m_PenItems;
    int32_t m_PenWidth = 1;
    int32_t m_PenHeight = 1;

    // The palette selection and the targets of the data editors.
    int32_t m_EditFromStage = 0;        // 0 common palette, 1 stage palette
    int32_t m_EditIndex = 0;            // -1: none
    int32_t m_EditContext = 0;
    int32_t m_EditCell = -1;            // the cell of a placed record being edited
    cEdBlock* m_pEditBlock = nullptr;
    cEdChara* m_pEditChara = nullptr;
    cEdItem* m_pEditItem = nullptr;

    // The palette clipboard: one record of each layer.
    std::shared_ptr<cEdBlock> m_pClipBlock;
    std::shared_ptr<cEdChara> m_pClipChara;
    std::shared_ptr<cEdItem> m_pClipItem;
    bool m_bClipValid = false;
    int32_t m_ClipIndex = 0;
    int32_t m_ClipFromStage = 0;
    bool m_bClipCut = false;

    // A drag of the mouse: the right-button area pick, or a line or a
    // rectangle being drawn with the left button.
    int32_t m_PickStartX = -1;
    int32_t m_PickStartY = -1;
    bool m_bPicking = false;
    int32_t m_DragStartX = 0;  // the line's or the rectangle's first cell
    int32_t m_DragStartY = 0;
    // A stroke of the pen (StageTools.h): going on, and whether its undo
    // snapshot has been taken.
    bool m_bStroking = false;
    bool m_bStrokeRecorded = false;

    sLayerState m_LayerStates[kLayerCount];
    cUndoHistory m_Undo;
    iEditStateView* m_pView = nullptr;
};

// The cell of a map view under the mouse: cell x, cell y, and the cell's
// pixel position in the view. The editor's session keeps one for the stage
// editor; it is reset whenever the stage editor is made anew.
struct sMapCursor {
    int32_t CellX = 0;
    int32_t CellY = 0;
    int32_t PixelX = 0;
    int32_t PixelY = 0;
};
