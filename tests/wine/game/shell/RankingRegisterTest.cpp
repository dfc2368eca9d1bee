// The end of a ranked stage in the game loop inside this process, on the
// bundled project's first stage named on the command line (free play): F3
// on the stage-end screen (its results panel kept as StageEndResults.bmp)
// asks for the name in the name-entry dialog, the results go into the
// stage's rankings under it and into the ranking file, the rankings show
// over the play screen (kept as RankingView.bmp) until the decide key, and
// the next decide on the stage-end screen starts the stage again; with the
// ranking file read-only, the rankings shown are the file's. Pictures go
// into MQ_SCREEN_DIR when it is set, to be looked at.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "game/play/PlayScene.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/Ranking.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "game/shell/win32/NameEntryDialog.h"
#include "data/files/RecordFile.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/WideText.h"
#include "GameHere.h"
#include "GameProcess.h"
#include "support/TestFiles.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/UiHelpers.h"

namespace {

constexpr int kRankingWaitMs = 30000;
// The stage-end screen's banner counter once the results are shown.
constexpr int32_t kResultsShown = 200;

// The play scene is in the state (and the test holds).
bool InPlayState(int32_t state, const std::function<bool(cPlayScene&)>& test = nullptr)
{
    bool bReached = false;
    WithGameHeld([&](cPlayScene& scene) { bReached = scene.m_State == state && (!test || test(scene)); });
    return bReached;
}

// Waits until the play scene is in the state (and the test holds).
bool WaitForPlayState(int32_t state, const std::function<bool(cPlayScene&)>& test = nullptr,
                      int timeoutMs = kRankingWaitMs)
{
    return WaitUntil([&] { return InPlayState(state, test); }, timeoutMs);
}

// The rankings' view runs on its thread while the stage-end screen waits
// for it (looked at with the game thread held, which starts and ends it).
bool RankingsShown()
{
    bool bShown = false;
    WithGameHeld([&bShown](cPlayScene&) { bShown = ProgramHere().Threads().ResultSave.IsRunning(); });
    return bShown;
}

struct sDialogFinder {
    DWORD ProcessId = GetCurrentProcessId();
    HWND hFound = nullptr;
};

BOOL CALLBACK FindNameDialog(HWND hWnd, LPARAM lParam)
{
    sDialogFinder& finder = *reinterpret_cast<sDialogFinder*>(lParam);
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    if (pid == finder.ProcessId && IsWindowVisible(hWnd) && GetDlgItem(hWnd, kIdNameEdit)) {
        finder.hFound = hWnd;
        return FALSE;
    }
    return TRUE;
}

// Answers the name-entry dialog with a name and its OK button once it
// shows (from a thread of its own: the dialog runs modally on this one).
class cNameAnswer {
public:
    explicit cNameAnswer(const wchar_t* szName)
        : m_Thread([this, szName] {
              const DWORD start = GetTickCount();
              while (!m_bStop.load() && static_cast<int>(GetTickCount() - start) < kRankingWaitMs) {
                  sDialogFinder finder;
                  EnumWindows(FindNameDialog, reinterpret_cast<LPARAM>(&finder));
                  if (finder.hFound) {
                      DWORD_PTR result = 0;
                      SendMessageTimeoutW(GetDlgItem(finder.hFound, kIdNameEdit), WM_SETTEXT, 0,
                                          reinterpret_cast<LPARAM>(szName), SMTO_ABORTIFHUNG, 5000, &result);
                      PostMessageW(finder.hFound, WM_COMMAND, MAKEWPARAM(kIdOkButton, BN_CLICKED),
                                   reinterpret_cast<LPARAM>(GetDlgItem(finder.hFound, kIdOkButton)));
                      m_bAnswered = true;
                      return;
                  }
                  Sleep(20);
              }
          })
    {
    }
    ~cNameAnswer()
    {
        m_bStop = true;
        m_Thread.join();
    }
    bool Answered() const { return m_bAnswered.load(); }

private:
    std::atomic<bool> m_bStop{false};
    std::atomic<bool> m_bAnswered{false};
    std::thread m_Thread;
};

// Ends the stage with every genre ranked (entered by hand, in the dialog)
// and registers with F3 under the name ABC.
void EndAndRegister(HWND hWnd)
{
    ASSERT_TRUE(WaitForPlayState(kPlayRunning, nullptr, kGameStartWithinMs));
    ASSERT_TRUE(WithGameHeld([](cPlayScene& scene) {
        const int32_t mode = ProgramHere().Scenes().m_GameMode;
        cSysRankingSet& ranking = SystemData.m_cgModes.At(mode);
        ranking.m_bRanking = 1;
        ranking.m_bbGenres.assign(kRankingGenres, 1);
        scene.m_Data.Stage().m_Ranking.assign(kRankingGenres, 1);
        scene.m_Data.Stage().m_bNoClearWait = 0;
        ProgramHere().Scenes().m_RankingOn = 1;
        ProgramHere().Session().m_Options.m_nRankingMode = 0;
        scene.m_Run.m_Requests.EndRequest = 1;
    }));
    ASSERT_TRUE(WaitForPlayState(kPlayStageEnd, [](cPlayScene& scene) { return scene.m_Results.m_bNewRanking != 0; }));
    // The clear banner comes in, then the results panel.
    ASSERT_TRUE(WaitForPlayState(kPlayStageEnd, [](cPlayScene& scene) { return scene.m_Banner[0] >= kResultsShown; }));
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), "StageEndResults.bmp"));
    {
        // The dialog runs modally inside this thread's message loop.
        cNameAnswer answer(L"ABC");
        ASSERT_TRUE(PressKeyUntil(VK_F3, [&answer] { return answer.Answered(); }));
    }
}

// Registers at the stage's end and leaves the rankings with the decide key.
void RegisterAndLeave(const cGameFolder& folder, HWND hWnd)
{
    ASSERT_NO_FATAL_FAILURE(EndAndRegister(hWnd));
    // The rankings show on their own thread while play waits.
    ASSERT_TRUE(WaitUntil([] { return ProgramHere().Session().m_SaveData.m_strRankingName == "ABC" && RankingsShown(); }, kRankingWaitMs));
    const cRankingTable* pScore = ProgramHere().Session().m_Rankings.Table(kGenreScore);
    ASSERT_NE(nullptr, pScore);
    EXPECT_EQ("ABC", pScore->m_Entries[0].m_strName);
    EXPECT_TRUE(std::filesystem::exists(folder.File("user_data/free/World1.rkg")));
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), "RankingView.bmp"));

    // The decide key leaves the rankings, and then the stage-end screen; free
    // play on a file starts the stage again.
    ASSERT_TRUE(PressKeyUntil('Z', [] { return !RankingsShown(); }));
    EXPECT_TRUE(WaitForPlayState(kPlayStageEnd));
    EXPECT_TRUE(PressKeyUntil('Z', [] { return InPlayState(kPlayRunning); }));
}

TEST(RankingRegisterTest, F3EntersTheNameGivenShowsTheRankingsAndTheStageStartsAgain)
{
    cGameFolder folder;
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("data\\stg4\\World1-1.stg4_533");
    ASSERT_NE(nullptr, hWnd);
    RegisterAndLeave(folder, hWnd);

    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(kRankingWaitMs));
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame(here.Program());
}

// The stage's ranking file is read-only, one earlier result in it: F3 and
// the name tell that the file was not saved and leave it as it was, and
// the rankings shown (kept as RankingViewNotSaved.bmp) are the file's: the
// earlier result alone, no place marked new. (A suite of its own: one
// game starts in a test program's run.)
TEST(RankingNotSavedTest, AResultARankingFileRefusesIsNotShownAsEntered)
{
    cGameFolder folder;
    const std::string path = folder.File("user_data\\free\\World1.rkg");
    std::filesystem::create_directories(std::filesystem::path(Cp932ToWide(folder.File("user_data\\free"))));
    cRankingSet earlier;
    earlier.Table(kGenreScore)->Insert("OLD", 999999);
    ASSERT_TRUE(SaveRecordFile(earlier, path));
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    ASSERT_TRUE(SetFileAttributesW(Cp932ToWide(path).c_str(), FILE_ATTRIBUTE_READONLY));
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("data\\stg4\\World1-1.stg4_533");
    ASSERT_NE(nullptr, hWnd);
    ASSERT_NO_FATAL_FAILURE(EndAndRegister(hWnd));

    HWND hBox = WaitForProcessWindow(GetCurrentProcessId(), L"#32770", kErrorCaption, true, kRankingWaitMs, true);
    ASSERT_NE(nullptr, hBox) << "the box of the refused save";
    std::string told;
    for (const std::string& text : StaticTexts(hBox)) {
        told += text;
    }
    EXPECT_NE(std::string::npos, told.find("ランキングファイル user_data\\free\\World1.rkg の保存に失敗しました！"))
        << told;
    PressOk(hBox);
    ASSERT_TRUE(WaitUntil([] { return RankingsShown(); }, kRankingWaitMs));
    EXPECT_TRUE(WithGameHeld([](cPlayScene& scene) {
        const cRankingTable* pScore = ProgramHere().Session().m_Rankings.Table(kGenreScore);
        ASSERT_NE(nullptr, pScore);
        EXPECT_EQ("OLD", pScore->m_Entries[0].m_strName);
        EXPECT_EQ(0, pScore->m_Entries[1].m_bUsed);
        EXPECT_EQ(std::vector<int32_t>(kRankingGenres, -1), scene.m_Results.m_RankPos);
    }));
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), "RankingViewNotSaved.bmp"));
    EXPECT_EQ(bytes, ReadFileBytes(path));
    EXPECT_NE(0u, GetFileAttributesW(Cp932ToWide(path).c_str()) & FILE_ATTRIBUTE_READONLY);

    ASSERT_TRUE(PressKeyUntil('Z', [] { return !RankingsShown(); }));
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(kRankingWaitMs));
    UnInitGame(here.Program());
    SetFileAttributesW(Cp932ToWide(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

}  // namespace
