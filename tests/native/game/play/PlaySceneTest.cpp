// The states of the play scene: entering, fading in, the ready banners, the
// pause menu, the stage end, the continue menu and game over.

#include <gtest/gtest.h>

#include "native/game/PlayFixture.h"

namespace {

// Steps a play scene one frame at a time against a host and a canvas that keep records of the
// calls they get, then compares the state reached with those records. sScene binds host, stage and
// scene together, BannerStage picks which banners the small hero room shows, and Until plays on to
// a wanted state. From there a test sets the state, the cursor row or the input by hand and steps
// further. What it sets takes effect in the next call that runs a frame.
const std::vector<std::string> kHeroRoom = {
    "..........",
    "..P.......",
    "..........",
    "##########",
};

struct sBlit {
    int32_t X, Y, W, H, Surface, SX, SY;
    bool operator==(const sBlit& o) const
    {
        return X == o.X && Y == o.Y && W == o.W && H == o.H && Surface == o.Surface && SX == o.SX && SY == o.SY;
    }
};

class cRecordingCanvas : public cPlayCanvas {
public:
    void Blit(int32_t x, int32_t y, const sSurfaceCell& c) override
    {
        m_Blits.push_back(sBlit{x, y, c.W, c.H, c.Surface, c.X, c.Y});
    }
    void BlitSplit(int32_t x, int32_t y, const sSurfaceCell& c, const sSplit& split) override
    {
        // A split draw also goes into m_Blits, so counts over that list take in both kinds of
        // draw.
        m_Splits.push_back(split.Offset);
        m_Blits.push_back(sBlit{x, y, c.W, c.H, c.Surface, c.X, c.Y});
    }
    void DrawNumber(int32_t, int32_t, const sSurfaceCell&, int32_t, int32_t value) override
    {
        m_Numbers.push_back(value);
    }
    void DrawSystemMessage(int32_t, int32_t, int32_t first, int32_t count, int32_t) override
    {
        // Packs the first message and the line count into one number: first 19 with 3 lines gives
        // 193. The two stay distinct while the count is below 10.
        m_Menus.push_back(first * 10 + count);
    }
    // Reports the fade as done from the third call on. The counter is not reset, so a second fade
    // on the same canvas would end at its first call.
    bool FadeIn() override { return ++m_Fades >= 3; }

    std::vector<sBlit> m_Blits;
    std::vector<int32_t> m_Splits;
    std::vector<int32_t> m_Numbers;
    std::vector<int32_t> m_Menus;
    int m_Fades = 0;
};

class cSceneHost : public cTestHost {
public:
    cPlayCanvas& Canvas() override { return m_Recorder; }
    bool RetryAllowed() override { return m_bRetry; }
    void CursorSet(int32_t row) override { m_Row = row; }
    int32_t CursorRow() override { return m_Row; }
    int32_t AreaNumber() override { return 4; }
    void RestoreStageStart(int32_t flag) override { m_Restores.push_back(flag); }

    cRecordingCanvas m_Recorder;
    bool m_bRetry = true;
    int32_t m_Row = 0;
    std::vector<int32_t> m_Restores;
};

struct sScene {
    explicit sScene(const cStage& stage) : Stage(stage)
    {
        // The scene gets the address of the member copy, because the stage passed in may be a
        // temporary that is gone once the constructor returns.
        Scene.m_Data.UseStage(&Stage);
    }
    // Plays to the running state, then opens the pause menu with Space.
    void OpenPauseMenu()
    {
        Until(kPlayRunning);
        Host.m_KeyDown = kVkSpace;
        Scene.Frame();
        // Released after a single frame, so that later frames do not find Space still held.
        Host.m_KeyDown = -1;
    }
    // Frames until the state changes (at most a limit); the frames run.
    int Until(int32_t state, int limit = 1000)
    {
        int frames = 0;
        // Gives 0 when the scene is already in the state. Reaching the limit also just returns, so
        // a test that depends on the state has to check it.
        while (Scene.m_State != state && frames < limit) {
            Scene.Frame();
            ++frames;
        }
        return frames;
    }
    // Host stays ahead of Scene: members are built in this order, and Scene is constructed from
    // Host.
    cSceneHost Host;
    cStage Stage;
    cPlayScene Scene{Host};
};

cStage BannerStage(int32_t bArea, int32_t bReady)
{
    cStage stage = MakeTextStage(kHeroRoom);
    stage.m_bShowStage = bArea;
    stage.m_bShowReady = bReady;
    return stage;
}

}  // namespace

TEST(PlayScene, EntersFadesInAndShowsItsBanners)
{
    sScene s(BannerStage(1, 1));
    s.Scene.Frame();  // enters (state -1 to 0) and steps the fade
    EXPECT_EQ(s.Scene.m_State, kPlayFadeIn);
    EXPECT_EQ(s.Scene.m_Cast.Hero().m_Id, 0);
    // The canvas ends the fade at its third call and the first Frame made one of them, so two
    // frames are left.
    EXPECT_EQ(s.Until(kPlayReady), 2);
    const int bannerFrames = s.Until(kPlayRunning);
    EXPECT_EQ(bannerFrames, 80 + 80 - 1);
    const auto& blits = s.Host.m_Recorder.m_Blits;
    // Both banners are centred on the 640 by 480 screen: (640 - 128) / 2 = 256, (640 - 80) / 2 =
    // 280 and (480 - 32) / 2 = 224.
    EXPECT_EQ(std::count(blits.begin(), blits.end(), sBlit{256, 224, 128, 32, kSurfaceWord, 0, 0}), 79);
    EXPECT_EQ(std::count(blits.begin(), blits.end(), sBlit{280, 224, 80, 32, kSurfaceWord, 160, 0}), 79);
    // The host's area number 4 is drawn 79 times, as often as one banner, not in the 158 draws of
    // both.
    EXPECT_EQ(s.Host.m_Recorder.m_Numbers, std::vector<int32_t>(79, 4));
}

TEST(PlayScene, TestPlayOnAStageFileSkipsTheBanners)
{
    // The stage asks for both banners, so the empty blit list below shows that the test flags
    // override it.
    sScene s(BannerStage(1, 1));
    s.Host.Flags().TestPlay = 1;
    s.Host.Flags().StageTestPlay = 1;
    s.Until(kPlayReady);
    EXPECT_EQ(s.Until(kPlayRunning), 1);
    EXPECT_TRUE(s.Host.m_Recorder.m_Blits.empty());
}

TEST(PlayScene, PauseMenuLinesAndItsChoices)
{
    for (bool bRetry : {true, false}) {
        sScene s(BannerStage(0, 0));
        s.Host.m_bRetry = bRetry;
        s.OpenPauseMenu();
        ASSERT_EQ(s.Scene.m_State, kPlayPause);
        s.Scene.Frame();
        EXPECT_EQ(s.Host.m_Row, 1);  // on "つづける"
        // Gives 193 with retry allowed and 192 without: the menu starts at the same message and is
        // one line shorter.
        EXPECT_EQ(s.Host.m_Recorder.m_Menus.back(), 19 * 10 + (bRetry ? 3 : 2));
        s.Host.Press(0, 1);
        s.Scene.Frame();
        EXPECT_EQ(s.Scene.m_State, kPlayRunning);  // back where it was
        // The button that closed the menu is still down, so play has to wait for its release
        // before it reads buttons again.
        EXPECT_EQ(s.Scene.m_Hero.m_bButtonWait, 1);
    }
}

TEST(PlayScene, RetryFromThePauseMenu)
{
    sScene s(BannerStage(0, 0));
    s.OpenPauseMenu();
    s.Scene.Frame();
    s.Host.m_Row = 2;
    s.Host.Press(0, 1);
    s.Scene.Frame();
    EXPECT_EQ(s.Scene.m_State, kPlayReady);
    // A retry restores the stage start with flag 1, while the story mode miss further down does it
    // with 0.
    EXPECT_EQ(s.Host.m_Restores, std::vector<int32_t>{1});
}

TEST(PlayScene, QuittingFromThePauseMenuGoesToTheTitle)
{
    sScene s(BannerStage(0, 0));
    s.OpenPauseMenu();
    s.Scene.Frame();
    s.Host.m_Row = 0;
    s.Host.Press(0, 1);
    s.Scene.Frame();
    EXPECT_EQ(s.Scene.m_State, kPlayLeave);
    EXPECT_EQ(s.Host.m_NextScene, kSceneTitle);
}

TEST(PlayScene, TheStageEndTakesTheButtonAfterItsBanner)
{
    const struct {
        int32_t bBanner;
        int Frames;
    } cases[] = {{1, 50}, {0, 1}};
    for (const auto& c : cases) {
        cStage stage = BannerStage(0, 0);
        stage.m_bShowClear = c.bBanner;
        sScene s(stage);
        s.Until(kPlayRunning);
        // The state is entered by hand, so the sub-state goes back to 0 as well to start the stage
        // end from its beginning.
        s.Scene.m_State = kPlayStageEnd;
        s.Scene.m_SubState = 0;
        s.Host.Press(0, 1);
        int frames = 0;
        while (s.Scene.m_State == kPlayStageEnd && frames < 100) {
            s.Host.Input().m_OneShotLatch = 0;  // a fresh press every frame
            s.Scene.Frame();
            ++frames;
        }
        // With the button offered every frame, the count gives the earliest frame that accepts it:
        // 51 with the banner, 2 without.
        EXPECT_EQ(frames, c.Frames + 1) << c.bBanner;
        EXPECT_EQ(s.Scene.m_State, kPlayLeave);
    }
}

TEST(PlayScene, GameOverGoesToTheTitle)
{
    sScene s(BannerStage(0, 0));
    s.Until(kPlayRunning);
    s.Scene.m_State = kPlayGameOver;
    // A frame without a press comes first, to show that game over waits for the button.
    s.Scene.Frame();
    EXPECT_EQ(s.Scene.m_State, kPlayGameOver);
    s.Host.Press(0, 1);
    s.Scene.Frame();
    EXPECT_EQ(s.Scene.m_State, kPlayLeave);
    EXPECT_EQ(s.Host.m_NextScene, kSceneTitle);
}

TEST(PlayScene, AMissInStoryModeUsesOneLifeAndTheContinueMenuLeadsToTheMap)
{
    sScene s(BannerStage(0, 0));
    s.Host.Flags().GameMode = kGameStory;
    s.Host.m_Lives = 5;
    s.Until(kPlayRunning);
    // Read after entering, so the check below counts only what the miss itself takes.
    const int32_t lives = s.Host.m_Lives;
    s.Scene.m_Cast.Hero().m_bDead = 1;
    s.Until(kPlayContinue);
    ASSERT_EQ(s.Scene.m_State, kPlayContinue);
    // Many frames of the menu run before the check, so a life taken or a restore made once per
    // frame would show up.
    for (int frame = 0; frame < 30; ++frame) {
        s.Scene.Frame();
    }
    EXPECT_EQ(s.Host.m_Lives, lives - 1);
    EXPECT_EQ(s.Host.m_Restores, std::vector<int32_t>{0});
    s.Host.m_Row = 1;  // the cursor moved to "マップへ戻る"
    s.Host.Press(0, 1);
    s.Scene.Frame();
    EXPECT_EQ(s.Scene.m_State, kPlayLeave);
    EXPECT_EQ(s.Host.m_NextScene, kSceneWorldMap);
}

TEST(PlayScene, Lives)
{
    sScene s(BannerStage(0, 0));
    s.Host.m_Lives = 1;
    EXPECT_EQ(s.Scene.UseLife(), 1);
    EXPECT_EQ(s.Host.m_Lives, 0);
    EXPECT_EQ(s.Scene.UseLife(), 0);
    s.Host.m_Lives = kUnlimitedLives;
    EXPECT_EQ(s.Scene.UseLife(), 1);
    EXPECT_EQ(s.Host.m_Lives, kUnlimitedLives);
    // Back to no lives, where the call gave 0 above, so the 1 below comes from the test play flag.
    s.Host.m_Lives = 0;
    s.Host.Flags().StageTestPlay = 1;
    EXPECT_EQ(s.Scene.UseLife(), 1);
}

TEST(PlayScene, ATimedWaitDrawsItsFrames)
{
    sScene s(BannerStage(0, 0));
    s.Until(kPlayRunning);
    s.Scene.m_CmdWait.Set(kWaitGame, 0, 30, 0);
    cInput input;
    int drawn = 0;
    // The wait gives 0 for 30 calls and ends on the 31st, which is not counted.
    while (!s.Scene.PauseWaitFrame(input)) {
        ++drawn;
    }
    EXPECT_EQ(drawn, 30);
}

TEST(PlayScene, AMessageWaitsForAFreshPressAfterItsDelay)
{
    sScene s(BannerStage(0, 0));
    s.Until(kPlayRunning);
    s.Scene.m_CmdWait.Set(kWaitMessage, 1, 0, 0);
    EXPECT_EQ(s.Scene.m_CmdWait.m_KeyDelay, 10);
    cInput input;
    input.m_Buttons = 1;  // held from before: not a press
    int frames = 0;
    // Fifteen frames go past the key delay of 10, so a button held all along is shown not to end
    // the message even then.
    while (frames < 15 && !s.Scene.PauseWaitFrame(input)) {
        ++frames;
    }
    EXPECT_EQ(frames, 15);
    // One frame has to see the button up before the next one can count as a press.
    input.m_Buttons = 0;
    EXPECT_EQ(s.Scene.PauseWaitFrame(input), 0);
    input.m_Buttons = 1;
    EXPECT_EQ(s.Scene.PauseWaitFrame(input), 1);
    EXPECT_EQ(s.Host.m_Sounds.back(), kSeMessageNext);
    EXPECT_EQ(s.Scene.m_bKeyUsed, 1);
}
