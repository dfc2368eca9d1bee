// What Editor.exe remembers of its windows from one run to the next on the
// bundled project: where the stage editor was left, and how tall the
// common palette was. The suites move the mouse, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

const char kStageName[] = "World1-1.stg4_533";
constexpr int kViewId = 1006;

RECT WindowRectOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
}

// A drag with the left button held, from one point of the screen to another.
void Drag(HWND hWindow, POINT from, POINT to)
{
    SetForegroundWindow(hWindow);
    PumpFor(200);
    auto send = [](DWORD flags, POINT at) {
        INPUT input = {};
        input.type = INPUT_MOUSE;
        input.mi.dx = at.x * 65536 / GetSystemMetrics(SM_CXSCREEN);
        input.mi.dy = at.y * 65536 / GetSystemMetrics(SM_CYSCREEN);
        input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
        SendInput(1, &input, sizeof input);
        PumpFor(100);
    };
    send(0, from);
    send(MOUSEEVENTF_LEFTDOWN, from);
    for (int step = 1; step <= 4; ++step) {
        send(0, {from.x + (to.x - from.x) * step / 4, from.y + (to.y - from.y) * step / 4});
    }
    send(MOUSEEVENTF_LEFTUP, to);
    PumpFor(300);
}

class EditorRestartTest : public cEditorProjectTest {
protected:
    HWND Start()
    {
        EXPECT_TRUE(m_Editor.Start(m_Dir.Path()));
        return m_Editor.WaitForStageEditor(kStageName);
    }
    void End() { ASSERT_TRUE(m_Editor.Quit()); }

    cEditorProcess m_Editor;
};

TEST_F(EditorRestartTest, TheStageEditorComesBackWhereItWasLeft)
{
    HWND hEditor = Start();
    ASSERT_TRUE(hEditor);
    const RECT before = WindowRectOf(hEditor);
    // Its caption dragged 60 dots right and 40 down.
    const POINT grip = {(before.left + before.right) / 2, before.top + GetSystemMetrics(SM_CYCAPTION) / 2 + 2};
    Drag(hEditor, grip, {grip.x + 60, grip.y + 40});
    const RECT moved = WindowRectOf(hEditor);
    ASSERT_NE(before.left, moved.left);
    End();

    hEditor = Start();
    ASSERT_TRUE(hEditor);
    const RECT again = WindowRectOf(hEditor);
    EXPECT_EQ(moved.left, again.left);
    EXPECT_EQ(moved.top, again.top);
    End();
}

TEST_F(EditorRestartTest, TheCommonPaletteKeepsItsSizeAfterARestart)
{
    ASSERT_TRUE(Start());
    HWND hPalette = m_Editor.WaitForBox("[コモン]ブロックパレット");
    ASSERT_TRUE(hPalette);
    const RECT view = WindowRectOf(GetDlgItem(hPalette, kViewId));
    End();

    ASSERT_TRUE(Start());
    hPalette = m_Editor.WaitForBox("[コモン]ブロックパレット");
    ASSERT_TRUE(hPalette);
    const RECT again = WindowRectOf(GetDlgItem(hPalette, kViewId));
    EXPECT_EQ(view.bottom - view.top, again.bottom - again.top);
    End();
}

}  // namespace
