// The mouse over the stage view: the five left-button tools (pen, line,
// rectangle, fill, the cell's data), the right-button area pick, and drags
// that leave the view, carried on by the idle tick with the view scrolling
// toward the mouse. A mouse message is taken as it was sent: its position,
// buttons and Shift key, not the mouse as it is by the time the message is
// handled.

#include "editor/stage/win32/StageEditor.h"

#include <algorithm>
#include <cstdlib>

#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageCommands.h"
#include "framework/win32/MessageBoxes.h"

// The position counts only over the view (a drag beyond it is the idle
// tick's).
void cStageEditor::TakeMouseMessage(WPARAM wParam, LPARAM lParam)
{
    const int32_t x = static_cast<int16_t>(LOWORD(lParam)) - m_Layout.m_PageX;
    const int32_t y = static_cast<int16_t>(HIWORD(lParam)) - m_Layout.m_PageY;
    if (IsInView(x, y, m_Layout.m_View.Width, m_Layout.m_View.Height)) {
        m_Mouse.m_X = x;
        m_Mouse.m_Y = y;
    }
    m_Mouse.m_bLeft = (wParam & MK_LBUTTON) ? 1 : 0;
    m_Mouse.m_bRight = (wParam & MK_RBUTTON) ? 1 : 0;
    m_bShiftHeld = (wParam & MK_SHIFT) != 0;
}

void cStageEditor::OnMouse(UINT msg, WPARAM wParam, LPARAM lParam)
{
    sStageDocument& doc = m_Parts.Doc();
    if (!doc.bStageOpen) {
        return;
    }
    TakeMouseMessage(wParam, lParam);
    UpdateMapCursor(m_Parts.Cursor, doc.Stage, View(), m_Mouse.m_X, m_Mouse.m_Y);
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

// The pen is stamped where the mouse is while the left button is held; the
// stroke's one snapshot of all three layers comes before its first change.
void cStageEditor::PenTool(UINT msg)
{
    sStageDocument& doc = m_Parts.Doc();
    if (msg == WM_LBUTTONDOWN) {
        BeginPenStroke(doc);
    }
    if ((msg == WM_LBUTTONDOWN || msg == WM_MOUSEMOVE) && m_Mouse.m_bLeft && doc.Current.m_bStroking) {
        const sMapCursor cursor = m_Parts.Cursor;
        const bool bAllLayers = m_bShiftHeld;
        // A stroke refused for want of memory ends there.
        if (!RunAction({"配置"}, [&] { StrokePen(doc, cursor.CellX, cursor.CellY, bAllLayers); })) {
            EndPenStroke(doc);
        }
    }
    if (msg == WM_LBUTTONUP) {
        EndPenStroke(doc);
    }
}

// The line or the rectangle runs from the cell where the left button went
// down to the one where it comes up.
void cStageEditor::ShapeTool(UINT msg)
{
    sStageDocument& doc = m_Parts.Doc();
    cCurrentStage& current = doc.Current;
    const sMapCursor& cursor = m_Parts.Cursor;
    if (msg == WM_LBUTTONDOWN) {
        current.m_DragStartX = cursor.CellX;
        current.m_DragStartY = cursor.CellY;
        current.m_bPicking = true;
    } else if (msg == WM_LBUTTONUP && current.m_bPicking) {
        SetWaitCursor();
        const bool bAllLayers = m_bShiftHeld;
        if (current.m_Tool == kToolLine) {
            RunAction({"直線"}, [&] {
                DrawLine(doc, current.m_DragStartX, current.m_DragStartY, cursor.CellX, cursor.CellY, bAllLayers);
            });
        } else {
            const sCellRect rect = CellRectBetween(current.m_DragStartX, current.m_DragStartY, cursor.CellX, cursor.CellY);
            RunAction({"矩形"}, [&] { TileRect(doc, rect, bAllLayers); });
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
    sStageDocument& doc = m_Parts.Doc();
    const sMapCursor cursor = m_Parts.Cursor;
    RunAction({"塗り潰し", FloodFillBytes(doc, cursor.CellX, cursor.CellY)},
              [&] { FloodFill(doc, cursor.CellX, cursor.CellY); });
    SetArrowCursor();
}

// The data editor of the cell under the cursor, on the first layer that
// holds something there (the editor window switches to that layer while it
// is open).
void cStageEditor::OpenCellEditor()
{
    m_Parts.Windows.EditCell(m_Parts.Cursor.CellX, m_Parts.Cursor.CellY);
}

void cStageEditor::AreaPick(UINT msg)
{
    cCurrentStage& current = m_Parts.Doc().Current;
    const sMapCursor& cursor = m_Parts.Cursor;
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
        const bool bAllLayers = m_bShiftHeld;
        RunAction({"範囲の取り込み"}, [&] {
            PickArea(m_Parts.Doc(), current.m_PickStartX, current.m_PickStartY, cursor.CellX, cursor.CellY, bAllLayers);
        });
        current.SetTool(current.m_Tool);
        current.m_bPicking = false;
    }
}

// A drag that leaves the view goes on from the idle tick: the cursor stays
// on the view's edge and the view scrolls toward the mouse. A fresh press
// of the dragging button ends it.
void cStageEditor::OnFrame()
{
    cCurrentStage& current = m_Parts.Doc().Current;
    UpdateMousePos(true, kMouseButtons | kMousePressed | kMouseReleased);
    m_bShiftHeld = GetAsyncKeyState(VK_SHIFT) < 0;
    const bool bOutside = !IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height);
    if (!current.m_bPicking || !bOutside || !m_Parts.Doc().bStageOpen) {
        return;
    }
    UpdateMapCursor(m_Parts.Cursor, m_Parts.Doc().Stage, View(), m_Mouse.m_X, m_Mouse.m_Y);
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
