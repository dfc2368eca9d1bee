// The stage editor's view: the three layers, the grid, the centre guides
// and scroll limits, the pen's frame, and the mouse over it (the pen stamp
// and the right-button area pick).

#include "editor/stage/win32/StageEditor.h"

#include <algorithm>

#include "editor/stage/StageCommands.h"
#include "editor/stage/win32/EditorShell.h"
#include "editor/stage/win32/GraphicDraw.h"
#include "framework/FormatString.h"
#include "framework/win32/WideText.h"

namespace {

constexpr COLORREF kGuideColour = RGB(255, 64, 32);
constexpr COLORREF kLimitColour = RGB(32, 255, 64);
constexpr COLORREF kPenColour = RGB(128, 0, 255);
constexpr COLORREF kPickColour = RGB(255, 0, 128);

bool ShiftHeld()
{
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

void Line(cGdiSurface& surface, int x1, int y1, int x2, int y2)
{
    surface.Line(x1, y1, x2, y2);
}

}  // namespace

void cStageEditor::Draw()
{
    if (!m_bReady || !m_ViewSurface.Dc()) {
        return;
    }
    m_ViewSurface.Fill(RGB(0, 0, 0));
    if (EditorDocument().bStageOpen) {
        DrawLayers();
        m_ViewSurface.Grid(0, 0, m_Layout.m_View.Width, m_Layout.m_View.Height, kCellPixels, kCellPixels,
                           RGB(255, 255, 255));
        DrawGuides();
        DrawToolPreview();
    }
    PresentView(m_Layout.m_View.Width, m_Layout.m_View.Height);
    SetStatusText();
}

void cStageEditor::DrawLayers()
{
    const cStage& stage = EditorDocument().Stage;
    for (int32_t i = 0; i <= m_Layout.m_View.Height / kCellPixels; ++i) {
        for (int32_t j = 0; j <= m_Layout.m_View.Width / kCellPixels; ++j) {
            const int32_t x = m_Left + j;
            const int32_t y = m_Top + i;
            if (x >= stage.m_Width || y >= stage.m_Height) {
                continue;
            }
            const size_t cell = static_cast<size_t>(stage.CellIndex(x, y));
            DrawBlockGraphic(m_ViewSurface, j * kCellPixels, i * kCellPixels, stage.m_BlockLayer[cell], false);
            DrawCharaGraphic(m_ViewSurface, j * kCellPixels, i * kCellPixels, stage.m_CharaLayer[cell], false);
            DrawItemGraphic(m_ViewSurface, j * kCellPixels, i * kCellPixels, stage.m_ItemLayer[cell], true);
        }
    }
}

// The centre cell of a 640 x 480 screen, and the scroll limits that are on.
void cStageEditor::DrawGuides()
{
    cGdiSurface& s = m_ViewSurface;
    s.SetPen(PS_SOLID, 1, kGuideColour);
    for (int x : {304, 336}) {
        Line(s, x, 0, x, 479);
    }
    for (int y : {224, 256}) {
        Line(s, 0, y, 639, y);
    }
    s.ReleasePen();
    const cStage& stage = EditorDocument().Stage;
    s.SetPen(PS_SOLID, 1, kLimitColour);
    if (stage.m_bLimitLeft) {
        const int x = (stage.m_LimitLeft - m_Left) * kCellPixels - 1;
        Line(s, x, 0, x, 479);
    }
    if (stage.m_bLimitRight) {
        const int x = (stage.m_LimitRight - m_Left + 1) * kCellPixels + 1;
        Line(s, x, 0, x, 479);
    }
    if (stage.m_bLimitTop) {
        const int y = (stage.m_LimitTop - m_Top) * kCellPixels - 1;
        Line(s, 0, y, 639, y);
    }
    if (stage.m_bLimitBottom) {
        const int y = (stage.m_LimitBottom - m_Top + 1) * kCellPixels + 1;
        Line(s, 0, y, 639, y);
    }
    s.ReleasePen();
}

void cStageEditor::DrawToolPreview()
{
    const cCurrentStage& current = EditorDocument().Current;
    const sMapCursor& cursor = MapCursor();
    cGdiSurface& s = m_ViewSurface;
    if (current.m_DragShape == kDragAreaPick) {
        if (!current.m_bPicking) {
            return;
        }
        s.SetPen(PS_SOLID, 2, kPickColour);
        const int32_t left = std::min(current.m_PickStartX, cursor.CellX) - m_Left;
        const int32_t top = std::min(current.m_PickStartY, cursor.CellY) - m_Top;
        s.Frame(left * kCellPixels, top * kCellPixels, current.m_PenWidth * kCellPixels,
                current.m_PenHeight * kCellPixels);
    } else {
        s.SetPen(PS_SOLID, 2, kPenColour);
        const bool bPen = current.m_DragShape == kToolPen;
        s.Frame(cursor.PixelX, cursor.PixelY, (bPen ? current.m_PenWidth : 1) * kCellPixels,
                (bPen ? current.m_PenHeight : 1) * kCellPixels);
    }
    s.ReleasePen();
}

void cStageEditor::SetStatusText()
{
    if (!m_hStatusBar) {
        return;
    }
    std::string text;
    FormatString(text, "座標 (%d,%d)", static_cast<int>(MapCursor().CellX), static_cast<int>(MapCursor().CellY));
    SendMessageW(m_hStatusBar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
}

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
    if (doc.Current.m_DragShape != kDragAreaPick && doc.Current.m_Tool == kToolPen) {
        PenTool(msg);
    }
    if (msg != WM_RBUTTONDBLCLK) {
        AreaPick(msg);
    }
    if (msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN) {
        SetFocus(m_hWnd);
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

// A pick dragged out of the view goes on from the idle tick: the cursor
// stays on the view's edge and the view scrolls toward the mouse.
void cStageEditor::OnFrame()
{
    cCurrentStage& current = EditorDocument().Current;
    UpdateMousePos(true, kMouseButtons | kMousePressed | kMouseReleased);
    const bool bOutside = !IsInView(m_Mouse.m_X, m_Mouse.m_Y, m_Layout.m_View.Width, m_Layout.m_View.Height);
    if (!current.m_bPicking || !bOutside || !EditorDocument().bStageOpen) {
        return;
    }
    UpdateMapCursor(MapCursor(), EditorDocument().Stage, View(), m_Mouse.m_X, m_Mouse.m_Y);
    if (m_Mouse.m_bRightPressed) {
        current.m_bPicking = false;
    } else if (m_Mouse.m_bRight) {
        AreaPick(WM_MOUSEMOVE);
    } else if (m_Mouse.m_bRightReleased) {
        AreaPick(WM_RBUTTONUP);
    }
    if (m_Mouse.m_bRight) {
        AutoScroll(m_Left, m_Top);
    }
    Draw();
}
