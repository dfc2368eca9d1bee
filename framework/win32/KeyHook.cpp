/*
 * Watches the thread's keyboard messages and posts copies of some of them to the active window
 * when it carries a registered cHook. Install stores the object as a window property; HookProc
 * reads it back, gathers the facts about the key in an sHookKey and lets DecideHookPost choose the
 * message. One hook handle and one Control state serve all the dialogs.
 */
#include "framework/win32/KeyHook.h"

#include <imm.h>

#include "framework/MessageBoxes.h"

namespace {

const wchar_t kHookProp[] = L"cHook";
HHOOK g_hHook = nullptr;
bool g_bControlHeld = false;

// Whether the dialog's focused control takes the key as its own, as the
// dialog manager asks it (a multi-line edit answers that it wants every
// key, a drop-down list open on the screen that it wants this one).
bool FocusTakesKey(HWND hDlg, WPARAM key, LPARAM keyData, bool bUp)
{
    HWND hFocus = GetFocus();
    if (!hFocus || hFocus == hDlg || !IsChild(hDlg, hFocus)) {
        return false;
    }
    MSG msg = {};
    msg.hwnd = hFocus;
    msg.message = bUp ? WM_KEYUP : WM_KEYDOWN;
    msg.wParam = key;
    msg.lParam = keyData;
    const LRESULT code = SendMessageW(hFocus, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
    return (code & (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
}

}  // namespace

cHook::~cHook()
{
    // Another cHook may have registered itself on this window since; its property must stay.
    if (m_hWnd && IsWindow(m_hWnd) && GetPropW(m_hWnd, kHookProp) == this) {
        RemovePropW(m_hWnd, kHookProp);
    }
}

int cHook::Install(HWND hDlg, bool bModeless)
{
    m_hWnd = hDlg;
    m_bModeless = bModeless;
    SetPropW(hDlg, kHookProp, this);
    if (!g_hHook) {
        g_hHook = SetWindowsHookExW(WH_KEYBOARD, &HookProc, nullptr, GetCurrentThreadId());
    }
    return g_hHook ? 1 : 0;
}

void RemoveKeyboardHook()
{
    if (g_hHook) {
        UnhookWindowsHookEx(g_hHook);
        g_hHook = nullptr;
    }
}

int32_t HookControlHeld()
{
    return g_bControlHeld ? 1 : 0;
}

LRESULT CALLBACK HookProc(int code, WPARAM wParam, LPARAM lParam)
{
    // HC_NOREMOVE marks a message that was only peeked at and will come again, so acting on it
    // would post the key twice.
    if (code >= 0 && code != HC_NOREMOVE) {
        HWND hActive = GetActiveWindow();
        auto* pHook = hActive ? static_cast<cHook*>(GetPropW(hActive, kHookProp)) : nullptr;
        if (pHook && pHook->m_hWnd == hActive) {
            sHookKey key;
            key.Key = static_cast<uint32_t>(wParam);
            // Bit 31 of lParam is 1 on release and 0 on press.
            key.bUp = (static_cast<uint32_t>(lParam) & 0x80000000u) != 0;
            key.bModeless = pHook->m_bModeless;
            GUITHREADINFO gui = {};
            gui.cbSize = sizeof gui;
            key.bMenuOpen = GetGUIThreadInfo(GetCurrentThreadId(), &gui) && (gui.flags & GUI_INMENUMODE) != 0;
            key.bFocusTakesKey = IsControlsOwnKey(key.Key) && FocusTakesKey(hActive, wParam, lParam, key.bUp);
            HIMC hImc = ImmGetContext(hActive);
            key.bHasImeContext = hImc != nullptr;
            if (hImc) {
                // With no buffer the call returns the composition's size in bytes, negative on
                // error; above 0 means text is being composed.
                key.bComposing = ImmGetCompositionStringW(hImc, GCS_COMPSTR, nullptr, 0) > 0;
                ImmReleaseContext(hActive, hImc);
            } else {
                DebugBoxF("Err ImmGetContext");
            }
            switch (DecideHookPost(key, g_bControlHeld)) {
            case eHookPost::KeyDown:
                PostMessageW(hActive, WM_KEYDOWN, wParam, lParam);
                break;
            case eHookPost::KeyUp:
                PostMessageW(hActive, WM_KEYUP, wParam, lParam);
                break;
            case eHookPost::Navigation:
                PostMessageW(hActive, kHookKeyMessage, wParam, lParam);
                break;
            case eHookPost::None:
                break;
            }
        }
    }
    // What was posted is a copy; the key itself still goes on to the focused control.
    return CallNextHookEx(g_hHook, code, wParam, lParam);
}
