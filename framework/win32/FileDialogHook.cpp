#include "framework/win32/FileDialogHook.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cwchar>
#include <string>

#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/ControlFont.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

constexpr UINT_PTR kNameGuardId = 1;

std::wstring DialogText(HWND hDialog, UINT message)
{
    const LRESULT size = SendMessageW(hDialog, message, 0, 0);
    if (size <= 1) {
        return std::wstring();
    }
    std::wstring text(static_cast<size_t>(size), L'\0');
    SendMessageW(hDialog, message, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(text.data()));
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

// The folder the dialog shows; where it shows none of the file system, the
// current folder, which the dialog takes then.
std::string ShownFolder(HWND hDialog)
{
    const std::wstring shown = DialogText(hDialog, CDM_GETFOLDERPATH);
    if (!shown.empty()) {
        return WideToCp932(shown);
    }
    std::string current(1, '.');
    MakeAbsolutePath(current);
    return current;
}

// The file dialog's window, its OK (the button, Enter, a double click on a
// file all send it) weighed before the dialog takes it.
LRESULT CALLBACK NameGuardProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    if (msg == WM_COMMAND && LOWORD(wParam) == IDOK && data) {
        const auto& room = *reinterpret_cast<const sNameRoom*>(data);
        sTypedAnswer answer;
        answer.Folder = ShownFolder(hWnd);
        answer.Typed = WideToCp932(DialogText(hWnd, CDM_GETSPEC));
        answer.ExtensionBytes = room.ExtensionBytes;
        answer.Room = room.Room;
        const eAnswerFit fit = FitOfTypedAnswer(answer);
        if (fit != eAnswerFit::Fits) {
            TellRefusal(hWnd, fit);
            return 0;
        }
    } else if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hWnd, NameGuardProc, id);
    }
    return DefSubclassProc(hWnd, msg, wParam, lParam);
}

}  // namespace

// The hook's own dialog is a child of the file dialog: the file dialog
// gets the name guard; once it has its controls, and each time it lists
// another folder, its name controls take a font that shows "_".
UINT_PTR CALLBACK FileDialogHook(HWND hDlg, UINT msg, WPARAM, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        const auto* pOfn = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        SetWindowSubclass(GetParent(hDlg), NameGuardProc, kNameGuardId, pOfn ? pOfn->lCustData : 0);
    } else if (msg == WM_NOTIFY) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == CDN_INITDONE || code == CDN_FOLDERCHANGE) {
            ShowUnderscoresIn(GetParent(hDlg));
        }
    }
    return 0;
}

void TellRefusal(HWND hOwner, eAnswerFit fit)
{
    MessageBoxDirect(hOwner, RefusalText(fit), kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
}
