#pragma once
// A page of the editor's settings sheets (project options, system
// settings): its data-bound controls come from a panel bound straight to
// the settings, loaded when the page is first shown; its enabling rules run
// after initialisation, on activation and after every command, and every
// command tells the sheet that something changed.

#include <windows.h>

#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "editor/database/win32/PanelDialog.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/PropSheet.h"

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

// Opens a settings sheet T(pParent, pApp, &holder, args...) from the stage
// editor: an old sheet in the holder goes, every other window is hidden
// and disabled while the new one is made and kept there. Null (windows
// shown and enabled again) when it could not be made.
template <class T, class... A>
T* OpenSettingsSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, cApp* pApp, A&&... args)
{
    holder.reset();
    auto* pSheet = new (std::nothrow) T(pParent, pApp, &holder, std::forward<A>(args)...);
    if (!pSheet) {
        OutOfMemory();
        return nullptr;
    }
    holder.reset(pSheet);
    // Every other window is hidden and disabled; the sheet's closing
    // notice shows the stage editor again.
    pApp->ShowAll(false);
    pApp->EnableAll(false);
    if (!pSheet->Create()) {
        holder.reset();
        pApp->ShowAll(true);
        pApp->EnableAll(true);
        return nullptr;
    }
    return pSheet;
}
