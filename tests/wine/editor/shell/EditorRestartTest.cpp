// What Editor.exe remembers of its windows from one run to the next on the
// bundled project: where the stage editor was left, and how tall the
// common palette was. The suites move the mouse, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include "editor/stage/PaletteIds.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

RECT WindowRectOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return rc;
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
    DragOnScreen(hEditor, grip, {grip.x + 60, grip.y + 40});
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
    const RECT view = WindowRectOf(GetDlgItem(hPalette, kPaletteViewId));
    End();

    ASSERT_TRUE(Start());
    hPalette = m_Editor.WaitForBox("[コモン]ブロックパレット");
    ASSERT_TRUE(hPalette);
    const RECT again = WindowRectOf(GetDlgItem(hPalette, kPaletteViewId));
    EXPECT_EQ(view.bottom - view.top, again.bottom - again.top);
    End();
}

}  // namespace
