/*
 * Drives Game.exe from outside, as a player or the editor would. cGameFolder prepares the project
 * folder, cGameProcess launches the program there and finds its windows by class, and the free
 * helpers judge its state from pixels on the screen and press keys through the system's keyboard
 * input. Both of these need the game's window in front. Waiting is mostly done by pumping this
 * thread's messages, which also lets cEditorStandIn receive its notices.
 */
#include "GameProcess.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "framework/win32/WideText.h"
#include "sample/SampleColors.h"
#include "support/win32/ChildProcess.h"

const char* const kTestSystemIni = "Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n";

cGameFolder::cGameFolder(bool bProject)
{
    // A game left behind would still hold the single-instance lock, and the next start would be
    // refused.
    if (int ended = EndLeftoverProcesses(L"Game.exe")) {
        std::printf("note: ended %d Game.exe left running by an earlier test\n", ended);
    }
    LeaveWindowsUnmanaged(L"Game.exe");
    if (!bProject) {
        return;
    }
    // The quotes keep a path with spaces in one argument.
    EXPECT_EQ(0u, RunAndWait(std::string("\"") + MQ_MAKE_SAMPLE_EXE + "\" \"" + m_Dir.Path() + "\""));
    WriteSystemIni(kTestSystemIni);
}

void cGameFolder::WriteSystemIni(const std::string& text)
{
    EXPECT_TRUE(WriteFileBytes(m_Dir.File("System.ini"), std::vector<uint8_t>(text.begin(), text.end())));
}

bool cGameProcess::Start(const std::string& folder, const std::string& commandLine, WORD showCommand)
{
    std::string line = std::string("\"") + MQ_GAME_EXE + "\"";
    if (!commandLine.empty()) {
        line += " " + commandLine;
    }
    return Launch(line, folder, showCommand);
}

HWND cGameProcess::WaitForGameWindow(int timeoutMs)
{
    return WaitForProcessWindow(ProcessId(), L"Marrowquill4", "", false, timeoutMs, true);
}

HWND cGameProcess::WaitForBox(const std::string& caption, int timeoutMs)
{
    // #32770 is the system's class for dialogs, so file dialogs are found here as well as message
    // boxes.
    return WaitForProcessWindow(ProcessId(), L"#32770", caption, true, timeoutMs, true);
}

void PressOk(HWND hBox)
{
    // Posted, not sent, so the test does not block while the box closes.
    PostMessageW(hBox, WM_COMMAND, IDOK, 0);
}

cEditorStandIn::cEditorStandIn()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"Marrowquill4";
    RegisterClassW(&wc);
    m_hWnd = CreateWindowExW(0, L"Marrowquill4", L"Marrowquill4", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                             wc.hInstance, nullptr);
    // Messages that arrive during creation find no object yet, and Proc passes them to
    // DefWindowProcW.
    SetWindowLongPtrW(m_hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

cEditorStandIn::~cEditorStandIn()
{
    DestroyWindow(m_hWnd);
    UnregisterClassW(L"Marrowquill4", GetModuleHandleW(nullptr));
}

bool cEditorStandIn::WaitForNotices(size_t count, int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (m_Notices.size() < count && static_cast<int>(GetTickCount() - start) < timeoutMs) {
        // WM_COPYDATA is a sent message, delivered only while this thread handles its messages; a
        // plain Sleep would leave the sender waiting.
        PumpFor(20);
    }
    return m_Notices.size() >= count;
}

LRESULT CALLBACK cEditorStandIn::Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    auto* self = reinterpret_cast<cEditorStandIn*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (msg == WM_COPYDATA && self) {
        const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
        sNotice notice;
        notice.hGame = reinterpret_cast<HWND>(wParam);
        notice.Kind = data->dwData;
        // The data is valid only during this message, so the value is copied out now. A payload of
        // any other size leaves Value at -1.
        if (data->cbData == sizeof(int32_t) && data->lpData) {
            notice.Value = *static_cast<const int32_t*>(data->lpData);
        }
        self->m_Notices.push_back(notice);
        return TRUE;
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

namespace {

constexpr int kShownFpsX = 495;
constexpr int kShownFpsY = 463;

}  // namespace

COLORREF ScreenPixel(HWND hWnd, int x, int y)
{
    POINT pt = {x, y};
    ClientToScreen(hWnd, &pt);
    // Read from the whole screen's DC, so a window lying over the game's is what gets sampled.
    HDC hdc = GetDC(nullptr);
    const COLORREF colour = GetPixel(hdc, pt.x, pt.y);
    ReleaseDC(nullptr, hdc);
    return colour;
}

COLORREF SampleColour(int index)
{
    const sRgb& c = SampleColors()[static_cast<size_t>(index)];
    return RGB(c.Red, c.Green, c.Blue);
}

// The counter's box is framed in the menu colour (the frame lies just
// outside the box) over the title picture.
bool CounterShown(HWND hWnd)
{
    // Two points on the row above the box, (494, 462) and (515, 462), must both match exactly,
    // which makes a chance match with the picture behind less likely.
    return ScreenPixel(hWnd, kShownFpsX - 1, kShownFpsY - 1) == SampleColour(kMenuFrame) &&
           ScreenPixel(hWnd, kShownFpsX + 20, kShownFpsY - 1) == SampleColour(kMenuFrame);
}

// Start-up goes on after the window has appeared: the game runs once its
// frames show the counter.
bool WaitUntilRunning(HWND hWnd, int timeoutMs)
{
    SetForegroundWindow(hWnd);
    const DWORD start = GetTickCount();
    while (!CounterShown(hWnd)) {
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
            return false;
        }
        PumpFor(50);
    }
    return true;
}

// The game's window once the game runs; null when it did not come.
HWND WaitUntilRunning(cGameProcess& game)
{
    HWND hWnd = game.WaitForGameWindow();
    return hWnd && WaitUntilRunning(hWnd) ? hWnd : nullptr;
}

void CloseInOrder(cGameProcess& game, HWND hWnd)
{
    constexpr int kEndWithinMs = 30000;
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(kEndWithinMs));
    EXPECT_EQ(0u, game.ExitCode());
}

void HoldKey(WORD vk, int ms)
{
    // The condition never holds, so the key stays down for the full time.
    HoldKeyUntil(vk, [] { return false; }, ms);
}

bool HoldKeyUntil(WORD vk, const std::function<bool()>& done, int maxMs)
{
    const BYTE scan = static_cast<BYTE>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    keybd_event(static_cast<BYTE>(vk), scan, 0, 0);
    const DWORD start = GetTickCount();
    bool bDone = false;
    // The condition is asked before the clock, so it is tested at least once even when maxMs is 0.
    // The step shrinks with a short limit: 5 ms pumps 5, not 20.
    while (!(bDone = done()) && static_cast<int>(GetTickCount() - start) < maxMs) {
        PumpFor(std::min(20, maxMs));
    }
    // Reached whether or not the condition held; otherwise the key would stay down for whatever
    // runs next.
    keybd_event(static_cast<BYTE>(vk), scan, KEYEVENTF_KEYUP, 0);
    PumpFor(200);
    return bDone;
}

bool PressKeyUntil(WORD vk, const std::function<bool()>& taken, int waitMs)
{
    constexpr int kTries = 5;
    for (int tries = 0; tries < kTries; ++tries) {
        HoldKey(vk, 150);
        // waitMs has to cover the time the effect takes to show, or the key is pressed again. With
        // the default 3000 ms, five failed tries take about 5 * (150 + 200 + 3000) = 16750 ms.
        if (WaitUntil(taken, waitMs)) {
            return true;
        }
    }
    return false;
}

bool WaitForDaylight(HWND hWnd, int timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        int64_t sum = 0;
        int64_t count = 0;
        for (int y = 8; y < 480; y += 16) {
            for (int x = 8; x < 640; x += 16) {
                const COLORREF c = ScreenPixel(hWnd, x, y);
                sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
                count += 3;
            }
        }
        // Compares the mean without dividing: 1200 points give 3600 channel values, so the sum
        // must exceed 460800. A full sweep comes before the time check, so a timeout of 0 means
        // one look.
        if (sum > count * 128) {
            return true;
        }
        if (static_cast<int>(GetTickCount() - start) >= timeoutMs) {
            return false;
        }
        PumpFor(100);
    }
}
