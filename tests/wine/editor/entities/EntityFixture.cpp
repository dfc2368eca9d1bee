/*
 * Writes a sample project into a temporary folder, makes that the current folder and opens the
 * first world stage for each test, then puts the old folder back. The helpers drive a page by
 * messages: they set a control's state and, where Windows sends no notification for that, send it
 * to the page themselves. Loop then lets the application handle what is waiting.
 */
#include "EntityFixture.h"

#include <memory>

#include "editor/stage/ProjectData.h"
#include "framework/win32/WideText.h"
#include "sample/SampleIds.h"
#include "sample/SampleProject.h"
#include "support/FakePrompt.h"
#include "support/win32/UiHelpers.h"

void cEntityWineTest::SetUp()
{
    sSampleConfig config;
    config.Folder = m_Dir.Path();
    std::string failed;
    ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(config, &failed)) << failed;
    // The old folder is noted before the change, as TearDown returns to it.
    GetCurrentDirectoryW(MAX_PATH, m_OldFolder);
    ASSERT_TRUE(SetCurrentDirectoryA(m_Dir.Path().c_str()));
    cFakePrompt prompt;
    ASSERT_TRUE(m_Editor.Load(prompt));
    cProjectData& project = m_Editor.Project();
    ASSERT_EQ(eLoadResult::Loaded, project.m_Stage.Load(kWorldStage1));
    project.m_bStageOpen = true;
    UpdateProjectContext(project);
    // The undo is built from the stage just loaded, so it comes after Load. The cast makes the
    // shift 64 bits wide, giving 4294967296; a plain int can't be shifted by 32.
    project.m_Current.m_Undo.Build(8, project.m_Stage, uint64_t(1) << 32);
}

void cEntityWineTest::TearDown()
{
    SetCurrentDirectoryW(m_OldFolder);
}

void cEntityWineTest::ChooseCombo(HWND hPage, int id, int position)
{
    HWND hCombo = GetDlgItem(hPage, id);
    SendMessageW(hCombo, CB_SETCURSEL, static_cast<WPARAM>(position), 0);
    SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(hCombo));
}

void cEntityWineTest::TypeText(HWND hPage, int id, const std::string& text)
{
    SetWindowTextW(GetDlgItem(hPage, id), Cp932ToWide(text).c_str());
}

void cEntityWineTest::Click(HWND hPage, int id)
{
    SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(hPage, id)));
}

// The state is set before the click is sent, because Click only notifies the page and doesn't flip
// the box.
void cEntityWineTest::Tick(HWND hPage, int id, bool bTicked)
{
    CheckDlgButton(hPage, id, bTicked ? BST_CHECKED : BST_UNCHECKED);
    Click(hPage, id);
}

void cEntityWineTest::MenuCommand(HWND hPage, int listId, int id)
{
    SetFocus(GetDlgItem(hPage, listId));
    SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(id, 0), 0);
}

void cEntityWineTest::SelectLine(HWND hPage, int id, int line)
{
    HWND hList = GetDlgItem(hPage, id);
    // Index -1 clears every line first, so only the chosen one stays selected.
    SendMessageW(hList, LB_SETSEL, FALSE, -1);
    SendMessageW(hList, LB_SETSEL, TRUE, line);
    SendMessageW(hList, LB_SETCARETINDEX, static_cast<WPARAM>(line), FALSE);
    SendMessageW(hPage, WM_COMMAND, MAKEWPARAM(id, LBN_SELCHANGE), reinterpret_cast<LPARAM>(hList));
}

int cEntityWineTest::LineCount(HWND hPage, int id)
{
    return static_cast<int>(SendDlgItemMessageW(hPage, id, LB_GETCOUNT, 0, 0));
}

int cEntityWineTest::ComboPosition(HWND hPage, int id)
{
    return static_cast<int>(SendMessageW(GetDlgItem(hPage, id), CB_GETCURSEL, 0, 0));
}

bool cEntityWineTest::IsEnabledItem(HWND hPage, int id)
{
    return IsWindowEnabled(GetDlgItem(hPage, id)) != 0;
}

bool cEntityWineTest::IsVisibleItem(HWND hPage, int id)
{
    // The control's own style is read because IsWindowVisible is also false when a parent is
    // hidden.
    return (GetWindowLongPtrW(GetDlgItem(hPage, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

std::string cEntityWineTest::ItemText(HWND hPage, int id)
{
    return TextOf(GetDlgItem(hPage, id));
}

void cEntityWineTest::Loop(int rounds)
{
    // The loop notices a sheet closed by its buttons at the next message.
    for (int i = 0; i < rounds; ++i) {
        PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);
        RunAppLoop(&m_App, 1, 10);
    }
}
