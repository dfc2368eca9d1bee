#include "game/shell/win32/EditorNotice.h"

namespace {

constexpr const wchar_t* kEditorClass = L"Marrowquill4";
constexpr const wchar_t* kEditorTitle = L"Marrowquill4";

}  // namespace

HWND FindEditorWindow(HWND hGame)
{
    HWND hWnd = nullptr;
    while ((hWnd = FindWindowExW(nullptr, hWnd, kEditorClass, kEditorTitle)) != nullptr) {
        if (hWnd != hGame) {
            return hWnd;
        }
    }
    return nullptr;
}

bool NotifyEditor(HWND hGame, ULONG_PTR dwData, int32_t value)
{
    HWND hEditor = FindEditorWindow(hGame);
    if (!hEditor) {
        return false;
    }
    COPYDATASTRUCT data = {};
    data.dwData = dwData;
    data.cbData = sizeof value;
    data.lpData = &value;
    DWORD_PTR result = 0;
    // Only the time limit decides: under Wine an editor that waits for
    // messages but has had none for five seconds (while the game ran)
    // counts as hung, and an end notice given up for that would leave the
    // editor believing the game still runs, its undo history off.
    return SendMessageTimeoutW(hEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(hGame),
                               reinterpret_cast<LPARAM>(&data), SMTO_NORMAL, kNoticeTimeoutMs, &result) != 0;
}

void NotifyEditorStart(HWND hGame)
{
    NotifyEditor(hGame, kNoticeStart, 1);
}

void NotifyEditorEnd(HWND hGame, int32_t code)
{
    NotifyEditor(hGame, kNoticeEnd, code);
}
