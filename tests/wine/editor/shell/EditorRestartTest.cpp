// What Editor.exe remembers of its windows from one run to the next on the
// bundled project: where the stage editor was left, and how tall the
// common palette was. The suites move the mouse, so they run alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "editor/stage/PaletteIds.h"
#include "framework/win32/WideText.h"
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

struct sFoundSizes {
    DWORD ProcessId;
    std::vector<std::pair<std::string, SIZE>> Sizes;
};

BOOL CALLBACK AddWindowSize(HWND hWnd, LPARAM lParam)
{
    auto* pFound = reinterpret_cast<sFoundSizes*>(lParam);
    DWORD owner = 0;
    GetWindowThreadProcessId(hWnd, &owner);
    wchar_t title[128] = {};
    GetWindowTextW(hWnd, title, 128);
    if (owner == pFound->ProcessId && IsWindowVisible(hWnd) && title[0] != L'\0') {
        const RECT rc = WindowRectOf(hWnd);
        pFound->Sizes.push_back({WideToCp932(title), {rc.right - rc.left, rc.bottom - rc.top}});
    }
    return TRUE;
}

// The sizes of the editor's windows of a process that show a title.
std::vector<std::pair<std::string, SIZE>> WindowSizes(DWORD processId)
{
    sFoundSizes found{processId, {}};
    EnumWindows(AddWindowSize, reinterpret_cast<LPARAM>(&found));
    std::sort(found.Sizes.begin(), found.Sizes.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    return found.Sizes;
}

// From the first start on, the stage editor and its palettes come back at
// the size they were left at.
TEST_F(EditorRestartTest, EveryWindowComesBackAtTheSizeItWasLeft)
{
    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_Editor.WaitForBox("[コモン]ブロックパレット"));
    const auto first = WindowSizes(m_Editor.ProcessId());
    ASSERT_GE(first.size(), 3u);
    End();

    ASSERT_TRUE(Start());
    ASSERT_TRUE(m_Editor.WaitForBox("[コモン]ブロックパレット"));
    const auto again = WindowSizes(m_Editor.ProcessId());
    End();
    ASSERT_EQ(first.size(), again.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].first, again[i].first);
        EXPECT_EQ(first[i].second.cx, again[i].second.cx) << first[i].first;
        EXPECT_EQ(first[i].second.cy, again[i].second.cy) << first[i].first;
    }
}

}  // namespace
