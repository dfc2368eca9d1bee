#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "framework/Log.h"
#include "framework/win32/Thread.h"
#include "game/data/win32/PlayStageLoad.h"
#include "native/game/data/GameDataFixture.h"

namespace {

const char* const kBigStage = "data\\stg4\\大きい.stg4_533";
constexpr UINT kAction = WM_APP + 1;

// A window of the calling thread that runs an action when it gets kAction.
class cActionWindow {
public:
    explicit cActionWindow(std::function<void()> action) : m_Action(std::move(action))
    {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"PlayStageLoadTest";
        RegisterClassW(&wc);
        m_hWnd = CreateWindowExW(0, wc.lpszClassName, L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr, wc.hInstance, this);
    }
    ~cActionWindow() { DestroyWindow(m_hWnd); }
    HWND Handle() const { return m_hWnd; }
    int m_Runs = 0;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
    {
        if (msg == WM_NCCREATE) {
            SetWindowLongPtrW(hWnd, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
        }
        auto* pSelf = reinterpret_cast<cActionWindow*>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
        if (msg == kAction && pSelf) {
            ++pSelf->m_Runs;
            pSelf->m_Action();
            return 0;
        }
        return DefWindowProcW(hWnd, msg, wParam, lParam);
    }

    std::function<void()> m_Action;
    HWND m_hWnd = nullptr;
};

class PlayStageLoadTest : public cGameDataTest {
protected:
    void SetUp() override
    {
        cGameDataTest::SetUp();
        // Big enough that reading it takes a while.
        cStage stage = SampleGridStage();
        ASSERT_EQ(1, stage.SetSize(256, 256, 0, 0));
        for (int32_t y = 0; y < 256; ++y) {
            for (int32_t x = 0; x < 256; ++x) {
                stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, y))] = SampleBlock(1);
            }
        }
        stage.m_Name = "大きい";
        ASSERT_TRUE(stage.Save(kBigStage));
        m_StageInPlay.m_Name = "前";
    }

    ePlayStageLoad Load(const std::string& path)
    {
        const sPlayStageOutcome outcome =
            LoadStageForPlay(m_Worker, {path, eStageVersion::Named, &m_StageInPlay, &m_ReplaySettings, &m_Project.m_Context, m_Project.m_ReadOptions, {}, 0});
        ReportPlayStageLoad(outcome.Result, outcome.Path);
        return outcome.Result;
    }

    cThread m_Worker;
};

// The calling thread's windows are served while the stage is read.
TEST_F(PlayStageLoadTest, MessagesAreDispatchedWhileTheStageIsRead)
{
    cActionWindow window([] {});
    PostMessageW(window.Handle(), kAction, 0, 0);
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kBigStage));
    EXPECT_EQ(1, window.m_Runs);
    EXPECT_EQ("大きい", m_StageInPlay.m_Name);
    EXPECT_EQ(256u * 256u, m_StageInPlay.m_BlockLayer.size());
    EXPECT_EQ(1, m_StageInPlay.m_BlockLayer[0].m_GraphicNo);
    EXPECT_EQ("大きい", m_ReplaySettings.m_Name);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

// A quit for the calling thread stops the read, reaches the log, and stays
// for the caller's own loop.
TEST_F(PlayStageLoadTest, AQuitStopsTheLoadAndIsKept)
{
    SetErrorLog(true, m_Dir.File("EC_Test.txt"));
    PostQuitMessage(7);
    EXPECT_EQ(ePlayStageLoad::Stopped, Load(kBigStage));
    EXPECT_EQ("前", m_StageInPlay.m_Name);
    MSG msg;
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(7u, msg.wParam);
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
    bool bLogged = false;
    for (const std::string& line : ReadLines(m_Dir.File("EC_Test.txt"))) {
        bLogged = bLogged || line == "msg.message == WM_QUIT";
    }
    EXPECT_TRUE(bLogged);
}

// The main window's close stops the stage-load thread while a load waits
// on it (here from a window of the waiting thread): the worker ends at its
// next cell, never in the middle of a read, and nothing is reported.
TEST_F(PlayStageLoadTest, StoppingTheWorkerEndsTheLoadQuietly)
{
    cActionWindow window([this] { m_Worker.Stop(); });
    PostMessageW(window.Handle(), kAction, 0, 0);
    EXPECT_EQ(ePlayStageLoad::Stopped, Load(kBigStage));
    EXPECT_EQ(1, window.m_Runs);
    EXPECT_EQ("前", m_StageInPlay.m_Name);
    EXPECT_EQ(nullptr, m_Worker.Handle());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());
}

TEST_F(PlayStageLoadTest, RefusalsAreReported)
{
    EXPECT_EQ(ePlayStageLoad::Unreadable, Load("data\\stg4\\ない.stg4_533"));
    std::vector<uint8_t> bytes = ReadFileBytes(kBigStage);
    bytes.resize(bytes.size() - 2);
    ASSERT_TRUE(WriteFileBytes(kBigStage, bytes));
    EXPECT_EQ(ePlayStageLoad::Damaged, Load(kBigStage));
    ASSERT_EQ(2u, m_Platform.m_Boxes.size());
    EXPECT_EQ("ステージファイル data\\stg4\\ない.stg4_533 の読み込みに失敗しました！\n理由：ファイルが見つかりません。",
              m_Platform.m_Boxes[0].Text);
    EXPECT_EQ("ステージファイル data\\stg4\\大きい.stg4_533 が破損しています！", m_Platform.m_Boxes[1].Text);
    EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
    EXPECT_EQ("前", m_StageInPlay.m_Name);
}

unsigned __stdcall WriteAndReadARecord(void*)
{
    cAutoVanish area;
    area.Save("area.dat");
    area.Load("area.dat");
    return 0;
}

// Run as a program of its own by the test below: a short load, then a
// worker that reads a record and ends without freeing anything.
TEST_F(PlayStageLoadTest, DISABLED_LoadAndEnd)
{
    WriteTestProject();
    ASSERT_EQ(ePlayStageLoad::Loaded, Load(kSampleStage));
    cThread worker;
    ASSERT_EQ(1, worker.Start(WriteAndReadARecord, nullptr));
    WaitForSingleObject(worker.Handle(), INFINITE);
}

// A worker that read records leaves nothing behind that keeps the program
// from ending.
TEST_F(PlayStageLoadTest, TheProgramEndsAfterALoad)
{
    wchar_t exe[MAX_PATH];
    ASSERT_NE(0u, GetModuleFileNameW(nullptr, exe, MAX_PATH));
    std::wstring command = std::wstring(L"\"") + exe +
                           L"\" --gtest_also_run_disabled_tests --gtest_filter=PlayStageLoadTest.DISABLED_LoadAndEnd";
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi = {};
    ASSERT_TRUE(CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
    const DWORD waited = WaitForSingleObject(pi.hProcess, 60000);
    DWORD exitCode = 1;
    GetExitCodeProcess(pi.hProcess, &exitCode);
    if (waited != WAIT_OBJECT_0) {
        TerminateProcess(pi.hProcess, 1);
    }
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    EXPECT_EQ(WAIT_OBJECT_0, waited);
    EXPECT_EQ(0u, exitCode);
}

}  // namespace
