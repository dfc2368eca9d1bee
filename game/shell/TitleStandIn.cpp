/*
 * Runs a three-state scene: a fade in, a title that waits for the decide button, and a fade out
 * that ends the scene. Enter loads the picture and records the result in m_bPicture, by which Draw
 * shows either the picture or the title text. Show hands the choice of a stage to the
 * RequestStageFile part, and only its Done result moves the scene on to play.
 */
#include "game/shell/TitleStandIn.h"

#include "data/project/SystemData.h"
#include "game/data/GameGlobals.h"
#include "game/engine/Draw.h"
#include "game/shell/GameFonts.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameParts.h"

namespace {

constexpr int32_t kTitlePicture = 47;  // bmp\Title.bmp
constexpr uint32_t kBackColour = 16;   // the dark colour screens are cleared with
constexpr int32_t kTitleFont = 2;      // 32 dots
constexpr int32_t kTitleY = 200;
constexpr uint16_t kMenuButtons = 3;  // decide and cancel
constexpr uint16_t kDecide = 1;
constexpr int32_t kFreeMode = 2;
constexpr int32_t kFreeItem = 3;

}  // namespace

int cTitleStandIn::Frame()
{
    cInput& input = Inputs.At(0);
    input.UpdateRepeat();
    input.OneShotButtons(kMenuButtons);
    return RunSceneStates(*this, kStates);
}

void cTitleStandIn::Enter()
{
    const int32_t rows[] = {kTitlePicture};
    m_bPicture = DDLoadSurfaceSet(Surfaces, rows, 1);
}

void cTitleStandIn::Draw() const
{
    DDFillRect(&BackBuffer, 0, 0, BackBuffer.nWidth, BackBuffer.nHeight, kBackColour);
    DDSURFACEDATA& picture = Surfaces[kTitlePicture];
    if (m_bPicture) {
        DDBlt(&BackBuffer, 0, 0, picture.nWidth, picture.nHeight, &picture, 0, 0, kBltAll);
        return;
    }
    Font& font = FontSlots[kTitleFont];
    const char* title = SystemData.m_strTitle.c_str();
    if (font.m_lpFont && *title) {
        const sTextSize size = font.Measure(title);
        // Centred: a title 200 dots wide on a buffer 640 wide starts at (640 - 200) / 2 = 220.
        font.Draw(&BackBuffer, (BackBuffer.nWidth - size.Width) / 2, kTitleY, title, 1);
    }
}

int cTitleStandIn::FadeIn()
{
    Draw();
    if (m_Manager.FadeInStep()) {
        m_State = 1;
    }
    return 0;
}

int cTitleStandIn::Show()
{
    // The part may be unset; the decide button then does nothing.
    const auto request = GameParts().RequestStageFile;
    if (!(Inputs.At(0).m_Buttons & kDecide) || !request) {
        Draw();
        return 0;
    }
    // Item, mode and ranking switch are set before the request and stay set whatever it returns.
    m_Manager.m_TitleItem = kFreeItem;
    m_Manager.m_GameMode = kFreeMode;
    m_Manager.m_RankingOn =
        SystemData.m_cgModes.IsValidIndex(kFreeMode) ? SystemData.m_cgModes[kFreeMode].m_bRanking : 0;
    if (request() == eRequestResult::Done) {
        m_Manager.m_Next = kScenePlay;
        // The last state is Leave: 3 states give index 2.
        m_State = static_cast<int32_t>(kStates.size()) - 1;
    }
    return 0;
}

int cTitleStandIn::Leave()
{
    Draw();
    if (m_Manager.FadeOutStep()) {
        m_Manager.FinishLeave(kSceneTitle);
    }
    return 0;
}

std::unique_ptr<cScene> MakeTitleStandIn(cSceneManager& manager)
{
    return std::make_unique<cTitleStandIn>(manager);
}
