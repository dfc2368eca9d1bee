// A scripted attempt recorded as the frame step records it, saved as a
// replay file, read back and played: every object of the stage is in the
// same state every frame, the end of the replay starts it again from the
// same state, and the file and the end state are the same bits in the
// 64-bit native build and in the 32-bit Windows build (run under Wine).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "game/data/PlayStage.h"
#include "game/shell/GameReplays.h"
#include "native/game/PlayFixture.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

class cProgress : public cRecordBase {
public:
    cProgress() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Num(m_Lives), Str(m_Name)});
        return s_Fields;
    }
    int32_t m_Lives;
    std::string m_Name;
};

// The game's side of recording and playback: the host hands play's replay
// requests to the game's replays, as the shell's host does.
class cReplayHost : public cTestHost {
public:
    explicit cReplayHost(cStage& stage)
    {
        sGameReplaysConfig config;
        config.pStageInPlay = &stage;
        config.pReplaySettings = &LoadedSettings;
        config.pProgress = &Keeper;
        Game.Configure(config);
    }
    bool ReplayKeys() override { return true; }
    uint32_t ClockMs() override { return 0x2468ACE1u; }
    void StartRecording(uint32_t seed) override { Game.StartRecording(static_cast<int32_t>(seed)); }
    void AppendReplayWords(uint16_t dir, uint16_t buttons) override { Game.Replays().Record(dir, buttons); }
    bool FetchReplayWords(uint16_t& dir, uint16_t& buttons) override { return Game.Replays().Fetch(dir, buttons); }
    uint32_t ReplaySeed() override { return static_cast<uint32_t>(Game.RestartPlayback()); }
    cStage LoadedSettings;
    cProgress Progress;
    cReplayProgress<cProgress> Keeper{Progress};
    cGameReplays Game;
    cPlayScene* pScene = nullptr;  // the scene this host serves
};

// The bits of every object play keeps, and of the running stage around them.
class cDigest {
public:
    template <class T>
    void Add(const T& value)
    {
        const unsigned char* b = reinterpret_cast<const unsigned char*>(&value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            m_Hash = (m_Hash ^ b[i]) * 1099511628211ull;
        }
    }
    void Actor(const cActor& a)
    {
        for (double d : {a.m_X, a.m_Y, a.m_Right, a.m_Bottom, a.m_VX, a.m_VY, a.m_VX2, a.m_VY2}) {
            Add(d);
        }
        for (int32_t i : {a.m_Id, a.m_Lifetime, a.m_bFacing, a.m_CellL, a.m_CellT, a.m_bActive, a.m_bOnScreen}) {
            Add(i);
        }
    }
    void Chara(const cCharaBase& c)
    {
        Actor(c);
        Add(c.m_KnockX);
        for (int32_t i : {c.m_bDead, c.m_bAirborne, c.m_AirCount, c.m_bContactD, c.m_HP, c.m_SP}) {
            Add(i);
        }
    }
    uint64_t m_Hash = 1469598103934665603ull;
};

uint64_t StateOf(cPlayScene& scene)
{
    cDigest d;
    d.Chara(scene.m_Cast.Hero());
    for (const cChara& c : scene.m_Cast.m_Charas) {
        d.Chara(c);
    }
    for (const cItemActor& item : scene.m_Cast.m_Items) {
        d.Actor(item);
    }
    for (const cShotActor& shot : scene.m_Cast.m_Shots) {
        d.Actor(shot);
    }
    d.Add(scene.m_Field.m_ScrollX.m_Position);
    d.Add(scene.m_Field.m_ScrollY.m_Position);
    d.Add(scene.m_Run.m_Random.State());
    d.Add(scene.m_SubStepCount);
    d.Add(scene.m_Run.m_TimeLimit);
    for (int32_t v : scene.m_Run.m_StageVars) {
        d.Add(v);
    }
    return d.m_Hash;
}

// Two jumping characters, one of them drawing a random number into a stage
// variable on each landing, an item, blocks and a time limit.
cStage ScriptStage()
{
    cStage stage = MakeTextStage(
        {
            "..............................",
            "..P......E....I...E...........",
            "............###...............",
            "######............#####.....##",
            "##############################",
        },
        13, 0.37);
    stage.m_bTimeLimit = 1;
    stage.m_TimeLimit = 300;
    GiveHeroControls(stage, 27, 4);
    cEdCommand jump = MakeCommand(kCmdJump, 1, 1, {0, 0, 5, 0, 0});
    cEdCommand draw = MakeCommand(kCmdCode);
    draw.m_Text = "S1 = rand(0,1000)";
    CharaAt(stage, 9, 1).m_FlowList.push_back(MakeFlow(kTrigAlways, {jump, draw, MakeCommand(kCmdWait, 3)}));
    CharaAt(stage, 18, 1).m_FlowList.push_back(MakeFlow(kTrigAlways, {MakeCommand(kCmdJump, 2, 1, {0, 0, 2, 0, 0})}));
    return stage;
}

constexpr int kFrames = 500;

class cReplayRoundTrip : public cReportLogTest {
protected:
    // Records the scripted attempt: the state after every frame.
    std::vector<uint64_t> Record(cStage& stage, cReplayHost& host, cPlayScene& scene)
    {
        scene.m_Data.UseStage(&stage);
        scene.m_Data.m_Project.pSystem = &m_System;
        scene.SetStage(0, 1);
        scene.m_State = kPlayRunning;
        cLcgRandom script;
        script.Seed(5);
        std::vector<uint64_t> states;
        std::set<int32_t> draws;
        double left = scene.m_Cast.Hero().m_X, right = left;
        for (int frame = 0; frame < kFrames; ++frame) {
            const int32_t r = script.Next();
            host.Press(static_cast<uint16_t>((r & 3) == 1 ? kDirRight : (r & 3) == 2 ? kDirLeft : 0),
                       static_cast<uint16_t>((r & 0x70) == 0x70 ? 1 : 0));
            scene.Frame();
            EXPECT_EQ(scene.m_State, kPlayRunning) << frame;
            states.push_back(StateOf(scene));
            draws.insert(scene.m_Run.StageVar(1));
            left = std::min(left, scene.m_Cast.Hero().m_X);
            right = std::max(right, scene.m_Cast.Hero().m_X);
        }
        // The script moves the hero about and the random numbers change.
        EXPECT_GT(right - left, 64.0);
        EXPECT_GT(draws.size(), 5u);
        return states;
    }

    cSystemData m_System;
};

}  // namespace

TEST_F(cReplayRoundTrip, APlayedBackReplayMatchesTheRecordingEveryFrame)
{
    // Recording, then saving with F1: the progress as the attempt began.
    const cStage loaded = ScriptStage();
    cStage stage = loaded;
    std::vector<uint64_t> recorded;
    const std::string path = m_Dir.File("script.rpl4_533");
    {
        cReplayHost host(stage);
        CopyStageSettings(loaded, host.LoadedSettings);
        host.Progress.m_Lives = 3;
        host.Progress.m_Name = "\x83\x73\x83\x62\x83\x76";
        cPlayScene scene(host);
        host.pScene = &scene;
        recorded = Record(stage, host, scene);
        ASSERT_EQ(host.Game.Replays().Current().FrameCount(), kFrames);
        host.Progress.m_Lives = 1;
        ASSERT_EQ(host.Game.Save(0, path), eReplayRequest::Done);
    }

    // Playback, from the file.
    cStage played;
    cReplayHost host(played);
    host.Flags().TitleItem = kTitleReplay;
    ASSERT_EQ(host.Game.Open(path), eReplayRequest::Done);
    EXPECT_EQ(host.Progress.m_Lives, 3);
    EXPECT_EQ(host.Progress.m_Name, "\x83\x73\x83\x62\x83\x76");
    EXPECT_EQ(played.m_FilePath, path);
    cPlayScene scene(host);
    host.pScene = &scene;
    scene.m_Data.UseStage(&played);
    scene.m_Data.m_Project.pSystem = &m_System;
    scene.SetStage(0, 1);
    EXPECT_EQ(scene.m_Seed, 0x2468ACE1u);
    for (int round = 0; round < 2; ++round) {
        scene.m_State = kPlayRunning;
        for (int frame = 0; frame < kFrames; ++frame) {
            scene.Frame();
            ASSERT_EQ(scene.m_State, kPlayRunning) << round << " " << frame;
            ASSERT_EQ(StateOf(scene), recorded[static_cast<size_t>(frame)]) << round << " " << frame;
        }
        // The log is at its end: the next frame sets the replay up again,
        // with the progress as the replay began.
        host.Progress.m_Lives = 0;
        scene.Frame();
        EXPECT_EQ(scene.m_State, kPlayReady) << round;
        EXPECT_EQ(host.Progress.m_Lives, 3) << round;
    }

    // The same bits in every build: the file, and the state it ends in.
    const std::vector<uint8_t> bytes = ReadFileBytes(path);
    uint64_t fileHash = 1469598103934665603ull;
    for (uint8_t b : bytes) {
        fileHash = (fileHash ^ b) * 1099511628211ull;
    }
    EXPECT_EQ(fileHash, 0xfe09ace8e104f341ull) << std::hex << fileHash;
    EXPECT_EQ(recorded.back(), 0xd35dd6038ea3447aull) << std::hex << recorded.back();
}
