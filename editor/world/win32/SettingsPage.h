#pragma once
// A page of the editor's settings sheets (project options, system
// settings): its data-bound controls come from a panel bound straight to
// the settings, loaded when the page is first shown; its enabling rules run
// after initialisation, on activation and after every command, and every
// command tells the sheet that something changed.

#include <windows.h>

#include <functional>

#include "editor/database/win32/PanelDialog.h"

class cSettingsPage : public cPanelDialog {
public:
    using Rules = void (*)(iPanelView&);

    cSettingsPage(uint16_t templateId, cWindow* pParent, cApp* pApp, Rules rules = nullptr);

    // Whether the page has been shown (its controls hold the settings).
    bool IsShown() const { return m_bShown; }

    // Set by the sheet: the apply (true when written) on this page's
    // PSN_APPLY, the sheet's notice when the page is destroyed, and the
    // page's own commands.
    std::function<bool()> OnApply;
    std::function<void()> OnClosed;
    std::function<void(cSettingsPage&, uint16_t id, uint16_t code)> OnPageCommand;
    // The page's own drawing: after initialisation, every command and
    // whenever an owner-drawn picture of the page paints.
    std::function<void(cSettingsPage&)> OnDraw;

    void OnInitDialog(WPARAM wParam, LPARAM lParam) override;
    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;

    void ApplyRules();

private:
    Rules m_Rules;
    bool m_bShown = false;
};

// Stores every shown page's controls.
void StoreShownPages(std::initializer_list<cSettingsPage*> pages);
