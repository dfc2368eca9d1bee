#include "framework/win32/FileDialogHook.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cwchar>
#include <new>
#include <string>

#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/win32/ControlFont.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

constexpr UINT_PTR kOkGuardId = 1;

struct sOkGuard {
    AnswerWeigh Weigh;
    const void* pData;
};

LRESULT CALLBACK OkGuardProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data)
{
    const auto* pGuard = reinterpret_cast<const sOkGuard*>(data);
    if (msg == WM_COMMAND && LOWORD(wParam) == IDOK) {
        const eAnswerFit fit = pGuard->Weigh(hWnd, pGuard->pData);
        if (fit != eAnswerFit::Fits) {
            TellRefusal(hWnd, fit);
            return 0;
        }
    } else if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(hWnd, OkGuardProc, id);
        delete pGuard;
    }
    return DefSubclassProc(hWnd, msg, wParam, lParam);
}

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

// The name typed into a file dialog, joined as the dialog will join it,
// against the room its caller has (an sNameRoom).
eAnswerFit WeighTypedName(HWND hDialog, const void* pData)
{
    const auto& room = *static_cast<const sNameRoom*>(pData);
    sTypedAnswer answer;
    answer.Folder = ShownFolder(hDialog);
    answer.Typed = WideToCp932(DialogText(hDialog, CDM_GETSPEC));
    answer.ExtensionBytes = room.ExtensionBytes;
    answer.Room = room.Room;
    return FitOfTypedAnswer(answer);
}

}  // namespace

// The hook's own dialog is a child of the file dialog: the file dialog
// gets the name guard; once it has its controls, and each time it lists
// another folder, its name controls take a font that shows "_".
UINT_PTR CALLBACK FileDialogHook(HWND hDlg, UINT msg, WPARAM, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        const auto* pOfn = reinterpret_cast<const OPENFILENAMEW*>(lParam);
        if (pOfn && pOfn->lCustData) {
            GuardOk(GetParent(hDlg), WeighTypedName, reinterpret_cast<const void*>(pOfn->lCustData));
        }
    } else if (msg == WM_NOTIFY) {
        const UINT code = reinterpret_cast<const NMHDR*>(lParam)->code;
        if (code == CDN_INITDONE || code == CDN_FOLDERCHANGE) {
            ShowUnderscoresIn(GetParent(hDlg));
        }
    }
    return 0;
}

void GuardOk(HWND hDialog, AnswerWeigh weigh, const void* pData)
{
    // The dialog's own check of what it returns stays where this fails.
    sOkGuard* pGuard = new (std::nothrow) sOkGuard{weigh, pData};
    if (pGuard && !SetWindowSubclass(hDialog, OkGuardProc, kOkGuardId, reinterpret_cast<DWORD_PTR>(pGuard))) {
        delete pGuard;
    }
}

void TellRefusal(HWND hOwner, eAnswerFit fit)
{
    MessageBoxDirect(hOwner, RefusalText(fit), kErrorCaption, MB_OK | MB_ICONEXCLAMATION);
}
