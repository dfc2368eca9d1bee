#pragma once
// Hosts cDialog pages in a modeless property sheet of the platform.

#include <memory>
#include <string>
#include <vector>

#include "framework/win32/Dialog.h"
#include "framework/win32/Modeless.h"

class cPropSheet : public iModeless {
public:
    cPropSheet(int32_t kind, cWindow* pParent, cApp* pApp);
    // Leaves the application's sheet list; a window still open is destroyed.
    virtual ~cPropSheet();

    // Lists the sheet with the application together with the holder that
    // owns it: once the sheet's OK or Cancel button has closed it, the
    // message loop destroys its window and resets the holder (deleting the
    // sheet).
    void Register(std::unique_ptr<cPropSheet>* pHolder);

    HWND ModelessWindow() const override { return m_hWnd; }
    bool TranslateAccelerators(MSG*, HWND) override { return false; }
    bool TakeDialogMessage(MSG* pMsg) override;
    bool DestroyIfClosed() override;

    void AddPage(cDialog* pPage) { m_Pages.push_back(pPage); }
    void SetCaption(const std::string& caption) { m_Caption = caption; }
    // The sheet takes the size of the controls of the page it shows, page
    // by page, instead of that of its largest page: for pages of very
    // different sizes.
    void FitEachPage() { m_bFitEachPage = true; }
    // Made hidden and shown once it has its size and place, unless bShow is
    // false (the caller shows it with Show()).
    HWND Create(bool bShow = true);
    void Show();
    void Destroy();
    void SetCurPage(int32_t index);
    int32_t GetCurPage() const;
    void RedrawCurPage();
    void AddStyle(DWORD bits);
    void RemoveStyle(DWORD bits);

    int32_t m_Kind = 0;
    HWND m_hParent = nullptr;
    cWindow* m_pParentWnd = nullptr;
    cApp* m_pApp = nullptr;
    std::vector<cDialog*> m_Pages;
    std::vector<HPROPSHEETPAGE> m_PageHandles;
    HWND m_hWnd = nullptr;
    std::string m_Caption;
    std::unique_ptr<cPropSheet>* m_pHolder = nullptr;
    bool m_bRegistered = false;
    bool m_bFitEachPage = false;
};
