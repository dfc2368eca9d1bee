/*
 * Shows a real top-level window on construction and records the close requests and command ids it
 * gets, for a test to check. Messages other than WM_CLOSE go on to the base class.
 */
#include "support/win32/TestWindows.h"

cTestMainWnd::cTestMainWnd()
{
    sLayoutInit layout;
    layout.View = {320, 200};
    layout.MinView = {100, 100};
    layout.MaxView = {800, 600};
    layout.Style = WS_OVERLAPPEDWINDOW;
    SetLayout(layout);
    CreateTop("テスト", 50, 50);
    ShowWindow(m_hWnd, SW_SHOW);
}

cTestMainWnd::~cTestMainWnd()
{
    if (m_hWnd) {
        DestroyWindow(m_hWnd);
    }
}

INT_PTR cTestMainWnd::OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_CLOSE) {
        ++m_Closes;
        return 1;
    }
    return cTopWnd::OnMessage(hWnd, msg, wParam, lParam);
}

void cTestMainWnd::OnCommand(WPARAM wParam, LPARAM)
{
    m_Commands.push_back(LOWORD(wParam));
    // The id is recorded first, so the callback already finds it last in m_Commands.
    if (m_OnCommand) {
        m_OnCommand(LOWORD(wParam));
    }
}
