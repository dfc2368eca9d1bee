#pragma once
// Hosts cDialog pages in a modeless property sheet of the platform.

#include <string>
#include <vector>

#include "framework/win32/Dialog.h"

class cPropSheet {
public:
    cPropSheet(int32_t kind, cWindow* pParent, cApp* pApp);
    // Leaves the application's sheet list; a window still open is destroyed.
    virtual ~cPropSheet();

    void AddPage(cDialog* pPage) { m_Pages.push_back(pPage); }
    void SetCaption(const std::string& caption) { m_Caption = caption; }
    HWND Create();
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
};
