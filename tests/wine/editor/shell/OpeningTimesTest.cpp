// How long Editor.exe's slower windows take to open, and a layer to
// switch, on the bundled project: from the user's input (real keys and
// clicks; the settings menu's items as their commands) until the window is
// there, drawn, and the editor takes input again. The figures go into a timing log (the file MQ_TIMING_LOG names,
// and the test's output); nothing is asserted of them, as a shared machine
// makes them vary. The suites press keys and move the mouse, so they run
// alone.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "data/stage/Stage.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {


double Seconds()
{
    LARGE_INTEGER frequency, now;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&now);
    return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// Waits in steps of a few milliseconds: the figures are not to be rounded
// up by the waiting.
bool WaitClosely(const std::function<bool()>& condition, double timeoutSeconds)
{
    const double end = Seconds() + timeoutSeconds;
    while (!condition()) {
        if (Seconds() > end) {
            return false;
        }
        Sleep(2);
    }
    return true;
}

// The window's thread has taken everything before a message sent now, and
// what was waiting to be drawn is drawn.
bool Settled(HWND hWnd)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 20000, &result)) {
        return false;
    }
    return RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN) != FALSE;
}

// Input as it comes from the devices, with nothing waited for.
void PressKey(BYTE key)
{
    keybd_event(key, 0, 0, 0);
    keybd_event(key, 0, KEYEVENTF_KEYUP, 0);
}

void ClickPoint(POINT at, DWORD down, DWORD up, int clicks)
{
    std::vector<std::pair<DWORD, POINT>> events = {{0, at}};
    for (int i = 0; i < clicks; ++i) {
        events.push_back({down, at});
        events.push_back({up, at});
    }
    SendMouseAtOnce(events);
}

POINT MiddleOf(HWND hWnd)
{
    RECT rc = {};
    GetWindowRect(hWnd, &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

class cTimingLog {
public:
    ~cTimingLog()
    {
        if (const char* path = std::getenv("MQ_TIMING_LOG"); path && *path) {
            if (FILE* pFile = std::fopen(path, "a")) {
                std::fputs(m_Text.c_str(), pFile);
                std::fclose(pFile);
            }
        }
    }
    void Add(const char* what, double seconds)
    {
        char line[160];
        std::snprintf(line, sizeof line, "editor opening time: %-48s %.3f s\n", what, seconds);
        std::fputs(line, stdout);
        m_Text += line;
    }

private:
    std::string m_Text;
};

class OpeningTimesTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(ComputerCharacterInView(m_Dir.File(std::string("data\\stg4\\") + kStageName), m_Column, m_Row));
        ASSERT_TRUE(m_Editor.Start(m_Dir.Path()));
        m_hEditor = m_Editor.WaitForStageEditor(kStageName);
        ASSERT_TRUE(m_hEditor);
        ASSERT_TRUE(Settled(m_hEditor));
    }
    void TearDown() override { m_Editor.Quit(); }

    // With the window in front (prepare), the input; then the time until
    // the window that reads caption is there (or, given hGoing, that window
    // gone) and settled. The window, or null when it did not come.
    HWND Time(const char* what, HWND hFront, const std::function<void()>& input, const std::string& caption,
              HWND hGoing = nullptr)
    {
        SetForegroundWindow(hFront);
        WaitUntil([&] { return GetForegroundWindow() == hFront; }, 2000);
        PumpFor(300);
        const double start = Seconds();
        input();
        HWND hWindow = nullptr;
        const bool bThere = WaitClosely(
            [&] {
                if (hGoing) {
                    return !IsWindowVisible(hGoing);
                }
                hWindow = FindVisibleWindow([&](HWND hWnd, DWORD pid, const std::wstring& name) {
                    return pid == m_Editor.ProcessId() && name == L"#32770" && TextOf(hWnd) == caption;
                });
                return hWindow != nullptr;
            },
            30);
        // A window that went is settled with the one it belonged to.
        HWND hSettle = hGoing ? GetWindow(hGoing, GW_OWNER) : hWindow;
        if (!bThere || !Settled(hSettle)) {
            SaveScreenshot("opening_times_missing");
            ADD_FAILURE() << what << " did not come";
            return nullptr;
        }
        m_Log.Add(what, Seconds() - start);
        return hGoing ? hGoing : hWindow;
    }

    // An item of the 設定 menu: its command is the input.
    HWND SettingsMenuItem(const char* what, WPARAM command, const std::string& caption)
    {
        return Time(what, m_hEditor, [&] { PostMessageW(m_hEditor, WM_COMMAND, command, 0); }, caption);
    }
    void CloseSheet(HWND hSheet)
    {
        KeysTo(hSheet, {VK_ESCAPE});
        ASSERT_TRUE(WaitUntil([&] { return !IsWindow(hSheet) || !IsWindowVisible(hSheet); }));
        ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(m_hEditor) && IsWindowEnabled(m_hEditor); }));
        ASSERT_TRUE(Settled(m_hEditor));
    }

    cEditorProcess m_Editor;
    HWND m_hEditor = nullptr;
    int32_t m_Column = -1;
    int32_t m_Row = -1;
    cTimingLog m_Log;
};

TEST_F(OpeningTimesTest, TheSlowerWindowsOpenAndTheLayersSwitch)
{
    const auto space = [] { PressKey(VK_SPACE); };
    for (const char* round : {"", " (again)"}) {
        Time((std::string("layer switch, blocks to characters") + round).c_str(), m_hEditor, space,
             "[ステージ]キャラパレット");
        Time((std::string("layer switch, characters to items") + round).c_str(), m_hEditor, space,
             "[ステージ]アイテムパレット");
        Time((std::string("layer switch, items to blocks") + round).c_str(), m_hEditor, space,
             "[ステージ]ブロックパレット");
    }

    const POINT character = m_Editor.CellCentre(m_Column, m_Row);
    HWND hSheet = Time(
        "a placed character's sheet", m_hEditor,
        [&] { ClickPoint(character, MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 2); }, "キャラデータ");
    ASSERT_TRUE(hSheet);
    HWND hPage = TurnToPage(hSheet, 3);
    ASSERT_TRUE(hPage);
    if (IsDlgButtonChecked(hPage, kIdFlowInherit) == BST_CHECKED) {
        ClickItem(hPage, kIdFlowInherit);
    }
    const int lines = static_cast<int>(AskWindow(GetDlgItem(hPage, kIdFlowCommandList), LB_GETCOUNT));
    ClickListLine(hPage, kIdFlowCommandList, lines - 1);
    const POINT insert = MiddleOf(GetDlgItem(hPage, kIdFlowCommandInsert));
    HWND hChooser = Time(
        "the command chooser", hSheet, [&] { ClickPoint(insert, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1); },
        "コマンド");
    ASSERT_TRUE(hChooser);
    const POINT wait = MiddleOf(ChildWithText(hChooser, "ウエイト"));
    HWND hWait = Time(
        "a command's dialog from the chooser", hChooser,
        [&] { ClickPoint(wait, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1); }, "ウエイト");
    ASSERT_TRUE(hWait);
    const POINT ok = MiddleOf(ChildWithText(hWait, "OK"));
    Time("the chooser closing after the command's dialog", hWait,
         [&] { ClickPoint(ok, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 1); }, "", hChooser);
    CloseSheet(hSheet);

    hSheet = SettingsMenuItem("the database", kMenuDatabase, "データベース");
    ASSERT_TRUE(hSheet);
    CloseSheet(hSheet);
    HWND hWorld = SettingsMenuItem("the world map", kMenuWorldMap, "ワールドマップ");
    ASSERT_TRUE(hWorld);
    PostMessageW(hWorld, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(m_hEditor) && IsWindowEnabled(m_hEditor); }));
    ASSERT_TRUE(Settled(m_hEditor));
    hSheet = SettingsMenuItem("the system settings", kMenuSystemSettings, "システムの設定");
    ASSERT_TRUE(hSheet);
    CloseSheet(hSheet);
}

}  // namespace
