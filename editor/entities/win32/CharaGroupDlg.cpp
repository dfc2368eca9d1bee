/*
 * Shows which character groups occur on a stage, and passes some keyboard input on to the stage
 * editor. Refresh turns the marks of CharaGroupMarks into checks, for which OnInitDialog must have
 * attached the boxes. OnCommand and DlgProc post to the editor's window, and the closing window
 * reports its place through m_OnPlaced.
 */
#include "editor/entities/win32/CharaGroupDlg.h"

#include "controls/ListCommandsIds.h"
#include "data/stage/Stage.h"
#include "editor/entities/PageRules.h"

namespace {

// Accelerator commands of table 105 the stage editor answers.
constexpr uint16_t kForwarded[] = {kKeyNewStage, kKeyOpen, kKeySave, kKeyTestPlay, kKeyRedo, kKeyUndo, kKeyPlayAll};

}  // namespace

cCharaGroupDlg::cCharaGroupDlg(cWindow* pParent, cApp* pApp, int32_t x, int32_t y, HWND hStageEditor)
    : cDialog(kCharaGroupTemplate, pParent, 1, pApp, x, y), m_hStageEditor(hStageEditor)
{
    m_Boxes.resize(kCharaGroupCount);
    for (int32_t g = 0; g < kCharaGroupCount; ++g) {
        // Each box is bound to its own byte of m_Marks, which has 60 entries, so kCharaGroupCount
        // must not exceed 60.
        m_Boxes[static_cast<size_t>(g)].Init.Set(CharaGroupBoxId(g), &m_Marks[g]);
    }
}

void cCharaGroupDlg::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachChecks(this, m_Boxes);
    AddAccelerators(m_hWnd, kListAccelClear1);
    for (int32_t g = 0; g < kCharaGroupCount; ++g) {
        m_Boxes[static_cast<size_t>(g)].Ctrl.SetTextF("%d", g);
    }
    m_bReady = true;
}

void cCharaGroupDlg::Refresh(const cStage& stage)
{
    const std::vector<bool> marks = CharaGroupMarks(stage);
    for (int32_t g = 0; g < kCharaGroupCount; ++g) {
        m_Boxes[static_cast<size_t>(g)].Ctrl.SetCheck(marks[static_cast<size_t>(g)] ? 1 : 0);
    }
}

void cCharaGroupDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    for (uint16_t command : kForwarded) {
        if (id == command && m_hStageEditor) {
            // Posted, not sent, so this handler returns before the editor acts on the command.
            PostMessageW(m_hStageEditor, WM_COMMAND, command, 0);
        }
    }
}

INT_PTR cCharaGroupDlg::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_KEYDOWN && wParam == VK_SPACE && m_hStageEditor) {
        PostMessageW(m_hStageEditor, WM_KEYDOWN, wParam, lParam);
    }
    // At WM_DESTROY the window still exists and its rectangle can be read. A window from 100 to
    // 340 across is reported with a width of 240.
    if (msg == WM_DESTROY && m_OnPlaced) {
        RECT r = {};
        GetWindowRect(hWnd, &r);
        m_OnPlaced(r.left, r.top, r.right - r.left, r.bottom - r.top);
    }
    return cDialog::DlgProc(hWnd, msg, wParam, lParam);
}
