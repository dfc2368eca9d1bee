// Game.exe on the bundled project driven by the keys a player presses: the
// title, the stage select, the options and the world map reached one after
// another (each captured into MQ_SCREEN_DIR when it is set, to be looked
// at); and a story game walked to its world and back, saved, left, and
// continued from the save after a new start.
//
// A key is pressed only once the screen shows what it acts on: the game
// reads the keys once a frame and ignores them while a scene fades.

#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "framework/win32/WideText.h"
#include "game/shell/OptionRecord.h"
#include "game/shell/SaveData.h"
#include "GameProcess.h"
#include "sample/SampleColors.h"
#include "support/TestFiles.h"
#include "support/win32/ScreenCapture.h"

namespace {

// A key is held for a few frames and on until the game shows it took it,
// but for less than the menus' key repeat (18 frames); then let go for a
// few frames. Screens that move by themselves (a cursor that blinks, the
// hero stepping in place) show a change at once: the least hold covers
// those.
constexpr int kKeyPollMs = 20;
constexpr int kKeyHoldMinMs = 100;
constexpr int kKeyHoldMaxMs = 250;
constexpr int kKeyGapMs = 150;
// A screen waited for: a busy machine takes tens of seconds to change
// scenes (its start: kGameStartWithinMs).
constexpr int kWaitMs = 60000;
constexpr int kStepWaitMs = 2000;
constexpr int kRetryWaitMs = 4000;

COLORREF PaletteColour(uint8_t index)
{
    const sRgb& c = SampleColors()[index];
    return RGB(c.Red, c.Green, c.Blue);
}

COLORREF MenuFrameColour()
{
    return PaletteColour(kMenuFrame);
}

// Corners of framed boxes that tell the screens apart: the box is framed
// one dot outside in the menu colour.
struct sMark {
    int32_t X;
    int32_t Y;
};
constexpr sMark kPageBox = {0, 0};         // stage select and options: the whole page
constexpr sMark kLivesBox = {588, 16};     // world map: the lives (infinite in the sample)
constexpr sMark kQuestionBox = {239, 259};  // world map: "ステージに挑む" / "やっぱりやめる"
constexpr sMark kMapMenuBox = {263, 191};  // world-map menu
constexpr sMark kSlotListBox = {151, 159};  // the story slots
constexpr sMark kCounterBox = {494, 462};  // the frame counter (System.ini's ShowFps)

// The world map's row the hero walks along in these tests (map row 7; the
// map scrolls with the hero, who stays on the same spot of the screen) and
// the column of the world's gate on it.
constexpr int32_t kHeroRowY = 224;
constexpr int32_t kCellSize = 32;
constexpr int32_t kGateColumn = 14;
constexpr int32_t kNowhere = -1;

// The screens agree above the frame counter, whose figures change, but for
// the hero's row of the world map, where the hero steps in place.
bool SameAboveCounter(const sScreenShot& a, const sScreenShot& b)
{
    if (a.Width != b.Width || a.Height != b.Height || a.Height < kCounterBox.Y) {
        return false;
    }
    const auto row = [&a](int32_t y) { return static_cast<std::ptrdiff_t>(y) * a.Width * 3; };
    return std::equal(a.Pixels.begin(), a.Pixels.begin() + row(kHeroRowY), b.Pixels.begin()) &&
           std::equal(a.Pixels.begin() + row(kHeroRowY + kCellSize), a.Pixels.begin() + row(kCounterBox.Y),
                      b.Pixels.begin() + row(kHeroRowY + kCellSize));
}

// The first cell of the hero's row, from the left, that shows the colour.
int32_t CellWith(const sScreenShot& s, COLORREF colour)
{
    for (int32_t x = 0; x < s.Width; ++x) {
        for (int32_t y = kHeroRowY; y < kHeroRowY + kCellSize; ++y) {
            if (s.At(x, y) == colour) {
                return x / kCellSize;
            }
        }
    }
    return kNowhere;
}

// The hero's map column, told by where the hero (the skin colour that only
// the hero has on that row) and the gate (its grey walls) are on the
// screen; kNowhere when either is not shown.
int32_t HeroColumn(const sScreenShot& s)
{
    const int32_t hero = CellWith(s, PaletteColour(Shade(kSkin, 10)));
    const int32_t gate = CellWith(s, PaletteColour(Shade(kGrey, 9)));
    return hero == kNowhere || gate == kNowhere ? kNowhere : kGateColumn + hero - gate;
}

// A menu's cursor column: the cursor's box at the first row, one row
// under the other, each as high as the cursor is wide.
struct sMenuColumn {
    int32_t X;
    int32_t Y;
    int32_t Rows;
    int32_t RowHeight;
    int32_t Width;
};
constexpr sMenuColumn kTitleMenu = {208, 240, 7, 32, 32};
constexpr sMenuColumn kMapMenu = {264, 192, 4, 16, 16};
constexpr sMenuColumn kSlotList = {152, 160, 10, 16, 16};
constexpr sMenuColumn kOptionsMenu = {48, 96, 6, 16, 16};
// The question under the slot list ("セーブする" / "やめる"), its cursor
// before the centred text.
constexpr sMenuColumn kSaveQuestion = {160, 400, 2, 16, 320};
// The map menu's question "タイトルへ戻る" / "やっぱりやめる", alone on the
// screen, centred.
constexpr sMenuColumn kToTitleQuestion = {256, 224, 2, 16, 16};
enum eTitleItem : int32_t { kNewGame, kContinue, kChallenge, kFreePlay, kReplay, kOptions, kQuit };
enum eMapMenuItem : int32_t { kSave, kAutoSave, kBack, kToTitle };
constexpr int32_t kSeVolumeRow = 2;

// The row the cursor points at, told by the cursor's yellow.
int32_t CursorRow(const sScreenShot& s, const sMenuColumn& menu)
{
    const COLORREF yellow = PaletteColour(Shade(kYellow, 10));
    for (int32_t y = menu.Y; y < menu.Y + menu.Rows * menu.RowHeight; ++y) {
        for (int32_t x = menu.X; x < menu.X + menu.Width; ++x) {
            if (s.At(x, y) == yellow) {
                return (y - menu.Y) / menu.RowHeight;
            }
        }
    }
    return kNowhere;
}

using cShown = std::function<bool(const sScreenShot&)>;

cShown CursorIn(const sMenuColumn& menu)
{
    return [&menu](const sScreenShot& s) { return CursorRow(s, menu) != kNowhere; };
}

// A framed box at the mark, at full brightness (its scene has faded in).
cShown Box(sMark mark)
{
    return [mark](const sScreenShot& s) { return s.At(mark.X, mark.Y) == MenuFrameColour(); };
}
cShown NoBox(sMark mark)
{
    return [mark](const sScreenShot& s) { return s.At(mark.X, mark.Y) != MenuFrameColour(); };
}
cShown Both(cShown a, cShown b)
{
    return [a, b](const sScreenShot& s) { return a(s) && b(s); };
}

// The frame counter is drawn over every scene in the menu colour: dimmer
// while a scene fades in or out.
bool Fading(const sScreenShot& s)
{
    return s.At(kCounterBox.X, kCounterBox.Y) != MenuFrameColour();
}

class cPlayerWatch {
public:
    explicit cPlayerWatch(HWND hWnd) : m_hWnd(hWnd) {}

    // A key pressed and held until the screen shows that the game took it
    // (every key of these tests changes the picture), then let go. The game
    // reads the keys once a frame: a short press could fall between two
    // frames of a busy machine. True when the picture changed, at the
    // latest a step's wait after the key was let go.
    bool Press(BYTE vk)
    {
        SetForegroundWindow(m_hWnd);
        const sScreenShot before = Shot();
        keybd_event(vk, 0, 0, 0);
        const DWORD start = GetTickCount();
        PumpFor(kKeyHoldMinMs);
        while (SameAboveCounter(Shot(), before) && static_cast<int>(GetTickCount() - start) < kKeyHoldMaxMs) {
            PumpFor(kKeyPollMs);
        }
        keybd_event(vk, 0, KEYEVENTF_KEYUP, 0);
        PumpFor(kKeyGapMs);
        return WaitFor([&before](const sScreenShot& s) { return !SameAboveCounter(s, before); }, kStepWaitMs);
    }
    // A key whose effect shows on the same screen (an option's value, a
    // menu's second cursor), pressed again while the picture stays as it
    // was: a press that fell between two frames did nothing.
    bool PressTaken(BYTE vk)
    {
        for (int tries = 0; tries < 3; ++tries) {
            if (Press(vk)) {
                return true;
            }
        }
        KeepScreenShot(Shot(), "MenuPressedInVain.bmp");
        return false;
    }
    void Decide() { Press('Z'); }
    // A key that leads to another screen, pressed again while that screen
    // does not come: a menu takes a button only after it has seen it let
    // go, which a scene that was busy (loading, fading) may have missed.
    bool Decide(const cShown& shown) { return PressUntil('Z', shown); }
    bool Cancel(const cShown& shown) { return PressUntil('X', shown); }
    // A fade that starts shows the key was taken: then the next screen is
    // waited for as long as a screen is, and the key not pressed again.
    bool PressUntil(BYTE vk, const cShown& shown)
    {
        for (int tries = 0; tries < 3; ++tries) {
            Press(vk);
            bool bFading = false;
            const auto watch = [&](const sScreenShot& s) {
                bFading = bFading || Fading(s);
                return shown(s);
            };
            if (WaitFor(watch, kRetryWaitMs)) {
                return true;
            }
            if (bFading) {
                return WaitFor(shown);
            }
        }
        KeepScreenShot(Shot(), "MenuWaitedInVain.bmp");
        return false;
    }
    sScreenShot Shot() const { return CaptureClient(m_hWnd, 640, 480); }

    // Waits until the screen shows what the test looks for.
    bool WaitFor(const cShown& shown, int timeoutMs = kWaitMs)
    {
        const DWORD start = GetTickCount();
        while (static_cast<int>(GetTickCount() - start) < timeoutMs) {
            SetForegroundWindow(m_hWnd);
            if (shown(Shot())) {
                return true;
            }
            PumpFor(50);
        }
        if (timeoutMs >= kWaitMs) {
            KeepScreenShot(Shot(), "MenuWaitedInVain.bmp");
        }
        return false;
    }
    // The title, once faded in: the game runs (its frame counter shows)
    // and the picture above the counter stands still and is not black.
    bool WaitForStill(int timeoutMs = kWaitMs)
    {
        sScreenShot last;
        return WaitFor(
            [&last](const sScreenShot& s) {
                const bool bStill = !Fading(s) && s.At(320, 100) != RGB(0, 0, 0) && SameAboveCounter(s, last);
                last = s;
                if (!bStill) {
                    PumpFor(250);
                }
                return bStill;
            },
            timeoutMs);
    }

    // A number the screen shows (a cursor's row, the hero's column)
    // brought to the target by the keys that lower and raise it, one press
    // at a time, each seen on the screen before the next.
    bool Steer(const std::function<int32_t(const sScreenShot&)>& read, int32_t target, BYTE lower, BYTE raise)
    {
        for (int presses = 0; presses < 20; ++presses) {
            int32_t at = kNowhere;
            if (!WaitFor([&](const sScreenShot& s) { return (at = read(s)) != kNowhere; })) {
                return false;
            }
            if (at == target) {
                return true;
            }
            Press(at < target ? raise : lower);
            WaitFor([&](const sScreenShot& s) { return read(s) != at; }, kStepWaitMs);
        }
        KeepScreenShot(Shot(), "MenuSteeredInVain.bmp");
        return false;
    }
    bool WalkTo(int32_t column) { return Steer(HeroColumn, column, VK_LEFT, VK_RIGHT); }
    bool Choose(const sMenuColumn& menu, int32_t row)
    {
        return Steer([&menu](const sScreenShot& s) { return CursorRow(s, menu); }, row, VK_UP, VK_DOWN);
    }
    // From the gate's left neighbour onto the gate, where the question
    // comes.
    bool StepOntoGate()
    {
        for (int tries = 0; tries < 3; ++tries) {
            Press(VK_RIGHT);
            if (WaitFor(Box(kQuestionBox), kStepWaitMs)) {
                return true;
            }
        }
        return false;
    }

private:
    HWND m_hWnd;
};

HWND StartGame(cGameProcess& game, const cGameFolder& folder)
{
    if (!game.Start(folder.Path())) {
        return nullptr;
    }
    HWND hWnd = game.WaitForGameWindow();
    if (hWnd) {
        SetForegroundWindow(hWnd);
    }
    return hWnd;
}

std::string SlotFile(const cGameFolder& folder, int slot)
{
    char name[32];
    wsprintfA(name, "user_data\\story\\Story%02d.dat", slot);
    return folder.File(name);
}

// A file the game writes, there once the game has saved it whole (it comes
// in place of a temporary file).
cShown FileThere(const std::string& file)
{
    const std::wstring path = Cp932ToWide(file);
    return [path](const sScreenShot&) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; };
}

cShown SlotSaved(const cGameFolder& folder, int slot)
{
    return FileThere(SlotFile(folder, slot));
}

// The progress a story slot holds.
cSaveData ReadSlot(const cGameFolder& folder, int slot)
{
    sSaveProject project;
    cSaveData save(project);
    EXPECT_EQ(eSaveLoad::Loaded, save.LoadFile(SlotFile(folder, slot))) << slot;
    return save;
}

TEST(MenuScenesWineTest, TheTitleStageSelectOptionsAndWorldMapAreReachedByKeys)
{
    cGameFolder folder;
    cGameProcess game;
    HWND hWnd = StartGame(game, folder);
    ASSERT_NE(nullptr, hWnd);
    cPlayerWatch player(hWnd);
    ASSERT_TRUE(player.WaitForStill(kGameStartWithinMs));
    const sScreenShot title = player.Shot();
    EXPECT_TRUE(KeepScreenShot(title, "MenuTitle.bmp"));

    ASSERT_TRUE(player.Choose(kTitleMenu, kChallenge));
    ASSERT_TRUE(player.Decide(Box(kPageBox)));
    const sScreenShot select = player.Shot();
    EXPECT_TRUE(KeepScreenShot(select, "MenuStageSelect.bmp"));

    ASSERT_TRUE(player.Cancel(NoBox(kPageBox)));
    ASSERT_TRUE(player.WaitForStill());
    ASSERT_TRUE(player.Choose(kTitleMenu, kOptions));
    ASSERT_TRUE(player.Decide(Box(kPageBox)));
    const sScreenShot options = player.Shot();
    EXPECT_TRUE(KeepScreenShot(options, "MenuOptions.bmp"));
    EXPECT_FALSE(options == select);

    // The volume down by one, kept in Option.dat when the scene ends: each
    // key seen taken before the next, since a lost one leaves the page in
    // another state than the next key expects.
    ASSERT_TRUE(player.Choose(kOptionsMenu, kSeVolumeRow));
    ASSERT_TRUE(player.PressTaken('Z'));
    ASSERT_TRUE(player.PressTaken(VK_DOWN));
    ASSERT_TRUE(player.PressTaken('Z'));
    ASSERT_TRUE(player.Cancel(NoBox(kPageBox)));
    // The page has faded out once its options are written; the title takes
    // keys once its cursor shows, after its own fade.
    const std::string optionFile = folder.File("user_data\\Option.dat");
    ASSERT_TRUE(player.WaitFor(FileThere(optionFile)));
    ASSERT_TRUE(player.WaitFor(CursorIn(kTitleMenu)));
    cOptionRecord saved;
    ASSERT_EQ(eLoadResult::Loaded, LoadOptions(saved, optionFile));
    EXPECT_EQ(6, saved.m_nSeVolume);

    ASSERT_TRUE(player.Choose(kTitleMenu, kNewGame));
    ASSERT_TRUE(player.Decide(Box(kLivesBox)));
    const sScreenShot map = player.Shot();
    EXPECT_TRUE(KeepScreenShot(map, "MenuWorldMap.bmp"));
    EXPECT_FALSE(map == title);
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(kWaitMs));
}

// The sample's map: the hero starts at (5, 7) on a road leading right to
// the world's gate at (14, 7), which cannot be passed before it is cleared.
TEST(MenuScenesWineTest, AStoryGameIsSavedLeftAndContinuedFromItsSave)
{
    cGameFolder folder;
    {
        cGameProcess game;
        HWND hWnd = StartGame(game, folder);
        ASSERT_NE(nullptr, hWnd);
        cPlayerWatch player(hWnd);
        ASSERT_TRUE(player.WaitForStill(kGameStartWithinMs));
        ASSERT_TRUE(player.Decide(Box(kLivesBox)));  // はじめから
        ASSERT_TRUE(player.WalkTo(kGateColumn - 1));
        ASSERT_TRUE(player.StepOntoGate());
        const sScreenShot question = player.Shot();
        EXPECT_TRUE(KeepScreenShot(question, "MenuWorldQuestion.bmp"));
        // On a world the ranking key shows its ranking beside the question,
        // and hides it again.
        const auto differs = [](const sScreenShot& than) {
            return [than](const sScreenShot& s) { return !SameAboveCounter(s, than); };
        };
        ASSERT_TRUE(player.PressUntil('C', differs(question)));
        const sScreenShot ranking = player.Shot();
        EXPECT_TRUE(KeepScreenShot(ranking, "MenuWorldRanking.bmp"));
        ASSERT_TRUE(player.PressUntil('C', differs(ranking)));
        ASSERT_TRUE(player.Decide(NoBox(kQuestionBox)));  // やっぱりやめる: a step back to (13, 7)
        ASSERT_TRUE(player.WalkTo(11));
        ASSERT_TRUE(player.Cancel(Box(kMapMenuBox)));  // the menu
        EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuMapMenu.bmp"));
        ASSERT_TRUE(player.Decide(Box(kSlotListBox)));  // セーブ: slot 1
        ASSERT_TRUE(player.Decide(CursorIn(kSaveQuestion)));
        ASSERT_TRUE(player.Choose(kSaveQuestion, 0));
        ASSERT_TRUE(player.Decide(SlotSaved(folder, 1)));  // セーブする
        EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuSaved.bmp"));
        // Back to the menu (the slot list's lines cross the menu's corner).
        ASSERT_TRUE(player.Cancel(NoBox(kSlotListBox)));
        // The question comes in place of the map, its cursor on "やっぱりやめる";
        // the title takes keys once its cursor shows.
        ASSERT_TRUE(player.Choose(kMapMenu, kToTitle));
        ASSERT_TRUE(player.Decide(Both(NoBox(kMapMenuBox), CursorIn(kToTitleQuestion))));
        ASSERT_TRUE(player.Choose(kToTitleQuestion, 0));
        ASSERT_TRUE(player.Decide(CursorIn(kTitleMenu)));
        ASSERT_TRUE(player.Choose(kTitleMenu, kQuit));
        // A press the picture shows taken closes the game: its end is
        // waited for as long as a screen is.
        bool bEnded = false;
        for (int tries = 0; tries < 3 && !bEnded; ++tries) {
            bEnded = game.WaitExit(player.Press('Z') ? kWaitMs : kRetryWaitMs);
        }
        ASSERT_TRUE(bEnded);
    }
    const cSaveData first = ReadSlot(folder, 1);
    EXPECT_EQ(11, first.m_nMapX);
    EXPECT_EQ(7, first.m_nMapY);
    EXPECT_EQ(0, first.m_nStorySlot);

    cGameProcess game;
    HWND hWnd = StartGame(game, folder);
    ASSERT_NE(nullptr, hWnd);
    cPlayerWatch player(hWnd);
    ASSERT_TRUE(player.WaitForStill(kGameStartWithinMs));
    ASSERT_TRUE(player.Choose(kTitleMenu, kContinue));
    ASSERT_TRUE(player.Decide(Box(kSlotListBox)));
    EXPECT_TRUE(KeepScreenShot(player.Shot(), "MenuSlotList.bmp"));
    ASSERT_TRUE(player.Decide(Box(kLivesBox)));  // slot 1
    // The map opens where the save stood: saved again into slot 2 at once.
    ASSERT_TRUE(player.Cancel(Box(kMapMenuBox)));
    ASSERT_TRUE(player.Decide(Box(kSlotListBox)));
    ASSERT_TRUE(player.Choose(kSlotList, 1));  // slot 2
    ASSERT_TRUE(player.Decide(CursorIn(kSaveQuestion)));
    ASSERT_TRUE(player.Choose(kSaveQuestion, 0));
    ASSERT_TRUE(player.Decide(SlotSaved(folder, 2)));
    const cSaveData second = ReadSlot(folder, 2);
    EXPECT_EQ(11, second.m_nMapX);
    EXPECT_EQ(7, second.m_nMapY);
    EXPECT_EQ(first.m_nLives, second.m_nLives);
    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(game.WaitExit(kWaitMs));
}

// Types the file's path into the open-file dialog and opens it.
bool ChooseFile(HWND hDialog, const std::string& path)
{
    HWND hName = GetDlgItem(hDialog, 0x47C);  // cmb13
    if (!hName) {
        hName = GetDlgItem(hDialog, 0x480);  // edt1
    }
    if (!hName) {
        return false;
    }
    SetWindowTextA(hName, path.c_str());
    PostMessageW(hDialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return true;
}

// Stage play inside Game.exe as a player reaches it: the title's free play
// asks for a stage file, and the chosen first stage is played (its daylight
// replaces the title's night sky, nothing fails, the game closes in time).
// The hero's walk is checked inside the test's own process (PlayLoopTest).
TEST(MenuScenesWineTest, FreePlayFromTheTitlePlaysTheChosenStage)
{
    cGameFolder folder;
    cGameProcess game;
    HWND hWnd = StartGame(game, folder);
    ASSERT_NE(nullptr, hWnd);
    cPlayerWatch player(hWnd);
    ASSERT_TRUE(player.WaitForStill(kGameStartWithinMs));
    ASSERT_TRUE(player.Choose(kTitleMenu, kFreePlay));
    HWND hDialog = nullptr;
    for (int tries = 0; tries < 3 && !hDialog; ++tries) {
        player.Decide();
        hDialog = game.WaitForBox("ステージファイルの選択", 3000);
    }
    ASSERT_NE(nullptr, hDialog);
    ASSERT_TRUE(ChooseFile(hDialog, folder.File("data\\stg4\\World1-1.stg4_533")));
    SetForegroundWindow(hWnd);
    ASSERT_TRUE(WaitForDaylight(hWnd, kGameStartWithinMs));
    // After the stage's banners, shots to look at of the hero standing and
    // after a walk to the right.
    PumpFor(4000);
    KeepScreenShot(player.Shot(), "game_play_standing.bmp");
    HoldKey(VK_RIGHT, 800);
    KeepScreenShot(player.Shot(), "game_play_walked_right.bmp");

    EXPECT_EQ(nullptr, game.WaitForBox("エラー", 0));
    EXPECT_TRUE(IsWindow(hWnd));
    CloseInOrder(game, hWnd);
    for (const std::string& line : ReadLines(folder.File("Report_Game.txt"))) {
        EXPECT_EQ(std::string::npos, line.find("失敗")) << line;
    }
}

}  // namespace
