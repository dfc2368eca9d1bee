// A story game of the bundled project from the title inside the game loop
// of this process, by keys given frame by frame on the game thread: the
// title's "はじめから", a walk right on the world map to the world's gate,
// "ステージに挑む", the two world stages each played through by its fixed
// run of keys (the runs of the native play tests), the stage-end screens
// left with the decide button, the first leading into the second (the
// world's next area). Leaving the second, the world is cleared and the
// game goes back to the map, where its gate shows it cleared; there the
// map's menu saves the game into the first story slot by the keys, as a
// player does, and goes on to the title. The map, each stage's end and the
// map after are captured into MQ_SCREEN_DIR, to be looked at.
//
// At the first stage's end its replay is written by the game's replay
// writer (as F1 does once the file is named); back at the title, the
// "リプレイ" item opens that file with the game's replay reader (as the
// window does once the open-file dialog has named it: the test stands in
// for the dialog) and the play scene plays it back to the same end.

#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "data/stage/Stage.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "game/play/PlayScene.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameParts.h"
#include "game/shell/GameReplays.h"
#include "game/shell/MapMenuScene.h"
#include "game/shell/MenuCursor.h"
#include "game/shell/SaveData.h"
#include "game/shell/SceneManager.h"
#include "game/shell/SceneServices.h"
#include "game/shell/StorySlots.h"
#include "game/shell/TitleScene.h"
#include "game/shell/WorldMapScene.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/InitGame.h"
#include "GameHere.h"
#include "GameProcess.h"
#include "support/BundledStageRuns.h"
#include "support/win32/ScreenCapture.h"

namespace {

constexpr uint16_t kButtonZ = 1;
constexpr uint16_t kButtonX = 2;
constexpr uint16_t kDirUpKey = 4;
constexpr uint16_t kDirDownKey = 8;
// A menu key is held for a few frames and let go for more: menus act on
// a press they see after a release.
constexpr int32_t kTapFrames = 4;
constexpr int32_t kTapPeriod = 12;

// The milestones of the story, in order.
enum eMilestone : int32_t {
    kNone = -1, kOnMap, kFirstGoal, kSecondGoal, kAfterClear, kReplayEnd, kMilestoneCount
};
const char* const kStoryShotNames[kMilestoneCount] = {"game_story_map.bmp", "game_story_goal1.bmp",
                                                 "game_story_goal2.bmp", "game_story_after.bmp",
                                                 "game_story_replay_end.bmp"};

// What a stage's play came to, as its end screen first shows.
struct sStageOutcome {
    int32_t Score = -1;
    int32_t PlayFrames = -1;
    double HeroX = 0.0;
    double HeroY = 0.0;
    int32_t HeroHp = -1;
};

sStageOutcome OutcomeOf(cPlayScene& scene)
{
    sStageOutcome outcome;
    outcome.Score = scene.m_Field.m_Values.ScoreTotal;
    outcome.PlayFrames = scene.m_PlayFrames;
    outcome.HeroX = scene.m_Cast.Hero().m_X;
    outcome.HeroY = scene.m_Cast.Hero().m_Y;
    outcome.HeroHp = scene.m_Cast.Hero().m_HP;
    return outcome;
}

struct sStory {
    std::atomic<int32_t> Reached{kNone};   // the last milestone reached
    cFrameHold Hold;
    std::atomic<int32_t> Scene{-1};
    std::atomic<int32_t> PlayState{-1};
    std::atomic<int32_t> StagesCleared{0};
    std::atomic<int32_t> bHeroDied{0};
    // What the game holds once the cleared stage is left (read in the hold).
    std::atomic<int32_t> AfterScene{-1};
    std::atomic<int32_t> bWorldCleared{0};
    std::atomic<int32_t> bGateCleared{0};  // the map's gate under the hero shown cleared
    std::atomic<int32_t> StorySlot{-99};
    int32_t Tap = 0;           // frames of the menu-key rhythm
    int32_t RunFrame = 0;      // frames of the current stage's run
    int32_t EndFrames = 0;
    std::string Stage;         // the stage being run
    // The first stage as played by the keys and as its replay plays back
    // (written by the game thread before it holds).
    sStageOutcome FirstRun;
    sStageOutcome Replayed;
    std::atomic<int32_t> ReplayOpens{0};   // requests of the title's replay item
    std::atomic<int32_t> ReplayRestarts{0};  // the replay began again before its end
};
sStory g_Story;

void HoldAt(eMilestone milestone)
{
    g_Story.Reached = milestone;
    g_Story.Hold.HoldAt(milestone);
}

// The menu-key rhythm: true in the frames the key is down.
bool TapNow()
{
    return g_Story.Tap++ % kTapPeriod < kTapFrames;
}

const sStageRun* RunOf(const std::string& path)
{
    for (const sStageRun& run : kBundledStageRuns) {
        const std::string name = std::string(run.Stage).substr(std::string(run.Stage).rfind('\\') + 1);
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0) {
            return &run;
        }
    }
    return nullptr;
}

void PlayKeys(cPlayScene& scene, uint16_t& dir, uint16_t& buttons)
{
    g_Story.PlayState = scene.m_State;
    if (scene.m_State == kPlayRunning) {
        if (g_Story.Stage != scene.m_Data.Stage().m_FilePath) {
            g_Story.Stage = scene.m_Data.Stage().m_FilePath;
            g_Story.RunFrame = 0;
            g_Story.EndFrames = 0;
        }
        const sStageRun* pRun = RunOf(g_Story.Stage);
        if (pRun) {
            dir = kRunDirection;
            buttons = RunJumpHeld(*pRun, g_Story.RunFrame++) ? kRunJumpButton : 0;
        }
        return;
    }
    if (scene.m_State == kPlayStageEnd && scene.m_Cast.HasHero()) {
        if (scene.m_Cast.Hero().m_bDead) {
            g_Story.bHeroDied = 1;
            return;
        }
        // The end screen's banner first, captured once a stage; then the
        // decide button leaves it.
        const sStageRun* pRun = RunOf(scene.m_Data.Stage().m_FilePath);
        const eMilestone goal = pRun == &kBundledStageRuns[0] ? kFirstGoal : kSecondGoal;
        if (g_Story.EndFrames == 0 && goal == kFirstGoal) {
            g_Story.FirstRun = OutcomeOf(scene);
        }
        if (++g_Story.EndFrames >= 60 && g_Story.Reached < goal) {
            ++g_Story.StagesCleared;
            HoldAt(goal);
        } else if (g_Story.EndFrames > 60 && TapNow()) {
            buttons = kButtonZ;
        }
    }
}

// The saved replay in the play scene: the keys come from its log. Held
// once its end screen has shown for a while (the replay's log ends at the
// goal: the end screen reads no keys).
void ReplayKeys(cPlayScene& scene)
{
    g_Story.PlayState = scene.m_State;
    if (scene.m_State == kPlayRunning) {
        if (g_Story.Stage != scene.m_Data.Stage().m_FilePath) {
            g_Story.Stage = scene.m_Data.Stage().m_FilePath;
            g_Story.EndFrames = 0;
        } else if (scene.m_PlayFrames < g_Story.RunFrame) {
            ++g_Story.ReplayRestarts;
        }
        g_Story.RunFrame = scene.m_PlayFrames;
        return;
    }
    if (scene.m_State == kPlayStageEnd && scene.m_Cast.HasHero() && g_Story.Reached == kAfterClear) {
        if (g_Story.EndFrames == 0) {
            g_Story.Replayed = OutcomeOf(scene);
        }
        if (++g_Story.EndFrames >= 60) {
            HoldAt(kReplayEnd);
        }
    }
}

// The menu keys towards a row of the current menu, then decide.
void ToRowAndDecide(int32_t row, uint16_t& dir, uint16_t& buttons)
{
    if (!TapNow()) {
        return;
    }
    const int32_t at = ProgramHere().Session().m_MenuCursor.Row();
    if (at != row) {
        dir = at < row ? kDirDownKey : kDirUpKey;
    } else {
        buttons = kButtonZ;
    }
}

// The row of a map menu item, or -1.
int32_t MapMenuRow(const cMapMenuScene& menu, int32_t type)
{
    for (int32_t i = 0; i < menu.m_ItemCount; ++i) {
        if (menu.m_ItemTypes[static_cast<size_t>(i)] == type) {
            return i;
        }
    }
    return -1;
}

// Back on the map after the world's clear: its menu by cancel, "セーブ",
// the first slot, "セーブする"; once the game holds that slot, back out of
// the slot list, "タイトルへ" and "タイトルへ戻る".
void SaveFromTheMapAndLeave(int32_t scene, uint16_t& dir, uint16_t& buttons)
{
    const cScene* pScene = ProgramHere().Scenes().Current();
    if (!pScene) {
        return;
    }
    const bool bSaved = ProgramHere().Session().m_SaveData.m_nStorySlot == 0;
    if (scene == kSceneWorldMap) {
        if (pScene->m_State == 1 && TapNow()) {
            buttons = kButtonX;
        }
        return;
    }
    const auto* pMenu = dynamic_cast<const cMapMenuScene*>(pScene);
    if (scene != kSceneMapMenu || !pMenu) {
        return;
    }
    switch (pMenu->m_State) {
    case cMapMenuScene::kMenuState:
        ToRowAndDecide(MapMenuRow(*pMenu, bSaved ? kMapItemToTitle : kMapItemSave), dir, buttons);
        break;
    case kMapItemSave + 2:
        if (pMenu->m_SubState == 2 || !bSaved) {
            ToRowAndDecide(0, dir, buttons);  // the first slot; "セーブする"
        } else if (TapNow()) {
            buttons = kButtonX;
        }
        break;
    case kMapItemToTitle + 2:
        ToRowAndDecide(0, dir, buttons);  // "タイトルへ戻る"
        break;
    default:
        break;
    }
}

// The title's "リプレイ" row chosen by the menu keys, until it was asked for.
void ChooseReplayItem(const cTitleScene& title, uint16_t& dir, uint16_t& buttons)
{
    if (g_Story.ReplayOpens > 0 || title.m_State != cTitleScene::kMenuState || !TapNow()) {
        return;
    }
    int32_t row = -1;
    for (int32_t i = 0; i < title.m_ItemCount; ++i) {
        if (title.m_ItemTypes[static_cast<size_t>(i)] == kTitleItemReplay) {
            row = i;
        }
    }
    if (row < 0) {
        return;
    }
    if (ProgramHere().Session().m_MenuCursor.Row() != row) {
        dir = ProgramHere().Session().m_MenuCursor.Row() < row ? kDirDownKey : kDirUpKey;
    } else {
        buttons = kButtonZ;
    }
}

void StoryPoll()
{
    cInput& input = ProgramHere().Session().m_Input.Inputs.At(0);
    uint16_t dir = 0;
    uint16_t buttons = 0;
    cSceneManager& manager = ProgramHere().Scenes();
    const int32_t scene = manager.m_Current;
    g_Story.Scene = scene;
    if (scene == kSceneTitle && g_Story.Reached == kNone) {
        buttons = TapNow() ? kButtonZ : 0;  // はじめから
    } else if (g_Story.Reached == kAfterClear) {
        const auto* pTitle = dynamic_cast<const cTitleScene*>(manager.Current());
        cPlayScene* pPlay = PlaySceneHere();
        if (scene == kSceneTitle && pTitle) {
            ChooseReplayItem(*pTitle, dir, buttons);
        } else if (scene == kSceneWorldMap || scene == kSceneMapMenu) {
            SaveFromTheMapAndLeave(scene, dir, buttons);
        } else if (scene == kScenePlay && pPlay && manager.Current() == pPlay) {
            ReplayKeys(*pPlay);
        }
    } else if (g_Story.Reached == kSecondGoal && (scene == kSceneTitle || scene == kSceneWorldMap) &&
               manager.Current() && manager.Current()->m_State == 1) {
        const cSaveData& save = ProgramHere().Session().m_SaveData;
        const auto* pMap = dynamic_cast<const cWorldMapScene*>(manager.Current());
        g_Story.AfterScene = scene;
        g_Story.bWorldCleared = save.IsWorldCleared(save.m_nWorldNo) ? 1 : 0;
        g_Story.bGateCleared = pMap && pMap->m_pPage && cWorldMapScene::IsCleared(save, pMap->m_pPage) ? 1 : 0;
        g_Story.StorySlot = save.m_nStorySlot;
        HoldAt(kAfterClear);
    } else if (scene == kSceneWorldMap && manager.Current()) {
        const cScene& map = *manager.Current();
        if (g_Story.Reached == kNone && map.m_State == 1) {
            HoldAt(kOnMap);
        } else if (g_Story.Reached == kOnMap && map.m_State == 1) {
            dir = kRunDirection;  // along the road to the gate
        } else if (g_Story.Reached == kOnMap && map.m_State == 2 && TapNow()) {
            // "ステージに挑む" is the first of the question's two rows.
            if (ProgramHere().Session().m_MenuCursor.Row() != 0) {
                dir = kDirUpKey;
            } else {
                buttons = kButtonZ;
            }
        }
    } else if (cPlayScene* pPlay = PlaySceneHere(); scene == kScenePlay && pPlay && manager.Current() == pPlay) {
        PlayKeys(*pPlay, dir, buttons);
    }
    input.m_Dir = dir;
    input.m_Buttons = buttons;
    input.m_DirNo = DirectionNumber(dir);
}

// The game's scene services, except that the title's replay item gets the
// replay the test saved where the open-file dialog would have asked for
// one: the file goes to the game's replay reader as the window's replay
// request gives it the chosen file.
class cReplayChosen : public cSceneServices {
public:
    cReplayChosen(cSceneServices& inner, std::string path) : m_Inner(inner), m_Path(std::move(path)) {}

    eRequestResult RequestOpenReplay() override
    {
        ++g_Story.ReplayOpens;
        const auto read = ProgramHere().Parts().ReadReplay;
        if (!read) {
            return eRequestResult::Failed;
        }
        return read(m_Path) ? eRequestResult::Done : eRequestResult::Refused;
    }

    cInput& MenuInput(cGameSession& session) override { return m_Inner.MenuInput(session); }
    void PlaySe(int32_t n) override { m_Inner.PlaySe(n); }
    void PlaySeNow(int32_t n) override { m_Inner.PlaySeNow(n); }
    void RequestMusic(int32_t command) override { m_Inner.RequestMusic(command); }
    eRequestResult RequestStageFile() override { return m_Inner.RequestStageFile(); }
    void RequestNameEntry(std::string& name) override { m_Inner.RequestNameEntry(name); }
    ePlayStageLoad LoadStageForPlay(const std::string& path, eStageVersion version) override
    {
        return m_Inner.LoadStageForPlay(path, version);
    }
    std::string LoadedStagePath() override { return m_Inner.LoadedStagePath(); }
    sSaveTime LocalTime() override { return m_Inner.LocalTime(); }
    void LoadRanking(int32_t mode, const std::string& stem) override { m_Inner.LoadRanking(mode, stem); }
    void DrawRanking(DDSURFACEDATA* target, int32_t x, int32_t y, int32_t genre) override
    {
        m_Inner.DrawRanking(target, x, y, genre);
    }
    bool LoadStagePalette(int32_t colour) override { return m_Inner.LoadStagePalette(colour); }
    void SetSoundVolume(int32_t volume) override { m_Inner.SetSoundVolume(volume); }
    void RestartMusic(bool bOn) override { m_Inner.RestartMusic(bOn); }
    void CloseMainWindow() override { m_Inner.CloseMainWindow(); }

private:
    cSceneServices& m_Inner;
    std::string m_Path;
};

// The process's platform, except that message boxes are kept, not shown:
// a failed replay write or read reports in one, which would wait for a
// click on whichever thread ran it.
class cBoxesKept : public cPlatform {
public:
    explicit cBoxesKept(cPlatform& inner) : m_Inner(inner) {}

    int ShowMessageBox(const std::string& /*text*/, const std::string& /*caption*/, uint32_t /*style*/) override
    {
        ++m_Count;
        return kIdOk;
    }
    int32_t Count() const { return m_Count; }

    void CloseMainWindow(bool bAtOnce) override { m_Inner.CloseMainWindow(bAtOnce); }
    FILE* OpenFile(const std::string& path, const char* mode) override { return m_Inner.OpenFile(path, mode); }
    bool PathExists(const std::string& path) override { return m_Inner.PathExists(path); }
    bool IsReadOnlyFile(const std::string& path) override { return m_Inner.IsReadOnlyFile(path); }
    uint32_t TickCount() override { return m_Inner.TickCount(); }
    uint32_t ProcessId() override { return m_Inner.ProcessId(); }
    bool IsFolder(const std::string& path) override { return m_Inner.IsFolder(path); }
    bool CreateFolder(const std::string& path) override { return m_Inner.CreateFolder(path); }
    bool RemoveFile(const std::string& path) override { return m_Inner.RemoveFile(path); }
    bool RemoveFolder(const std::string& path) override { return m_Inner.RemoveFolder(path); }
    bool MoveFileTo(const std::string& from, const std::string& to, bool bReplace) override
    {
        return m_Inner.MoveFileTo(from, to, bReplace);
    }
    bool CopyFileTo(const std::string& from, const std::string& to, bool bReplace) override
    {
        return m_Inner.CopyFileTo(from, to, bReplace);
    }
    sFileResult LastError() override { return m_Inner.LastError(); }
    bool ListFolder(const std::string& path, std::vector<sFolderEntry>& entries) override
    {
        return m_Inner.ListFolder(path, entries);
    }
    bool CurrentFolder(std::string& path) override { return m_Inner.CurrentFolder(path); }
    bool FullScreenSize(int32_t& cx, int32_t& cy) override { return m_Inner.FullScreenSize(cx, cy); }

private:
    cPlatform& m_Inner;
    std::atomic<int32_t> m_Count{0};
};

// The stand-in platform of a test in place from the start, the former one
// back when the test ends (however it ends).
class cPlatformStandIn {
public:
    explicit cPlatformStandIn(cPlatform& platform) : m_pFormer(SetPlatform(&platform)) {}
    ~cPlatformStandIn() { SetPlatform(m_pFormer); }
    cPlatformStandIn(const cPlatformStandIn&) = delete;
    cPlatformStandIn& operator=(const cPlatformStandIn&) = delete;

private:
    cPlatform* m_pFormer;
};

// The game's own services back in place when the test ends (however it
// ends), before the stand-in put in their place later, while the game
// thread is held, goes.
class cServicesBack {
public:
    explicit cServicesBack(cSceneManager& scenes) : m_Scenes(scenes), m_pGame(&scenes.Services()) {}
    ~cServicesBack() { m_Scenes.SetServices(m_pGame); }
    cServicesBack(const cServicesBack&) = delete;
    cServicesBack& operator=(const cServicesBack&) = delete;

private:
    cSceneManager& m_Scenes;
    cSceneServices* m_pGame;
};

// The next milestone captured; at the first stage's end (the game thread
// held) its replay is written and the title's replay item set to open it.
eMilestone CaptureNext(HWND hWnd, int timeoutMs, cReplayChosen& chosen, const std::string& replayPath,
                       bool& bReplaySaved)
{
    const int32_t held = g_Story.Hold.WaitForHold(timeoutMs);
    if (held < 0) {
        return kNone;
    }
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), kStoryShotNames[held]));
    if (held == kFirstGoal) {
        bReplaySaved = ProgramHere().Session().m_Replays.Save(0, replayPath) == eReplayRequest::Done;
        ProgramHere().Scenes().SetServices(&chosen);
    }
    g_Story.Hold.Release();
    return static_cast<eMilestone>(held);
}

TEST(StoryRunTest, AStoryGameFromTheTitleClearsBothWorldStagesByKeys)
{
    cGameFolder folder;
    cBoxesKept boxes(Platform());
    cPlatformStandIn platformStandIn(boxes);
    cGameHere here(folder.Path());
    HWND hWnd = here.Start("", StoryPoll);
    ASSERT_NE(nullptr, hWnd);
    const std::string replayPath = "StoryRun1." + ReplayExtension();
    cSceneManager& scenes = here.Program().Scenes();
    cReplayChosen chosen(scenes.Services(), replayPath);
    cServicesBack servicesBack(scenes);
    bool bReplaySaved = false;

    for (int32_t expected = kOnMap; expected < kAfterClear; ++expected) {
        const eMilestone reached = CaptureNext(hWnd, 90000, chosen, replayPath, bReplaySaved);
        ASSERT_EQ(expected, reached) << "scene " << g_Story.Scene << ", play state " << g_Story.PlayState;
    }
    EXPECT_TRUE(bReplaySaved);
    EXPECT_TRUE(std::filesystem::exists(replayPath)) << replayPath;
    EXPECT_EQ(2, g_Story.StagesCleared.load());
    EXPECT_EQ(0, g_Story.bHeroDied.load());

    // The cleared world's last stage left: the project's game-clear leads
    // back to the map, where the player may save; the world is marked
    // cleared in the running save and its gate shows it.
    const int32_t held = g_Story.Hold.WaitForHold(90000);
    ASSERT_EQ(kAfterClear, held) << "scene " << g_Story.Scene << ", play state " << g_Story.PlayState;
    EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), kStoryShotNames[kAfterClear]));
    EXPECT_EQ(kSceneWorldMap, g_Story.AfterScene.load());
    EXPECT_EQ(1, g_Story.bWorldCleared.load());
    EXPECT_EQ(1, g_Story.bGateCleared.load());
    const int32_t world = ProgramHere().Session().m_SaveData.m_nWorldNo;
    const int32_t runScore = ProgramHere().Session().m_SaveData.m_nRunScore;
    std::filesystem::remove(StorySlotPath(0));
    g_Story.Hold.Release();

    // The title's replay item on the first stage's replay: played back in
    // the play scene, it ends as the keys' run did, at the same frame.
    const int32_t replayHeld = g_Story.Hold.WaitForHold(90000);
    EXPECT_EQ(kReplayEnd, replayHeld) << "scene " << g_Story.Scene << ", play state " << g_Story.PlayState
                                      << ", replay requests " << g_Story.ReplayOpens << ", restarts "
                                      << g_Story.ReplayRestarts << ", boxes " << boxes.Count();
    if (replayHeld == kReplayEnd) {
        EXPECT_TRUE(KeepScreenShot(CaptureClient(hWnd, 640, 480), kStoryShotNames[kReplayEnd]));
        EXPECT_EQ(1, g_Story.ReplayOpens.load());
        EXPECT_EQ(0, g_Story.ReplayRestarts.load());
        const sStageOutcome& run = g_Story.FirstRun;
        const sStageOutcome& replay = g_Story.Replayed;
        EXPECT_GT(run.PlayFrames, 0);
        EXPECT_EQ(run.PlayFrames, replay.PlayFrames);
        EXPECT_EQ(run.Score, replay.Score);
        EXPECT_EQ(run.HeroX, replay.HeroX);
        EXPECT_EQ(run.HeroY, replay.HeroY);
        EXPECT_EQ(run.HeroHp, replay.HeroHp);
        g_Story.Hold.Release();
    }
    EXPECT_EQ(0, boxes.Count());

    // What the map's menu saved reads back with the world cleared.
    cSaveData loaded = ProgramHere().Session().m_SaveData;
    loaded.SetWorldCleared(world, false);
    EXPECT_EQ(eSaveLoad::Loaded, loaded.LoadStory(0)) << StorySlotPath(0);
    EXPECT_TRUE(loaded.IsWorldCleared(world));
    EXPECT_EQ(runScore, loaded.m_nRunScore);

    PostMessageW(hWnd, WM_CLOSE, 0, 0);
    EXPECT_TRUE(RunUntilQuit(10000));
    EXPECT_FALSE(IsWindow(hWnd));
    UnInitGame(here.Program());
}

}  // namespace
