/*
 * Holds what the menu scenes share: reading input, cursor sounds, loading and releasing surfaces,
 * leaving, and drawing the cursor and the background. ReadMenuInput stores the frame's direction
 * and buttons, and the cursor sounds are then chosen from that stored direction. A scene leaves by
 * calling LeaveTo, after which its leave state calls FinishFadeOut until it returns true.
 */
#include "game/shell/MenuScene.h"

#include "data/project/SystemData.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/Draw.h"
#include "game/engine/Input.h"
#include "game/shell/ColourAnimation.h"
#include "game/shell/GameFonts.h"

cMenuScene::cMenuScene(cSceneManager& manager, int32_t type, uint16_t buttons)
    : m_Manager(manager), m_Type(type), m_ButtonMask(buttons)
{
}

cMenuScene::~cMenuScene()
{
    // Releases the rows noted by the last LoadSurfaces.
    for (int32_t row : m_Rows) {
        DDReleaseSurface(SurfaceRow(row));
    }
}

void cMenuScene::ReadMenuInput()
{
    cInput& input = Services().MenuInput(m_Manager.Session());
    // Repeat and one-shot handling work on the input record itself, so the two words are copied
    // only afterwards; copied earlier, they would miss both.
    input.UpdateRepeat();
    input.OneShotButtons(m_ButtonMask);
    m_Dir = input.m_Dir;
    m_Buttons = input.m_Buttons;
}

void cMenuScene::PlayCursorSe(int32_t axes, int32_t n)
{
    for (int32_t i = CursorSoundCount(m_Dir, axes); i > 0; --i) {
        Services().PlaySeNow(n);
    }
}

void cMenuScene::LoadSurfaces(std::initializer_list<int32_t> rows)
{
    cDisplay& display = Display();
    // The rows are noted before loading, so the destructor covers them even when the load fails. A
    // failed load closes the main window instead of reporting to the caller.
    m_Rows.assign(rows.begin(), rows.end());
    if (!DDLoadSurfaceSet(display, m_Manager.Session().m_Surfaces.m_Surfaces, m_Rows.data(),
                          static_cast<int32_t>(m_Rows.size()))) {
        Services().CloseMainWindow();
    }
}

void cMenuScene::LeaveTo(int32_t next, int32_t leaveState)
{
    m_Manager.m_Next = next;
    // Cleared so that no sub-menu step carries over into the leave state or a later visit.
    m_SubState = 0;
    m_State = leaveState;
}

bool cMenuScene::FinishFadeOut()
{
    if (!m_Manager.FadeOutStep()) {
        return false;
    }
    // Runs only once the fade has finished, leaving the back buffer in the plain screen colour.
    ClearScreen();
    return true;
}

void cMenuScene::DrawCursor16(int32_t sx, int32_t x, int32_t y)
{
    cDisplay& display = Display();
    DDBlt(DDBackBuffer(display), x, y, 16, 16, SurfaceRow(kRowAccessory), sx, 0, kBltKeyed);
}

void cMenuScene::DrawCursor32(int32_t x, int32_t y)
{
    cDisplay& display = Display();
    DDBlt(DDBackBuffer(display), x, y, 32, 32, SurfaceRow(kRowAccessory), 0, 0, kBltKeyed);
}

void cMenuScene::ClearScreen()
{
    cDisplay& display = Display();
    DDFillRect(DDBackBuffer(display), 0, 0, DDBackBuffer(display)->nWidth, DDBackBuffer(display)->nHeight,
               kScreenColour);
}

void cMenuScene::AnimateColours()
{
    m_Manager.Session().m_Colours.Step(Display(), SystemData.m_nInvincibleSpeed, SystemData.m_bColourAnimation != 0);
}

int32_t DecimalDigits(int32_t value)
{
    int32_t digits = 1;
    // Widened to 64 bits because the lowest 32-bit value has no positive counterpart. The sign is
    // not counted: 0 has 1 digit and -120 has 3.
    for (int64_t v = value < 0 ? -int64_t(value) : value; v >= 10; v /= 10) {
        ++digits;
    }
    return digits;
}

// Writes the indices of the enabled items, in menu order: with only items 1 and 3 on, types starts
// {1, 3} and the result is 2. It stops when types is full. If nothing is enabled, the fallback
// stands alone, so the result is 0 only when types has no room.
int32_t ListEnabledItems(const cCheckedVector<cSysMenuItem>& menu, std::span<int32_t> types, int32_t fallback)
{
    size_t count = 0;
    for (size_t j = 0; j < menu.size() && count < types.size(); ++j) {
        if (menu[j].m_bEnabled) {
            types[count++] = static_cast<int32_t>(j);
        }
    }
    if (count == 0 && !types.empty()) {
        types[0] = fallback;
        count = 1;
    }
    return static_cast<int32_t>(count);
}
