// The mouse over the stage view: the five left-button tools (pen, line,
// rectangle, fill, the cell's data), the right-button area pick, and drags
// that leave the view, carried on by the idle tick with the view scrolling
// toward the mouse.

#include "editor/stage/win32/StageEditor.h"

#include <algorithm>
#include <cstdlib>

#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/win32/EditorShell.h"
#include "framework/win32/MessageBoxes.h"

namespace {

bool ShiftHeld()
{
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

}  // namespace

void cStageEditor::OnMouse(UINT msg)
{
    sStageDocument& doc = EditorDocument();
    if (!doc.bStageOpen) {
        return;
    }
    UpdateMapCursor(MapCursor(), doc.Stage, View(), m_Mouse.m_X, m_Mouse.m_Y);
    if (msg == WM_LBUTTONDOWN) {
        doc.Current.m_bModified = true;
    }
    if (doc.Current.m_DragShape != kDragAreaPick) {
        switch (doc.Current.m_Tool) {
        case kToolPen:
            PenTool(msg);
            break;
        case kToolLine:
        case kToolRect:
            ShapeTool(msg);
            break;
        case kToolFill:
            FillTool(msg);
            break;
        case kToolEdit:
            if (msg == WM_LBUTTONDOWN) {
                OpenCellEditor();
            }
            break;
        default:
            break;
        }
    }
    if (msg == WM_RBUTTONDBLCLK) {
        OpenCellEditor();
    } else {
        AreaPick(msg);
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) {
        SetFocus(m_hWnd);
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) {
        UpdateUndoState();
    }
}

// The pen is stamped where the mouse is while the left button is held,
// after one snapshot of all three layers when the button goes down.
void cStageEditor::PenTool(UINT msg)
{
    sStageDocument& doc = EditorDocument();
    if (msg == WM_LBUTTONDOWN) {
        PushUndo(kUndoAllLayers);
    }
    if ((msg == WM_LBUTTONDOWN || msg == WM_MOUSEMOVE) && m_Mouse.m_bLeft) {
        StampPen(doc, MapCursor().CellX, MapCursor().CellY, ShiftHeld());
    }
}

// The line or the rectangle runs from the cell where the left button went
// down to the one where it comes up.
void cStageEditor::ShapeTool(UINT msg)
{
    sStageDocument& doc = EditorDocument();
    cCurrentStage& current = doc.Current;
    const sMapCursor& cursor = MapCursor();
    if (msg == WM_LBUTTONDOWN) {
        current.m_DragStartX = cursor.CellX;
        current.m_DragStartY = cursor.CellY;
        current.m_bPicking = true;
    } else if (msg == WM_LBUTTONUP && current.m_bPicking) {
        SetWaitCursor();
        if (current.m_Tool == kToolLine) {
            DrawLine(doc, current.m_DragStartX, current.m_DragStartY, cursor.CellX, cursor.CellY, ShiftHeld());
        } else {
            TileRect(doc, CellRectBetween(current.m_DragStartX, current.m_DragStartY, cursor.CellX, cursor.CellY),
                     ShiftHeld());
        }
        current.m_bPicking = false;
        SetArrowCursor();
    }
}

void cStageEditor::FillTool(UINT msg)
{
    if (msg != WM_LBUTTONDOWN) {
        return;
    }
    SetWaitCursor();
    FloodFill(EditorDocument(), MapCursor().CellX, MapCursor().CellY);
    SetArrowCursor();
}

// The data editor of the cell under the cursor, on the first layer that
// holds something there. The cell's record becomes the edit target; the
// data editors open on it from the palette window of its layer.
void cStageEditor::OpenCellEditor()
{
    sStageDocument& doc = EditorDocument();
    cCurrentStage& current = doc.Current;
    const sMapCursor& cursor = MapCursor();
    const int32_t layer = CellEditorLayer(doc.Stage, cursor.CellX, cursor.CellY, current.m_ActiveLayer);
    if (layer < 0) {
        return;
    }
    if (layer != current.m_ActiveLayer) {
        current.SwitchLayerTemporarily(layer);
    }
    const size_t cell = static_cast<size_t>(doc.Stage.CellIndex(cursor.CellX, cursor.CellY));
    current.m_EditContext = 0;
    current.m_pEditBlock = layer == kLayerBlock ? &doc.Stage.m_BlockLayer[cell] : nullptr;
    current.m_pEditChara = layer == kLayerChara ? &doc.Stage.m_CharaLayer[cell] : nullptr;
    current.m_pEditItem = layer == kLayerItem ? &doc.Stage.m_ItemLayer[cell] : nullptr;
}

void cStageEditor::AreaPick(UINT msg)
{
    cCurrentStage& current = EditorDocument().Current;
    const sMapCursor& cursor = MapCursor();
    if (msg == WM_RBUTTONDOWN) {
        current.m_PickStartX = cursor.CellX;
        current.m_PickStartY = cursor.CellY;
        current.m_DragShape = kDragAreaPick;
        current.m_EditIndex = -1;
        current.m_bPicking = true;
    }
    if ((msg == WM_RBUTTONDOWN || msg == WM_MOUSEMOVE) && current.m_DragShape == kDragAreaPick && current.m_bPicking) {
        current.m_PenWidth = std::abs(cursor.CellX - current.m_PickStartX) + 1;
        current.m_PenHeight = std::abs(cursor.CellY - current.m_PickStartY) + 1;
    }
    if (msg == WM_RBUTTONUP && current.m_bPicking && current.m_DragShape == kDragAreaPick) {
        PickArea(EditorDocument(), current.m_PickStartX, current.m_PickStartY, cursor.CellX, cursor.CellY,
                 ShiftHeld());
        current.SetTool(current.m_Tool);
        current.m_bPicking = false;
    }
}

// A drag that leaves the view goes on from the idle tick: the cursor stays
// on the view's edge and the view scrolls toward the mouse. A fresh press
// of the dragging button ends it.
void cStageEditor::OnFrame()
{
    cCurrentStage& current = EditorDocument().Current;
    UpdateMousePos(true, kMouseButtons | kMousePressed | kMouseReleased);
    const bool bOutside = !IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height);
    if (!current.m_bPicking || !bOutside || !EditorDocument().bStageOpen) {
        return;
    }
    UpdateMapCursor(MapCursor(), EditorDocument().Stage, View(), m_Mouse.m_X, m_Mouse.m_Y);
    if (current.m_DragShape == kDragAreaPick) {
        if (m_Mouse.m_bRightPressed) {
            current.m_bPicking = false;
        } else if (m_Mouse.m_bRight) {
            AreaPick(WM_MOUSEMOVE);
        } else if (m_Mouse.m_bRightReleased) {
            AreaPick(WM_RBUTTONUP);
        }
    } else if (current.m_Tool == kToolLine || current.m_Tool == kToolRect) {
        if (m_Mouse.m_bLeftPressed) {
            current.m_bPicking = false;
        } else if (m_Mouse.m_bLeftReleased) {
            ShapeTool(WM_LBUTTONUP);
            UpdateUndoState();
        }
    }
    if (m_Mouse.m_bRight || m_Mouse.m_bLeft) {
        AutoScroll(m_Left, m_Top);
    }
    Draw();
}
