#include "editor/shell/win32/MainWnd.h"

#include <new>

#include "editor/shell/win32/EditorProgram.h"
#include "editor/stage/win32/StageEditor.h"
#include "framework/DeleteAndNull.h"
#include "framework/win32/MessageBoxes.h"

cMainWnd::~cMainWnd()
{
    DeleteAndNull(m_pStageEditor);
}

LRESULT CALLBACK cMainWnd::WndProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NCCREATE) {
        auto* pCreate = reinterpret_cast<CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
    }
    auto* pMain = reinterpret_cast<cMainWnd*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (!pMain) {
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    return pMain->OnWindowMessage(hWnd, msg, wParam, lParam);
}

LRESULT cMainWnd::OnWindowMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR handled = OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_DESTROY:
        // The stage editor's window goes with this one; its object may be
        // the caller (its close), so it is deleted at shut-down.
        m_Program.StageEditorGone();
        PostQuitMessage(0);
        return 0;
    case WM_CLOSE:
        OnClose(hWnd);
        return 0;
    case WM_ACTIVATEAPP:
        OnActivateApp(wParam != 0, lParam);
        return 0;
    case WM_WINDOWPOSCHANGING:
        SendMessageW(hWnd, WM_ACTIVATEAPP, 1, 0);
        return 0;
    case WM_COPYDATA:
        OnCopyData(reinterpret_cast<HWND>(wParam), reinterpret_cast<const COPYDATASTRUCT*>(lParam));
        return 0;
    case WM_KEYDOWN:
        if (wParam == VK_ESCAPE) {
            PostMessageW(hWnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_SYSCOMMAND:
        if (m_pStageEditor && (wParam & 0xFFF0) == SC_RESTORE) {
            Restore();
        }
        return 0;
    case WM_USER:
        SwitchEditor(wParam);
        return 0;
    case WM_TIMER:
        if (wParam == kPrepareTimer) {
            KillTimer(hWnd, kPrepareTimer);
            PrepareWindows();
        }
        return 0;
    case WM_MOVE:
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
        return 0;
    default:
        return handled ? 0 : DefWindowProcW(hWnd, msg, wParam, lParam);
    }
}

// Every way of ending the editor comes here (the framework's out-of-memory
// and bad-index paths post WM_CLOSE): after "終了しますか？" unsaved work
// is offered for saving, and a cancel keeps the editor open.
void cMainWnd::OnClose(HWND hWnd)
{
    if (!ConfirmExit(hWnd)) {
        return;
    }
    if (m_pStageEditor && !m_pStageEditor->ConfirmSave()) {
        return;
    }
    DestroyWindow(hWnd);
}

void cMainWnd::OnActivateApp(bool bActive, LPARAM otherThread)
{
    m_Program.SetAppActive(bActive);
    if (bActive) {
        TakeEndedGame();
    }
    if (!m_pStageEditor || !m_pStageEditor->m_hWnd || otherThread == 0) {
        return;
    }
    if (bActive) {
        Restore();
        return;
    }
    if (m_Program.ActiveEditor() == kActiveStageEditor && m_pStageEditor->IsMinimised()) {
        m_pStageEditor->HideAll();
        ShowWindow(m_hWnd, SW_MINIMIZE);
    }
}

void cMainWnd::Restore()
{
    ShowWindow(m_hWnd, SW_RESTORE);
    m_Program.RequestFocus();
    if (m_Program.ActiveEditor() == kActiveStageEditor && m_pStageEditor && m_pStageEditor->m_hWnd &&
        m_pStageEditor->IsMinimised()) {
        m_pStageEditor->ShowPalettes();
        m_pStageEditor->SetMinimised(false);
    }
}

void cMainWnd::TakeEndedGame()
{
    const sEditorParts& parts = m_Program.Parts();
    if (TakeGameGone(parts.Doc(), parts.TestPlay, parts.Files, parts.Launcher.IsGameAlive()) && m_pStageEditor) {
        m_pStageEditor->OnUndoRebuilt();
    }
}

// Only the game this editor started is listened to; the data block is not
// read.
void cMainWnd::OnCopyData(HWND hSender, const COPYDATASTRUCT* pData)
{
    DWORD processId = 0;
    if (!pData || !hSender || !GetWindowThreadProcessId(hSender, &processId)) {
        return;
    }
    const sEditorParts& parts = m_Program.Parts();
    if (!TakeGameNotice(parts.Doc(), parts.TestPlay, parts.Files, processId, pData->dwData) ||
        pData->dwData != kGameNoticeEnded || !m_pStageEditor) {
        return;
    }
    m_pStageEditor->OnUndoRebuilt();
    SetActiveWindow(m_pStageEditor->m_hWnd);
}

void cMainWnd::SwitchEditor(WPARAM mode)
{
    Sleep(100);
    ReleaseStageEditor();
    if (mode != 1) {
        return;
    }
    // The file and whether anything is unsaved stay with the stage; the
    // rest of the edit state starts anew.
    cCurrentStage& current = m_Program.Parts().Doc().Current;
    const std::string path = current.m_FilePath;
    const bool bModified = current.m_bModified;
    const bool bPaletteModified = current.m_bPaletteModified;
    const bool bWorldMapModified = current.m_bWorldMapModified;
    current.ResetEditState();
    current.m_FilePath = path;
    current.m_bModified = bModified;
    current.m_bPaletteModified = bPaletteModified;
    current.m_bWorldMapModified = bWorldMapModified;
    m_Program.Parts().Cursor = sMapCursor();
    CreateStageEditor();
}

void cMainWnd::ReleaseStageEditor()
{
    DeleteAndNull(m_pStageEditor);
    m_Program.SetStageEditor(nullptr);
}

void cMainWnd::CreateStageEditor()
{
    DeleteAndNull(m_pStageEditor);
    m_pStageEditor = new (std::nothrow) cStageEditor(this, m_Program.Parts());
    m_Program.SetStageEditor(m_pStageEditor);
    if (!m_pStageEditor) {
        OutOfMemory();
        return;
    }
    m_pStageEditor->Create(0, true);
    if (m_pStageEditor->m_hWnd) {
        SetFocus(m_pStageEditor->m_hWnd);
        // A timer's turn comes once the new windows are drawn.
        SetTimer(m_hWnd, kPrepareTimer, 0, nullptr);
    }
}

// The character group window takes a noticeable moment to make; it is made
// while the user looks at the new stage editor, not at the first switch to
// the character layer.
void cMainWnd::PrepareWindows()
{
    if (m_pStageEditor && m_pStageEditor->m_hWnd) {
        m_Program.Parts().Windows.CharaGroupWindow(eGroupWindow::Prepare);
    }
}
