#include "framework/win32/PropSheet.h"

#include <algorithm>
#include <new>

#include "framework/win32/App.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/SheetFit.h"
#include "framework/win32/WideText.h"

namespace {

// The sheet is made hidden: sized, placed and turned to its page before it
// is first drawn. No help button in the sheet's caption.
int CALLBACK PropSheetCallback(HWND hWnd, UINT msg, LPARAM lParam)
{
    if (msg == PSCB_PRECREATE && lParam) {
        auto* pWords = reinterpret_cast<WORD*>(lParam);
        const bool bExtended = pWords[0] == 1 && pWords[1] == 0xFFFF;
        auto* pStyle = reinterpret_cast<DWORD*>(bExtended ? pWords + 6 : pWords);
        *pStyle &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    if (msg == PSCB_INITIALIZED) {
        LONG_PTR exStyle = GetWindowLongPtrW(hWnd, GWL_EXSTYLE);
        SetWindowLongPtrW(hWnd, GWL_EXSTYLE, exStyle & ~static_cast<LONG_PTR>(WS_EX_CONTEXTHELP));
        SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    }
    return 0;
}

}  // namespace

cPropSheet::cPropSheet(int32_t kind, cWindow* pParent, cApp* pApp)
    : m_Kind(kind), m_hParent(pParent ? pParent->m_hWnd : nullptr), m_pParentWnd(pParent), m_pApp(pApp)
{
}

cPropSheet::~cPropSheet()
{
    Destroy();
    if (m_bRegistered && !m_pApp->RemoveSheet(this)) {
        ErrorBoxF("ウインドウの破棄に失敗！");
    }
}

void cPropSheet::Register(std::unique_ptr<cPropSheet>* pHolder)
{
    m_pHolder = pHolder;
    if (m_pApp) {
        m_pApp->AddSheet(this);
        m_bRegistered = true;
    }
}

bool cPropSheet::TakeDialogMessage(MSG* pMsg)
{
    return m_hWnd && IsKeyboardMessage(pMsg->message) &&
           SendMessageW(m_hWnd, PSM_ISDIALOGMESSAGE, 0, reinterpret_cast<LPARAM>(pMsg));
}

// A modeless sheet closed by its OK or Cancel button has no current page.
// The sheet is asked only once its pages have been told of a button (or
// when its window has gone): the question costs the window system round
// trips, and the loop asks on every message.
bool cPropSheet::DestroyIfClosed()
{
    if (!m_hWnd) {
        return false;
    }
    if (IsWindow(m_hWnd)) {
        const bool bPressed = std::any_of(m_Pages.begin(), m_Pages.end(),
                                          [](const cDialog* pPage) { return pPage->m_bSheetButtonPressed; });
        if (!bPressed || SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0)) {
            return false;
        }
    }
    // The opener enables the windows it disabled only as the pages go,
    // after the sheet has given up the activation: its owner is enabled
    // first, so that the activation goes back to it and not to whatever
    // window was enabled.
    if (HWND hOwner = m_hParent ? GetAncestor(m_hParent, GA_ROOT) : nullptr) {
        EnableWindow(hOwner, TRUE);
    }
    DestroyWindow(m_hWnd);
    m_hWnd = nullptr;
    if (m_pHolder && m_pHolder->get() == this) {
        m_pHolder->reset();  // its destructor leaves the list
    } else if (m_bRegistered) {
        m_pApp->RemoveSheet(this);
        m_bRegistered = false;
    }
    return true;
}

HWND cPropSheet::Create(bool bShow)
{
    m_Kind = 1;  // always modeless
    EnsureCommonControls();
    if (m_pParentWnd && m_pParentWnd->m_hWnd) {
        m_hParent = m_pParentWnd->m_hWnd;
    }
    for (cDialog* pPage : m_Pages) {
        pPage->m_bModeless = true;
        pPage->m_pParentWnd = m_pParentWnd;
        pPage->m_Kind = kWindowKindPage;
        pPage->m_bFitsSheet = m_bFitEachPage;
    }
    try {
        m_PageHandles.assign(m_Pages.size(), nullptr);
    } catch (const std::bad_alloc&) {
        OutOfMemory();
        return nullptr;
    }
    HINSTANCE hInstance =
        m_hParent ? reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(m_hParent, GWLP_HINSTANCE)) : MainInstance();
    for (size_t i = 0; i < m_Pages.size(); ++i) {
        cDialog* pPage = m_Pages[i];
        PROPSHEETPAGEW page = {};
        page.dwSize = sizeof page;
        page.dwFlags = PSP_DEFAULT;
        page.hInstance = hInstance;
        page.pszTemplate = MAKEINTRESOURCEW(pPage->m_TemplateId);
        page.pfnDlgProc = &cDialog::PageThunk;
        page.lParam = reinterpret_cast<LPARAM>(pPage);
        m_PageHandles[i] = CreatePropertySheetPageW(&page);
    }
    std::wstring caption = Cp932ToWide(m_Caption);
    PROPSHEETHEADERW header = {};
    header.dwSize = sizeof header;
    header.dwFlags = PSH_MODELESS | PSH_USECALLBACK;
    header.hwndParent = m_hParent;
    header.hInstance = hInstance;
    header.pszCaption = caption.c_str();
    header.nPages = static_cast<UINT>(m_PageHandles.size());
    header.phpage = m_PageHandles.data();
    header.pfnCallback = &PropSheetCallback;
    m_hWnd = reinterpret_cast<HWND>(PropertySheetW(&header));
    for (cDialog* pPage : m_Pages) {
        pPage->m_hSheet = m_hWnd;
    }
    if (m_hWnd && m_bFitEachPage) {
        FitSheetToPageControls(m_hWnd, reinterpret_cast<HWND>(SendMessageW(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0)));
    } else if (m_hWnd) {
        std::vector<uint16_t> templateIds;
        for (const cDialog* pPage : m_Pages) {
            templateIds.push_back(pPage->m_TemplateId);
        }
        FitSheetToPages(m_hWnd, DialogTemplates(hInstance, templateIds));
    }
    if (m_hWnd) {
        // Placed at its owner and grown to its pages, it may reach past the
        // screen, its buttons out of reach.
        KeepInWorkArea(m_hWnd);
        if (bShow) {
            Show();
        }
    }
    if (!m_hWnd) {
        ErrorBox("ウインドウの生成に失敗！");
        if (m_hParent) {
            PostMessageW(m_hParent, WM_CLOSE, 0, 0);
        }
    }
    return m_hWnd;
}

void cPropSheet::Show()
{
    if (m_hWnd) {
        ShowWindow(m_hWnd, SW_SHOWNORMAL);
    }
}

void cPropSheet::Destroy()
{
    if (m_hWnd && IsWindow(m_hWnd)) {
        DestroyWindow(m_hWnd);
    }
    m_hWnd = nullptr;
}

void cPropSheet::SetCurPage(int32_t index)
{
    if (m_hWnd) {
        SendMessageW(m_hWnd, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
}

int32_t cPropSheet::GetCurPage() const
{
    if (!m_hWnd) {
        return -1;
    }
    HWND hTab = reinterpret_cast<HWND>(SendMessageW(m_hWnd, PSM_GETTABCONTROL, 0, 0));
    return hTab ? static_cast<int32_t>(SendMessageW(hTab, TCM_GETCURSEL, 0, 0)) : -1;
}

void cPropSheet::RedrawCurPage()
{
    int32_t index = GetCurPage();
    if (index >= 0 && static_cast<size_t>(index) < m_Pages.size()) {
        m_Pages[static_cast<size_t>(index)]->Draw();
    }
}

void cPropSheet::AddStyle(DWORD bits)
{
    if (m_hWnd) {
        SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetWindowLongPtrW(m_hWnd, GWL_STYLE) | bits);
    }
}

void cPropSheet::RemoveStyle(DWORD bits)
{
    if (m_hWnd) {
        SetWindowLongPtrW(m_hWnd, GWL_STYLE, GetWindowLongPtrW(m_hWnd, GWL_STYLE) & ~static_cast<LONG_PTR>(bits));
    }
}
