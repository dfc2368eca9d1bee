// The character group information window over the bundled project's stage.

#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

#include "EntityFixture.h"
#include "controls/ListCommandsIds.h"
#include "editor/entities/PageRules.h"
#include "editor/entities/win32/CharaGroupDlg.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"

namespace {

// A stand-in for the stage editor window: notes the commands it receives.
std::vector<WPARAM> g_Commands;

LRESULT CALLBACK StandInProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_COMMAND) {
        g_Commands.push_back(wParam);
    }
    return DefWindowProcW(hWnd, msg, wParam, lParam);
}

// A second call in the same process can't register the class again but still gets a window, since
// the first registration stands. The window lacks WS_VISIBLE, so it stays hidden, yet messages
// sent to it reach StandInProc.
HWND MakeStandIn()
{
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &StandInProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"StageEditorStandIn";
    RegisterClassW(&wc);
    return CreateWindowW(L"StageEditorStandIn", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                         wc.hInstance, nullptr);
}

class CharaGroupDlgTest : public cEntityWineTest {};

TEST_F(CharaGroupDlgTest, ShowsTheGroupsOfThePlacedCharactersAndForwardsStageCommands)
{
    cStage& stage = m_pDoc->Stage;
    int32_t placed = 0;
    // Every character loses its group first, then the first two with a graphic get 12 and 45. The
    // marked boxes must then be exactly those two, whatever groups the project came with.
    for (cEdChara& chara : stage.m_CharaLayer) {
        chara.m_HasGroup = 0;
        if (chara.m_GraphicNo != 0 && placed < 2) {
            chara.m_HasGroup = 1;
            chara.m_GroupNo = static_cast<int16_t>(placed == 0 ? 12 : 45);
            ++placed;
        }
    }
    ASSERT_EQ(2, placed);

    HWND hStandIn = MakeStandIn();
    ASSERT_TRUE(hStandIn);
    cCharaGroupDlg dialog(nullptr, &m_App, 20, 20, hStandIn);
    bool bPlaced = false;
    // The callback writes a local by reference, so the dialog is closed before the result is read
    // and the test returns.
    dialog.m_OnPlaced = [&bPlaced](int32_t, int32_t, int32_t width, int32_t height) {
        bPlaced = width > 0 && height > 0;
    };
    dialog.Create(0, true);
    ASSERT_TRUE(dialog.m_hWnd);
    dialog.Refresh(stage);
    EXPECT_EQ("12", TextOf(GetDlgItem(dialog.m_hWnd, CharaGroupBoxId(12))));
    for (int32_t g = 0; g < kCharaGroupCount; ++g) {
        const bool bMarked = IsDlgButtonChecked(dialog.m_hWnd, CharaGroupBoxId(g)) == BST_CHECKED;
        EXPECT_EQ(g == 12 || g == 45, bMarked) << g;
    }
    Loop();
    SaveScreenshot("chara_group_window");

    SendMessageW(dialog.m_hWnd, WM_COMMAND, kKeyUndo, 0);  // Ctrl+Z: the stage editor's undo
    SendMessageW(dialog.m_hWnd, WM_COMMAND, kListCopy1, 0);  // not one of the stage editor's
    PumpFor(50);
    // Comparing the whole list shows both that undo arrived once and that the copy command did not
    // arrive. g_Commands isn't cleared here, so the test counts on it being empty at the start.
    EXPECT_EQ(std::vector<WPARAM>{kKeyUndo}, g_Commands);
    dialog.CloseModeless();
    EXPECT_TRUE(bPlaced);
    DestroyWindow(hStandIn);
}

}  // namespace
