#include "framework/win32/MessageBoxes.h"

#include <atomic>
#include <cstdarg>

#include "framework/Platform.h"
#include "framework/win32/WideText.h"

namespace {

std::atomic<tDisplayMessageBox> g_pDisplayBox{nullptr};

}  // namespace

tDisplayMessageBox SetDisplayMessageBox(tDisplayMessageBox pShow)
{
    return g_pDisplayBox.exchange(pShow);
}

int MessageBoxSafe(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    if (tDisplayMessageBox pShow = g_pDisplayBox) {
        return pShow(owner, text, caption, style);
    }
    return MessageBoxDirect(owner, text, caption, style);
}

int MessageBoxDirect(HWND owner, const std::string& text, const std::string& caption, UINT style)
{
    return MessageBoxW(owner, Cp932ToWide(text).c_str(), Cp932ToWide(caption).c_str(), style);
}

int MessageBoxActive(const std::string& text, const std::string& caption, UINT style)
{
    return MessageBoxSafe(GetActiveWindow(), text, caption, style);
}

int ErrorBoxOwnerF(HWND owner, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatBoxTextV(format, args);
    va_end(args);
    return MessageBoxSafe(owner, text, kErrorCaption, MB_OK);
}

bool ConfirmExit(HWND owner)
{
    return MessageBoxSafe(owner, "終了しますか？\n", "終了確認", MB_YESNO) == IDYES;
}

void OutOfResources()
{
    DebugBoxF("システムリソース不足です！");
    MessageBeep(MB_OK);
    Platform().CloseMainWindow(false);
}

void SetWaitCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_WAIT));
}

void SetArrowCursor()
{
    SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}
