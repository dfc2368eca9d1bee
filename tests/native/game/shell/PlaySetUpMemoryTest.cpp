// A stage the game read but whose play memory runs out for as it is set up
// (the copy kept for restarts, the pictures, the block grid, the actors):
// everything the set-up made is let go, the stage is refused with the box
// and the report line of a stage the game cannot hold (naming the replay,
// as a replay, when a replay plays), and the game goes
// on where such a stage leaves the player: the world map (the hero steps
// off the world), the stage select, the title, or, for a stage started on
// its file (the command line, the editor's test play), the game's end.
// Memory runs out on a chosen allocation of the set-up (AllocationFailure.h)
// as the play scene enters, in the game's order of scene switch and frame.

#include "SceneFixture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "AllocationFailure.h"
#include "data/database/Database.h"
#include "data/stage/StageBytes.h"
#include "framework/Log.h"
#include "game/data/PlayStage.h"
#include "game/play/PlayScene.h"
#include "game/shell/GameReplays.h"
#include "game/shell/ReplayFile.h"
#include "game/shell/ShellPlayHost.h"
#include "game/shell/TitleScene.h"
#include "native/game/PlayFixture.h"
#include "native/game/shell/ShellTestHost.h"

namespace {

const char kStagePath[] = "data\\stg4\\Crowd-1.stg4_533";
const char kReplayPath[] = "user_data\\rpl4\\Crowd-1_00.rpl4_533";

// The display as memory leaves it for one picture: the reader takes the
// file's headers (16000 x 16000 dots), but its pixels find no room.
class cNoRoomForPicture : public cRecordingBackend {
public:
    cNoRoomForPicture(cDisplay& display, cDrawBackend& inner, std::string file)
        : cRecordingBackend(display, inner), m_File(std::move(file))
    {
    }
    int32_t CreateSurfaceFromFile(DDSURFACEDATA* lpSD, const char* file, const sPictureOptions& options,
                                  sSurfaceFailure& why) override
    {
        if (m_File != file) {
            return cRecordingBackend::CreateSurfaceFromFile(lpSD, file, options, why);
        }
        sBmpInfo info;
        info.Width = 16000;
        info.Height = 16000;
        info.Bits = 8;
        why = PictureFailure(eBmpResult::NoMemory, info);
        return 8;
    }

private:
    std::string m_File;
};

// A scene the game goes on in: the manager made it.
class cArrival : public cScene {};

// How a stage comes to be played: the running mode's flags as its start
// sets them, the scene play was started from, the scene the game goes on
// in after a refused stage (-1: the game closes), and whether it is the
// stage of a replay of it, opened as the title's REPLAY and the command
// line open one.
struct sStartWay {
    const char* Name;
    int32_t TitleItem;
    int32_t GameMode;
    int32_t bStageTestPlay;
    int32_t bTestPlay;
    int32_t From;
    int32_t GoesOnIn;
    bool bReplay = false;
};

const sStartWay kStoryMap = {"the story map", kTitleNew, kGameStory, 0, 0, kSceneWorldMap, kSceneWorldMap};
const sStartWay kFreePlay = {"free play", kTitleFree, kGameFree, 0, 0, kSceneTitle, kSceneTitle};
const sStartWay kStartWays[] = {
    kStoryMap,
    {"a continued story", kTitleContinue, kGameStory, 0, 0, kSceneWorldMap, kSceneWorldMap},
    {"the stage select", kTitleChallenge, kGameChallenge, 0, 0, kSceneStageSelect, kSceneStageSelect},
    kFreePlay,
    {"the command line", kTitleFree, kGameFree, 1, 0, kSceneTitle, -1},
    {"test play", kTitleFree, kGameFree, 1, 1, kSceneTitle, -1},
    {"a replay from the title", kTitleReplay, kGameReplay, 0, 0, kSceneTitle, kSceneTitle, true},
    {"a replay from the command line", kTitleReplay, kGameReplay, 1, 0, kSceneTitle, -1, true},
    {"the next area", kTitleNew, kGameStory, 0, 0, kScenePlay, kSceneWorldMap},
};

// Three rows of enemies over a floor: each enemy an actor of play.
std::vector<std::string> CrowdRows()
{
    std::vector<std::string> rows(6, std::string(60, 'E'));
    rows[0] = std::string(60, '.');
    rows[1] = "P" + std::string(59, '.');
    rows[5] = std::string(60, '#');
    return rows;
}

class PlaySetUpMemoryTest : public cSceneTest {
protected:
    void SetUp() override
    {
        cSceneTest::SetUp();
        ASSERT_EQ(1, OpenReportLog(m_Dir.File("Report_Game.txt")));
        for (const char* name : {"Block", "Character1", "Shot", "Item", "Item_Mini", "Mark", "StatusWindow", "Word"}) {
            WriteFileBytes(std::string("bmp/") + name + ".bmp", cBmpBuilder(160, 224, 8).Fill(1).Bytes());
        }
        m_Crowd = MakeTextStage(CrowdRows());
        m_Crowd.m_FilePath = kStagePath;
        // A replay of the stage, of one frame, saved as F1 saves one.
        std::filesystem::create_directories("user_data/rpl4");
        cInputLog log;
        log.Append(0, 0);
        cStage stage = m_Crowd;
        cStage settings;
        CopyStageSettings(m_Crowd, settings);
        ASSERT_TRUE(WriteReplay(kReplayPath, log, stage, settings, m_Manager.Session().m_SaveData));
        ConfigureGameReplays(m_Manager.Session());
        sSceneTable table;
        table.Create[kScenePlay] = [this](cSceneManager& manager) { return MakeShellPlayScene(manager, m_Host); };
        for (int32_t type : {kSceneTitle, kSceneWorldMap, kSceneStageSelect}) {
            table.Create[static_cast<size_t>(type)] = [this, type](cSceneManager&) {
                m_Arrivals.push_back(type);
                return std::make_unique<cArrival>();
            };
        }
        m_Manager.SetSceneTable(table);
    }
    void TearDown() override
    {
        m_Manager.DestroyAll();
        Database().Reset();
        SetErrorLog(false, "");
        cSceneTest::TearDown();
    }

    // The stage read for play and the game started on it the given way,
    // play the scene to come; nothing of an earlier start left.
    void Start(const sStartWay& way)
    {
        m_Manager.DestroyAll();
        m_Platform.m_Boxes.clear();
        m_Platform.m_Closes.clear();
        m_Arrivals.clear();
        // The drawing recorded so far goes (its room stays), so that each
        // set-up allocates as the one before.
        m_pRec->Clear();
        m_Manager.Session().m_StageInPlay = m_Crowd;
        m_Manager.m_TitleItem = way.TitleItem;
        m_Manager.m_GameMode = way.GameMode;
        m_Manager.Shell().bStageTestPlay = way.bStageTestPlay;
        m_Manager.Shell().bTestPlay = way.bTestPlay;
        if (way.bReplay) {
            ASSERT_EQ(eReplayRequest::Done, m_Manager.Session().m_Replays.Open(kReplayPath));
        } else if (way.GameMode == kGameFree) {
            ASSERT_EQ(ePlayStageLoad::Loaded, StartFreePlay(m_Manager, kStagePath, eStageVersion::Named));
        } else {
            cSaveData& save = m_Manager.Session().m_SaveData;
            StartNewGame(save);
            save.SetStagePath(kStagePath);
            save.m_nWorldNo = 1;
            save.m_nAreaNo = 1;
        }
        m_Manager.m_Previous = way.From;
        m_Manager.m_Current = kScenePlay;
        m_SurfacesBefore = m_Display.SurfaceCount();
        m_ReportLinesBefore = ReadLines(m_Dir.File("Report_Game.txt")).size();
    }
    // A frame of the game as the scene manager runs it: the switch to the
    // current scene, then its frame.
    void Tick()
    {
        RunGuarded([this] { m_Manager.Switch(m_Manager.m_Current); });
        if (cScene* pScene = m_Manager.Current()) {
            RunGuarded([pScene] { pScene->Frame(); });
        }
    }
    // The play scene made, then its first frame with the nth allocation
    // of it failing (0: none); true when that allocation came.
    bool EnterFailingAt(int64_t n)
    {
        RunGuarded([this] { m_Manager.Switch(m_Manager.m_Current); });
        cScene* pScene = m_Manager.Current();
        if (!pScene) {
            return false;
        }
        const cAllocationFailure failure(n);
        RunGuarded([pScene] { pScene->Frame(); });
        return failure.Failed();
    }
    // The allocations of the play scene's set-up: its entering, which its
    // first frame starts with.
    int64_t CountSetUp(const sStartWay& way)
    {
        Start(way);
        RunGuarded([this] { m_Manager.Switch(m_Manager.m_Current); });
        cScene* pScene = m_Manager.Current();
        if (!pScene) {
            return 0;
        }
        const cAllocationCount count;
        RunGuarded([pScene] { pScene->Enter(); });
        return count.Count();
    }
    cPlayScene* Play() const { return dynamic_cast<cPlayScene*>(m_Manager.Scene(kScenePlay)); }

    // The stage refused as one the game cannot hold, with everything its
    // set-up made let go; the game goes on in the way's scene, or closes.
    // The file is named as what the player started: the stage file, or
    // the replay.
    void ExpectRefused(const sStartWay& way)
    {
        const std::string refused = std::string(way.bReplay ? "リプレイファイル " : "ステージファイル ") +
                                    (way.bReplay ? kReplayPath : kStagePath) + " をプレイできません！";
        ASSERT_EQ(1u, m_Platform.m_Boxes.size());
        EXPECT_EQ(refused + "\n理由：メモリが不足しています。", m_Platform.m_Boxes[0].Text);
        const std::vector<std::string> log = ReadLines(m_Dir.File("Report_Game.txt"));
        int32_t lines = 0;
        for (size_t i = m_ReportLinesBefore; i < log.size(); ++i) {
            lines += log[i].find(refused) != std::string::npos &&
                     log[i].find("メモリが不足しています") != std::string::npos;
        }
        EXPECT_EQ(1, lines) << "the report line";
        EXPECT_EQ(StageCellBytes(cStage()), StageCellBytes(m_Manager.Session().m_StageInPlay)) << "the stage";
        EXPECT_EQ(StageCellBytes(cStage()), StageCellBytes(m_Host.StageAsRead())) << "its copy as read";
        EXPECT_EQ(m_SurfacesBefore, m_Display.SurfaceCount()) << "the surfaces of play";
        if (const cPlayScene* pScene = Play()) {
            EXPECT_TRUE(pScene->IsRefused());
            EXPECT_FALSE(pScene->m_Cast.HasHero());
            EXPECT_TRUE(pScene->m_Cast.m_Charas.empty());
            EXPECT_EQ(0, pScene->m_Field.m_Blocks.CellCount());
        }
        if (way.GoesOnIn < 0) {
            EXPECT_EQ(std::vector<bool>{false}, m_Platform.m_Closes);
            // The scene waits for the end of the game, doing nothing.
            Tick();
            EXPECT_EQ(kScenePlay, m_Manager.m_Current);
            EXPECT_EQ(1u, m_Platform.m_Boxes.size());
            EXPECT_TRUE(m_Arrivals.empty());
            return;
        }
        EXPECT_TRUE(m_Platform.m_Closes.empty());
        EXPECT_EQ(way.GoesOnIn, m_Manager.m_Current);
        EXPECT_EQ(kScenePlay, m_Manager.m_Previous);
        Tick();
        EXPECT_EQ(nullptr, m_Manager.Scene(kScenePlay));
        EXPECT_EQ(std::vector<int32_t>{way.GoesOnIn}, m_Arrivals);
        EXPECT_EQ(way.GameMode == kGameStory ? 1 : 0, m_Manager.Session().m_SaveData.m_bBackToMap)
            << "the hero steps off the world";
    }
    // Whether memory ran out reading a picture of the set-up: the report
    // names a picture that failed for want of memory.
    bool APictureFoundNoRoom() const
    {
        const std::vector<std::string> log = ReadLines(m_Dir.File("Report_Game.txt"));
        const std::string failed = " の読み込みに失敗しました！";
        for (size_t i = m_ReportLinesBefore; i + 1 < log.size(); ++i) {
            const size_t at = log[i].rfind(failed);
            const bool bFailed = at != std::string::npos && at + failed.size() == log[i].size();
            if (bFailed && log[i + 1].rfind("メモリが不足しています", 0) == 0) {
                return true;
            }
        }
        return false;
    }
    // Play set up whole and fading in, nothing told.
    void ExpectPlaying()
    {
        const cPlayScene* pScene = Play();
        ASSERT_NE(nullptr, pScene);
        EXPECT_FALSE(pScene->IsRefused());
        EXPECT_LE(pScene->m_State, kPlayReady) << "fading in";
        EXPECT_TRUE(pScene->m_Cast.HasHero());
        EXPECT_EQ(180u, pScene->m_Cast.m_Charas.size());
        EXPECT_TRUE(m_Platform.m_Boxes.empty());
        EXPECT_TRUE(m_Platform.m_Closes.empty());
    }

    cShellTestHost m_Host{m_Manager};
    cStage m_Crowd;
    std::vector<int32_t> m_Arrivals;  // the scenes the manager made, in order
    size_t m_SurfacesBefore = 0;
    size_t m_ReportLinesBefore = 0;
};

// Memory runs out half way through the set-up of a stage started each way
// a stage starts; the same stage then plays once memory is there.
TEST_F(PlaySetUpMemoryTest, EveryWayAStageStartsRefusesItAndGoesOn)
{
    for (const sStartWay& way : kStartWays) {
        SCOPED_TRACE(way.Name);
        const int64_t allocations = CountSetUp(way);
        ASSERT_GT(allocations, 1000);

        Start(way);
        ASSERT_TRUE(EnterFailingAt(allocations / 2));
        ExpectRefused(way);

        Start(way);
        ASSERT_FALSE(EnterFailingAt(0));
        ExpectPlaying();
    }
}

// Wherever in the set-up memory runs out, from the copy kept for restarts
// through the pictures, the grid and the actors to the stage's start, the
// stage is refused the same way; but memory that runs out reading one of
// the pictures is that picture's refusal, told with its name, not the
// stage's.
TEST_F(PlaySetUpMemoryTest, MemoryRunningOutAnywhereInTheSetUpRefusesTheStage)
{
    // Counted on a second set-up: the first of the program makes a few
    // things that later ones find made. What the set-up before left may
    // still save one or two, so the last point is a little short of the
    // count.
    CountSetUp(kStoryMap);
    const int64_t allocations = CountSetUp(kStoryMap);
    constexpr int64_t kPoints = 40;
    for (int64_t i = 0; i <= kPoints; ++i) {
        const int64_t n = 1 + (allocations - 3) * i / kPoints;
        SCOPED_TRACE("allocation " + std::to_string(n) + " of " + std::to_string(allocations));
        Start(kStoryMap);
        ASSERT_TRUE(EnterFailingAt(n));
        if (APictureFoundNoRoom()) {
            ASSERT_NE(nullptr, Play());
            EXPECT_FALSE(Play()->IsRefused());
        } else {
            ExpectRefused(kStoryMap);
        }
        if (HasFailure()) {
            return;
        }
    }
}

// What starts a stage again in play: the pause menu's retry, or the hero's
// miss once its death has been shown (in the drawing of the frame).
struct sRestart {
    const char* Name;
    void (*Ready)(cPlayScene& scene, cShellPlayHost& host, cInput& input);
};

const sRestart kRestarts[] = {
    {"a retry",
     [](cPlayScene& scene, cShellPlayHost& host, cInput& input) {
         scene.m_State = kPlayPause;
         scene.m_SubState = 1;
         host.CursorSet(2);
         // The decide key let go, then pressed.
         input.m_Buttons = 0;
         input.OneShotButtons(0);
         input.m_Buttons = kKeyDecide;
     }},
    {"a miss",
     [](cPlayScene& scene, cShellPlayHost&, cInput&) {
         scene.m_State = kPlayRunning;
         cPlayer& hero = scene.m_Cast.Hero();
         hero.m_bDead = 1;
         hero.m_bFinished = 1;
         hero.m_DeathWait = 1000;
     }},
};

// Memory that runs out as the stage is set up again in play refuses it as
// at its start.
TEST_F(PlaySetUpMemoryTest, ARestartMemoryRunsOutForRefusesTheStage)
{
    for (const sRestart& restart : kRestarts) {
        SCOPED_TRACE(restart.Name);
        Start(kFreePlay);
        ASSERT_FALSE(EnterFailingAt(0));
        cPlayScene& scene = *Play();
        cInput& input = m_Manager.Session().m_Input.Inputs.At(0);
        restart.Ready(scene, m_Host, input);
        int64_t allocations = 0;
        {
            const cAllocationCount count;
            scene.Frame();
            allocations = count.Count();
        }
        ASSERT_EQ(kPlayReady, scene.m_State);
        ASSERT_TRUE(scene.m_Cast.HasHero());
        ASSERT_FALSE(scene.m_Cast.Hero().m_bDead);
        ASSERT_GT(allocations, 1000);

        restart.Ready(scene, m_Host, input);
        {
            const cAllocationFailure failure(allocations / 2);
            scene.Frame();
            ASSERT_TRUE(failure.Failed());
        }
        // The frame after leaves.
        scene.Frame();
        ExpectRefused(kFreePlay);
    }
}

// A picture memory has no room for is told and treated as one the reader
// refuses for any other reason, not as the set-up's own want of memory: a
// picture the stage can go without (a background layer, a dedicated
// character bitmap) is named with why in the report and left out, and the
// stage plays; one play cannot go without (the block sheet) is named with
// why in a box, and the game closes, as for a damaged file.
TEST_F(PlaySetUpMemoryTest, APictureMemoryHasNoRoomForIsNamedWithWhyAndNotTheStage)
{
    struct sCase {
        const char* File;
        bool bPlays;
    };
    const sCase cases[] = {
        {"bmp\\back\\Forest.bmp", true},
        {"bmp\\chara_sp\\Giant.bmp", true},
        {"bmp\\Block.bmp", false},
    };
    cStageBack forest;
    forest.m_bUseColor = 0;
    forest.m_Picture = "bmp\\back\\Forest.bmp";
    m_Crowd.m_BackList.assign({forest, cStageBack()});
    cDbBmpCharaExc giant;
    giant.m_strPath = "bmp\\chara_sp\\Giant.bmp";
    Database().m_cgBmpCharaExc.resize(2);
    Database().m_cgBmpCharaExc[1] = giant;
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.File);
        const cNoRoomForPicture display(m_Manager.Session().m_Display, *m_pRec, c.File);
        Start(kStoryMap);
        ASSERT_FALSE(EnterFailingAt(0));
        const std::string why = std::string(c.File) +
                                " の読み込みに失敗しました！\nメモリが不足しています（画像の大きさ：幅 16000、高さ 16000）。";
        std::string report;
        for (const std::string& line : ReadLines(m_Dir.File("Report_Game.txt"))) {
            report += line + "\n";
        }
        EXPECT_NE(std::string::npos, report.find(why)) << report;
        if (c.bPlays) {
            ExpectPlaying();
        } else {
            ASSERT_NE(nullptr, Play());
            EXPECT_FALSE(Play()->IsRefused());
            ASSERT_EQ(1u, m_Platform.m_Boxes.size());
            EXPECT_EQ(why, m_Platform.m_Boxes[0].Text);
            EXPECT_EQ(std::vector<bool>{false}, m_Platform.m_Closes);
        }
    }
}

// A work surface of play (a blank one, no picture) the display has no
// memory for is the set-up's own want of memory: the stage is refused.
TEST_F(PlaySetUpMemoryTest, AWorkSurfaceMemoryHasNoRoomForRefusesTheStage)
{
    Start(kStoryMap);
    m_Display.SetMemoryPixels(640 * 480 - 1);
    ASSERT_FALSE(EnterFailingAt(0));
    m_Display.SetMemoryPixels(int64_t{16} * 1024 * 1024);
    ExpectRefused(kStoryMap);
}

}  // namespace
