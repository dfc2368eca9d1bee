#pragma once
// A plain top-level window standing in for a program's main window: counts
// the WM_CLOSE it receives instead of closing.

#include <functional>
#include <vector>

#include "framework/win32/Window.h"

class cTestMainWnd : public cTopWnd {
public:
    cTestMainWnd();
    ~cTestMainWnd() override;
    INT_PTR OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;

    int m_Closes = 0;
    std::vector<int> m_Commands;
    std::function<void(int)> m_OnCommand;
};
