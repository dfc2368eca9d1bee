// The scene manager: which scene objects a switch keeps, makes and deletes;
// the steps of a frame in order; the frame protocol of a scene's state
// table with its guarded entry and its hand-over at the end of Leave; frame
// pacing on an injected clock; and the frame counter.

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "game/engine/Font.h"
#include "game/engine/RecordingBackend.h"
#include "game/shell/SceneManager.h"
#include "native/game/engine/SoftwareDisplay.h"
#include "support/FakePlatform.h"
#include "support/IndexErrorGuard.h"

namespace {

std::vector<std::string> g_Log;

template <int32_t Type>
class cLogScene : public cScene {
public:
    cLogScene() { g_Log.push_back("new " + std::to_string(Type)); }
    ~cLogScene() override { g_Log.push_back("del " + std::to_string(Type)); }
    int Frame() override
    {
        g_Log.push_back("frame " + std::to_string(Type));
        return 0;
    }
};

template <int32_t Type>
std::unique_ptr<cScene> MakeLogScene(cSceneManager&)
{
    return std::make_unique<cLogScene<Type>>();
}

sSceneTable LogTable()
{
    sSceneTable t;
    t.Create = {MakeLogScene<0>, MakeLogScene<1>, MakeLogScene<2>,
                MakeLogScene<3>, MakeLogScene<4>, MakeLogScene<5>};
    return t;
}

class cLogDevice : public iFrameDevice {
public:
    bool RestoreSurfaces() override
    {
        g_Log.push_back("restore");
        return m_bRestores;
    }
    void PollInput() override { g_Log.push_back("poll"); }
    void PresentFrame() override { g_Log.push_back("present"); }
    bool m_bRestores = true;
};

// A clock that moves on one millisecond each time it is read.
uint32_t g_Now = 0;
uint32_t TickingClock()
{
    return g_Now++;
}
// A sleep on that clock, remembered.
std::vector<uint32_t> g_Sleeps;
void TickingSleep(uint32_t ms)
{
    g_Sleeps.push_back(ms);
    g_Now += ms;
}

class SceneManagerTest : public testing::Test {
protected:
    void SetUp() override
    {
        g_Log.clear();
        g_Sleeps.clear();
        g_Now = 5000;
    }
    void TearDown() override { m_Manager.DestroyAll(); }

    // A ring's worth of frames of a scene whose work takes 222 ms, each
    // after beforeFrame.
    template <class F>
    void RunSlowFrames(F beforeFrame);

    cFakePlatform m_Platform;
    cFrameTiming m_Timing{TickingClock, TickingSleep};
    cSceneManager m_Manager{LogTable(), &m_Timing};
    cLogDevice m_Device;
};

TEST_F(SceneManagerTest, NoSceneOutlivesASwitchToAnotherType)
{
    m_Manager.Switch(kSceneWorldMap);
    m_Manager.Switch(kSceneMapMenu);
    m_Manager.Switch(kSceneWorldMap);
    m_Manager.Switch(kSceneWorldMap);
    EXPECT_EQ((std::vector<std::string>{"new 1", "del 1", "new 2", "del 2", "new 1"}), g_Log);
    EXPECT_NE(nullptr, m_Manager.Scene(kSceneWorldMap));
    EXPECT_EQ(nullptr, m_Manager.Scene(kSceneMapMenu));
}

TEST_F(SceneManagerTest, ATypeOutsideTheSixDeletesEveryScene)
{
    m_Manager.Switch(kScenePlay);
    m_Manager.Switch(kSceneTypeCount);
    m_Manager.Switch(-1);
    EXPECT_EQ((std::vector<std::string>{"new 4", "del 4"}), g_Log);
    EXPECT_EQ(nullptr, m_Manager.Scene(kScenePlay));
}

TEST_F(SceneManagerTest, ATypeWithoutASceneRunsNone)
{
    m_Manager.SetSceneTable({});
    m_Manager.m_Current = kSceneOptions;
    EXPECT_EQ(1, m_Manager.Tick(m_Device));
    EXPECT_EQ((std::vector<std::string>{"restore", "poll", "present"}), g_Log);
    EXPECT_EQ(nullptr, m_Manager.Current());
}

TEST_F(SceneManagerTest, AFrameRestoresPollsSwitchesRunsAndPresents)
{
    m_Manager.m_Current = kSceneTitle;
    EXPECT_EQ(1, m_Manager.Tick(m_Device));
    m_Manager.m_Current = kScenePlay;
    EXPECT_EQ(1, m_Manager.Tick(m_Device));
    EXPECT_EQ((std::vector<std::string>{"restore", "poll", "new 0", "frame 0", "present", "restore", "poll", "del 0",
                                        "new 4", "frame 4", "present"}),
              g_Log);
}

TEST_F(SceneManagerTest, LostSurfacesThatStayLostEndTheFrameAtOnce)
{
    m_Device.m_bRestores = false;
    EXPECT_EQ(0, m_Manager.Tick(m_Device));
    EXPECT_EQ((std::vector<std::string>{"restore"}), g_Log);
}

std::unique_ptr<cScene> ThrowText(cSceneManager&)
{
    throw "scene set-up failed";
}

std::unique_ptr<cScene> ThrowBadAlloc(cSceneManager&)
{
    throw std::bad_alloc();
}

TEST_F(SceneManagerTest, AFailingConstructorClosesTheGameAndLeavesTheSlotEmpty)
{
    sSceneTable table;
    table.Create[kSceneTitle] = ThrowText;
    table.Create[kSceneWorldMap] = ThrowBadAlloc;
    m_Manager.SetSceneTable(table);
    EXPECT_EQ(1, m_Manager.Tick(m_Device));
    EXPECT_EQ(nullptr, m_Manager.Scene(kSceneTitle));
    EXPECT_EQ(1u, m_Platform.m_Closes.size());
    EXPECT_TRUE(m_Platform.m_Boxes.empty());

    m_Manager.m_Current = kSceneWorldMap;
    EXPECT_EQ(1, m_Manager.Tick(m_Device));
    EXPECT_EQ(2u, m_Platform.m_Closes.size());
    ASSERT_EQ(1u, m_Platform.m_Boxes.size());
    EXPECT_EQ("メモリが不足しています！", m_Platform.m_Boxes[0].Text);
}

// A scene of two own states over the standard table; it leaves for the
// world map from its second state.
class cStateScene : public cScene {
public:
    explicit cStateScene(cSceneManager& manager) : m_Manager(manager) {}
    int Frame() override { return RunSceneStates(*this, kStates); }
    void Enter() override
    {
        g_Log.push_back("enter");
        if (m_bThrowOnEnter) {
            throw std::string("enter failed");
        }
    }
    int FadeIn() override
    {
        g_Log.push_back("fade in");
        m_State = 1;
        return 0;
    }
    int Show()
    {
        g_Log.push_back("show");
        m_State = 2;
        return 0;
    }
    int Ask()
    {
        g_Log.push_back("ask");
        m_Manager.m_Next = kSceneWorldMap;
        m_State = static_cast<int32_t>(kStates.size()) - 1;
        return 0;
    }
    int Leave() override
    {
        g_Log.push_back("leave");
        m_Manager.FinishLeave(kSceneTitle);
        return 0;
    }

    static constexpr SceneStates<cStateScene, 4> kStates = MakeSceneStates<cStateScene>(&cStateScene::Show,
                                                                                          &cStateScene::Ask);
    cSceneManager& m_Manager;
    static inline bool m_bThrowOnEnter = false;
};

std::unique_ptr<cScene> MakeStateScene(cSceneManager& manager)
{
    return std::make_unique<cStateScene>(manager);
}

TEST_F(SceneManagerTest, StatesRunFromEntryToTheHandOver)
{
    sSceneTable table = LogTable();
    table.Create[kSceneTitle] = MakeStateScene;
    m_Manager.SetSceneTable(table);
    for (int i = 0; i < 5; ++i) {
        m_Manager.Tick(m_Device);
    }
    std::vector<std::string> states;
    for (const std::string& s : g_Log) {
        if (s != "restore" && s != "poll" && s != "present") {
            states.push_back(s);
        }
    }
    EXPECT_EQ((std::vector<std::string>{"enter", "fade in", "show", "ask", "leave", "new 1", "frame 1"}), states);
    EXPECT_EQ(kSceneTitle, m_Manager.m_Previous);
    EXPECT_EQ(kSceneWorldMap, m_Manager.m_Current);
    EXPECT_EQ(nullptr, m_Manager.Scene(kSceneTitle));
}

TEST_F(SceneManagerTest, AThrowingEnterClosesTheGameAndTheStatesGoOn)
{
    cStateScene scene(m_Manager);
    cStateScene::m_bThrowOnEnter = true;
    scene.Frame();
    cStateScene::m_bThrowOnEnter = false;
    EXPECT_EQ((std::vector<std::string>{"enter", "fade in"}), g_Log);
    EXPECT_EQ(1u, m_Platform.m_Closes.size());
}

TEST_F(SceneManagerTest, AStateIndexOutsideTheTableIsReported)
{
    const cExpectedIndexErrors expected;
    cStateScene scene(m_Manager);
    scene.m_State = 4;
    EXPECT_EQ(0, scene.Frame());
    EXPECT_TRUE(g_Log.empty());
    EXPECT_EQ(std::vector<bool>{false}, m_Platform.m_Closes);
}

TEST_F(SceneManagerTest, FramesArePacedAt1000Over60MillisecondsOnTheClock)
{
    m_Manager.SetSceneTable({});
    std::vector<uint32_t> starts;
    for (int i = 0; i < 70; ++i) {
        m_Manager.WaitFrameTime();
        starts.push_back(g_Now);
    }
    // 1000 / 60 = 16 ms a frame: 62.5 frames a second.
    for (size_t i = 1; i < starts.size(); ++i) {
        EXPECT_EQ(16u, starts[i] - starts[i - 1]) << i;
    }
    EXPECT_EQ(63, std::count_if(starts.begin(), starts.end(), [&](uint32_t t) { return t - starts[0] < 1000; }));
    // The stage's own frame rate: 1000 / 30 = 33 ms.
    m_Manager.m_FrameRate = 30;
    m_Manager.WaitFrameTime();
    const uint32_t first = g_Now;
    m_Manager.WaitFrameTime();
    EXPECT_EQ(33u, g_Now - first);
}

TEST_F(SceneManagerTest, TheFrameWaitSleepsAllButItsLastMillisecond)
{
    m_Manager.SetSceneTable({});
    m_Manager.WaitFrameTime();
    for (int i = 0; i < 5; ++i) {
        m_Manager.WaitFrameTime();
    }
    // Each wait reads the clock 1 ms into the frame: 15 of its 16 ms are
    // left, 14 of them slept, the last one watched on the clock.
    EXPECT_EQ(std::vector<uint32_t>(5, 14u), g_Sleeps);
}

TEST(FrameTimeRingTest, TheAverageChangesOnceEvery16Frames)
{
    cFrameTimeRing ring;
    for (int i = 0; i < 15; ++i) {
        ring.Add(10);
        EXPECT_EQ(0, ring.Average());
    }
    ring.Add(26);
    EXPECT_EQ(11, ring.Average());  // (15 x 10 + 26) >> 4
    for (int i = 0; i < 15; ++i) {
        ring.Add(40);
        EXPECT_EQ(11, ring.Average());
    }
    ring.Add(40);
    EXPECT_EQ(40, ring.Average());
}

TEST_F(SceneManagerTest, TheFrameCounterIsDrawnInItsBox)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32, 1, 640, 480);
    ASSERT_TRUE(display.IsOpen());
    cRecordingBackend rec(display, display.Backend());
    rec.SetDeviceSurfaces(true);  // text straight onto the back buffer
    Font font;
    sFontConfig config;
    config.Face = "MS Gothic";
    config.CharWidth = 8;
    config.CharHeight = 16;
    config.LineHeight = 16;
    config.BoxPicture = display.Surface(64, 64);
    ASSERT_TRUE(font.Create(display, config));
    m_Manager.SetFpsFont(&font);
    m_Manager.SetSceneTable({});
    m_Manager.Tick(m_Device);
    font.Release();

    std::vector<sDrawCall> texts = rec.Calls(eDrawOp::Text);
    std::string drawn;
    for (const sDrawCall& c : texts) {
        drawn += c.Text;
    }
    EXPECT_EQ("FPS 0( 0)", drawn);
    ASSERT_FALSE(texts.empty());
    EXPECT_GE(texts[0].X, kFpsBoxX);
    EXPECT_GE(texts[0].Y, kFpsBoxY);
}

// A frame whose work takes 222 ms.
class cSlowScene : public cScene {
public:
    int Frame() override
    {
        g_Now += 222;
        return 0;
    }
};

template <class F>
void SceneManagerTest::RunSlowFrames(F beforeFrame)
{
    sSceneTable table;
    table.Create[kSceneTitle] = [](cSceneManager&) -> std::unique_ptr<cScene> { return std::make_unique<cSlowScene>(); };
    m_Manager.SetSceneTable(table);
    m_Manager.m_Current = kSceneTitle;
    for (int i = 0; i < kFpsRingSize; ++i) {
        beforeFrame();
        m_Manager.Tick(m_Device);
    }
}

// The game's 16-dot font, its boxes cut from the picture.
sFontConfig CounterFont(DDSURFACEDATA* boxPicture)
{
    sFontConfig config;
    config.Face = "MS Gothic";
    config.CharWidth = 8;
    config.CharHeight = 16;
    config.CellWidth = 16;
    config.LineHeight = 16;
    config.BoxPicture = boxPicture;
    return config;
}

// "FPS 4(222)" is a cell wider than the counter's place leaves room for:
// the whole counter, box and text, stays on the screen.
TEST_F(SceneManagerTest, AWideFrameCounterStaysOnTheScreen)
{
    cSoftwareDisplay display(eDisplayRegime::Direct3D32, 1, 640, 480);
    ASSERT_TRUE(display.IsOpen());
    cRecordingBackend rec(display, display.Backend());
    rec.SetDeviceSurfaces(true);
    Font font;
    const sFontConfig config = CounterFont(display.Surface(640, 480));
    ASSERT_TRUE(font.Create(display, config));
    m_Manager.SetFpsFont(&font);
    RunSlowFrames([&] { rec.Clear(); });
    font.Release();

    std::string drawn;
    for (const sDrawCall& c : rec.Calls(eDrawOp::Text)) {
        drawn += c.Text;
        EXPECT_LE(c.X + config.CharWidth, 640) << c.Text;
        EXPECT_LE(c.Y + config.LineHeight, 480) << c.Text;
    }
    EXPECT_NE(std::string::npos, drawn.find(")")) << drawn;
    EXPECT_NE(std::string::npos, drawn.find("(22")) << drawn;
    for (const sDrawCall& c : rec.Calls()) {
        if (c.Op == eDrawOp::Blt || c.Op == eDrawOp::Fill) {
            EXPECT_LE(c.X + c.W, 640);
        }
    }
}

// The counter ten cells wide keeps the whole of its box on the screen: its
// right frame line is the screen's last column, right of the box's inside,
// and its left one lies right of the screen's left edge.
TEST_F(SceneManagerTest, AWideFrameCounterKeepsItsRightFrameLineOnTheScreen)
{
    // The session's display, where the counter is drawn; DirectDraw draws
    // straight into its back buffer.
    cSoftwareDisplay display(m_Manager.Session().m_Display, eDisplayRegime::DirectDraw32, 1, 640, 480);
    ASSERT_TRUE(display.IsOpen());
    constexpr uint32_t kBlack = 0x000000, kBoxBlue = 0x0000FF, kFrameRed = 0xFF0000;
    DDSrcPalette(display)[5] = {255, 0, 0, 0};
    DDSURFACEDATA* backBuffer = DDBackBuffer(display);
    Font font;
    sFontConfig config = CounterFont(display.Surface(640, 480, [](int32_t, int32_t) { return kBoxBlue; }));
    config.FrameThickness = 1;  // the game's fonts' frame
    config.FrameColor = 5;
    ASSERT_TRUE(font.Create(display, config));
    m_Manager.SetFpsFont(&font);
    RunSlowFrames([&] { cSoftwareDisplay::Fill(backBuffer, [](int32_t, int32_t) { return kBlack; }); });
    font.Release();

    // A row through the middle of the box, from the right.
    const int32_t row = kFpsBoxY + config.LineHeight / 2;
    auto pixel = [&](int32_t x) { return cSoftwareDisplay::Pixel(backBuffer, x, row) & 0xFFFFFF; };
    EXPECT_EQ(kFrameRed, pixel(639));
    EXPECT_EQ(kBoxBlue, pixel(638));
    int32_t left = 638;
    while (left > 0 && pixel(left) != kFrameRed && pixel(left) != kBlack) {
        --left;
    }
    EXPECT_EQ(kFrameRed, pixel(left)) << "the left frame line at " << left;
    EXPECT_EQ(639 - 1 - 10 * config.CellWidth, left) << "the box holds ten cells";
}

}  // namespace
