#pragma once
// The base of every dialog and property-sheet page of the editor: owns the
// list of its data-bound controls and routes their notifications, runs
// modally or modelessly (optionally hiding or disabling the other windows of
// the application meanwhile), gives long pages two page scroll bars,
// installs the keyboard hook and holds the fields of a record list's
// record while the list's end line is current.

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/DialogIds.h"
#include "framework/win32/Ctrl.h"
#include "framework/win32/KeyHook.h"
#include "framework/win32/Modeless.h"
#include "framework/win32/ScrollCtrl.h"
#include "framework/win32/Window.h"

constexpr int32_t kRunHideOthers = 2;
constexpr int32_t kRunDisableOthers = 4;


// Control ids of the page scroll bars (1008 and 1009 in the editor).
void SetPageScrollIds(uint16_t horizontalId, uint16_t verticalId);

class cDialog : public cWindow, public iModeless {
public:
    cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp);
    cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp, int32_t x, int32_t y);
    cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp, cCtrl* pOwnerCtrl, bool bCentre);
    cDialog(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp, cWindow* pOwner, bool bCentre);
    // Closes a modeless window still open and leaves the application's list.
    ~cDialog() override;

    INT_PTR DoModal(int32_t runFlags);
    void Create(int32_t runFlags, bool bShow);
    void RestoreOthers();
    void End(INT_PTR result);
    void CloseModeless();
    void UpdateControls();
    void UpdateControlsExcept(const cCtrl* pExcept);
    void RefreshControls() { UpdateControls(); }
    void RefreshControlsExcept(const cCtrl* pExcept) { UpdateControlsExcept(pExcept); }
    void StoreControls();
    // Whether a control corrected a value the user has not seen yet: OK
    // waits while it does, the corrected field shown with the focus, and
    // the dialog hears of it (OnCorrectionShown).
    bool HoldsUnseenCorrection();
    // A control has just shown such a correction: a warning sound, unless
    // the dialog says more.
    virtual void OnCorrectionShown(cCtrl& ctrl);
    WPARAM GetCommandCtrlId(WPARAM wParam) const;
    void AutoScroll(int32_t& x, int32_t& y);
    int PreCommand() { return 1; }

    void AddCtrl(cCtrl* pCtrl) { m_Ctrls.push_back(pCtrl); }

    // No record stands behind a record list's end line: while it is current
    // the record's fields (every control that takes input but the list and
    // the ones bKeep spares, which act on the list or the window) take none;
    // each gets its own state back once a record is current again.
    void HoldFields(bool bHold, const cCtrl& list, bool (*bKeep)(uint16_t id));
    // The held fields given their own state back, so that rules which
    // enable and disable controls work on them.
    void ReleaseFields();
    bool AreFieldsHeld() const { return !m_HeldFields.empty(); }

    void OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The class's dialog procedure: cDialog::OnMessage, and WM_CLOSE ends
    // the dialog with 0.
    INT_PTR DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    INT_PTR OnMessage(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) override;
    void SyncLists() override;
    virtual void OnInitDialog(WPARAM wParam, LPARAM lParam);

    // Dialog procedures that find their object from the creation parameter
    // (a dialog, or the page of a property sheet) and forward to DlgProc.
    static INT_PTR CALLBACK DialogThunk(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static INT_PTR CALLBACK PageThunk(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static cDialog* FromWindow(HWND hWnd);
    static void Bind(HWND hWnd, cDialog* pDialog);

    // As a modeless window of the application: accelerators only while the
    // dialog is active (a page: while its sheet is active and the page is
    // current), its entries bound to a control only while that control has
    // the focus.
    HWND ModelessWindow() const override { return m_hWnd; }
    bool TranslateAccelerators(MSG* pMsg, HWND hActive) override;
    bool TakeDialogMessage(MSG* pMsg) override;
    bool DestroyIfClosed() override { return false; }

    bool m_bModeless = false;
    // A page whose sheet has told it of OK, Apply or Cancel: the sheet may
    // have closed.
    bool m_bSheetButtonPressed = false;
    // A page of a sheet that is fitted to each page's controls as the page
    // shows.
    bool m_bFitsSheet = false;
    int32_t m_RunFlags = 0;
    WNDPROC m_PrevProc = nullptr;
    INT_PTR m_EndResult = 0;
    cHook m_Hook;
    cWindow* m_pParentWnd = nullptr;
    cScrollCtrl m_HBar;
    cScrollCtrl m_VBar;
    std::vector<cCtrl*> m_Ctrls;

private:
    bool m_bListsHeld = false;  // the record lists' drawing stopped for a command
    std::vector<std::pair<HWND, bool>> m_HeldFields;  // each field held and whether it was enabled
    bool IsAcceleratorTarget(HWND hActive) const;
    void Init(uint16_t templateId, cWindow* pParent, int32_t kind, cApp* pApp);
    void HideOthers();
    void HoldListDrawing(bool bHold);
    void CreatePageBars();
    void PlacePageBars();
    void OnPageKey(WPARAM key, LPARAM lParam);
    void OnPageScroll(UINT msg, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK DlgSubclassProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam);
};
