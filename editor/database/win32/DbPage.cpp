/*
 * Runs every message of a database page through OnMessage first, then adds what the pages share:
 * their part in the sheet's apply and reset notices, the right-click offer and the AfterMessage
 * hook. The last two run only while m_bShown is set, from the end of initialisation until
 * WM_DESTROY. BrowseInto serves the "参照" buttons.
 */
#include "editor/database/win32/DbPage.h"

#include "editor/database/win32/DatabaseSheet.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"

cDbPage::cDbPage(const sDbPageSpec& spec, cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cPanelDialog(spec.Template, pParent, kWindowKindPage, pApp), m_Spec(spec), m_Sheet(sheet)
{
}

INT_PTR cDbPage::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = OnMessage(hWnd, msg, wParam, lParam);
    switch (msg) {
    case WM_NOTIFY: {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        // OK or Cancel closes the sheet; the application destroys it when
        // its loop takes the next message, so one is sent at once (the
        // stage editor would otherwise stay hidden until the mouse moves).
        if (code == PSN_RESET || (code == PSN_APPLY && reinterpret_cast<const PSHNOTIFY*>(lParam)->lParam)) {
            PostMessageW(hWnd, WM_NULL, 0, 0);
        }
        // One page alone answers for the whole sheet, so OnApply runs once per apply and not once
        // per page. A property sheet reads the answer from DWLP_MSGRESULT, and only when the
        // procedure returns TRUE.
        if (code == PSN_APPLY && m_Spec.Page == kPageAnimeSet) {
            SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, ApplyNotifyResult(m_Sheet.OnApply()));
            return TRUE;
        }
        break;
    }
    case WM_DESTROY:
        // Cleared before the hook, so that messages still to come skip the right-click and
        // AfterMessage steps.
        m_bShown = false;
        OnDestroyPage();
        return result;
    case WM_NCDESTROY:
        return result;
    default:
        break;
    }
    if (m_bShown && IsRightClick()) {
        OfferRightClick(*this, m_MenuPos, RightClickLists());
    }
    if (m_bShown) {
        AfterMessage();
    }
    return result;
}

bool cDbPage::BrowseInto(uint16_t textId, const sDbFilePicker& picker)
{
    std::string path;
    // A cancelled dialog, or a path that cannot be made relative, leaves the edit as it was.
    if (!ChooseOpenFile(m_hWnd, path, 260, FileFilter(picker.Filter, picker.Pattern), picker.Folder, picker.Title,
                        picker.Extension, false, nullptr) ||
        !MakeRelativePath(path)) {
        return false;
    }
    SetText(textId, path);
    return true;
}
