// The stand-in first scene: the title picture when the project has one,
// the game's title otherwise, over the cleared back buffer; it fades in and
// then stays.

#include <gtest/gtest.h>

#include "data/project/SystemData.h"
#include "game/data/GameGlobals.h"
#include "game/engine/RecordingBackend.h"
#include "game/shell/GameFonts.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameParts.h"
#include "game/shell/TitleStandIn.h"
#include "native/game/engine/SoftwareDisplay.h"

namespace {

// Each test builds a scene on the fixture's manager, drives it through Draw, Frame or Show, and
// judges it by the draw calls the recorder kept or by the fields of the scene and manager.
// Surfaces, font slots, system data, inputs and game parts are globals that outlive a test. What a
// test changes there is therefore undone in TearDown or on the test's last lines.
constexpr int32_t kTitlePicture = 47;

class TitleStandInTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_Display.IsOpen());
        m_Rec.SetDeviceSurfaces(true);  // text straight onto the back buffer
        SystemData.m_strTitle = "ほしくずの森";
        sFontConfig config;
        config.Face = "MS Gothic";
        config.CharWidth = 16;
        config.CharHeight = 32;
        config.LineHeight = 32;
        ASSERT_TRUE(FontSlots[2].Create(config));
    }
    void TearDown() override
    {
        FontSlots[2].Release();
        // Done here rather than in the picture test, so an ASSERT that ends that test early still
        // gets the surface released.
        DDReleaseSurface(&Surfaces[kTitlePicture]);
        SystemData.Reset();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const sDrawCall& c : m_Rec.Calls(eDrawOp::Text)) {
            texts.push_back(c.Text);
        }
        return texts;
    }

    // Declared before m_Rec, whose initializer calls m_Display.Backend(); members are built in
    // this order.
    cSoftwareDisplay m_Display{eDisplayRegime::Direct3D32, 1, 640, 480};
    cRecordingBackend m_Rec{m_Display.Backend()};
    cSceneManager m_Manager;
};

TEST_F(TitleStandInTest, ShowsTheTitlePictureWhenThereIsOne)
{
    ASSERT_TRUE(DDCreateSurface(&Surfaces[kTitlePicture], 640, 480));
    cTitleStandIn scene(m_Manager);
    scene.m_bPicture = true;
    scene.Draw();
    const std::vector<sDrawCall> copies = m_Rec.Calls(eDrawOp::Blt);
    ASSERT_EQ(1u, copies.size());
    EXPECT_EQ(&Surfaces[kTitlePicture], copies[0].Src);
    EXPECT_EQ(&BackBuffer, copies[0].Dest);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(TitleStandInTest, ShowsTheGamesTitleWithoutAPicture)
{
    cTitleStandIn scene(m_Manager);
    scene.Draw();
    EXPECT_TRUE(m_Rec.Calls(eDrawOp::Blt).empty());
    // The pieces are joined in draw order, so the check holds whether the title is drawn whole or
    // in parts.
    std::string drawn;
    for (const std::string& t : Texts()) {
        drawn += t;
    }
    EXPECT_EQ("ほしくずの森", drawn);
}

TEST_F(TitleStandInTest, FadesInThenStays)
{
    cTitleStandIn scene(m_Manager);
    int frames = 0;
    // The cap turns a fade that never ends into a failed check instead of a hang.
    while (scene.m_State != 1 && frames < 1000) {
        scene.Frame();
        ++frames;
    }
    EXPECT_EQ(1, scene.m_State);
    EXPECT_GT(frames, 1);
    for (int i = 0; i < 10; ++i) {
        scene.Frame();
    }
    EXPECT_EQ(1, scene.m_State);
}

eRequestResult s_Answer = eRequestResult::Cancelled;
int s_Requests = 0;

// The decide button asks for a stage file: a chosen one makes free play the
// next scene and leaves the title; no file leaves the title as it was.
TEST_F(TitleStandInTest, TheDecideButtonStartsFreePlayOnAChosenStage)
{
    GameParts().RequestStageFile = [] {
        ++s_Requests;
        return s_Answer;
    };
    // Cancelled goes first, on a manager no chosen stage has touched, so game mode 2 and title
    // item 3 are expected even without a file.
    for (const eRequestResult answer : {eRequestResult::Cancelled, eRequestResult::Done}) {
        s_Answer = answer;
        s_Requests = 0;
        m_Manager.m_Next = kSceneTitle;
        cTitleStandIn scene(m_Manager);
        // State 1 is where the fade ends, so the button is tried without running the fade.
        scene.m_State = 1;
        scene.m_SubState = 0;
        Inputs.At(0).m_Buttons = 1;
        scene.Show();
        EXPECT_EQ(1, s_Requests);
        const bool bChosen = answer == eRequestResult::Done;
        EXPECT_EQ(bChosen ? 2 : 1, scene.m_State);
        EXPECT_EQ(bChosen ? kScenePlay : kSceneTitle, m_Manager.m_Next);
        EXPECT_EQ(2, m_Manager.m_GameMode);
        EXPECT_EQ(3, m_Manager.m_TitleItem);
    }
    Inputs.At(0).m_Buttons = 0;
    GameParts().RequestStageFile = nullptr;
}

}  // namespace
