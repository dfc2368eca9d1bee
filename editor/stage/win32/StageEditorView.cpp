// The stage editor's view: the three layers, the grid, the centre guides
// and scroll limits, the pen's frame, and the mouse over it (the pen stamp
// and the right-button area pick).

#include "editor/stage/win32/StageEditor.h"

#include <algorithm>

#include "editor/stage/ShapeTools.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/StageViewDraw.h"
#include "editor/stage/win32/GraphicDraw.h"
#include "framework/FormatString.h"
#include "framework/win32/WideText.h"

namespace {

// The guides, the limits and the two tool frames each have their own colour, so they can be told
// apart where they cross.
constexpr COLORREF kGuideColour = RGB(255, 64, 32);
constexpr COLORREF kLimitColour = RGB(32, 255, 64);
constexpr COLORREF kPenColour = RGB(128, 0, 255);
constexpr COLORREF kPickColour = RGB(255, 0, 128);

bool ShiftKeyHeld()
{
    // The high bit of the result means that the key is down, which makes the signed value
    // negative. This reads the key at the time of drawing, while the mouse tools use m_bShiftHeld.
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

void Line(cGdiSurface& surface, int x1, int y1, int x2, int y2)
{
    surface.Line(x1, y1, x2, y2);
}

}  // namespace

// Builds the picture on m_ViewSurface from back to front and then shows it in one go. The order
// matters: the grid lies over the layers, the guides over the grid and the tool's frame on top.
void cStageEditor::Draw()
{
    // Calls that come before the window is ready or the surface has a device context are ignored.
    if (!m_bReady || !m_ViewSurface.Dc()) {
        return;
    }
    m_ViewSurface.Fill(RGB(0, 0, 0));
    if (m_Parts.Doc().bStageOpen) {
        DrawLayers();
        m_ViewSurface.Grid(0, 0, m_Layout.m_View.Width, m_Layout.m_View.Height, kCellPixels, kCellPixels,
                           RGB(255, 255, 255));
        DrawGuides();
        DrawToolPreview();
    }
    // This runs without a stage too, so that the black fill replaces what was last shown.
    PresentView(m_Layout.m_View.Width, m_Layout.m_View.Height);
    SetStatusText();
}

void cStageEditor::DrawLayers()
{
    cSurfaceCanvas canvas(m_ViewSurface, m_Parts.Images);
    PutStageLayers(canvas, m_Parts.Doc().Stage, View());
}

// The centre cell of a 640 x 480 screen, and the scroll limits that are on.
void cStageEditor::DrawGuides()
{
    cGdiSurface& s = m_ViewSurface;
    s.SetPen(PS_SOLID, 1, kGuideColour);
    // The two lines enclose a 32-pixel cell in the middle: (640 - 32) / 2 = 304 and 304 + 32 =
    // 336. Down the screen, (480 - 32) / 2 = 224 and 224 + 32 = 256.
    for (int x : {304, 336}) {
        Line(s, x, 0, x, 479);
    }
    for (int y : {224, 256}) {
        Line(s, 0, y, 639, y);
    }
    s.ReleasePen();
    const cStage& stage = m_Parts.Doc().Stage;
    s.SetPen(PS_SOLID, 1, kLimitColour);
    if (stage.m_bLimitLeft) {
        // The limit is a stage column, and subtracting m_Left makes it a view column. The line
        // lies one pixel outside the limit's cell: limit 10 with m_Left 4 gives 6 * kCellPixels -
        // 1.
        const int x = (stage.m_LimitLeft - m_Left) * kCellPixels - 1;
        Line(s, x, 0, x, 479);
    }
    if (stage.m_bLimitRight) {
        // The right limit's own column is still inside, hence the + 1 on the column. Limit 19 with
        // m_Left 4 gives 16 * kCellPixels + 1, just past that cell.
        const int x = (stage.m_LimitRight - m_Left + 1) * kCellPixels + 1;
        Line(s, x, 0, x, 479);
    }
    if (stage.m_bLimitTop) {
        const int y = (stage.m_LimitTop - m_Top) * kCellPixels - 1;
        Line(s, 0, y, 639, y);
    }
    if (stage.m_bLimitBottom) {
        // The bottom limit's row counts as inside, in the same way as the right limit's column.
        const int y = (stage.m_LimitBottom - m_Top + 1) * kCellPixels + 1;
        Line(s, 0, y, 639, y);
    }
    s.ReleasePen();
}

void cStageEditor::DrawToolPreview()
{
    const cCurrentStage& current = m_Parts.Doc().Current;
    const sMapCursor& cursor = m_Parts.Cursor;
    cGdiSurface& s = m_ViewSurface;
    s.SetPen(PS_SOLID, 2, current.m_DragShape == kDragAreaPick ? kPickColour : kPenColour);
    // m_DragShape holds either kDragAreaPick or a tool's number, so both kinds of constant appear
    // as cases here.
    switch (current.m_DragShape) {
    case kDragAreaPick:
        if (current.m_bPicking) {
            // The drag may go in any direction, so the smaller coordinate is the corner. From
            // column 8 back to 5 with m_Left 2, the frame starts at view column 3 and is 4 cells
            // wide, as AreaPick has set m_PenWidth.
            const int32_t left = std::min(current.m_PickStartX, cursor.CellX) - m_Left;
            const int32_t top = std::min(current.m_PickStartY, cursor.CellY) - m_Top;
            s.Frame(left * kCellPixels, top * kCellPixels, current.m_PenWidth * kCellPixels,
                    current.m_PenHeight * kCellPixels);
        }
        break;
    case kToolPen:
        s.Frame(cursor.PixelX, cursor.PixelY, current.m_PenWidth * kCellPixels, current.m_PenHeight * kCellPixels);
        break;
    case kToolLine:
        // The line preview also needs the left button to be down. Otherwise a single cell is
        // framed, as it is before a drag.
        if (current.m_bPicking && m_Mouse.m_bLeft) {
            DrawLinePreview();
        } else {
            s.Frame(cursor.PixelX, cursor.PixelY, kCellPixels, kCellPixels);
        }
        break;
    case kToolRect:
        if (current.m_bPicking) {
            DrawRectPreview();
        } else {
            s.Frame(cursor.PixelX, cursor.PixelY, kCellPixels, kCellPixels);
        }
        break;
    default:
        s.Frame(cursor.PixelX, cursor.PixelY, kCellPixels, kCellPixels);
        break;
    }
    s.ReleasePen();
}

// Pen record penIndex at a cell of the view: the active layer's, or with
// Shift the block, character and item records in that order.
void cStageEditor::DrawPenRecord(int32_t column, int32_t row, int32_t penIndex)
{
    const cCurrentStage& current = m_Parts.Doc().Current;
    const bool bAll = ShiftKeyHeld();
    const int32_t x = column * kCellPixels;
    const int32_t y = row * kCellPixels;
    const size_t p = static_cast<size_t>(penIndex);
    // A layer with no record at this index draws nothing. A negative penIndex turns into a huge
    // size_t and fails the same test.
    if ((bAll || current.m_ActiveLayer == kLayerBlock) && p < current.m_PenBlocks.size()) {
        DrawBlockGraphic(m_ViewSurface, m_Parts.Images, x, y, current.m_PenBlocks[p], false);
    }
    if ((bAll || current.m_ActiveLayer == kLayerChara) && p < current.m_PenCharas.size()) {
        DrawCharaGraphic(m_ViewSurface, m_Parts.Images, x, y, current.m_PenCharas[p], false);
    }
    if ((bAll || current.m_ActiveLayer == kLayerItem) && p < current.m_PenItems.size()) {
        DrawItemGraphic(m_ViewSurface, m_Parts.Images, x, y, current.m_PenItems[p], true);
    }
}

// The cells the line tool would paint, each with its pen record and frame.
void cStageEditor::DrawLinePreview()
{
    const cCurrentStage& current = m_Parts.Doc().Current;
    const sMapCursor& cursor = m_Parts.Cursor;
    for (const sLineCell& cell :
         LineCells(current.m_DragStartX, current.m_DragStartY, cursor.CellX, cursor.CellY, current.m_PenWidth)) {
        // The column within the pen is used directly as the record index, with no row added. The
        // cells are in stage coordinates, so m_Left and m_Top are taken off for drawing.
        DrawPenRecord(cell.X - m_Left, cell.Y - m_Top, cell.PenColumn);
        m_ViewSurface.Frame((cell.X - m_Left) * kCellPixels, (cell.Y - m_Top) * kCellPixels, kCellPixels,
                            kCellPixels);
    }
}

// The rectangle being dragged, tiled with the pen as the tool will, and
// one frame around it.
void cStageEditor::DrawRectPreview()
{
    const cCurrentStage& current = m_Parts.Doc().Current;
    const sMapCursor& cursor = m_Parts.Cursor;
    // ShapeTool builds its rectangle with the same function and the same corners, so the preview
    // covers the cells that will be painted.
    const sCellRect rect = CellRectBetween(current.m_DragStartX, current.m_DragStartY, cursor.CellX, cursor.CellY);
    // A pen size of zero is raised to 1, so the tiling never works with an empty pen.
    const int32_t penWidth = std::max(1, current.m_PenWidth);
    const int32_t penHeight = std::max(1, current.m_PenHeight);
    for (int32_t y = rect.Top; y < rect.Top + rect.Height; ++y) {
        for (int32_t x = rect.Left; x < rect.Left + rect.Width; ++x) {
            // The pen index is worked out from stage coordinates relative to the rectangle, so
            // scrolling moves the picture but not the pattern.
            DrawPenRecord(x - m_Left, y - m_Top, TilePenIndex(rect, x, y, penWidth, penHeight));
        }
    }
    m_ViewSurface.Frame((rect.Left - m_Left) * kCellPixels, (rect.Top - m_Top) * kCellPixels,
                        rect.Width * kCellPixels, rect.Height * kCellPixels);
}

void cStageEditor::SetStatusText()
{
    if (!m_hStatusBar) {
        return;
    }
    std::string text;
    FormatString(text, "座標 (%d,%d)", static_cast<int>(m_Parts.Cursor.CellX), static_cast<int>(m_Parts.Cursor.CellY));
    // SendMessageW returns only after the status bar has handled the text, so the temporary wide
    // string lives long enough.
    SendMessageW(m_hStatusBar, SB_SETTEXTW, SB_SIMPLEID, reinterpret_cast<LPARAM>(Cp932ToWide(text).c_str()));
}
