// What Editor.exe saves reaches Game.exe. The game is started on the
// bundled project before and after the system settings were changed in the
// editor's sheet and saved: its window then bears the new game title, and
// its title screen shows the menu as texts, the first item's the new one.
// The world map is cleared in the world-map editor and saved: the game's
// world map then shows no chip. The project options name the game program
// (the game is not looked for in the project folder, whose Game.exe is a
// stand-in here): a test play then starts that program on the stage. Screens are captured into MQ_SCREEN_DIR
// when it is set, to be looked at. The suites run alone: they start
// Editor.exe and Game.exe.

#include <windows.h>
#include <prsht.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "data/files/RecordFile.h"
#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "editor/world/PrjOptionRules.h"
#include "editor/world/SettingsIds.h"
#include "editor/world/WorldIds.h"
#include "editor/world/SystemRules.h"
#include "framework/win32/WideText.h"
#include "sample/SampleColors.h"
#include "support/TestFiles.h"
#include "support/win32/ScreenCapture.h"
#include "support/win32/Screenshot.h"
#include "support/win32/UiHelpers.h"
#include "support/win32/ChildProcess.h"
#include "EditorProcess.h"
#include "EditorProjectTest.h"

namespace {

// Windowed Direct3D with the frame counter on, as the game tests run it.
constexpr const char* kWindowedIni = "Direct3D=1\r\nWindowMode=1\r\nBpp=0\r\nVSync=2\r\nShowFps=1\r\nExit\r\n";
constexpr const char* kNewTitle = "剣と魔法の島";
constexpr const char* kNewFirstItem = "START";
// The first item of the title menu: its text begins at x 224 on row 240;
// the part right of the cursor is compared.
constexpr RECT kFirstItem = {256, 240, 480, 272};
// The frame counter's box, framed one dot outside in the menu colour.
constexpr int kCounterX = 495;
constexpr int kCounterY = 463;

// The world map: the lives box at the top right (framed one dot outside);
// the map from below that box down to the hero's row (map row 7, at 224).
constexpr int kLivesX = 588;
constexpr int kLivesY = 16;
constexpr RECT kMapAboveHero = {0, 48, 640, 224};

COLORREF MenuFrame()
{
    const sRgb& c = SampleColors()[kMenuFrame];
    return RGB(c.Red, c.Green, c.Blue);
}

size_t DistinctColours(const sScreenShot& shot, const RECT& r)
{
    std::vector<COLORREF> colours;
    for (int32_t y = r.top; y < r.bottom; y += 2) {
        for (int32_t x = r.left; x < r.right; x += 2) {
            colours.push_back(shot.At(x, y));
        }
    }
    std::sort(colours.begin(), colours.end());
    return static_cast<size_t>(std::unique(colours.begin(), colours.end()) - colours.begin());
}

class cGameRun : public cChildProcess {
public:
    // Game.exe started in the project folder; its main window once the
    // title screen runs (its frame counter is drawn), else null.
    HWND Start(const std::string& folder)
    {
        LeaveWindowsUnmanaged(L"Game.exe");
        if (!Launch(std::string("\"") + MQ_GAME_EXE + "\"", folder, SW_SHOWNORMAL)) {
            return nullptr;
        }
        HWND hWnd = WaitForProcessWindow(ProcessId(), L"Marrowquill4", "", false, kGameStartWithinMs, true);
        if (!hWnd) {
            return nullptr;
        }
        SetForegroundWindow(hWnd);
        const COLORREF frame = MenuFrame();
        const bool bRunning = WaitUntil(
            [&] {
                const sScreenShot shot = CaptureClient(hWnd, 640, 480);
                return shot.At(kCounterX - 1, kCounterY - 1) == frame && shot.At(kCounterX + 20, kCounterY - 1) == frame;
            },
            kGameStartWithinMs);
        return bRunning ? hWnd : nullptr;
    }

    void Close(HWND hWnd)
    {
        PostMessageW(hWnd, WM_CLOSE, 0, 0);
        EXPECT_TRUE(WaitExit(10000));
    }
};

// Pixels of the rectangle that differ between the shots.
int32_t Differing(const sScreenShot& a, const sScreenShot& b, const RECT& r)
{
    int32_t count = 0;
    for (int32_t y = r.top; y < r.bottom; ++y) {
        for (int32_t x = r.left; x < r.right; ++x) {
            count += a.At(x, y) != b.At(x, y) ? 1 : 0;
        }
    }
    return count;
}

// The title as it stands once its fade-in from black has ended. The frame
// counter is drawn from the first frame on, over the fade; on a loaded
// machine the fade may go on for seconds after. The picture above the menu
// and the first item are taken as settled once three shots half a second
// apart show them alike.
sScreenShot SettledTitle(HWND hWnd)
{
    constexpr RECT kTitlePicture = {0, 0, 640, 200};
    sScreenShot shot = CaptureClient(hWnd, 640, 480);
    int alike = 0;
    const bool bSettled = WaitUntil(
        [&] {
            PumpFor(500);
            sScreenShot next = CaptureClient(hWnd, 640, 480);
            const bool bAlike =
                Differing(shot, next, kTitlePicture) == 0 && Differing(shot, next, kFirstItem) == 0;
            alike = bAlike ? alike + 1 : 0;
            shot = std::move(next);
            return alike >= 2;
        },
        30000);
    EXPECT_TRUE(bSettled) << "the title still changed after 30 s";
    return shot;
}

std::string WindowText(HWND hWnd)
{
    wchar_t text[256] = {};
    GetWindowTextW(hWnd, text, 256);
    return WideToCp932(text);
}

class EditsInGameTest : public cEditorProjectTest {
protected:
    void SetUp() override
    {
        cEditorProjectTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        EndLeftoverProcesses(L"Game.exe");
        ASSERT_TRUE(WriteFileBytes(m_Dir.File("System.ini"),
                                   std::vector<uint8_t>(kWindowedIni, kWindowedIni + std::string(kWindowedIni).size())));
    }

    // The title screen of the game as the project now stands, and the
    // window's title.
    sScreenShot TitleScreen(const std::string& name, std::string& caption)
    {
        cGameRun game;
        HWND hWnd = game.Start(m_Dir.Path());
        EXPECT_TRUE(hWnd);
        if (!hWnd) {
            return sScreenShot();
        }
        const sScreenShot shot = SettledTitle(hWnd);
        EXPECT_TRUE(KeepScreenShot(shot, name));
        caption = WindowText(hWnd);
        game.Close(hWnd);
        return shot;
    }

    // The world map of a new story game, reached from the title by the
    // decide key (pressed again while the map does not come: a scene that
    // is busy may miss a press).
    sScreenShot WorldMapScreen(const std::string& name)
    {
        cGameRun game;
        HWND hWnd = game.Start(m_Dir.Path());
        EXPECT_TRUE(hWnd);
        if (!hWnd) {
            return sScreenShot();
        }
        bool bShown = false;
        for (int tries = 0; tries < 5 && !bShown; ++tries) {
            SetForegroundWindow(hWnd);
            keybd_event('Z', 0, 0, 0);
            PumpFor(200);
            keybd_event('Z', 0, KEYEVENTF_KEYUP, 0);
            bShown = WaitUntil([&] { return CaptureClient(hWnd, 640, 480).At(kLivesX, kLivesY) == MenuFrame(); },
                               4000);
        }
        EXPECT_TRUE(bShown);
        PumpFor(500);
        const sScreenShot shot = CaptureClient(hWnd, 640, 480);
        EXPECT_TRUE(KeepScreenShot(shot, name));
        game.Close(hWnd);
        return bShown ? shot : sScreenShot();
    }

    std::string File(const char* name) const { return m_Dir.File(std::string("data\\") + name); }

    // Opens the editor on the project; its stage editor, or null.
    HWND StartEditor()
    {
        if (!m_Editor.Start(m_Dir.Path())) {
            return nullptr;
        }
        return m_Editor.WaitForStageEditor("World1-1.stg4_533");
    }

    // Closes the editor as a user would: yes to the question whether to
    // end, no to saving anything more.
    void EndEditor()
    {
        m_Editor.Close();
        if (HWND hBox = m_Editor.WaitForBox("終了確認", 5000)) {
            PostMessageW(hBox, WM_COMMAND, IDYES, 0);
        }
        if (HWND hBox = m_Editor.WaitForBox("保存確認", 2000)) {
            PostMessageW(hBox, WM_COMMAND, IDNO, 0);
        }
        EXPECT_TRUE(m_Editor.WaitExit(10000));
    }

    cEditorProcess m_Editor;
};

// Mean of the red, green and blue of every 16th pixel both ways.
int32_t MeanBrightness(const sScreenShot& shot)
{
    int64_t sum = 0;
    int64_t count = 0;
    for (int32_t y = 8; y < shot.Height; y += 16) {
        for (int32_t x = 8; x < shot.Width; x += 16) {
            const COLORREF c = shot.At(x, y);
            sum += GetRValue(c) + GetGValue(c) + GetBValue(c);
            count += 3;
        }
    }
    return count ? static_cast<int32_t>(sum / count) : 0;
}

// The program file of the process that owns the window.
std::string ProgramOf(HWND hWnd)
{
    DWORD pid = 0;
    GetWindowThreadProcessId(hWnd, &pid);
    HANDLE hProcess = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!hProcess) {
        return std::string();
    }
    wchar_t path[MAX_PATH] = {};
    DWORD size = MAX_PATH;
    const BOOL bOk = QueryFullProcessImageNameW(hProcess, 0, path, &size);
    CloseHandle(hProcess);
    return bOk ? WideToCp932(path) : std::string();
}

// The file name after the last separator, in capitals.
std::string FileNameOf(const std::string& path)
{
    std::string name = path.substr(path.find_last_of("\\/") + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c); });
    return name;
}

int32_t ChipsSet(const cWorldMap& map)
{
    int32_t count = 0;
    for (int32_t y = 0; y < map.m_nHeight; ++y) {
        for (int32_t x = 0; x < map.m_nWidth; ++x) {
            count += map.ChipAt(x, y) != 0 ? 1 : 0;
        }
    }
    return count;
}

HWND TurnPageTo(HWND hSheet, int index)
{
    AskWindow(hSheet, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
    return reinterpret_cast<HWND>(AskWindow(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
}

void TypeText(HWND hPage, uint16_t id, const std::string& text)
{
    const std::wstring wide = Cp932ToWide(text);
    AskWindow(GetDlgItem(hPage, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

TEST_F(EditsInGameTest, TheGameShowsTheSystemSettingsSavedByTheEditor)
{
    std::string oldCaption;
    const sScreenShot before = TitleScreen("edits_title_before", oldCaption);
    ASSERT_FALSE(before.Pixels.empty());

    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    PostMessageW(hEditor, WM_COMMAND, kMenuSystemSettings, 0);  // システムの設定
    HWND hSheet = m_Editor.WaitForBox("システムの設定");
    ASSERT_TRUE(hSheet);
    HWND hPage = TurnPageTo(hSheet, 0);
    ASSERT_TRUE(hPage);
    TypeText(hPage, kIdSysTitle, kNewTitle);
    hPage = TurnPageTo(hSheet, 3);
    ASSERT_TRUE(hPage);
    TypeText(hPage, SysTitleMenuIds[0][1], kNewFirstItem);
    // The bundled project shows its menu as pictures: the texts are drawn
    // once that is turned off.
    if (AskWindow(GetDlgItem(hPage, kIdSysTitlePictures), BM_GETCHECK, 0, 0) == BST_CHECKED) {
        AskWindow(GetDlgItem(hPage, kIdSysTitlePictures), BM_CLICK, 0, 0);
    }
    const std::vector<uint8_t> old = ReadFileBytes(File("System.dat"));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(File("System.dat")) != old; }));
    EndEditor();
    cSystemData saved;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(saved, File("System.dat")));
    ASSERT_EQ(kNewTitle, saved.m_strTitle);
    ASSERT_EQ(0, saved.m_bTitlePictures);

    std::string caption;
    const sScreenShot after = TitleScreen("edits_title_after", caption);
    ASSERT_FALSE(after.Pixels.empty());
    EXPECT_NE(kNewTitle, oldCaption);
    EXPECT_EQ(kNewTitle, caption);
    // The first item's text changed; the title picture above the menu did not.
    EXPECT_GT(Differing(before, after, kFirstItem), 100);
    EXPECT_EQ(0, Differing(before, after, RECT{0, 0, 640, 200}));
}

TEST_F(EditsInGameTest, TheGameShowsTheWorldMapSavedByTheEditor)
{
    const sScreenShot before = WorldMapScreen("edits_world_before");
    ASSERT_FALSE(before.Pixels.empty());
    EXPECT_GT(DistinctColours(before, kMapAboveHero), 6u);  // sea, sand, grass, trees, hills

    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    PostMessageW(hEditor, WM_COMMAND, kMenuWorldMap, 0);  // ワールドマップ
    HWND hWorld = m_Editor.WaitForBox("ワールドマップ");
    ASSERT_TRUE(hWorld);
    PostMessageW(hWorld, WM_COMMAND, kWmMenuClearChips, 0);  // 全てのマップチップをクリア
    HWND hAsk = m_Editor.WaitForBox("データクリアの確認");
    ASSERT_TRUE(hAsk);
    const std::vector<uint8_t> old = ReadFileBytes(File("WorldMap.dat"));
    PostMessageW(hAsk, WM_COMMAND, IDYES, 0);
    PostMessageW(hWorld, WM_COMMAND, kWmMenuSave, 0);  // 上書き保存
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(File("WorldMap.dat")) != old; }));
    PostMessageW(hWorld, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hEditor) != FALSE; }));
    EndEditor();
    cWorldMap saved;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(saved, File("WorldMap.dat")));
    ASSERT_EQ(0, ChipsSet(saved));

    // Every chip cleared: above the hero's row only the sea drawn under
    // the map is left (its water and the crests of its waves).
    const sScreenShot after = WorldMapScreen("edits_world_after");
    ASSERT_FALSE(after.Pixels.empty());
    EXPECT_LE(DistinctColours(after, kMapAboveHero), 3u);
}

TEST_F(EditsInGameTest, ATestPlayStartsTheGameProgramTheProjectOptionsName)
{
    // The game program under a name of its own in the project folder.
    const std::string program = m_Dir.File("RealGame.exe");
    ASSERT_TRUE(CopyFileW(Cp932ToWide(MQ_GAME_EXE).c_str(), Cp932ToWide(program).c_str(), FALSE));

    HWND hEditor = StartEditor();
    ASSERT_TRUE(hEditor);
    PostMessageW(hEditor, WM_COMMAND, kMenuProjectOptions, 0);  // プロジェクトオプション
    HWND hSheet = m_Editor.WaitForBox("プロジェクトオプション");
    ASSERT_TRUE(hSheet);
    HWND hGeneral = TurnPageTo(hSheet, 0);
    ASSERT_TRUE(hGeneral);
    if (AskWindow(GetDlgItem(hGeneral, kIdPrjFindGame), BM_GETCHECK, 0, 0) == BST_CHECKED) {
        AskWindow(GetDlgItem(hGeneral, kIdPrjFindGame), BM_CLICK, 0, 0);
    }
    TypeText(hGeneral, kIdPrjGamePath, program);
    const std::vector<uint8_t> old = ReadFileBytes(File("PrjOption.dat"));
    PostMessageW(hSheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
    ASSERT_TRUE(WaitUntil([&] { return ReadFileBytes(File("PrjOption.dat")) != old; }));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(hEditor) != FALSE; }));

    m_Editor.Keys({VK_F5});
    // A program named by the options is shown once before it runs.
    HWND hAsk = m_Editor.WaitForBox("テストプレイの確認", 20000);
    ASSERT_TRUE(hAsk);
    PostMessageW(hAsk, WM_COMMAND, IDYES, 0);
    HWND hGame = nullptr;
    ASSERT_TRUE(WaitUntil([&] { return (hGame = m_Editor.GameWindow()) != nullptr; }, kGameStartWithinMs));
    EXPECT_EQ("REALGAME.EXE", FileNameOf(ProgramOf(hGame)));
    // The game draws while it is the active program; the bundled first
    // stage is drawn in daylight (the title is a night sky). On two loaded
    // processors the game's start (its display device, the stage's load
    // and fade) takes well over half a minute: as long as the walks give it.
    int32_t brightness = 0;
    size_t colours = 0;
    const bool bStage = WaitUntil(
        [&] {
            SetForegroundWindow(hGame);
            const sScreenShot shot = CaptureClient(hGame, 640, 480);
            brightness = MeanBrightness(shot);
            colours = DistinctColours(shot, RECT{0, 0, 640, 480});
            return brightness > 128 && colours > 8;
        },
        120000);
    EXPECT_TRUE(bStage) << "the game's picture last: brightness " << brightness << ", " << colours
                        << " colours; the game " << (GetForegroundWindow() == hGame ? "in front" : "not in front")
                        << (IsWindow(hGame) ? "" : ", its window gone");
    if (!bStage) {
        SaveScreenshot("edits_test_play_late");
    }
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hGame, 640, 480), "edits_test_play"));
    PostMessageW(hGame, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return m_Editor.GameWindow() == nullptr; }, 60000));
    EndLeftoverProcesses(L"RealGame.exe");
    EndEditor();
}

}  // namespace
