/*
 * Keeps dialogs and sheets in two lists of bare pointers and runs the message loop that serves
 * them. RunMessageLoop drains the queue through PumpMessages, which offers each message except
 * WM_QUIT to PreTranslate before the usual translation and dispatch, and then calls idle. The
 * lists own nothing, so a window's object has to leave its list before it is destroyed.
 */
#include "framework/win32/App.h"

#include <algorithm>

namespace {

bool Remove(std::list<iModeless*>& list, iModeless* pWindow)
{
    auto it = std::find(list.begin(), list.end(), pWindow);
    if (it == list.end()) {
        return false;
    }
    list.erase(it);
    return true;
}

bool Contains(const std::list<iModeless*>& list, const iModeless* pWindow)
{
    return std::find(list.begin(), list.end(), pWindow) != list.end();
}

// Passing true clears WS_DISABLED and false sets it. Writing the style directly changes the bit
// without the WM_ENABLE message that EnableWindow would send.
void SetDisabled(HWND hWnd, bool bEnable)
{
    LONG_PTR style = GetWindowLongPtrW(hWnd, GWL_STYLE);
    style = bEnable ? (style & ~static_cast<LONG_PTR>(WS_DISABLED)) : (style | WS_DISABLED);
    SetWindowLongPtrW(hWnd, GWL_STYLE, style);
}

}  // namespace

void cApp::AddDialog(iModeless* pDialog)
{
    if (!HasDialog(pDialog)) {
        m_Dialogs.push_back(pDialog);
    }
}

bool cApp::RemoveDialog(iModeless* pDialog)
{
    return Remove(m_Dialogs, pDialog);
}

bool cApp::HasDialog(const iModeless* pDialog) const
{
    return Contains(m_Dialogs, pDialog);
}

void cApp::AddSheet(iModeless* pSheet)
{
    if (!HasSheet(pSheet)) {
        m_Sheets.push_back(pSheet);
    }
}

bool cApp::RemoveSheet(iModeless* pSheet)
{
    return Remove(m_Sheets, pSheet);
}

bool cApp::HasSheet(const iModeless* pSheet) const
{
    return Contains(m_Sheets, pSheet);
}

// Accelerators first, then sheets closed by their buttons (destroyed
// lazily here), then the keyboard navigation of dialogs and of sheets.
int cApp::PreTranslate(MSG* pMsg)
{
    HWND hActive = GetActiveWindow();
    for (iModeless* pDialog : m_Dialogs) {
        if (pDialog->TranslateAccelerators(pMsg, hActive)) {
            return 1;
        }
    }
    for (iModeless* pSheet : m_Sheets) {
        // The sheet's object may leave the list here: stop at once.
        if (pSheet->DestroyIfClosed()) {
            return 1;
        }
    }
    // Dialogs are asked before sheets, and the first window to take the message ends the search.
    for (const std::list<iModeless*>* pList : {&m_Dialogs, &m_Sheets}) {
        for (iModeless* pWindow : *pList) {
            if (pWindow->TakeDialogMessage(pMsg)) {
                return 1;
            }
        }
    }
    return 0;
}

template <class F>
void cApp::ForEachWindow(F action)
{
    for (const std::list<iModeless*>* pList : {&m_Dialogs, &m_Sheets}) {
        for (iModeless* pWindow : *pList) {
            // An entry without a window handle at the moment is passed over.
            if (HWND hWnd = pWindow->ModelessWindow()) {
                action(hWnd);
            }
        }
    }
}

void cApp::ShowAll(bool bShow)
{
    ForEachWindow([bShow](HWND hWnd) { ShowWindow(hWnd, bShow ? SW_SHOW : SW_HIDE); });
}

void cApp::EnableAll(bool bEnable)
{
    ForEachWindow([bEnable](HWND hWnd) { SetDisabled(hWnd, bEnable); });
}

void cApp::FrameAll()
{
    // A dialog's frame may close another one: the list is walked on a copy.
    const std::list<iModeless*> dialogs = m_Dialogs;
    for (iModeless* pDialog : dialogs) {
        // The copy's pointers are looked up in the live list before use, so if one dialog's frame
        // removes a later one, that one is skipped. A dialog added meanwhile waits for the next
        // FrameAll.
        if (HasDialog(pDialog)) {
            pDialog->OnFrame();
        }
    }
}

bool PumpMessages(cApp* pApp, int& exitCode)
{
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message == WM_QUIT) {
            exitCode = static_cast<int>(msg.wParam);
            return false;
        }
        if (pApp && pApp->PreTranslate(&msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return true;
}

int RunMessageLoop(cApp* pApp, const std::function<bool()>& idle)
{
    int exitCode = 0;
    while (PumpMessages(pApp, exitCode)) {
        // The queue has been drained here. Without idle, or once it returns false, the thread
        // sleeps until a new message arrives instead of spinning.
        if (!idle || !idle()) {
            WaitMessage();
        }
    }
    return exitCode;
}
