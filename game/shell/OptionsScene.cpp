/*
 * Runs the options page: it lists the enabled items, lets one be chosen and its value changed, and
 * saves the record on the way out. Between the fades Menu runs every frame, steered by m_SubState:
 * 0 sets the cursor up, 1 chooses an item, 2 edits its value. Edit writes straight into the
 * session's options through m_pValue, so Choose has to set that pointer, the limits and the old
 * value first. Leave restarts the music and writes the file once the fade-out is done.
 */
#include "game/shell/OptionsScene.h"

#include <algorithm>
#include <string>

#include "data/files/ProjectPaths.h"
#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "framework/MessageBoxes.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/OptionRecord.h"

namespace {

constexpr int32_t kOptionListY = 96;
constexpr int32_t kOptionLine = 16;
constexpr int32_t kCaptionX = 64;
constexpr int32_t kValueX = 208;
constexpr int32_t kOptionCursorX = 48;
constexpr int32_t kValueCursorX = 192;

std::string ShownValue(const cOptionRecord& options, int32_t type)
{
    switch (type) {
    case kOptionColour:
        return std::to_string(options.m_nColour);
    case kOptionBgm:
        return options.m_bBgm ? "ON" : "OFF";
    case kOptionSeVolume:
        return std::to_string(options.m_nSeVolume);
    case kOptionRankingMode:
        return RankingModeNames[std::clamp(options.m_nRankingMode, 0, kRankingModeCount - 1)];
    case kOptionName:
        return options.m_strName;
    default:
        return std::string();
    }
}

}  // namespace

cOptionsScene::cOptionsScene(cSceneManager& manager) : cMenuScene(manager, kSceneOptions, kDecide | kCancel) {}

void cOptionsScene::Enter()
{
    Services().RequestMusic(kMusicOptions);
    LoadSurfaces({kRowAccessory, kRowWindow});
    Cursor().Reset();
    m_ItemCount = 0;
    const cCheckedVector<cSysMenuItem>& menu = SystemData.m_cgOptionMenu;
    // An item's type is its index in the system menu, so disabled items leave no gap on the page:
    // with 1 and 3 disabled the rows hold types 0, 2, 4 and 5. The count limit keeps a longer menu
    // from running past m_ItemTypes.
    for (int32_t j = 0; j < static_cast<int32_t>(menu.size()) && m_ItemCount < kOptionItemCount; ++j) {
        if (menu[static_cast<size_t>(j)].m_bEnabled) {
            m_ItemTypes[static_cast<size_t>(m_ItemCount++)] = j;
        }
    }
    // Choose clamps the cursor row to m_ItemCount - 1, which needs at least one item.
    if (m_ItemCount == 0) {
        m_ItemTypes[0] = kOptionColour;
        m_ItemCount = 1;
    }
    m_SubState = 0;
}

void cOptionsScene::Draw()
{
    cDisplay& display = Display();
    ClearScreen();
    Font& small = MenuFont();
    LargeFont().DrawBox(DDBackBuffer(display), 1, 1, 638, 478);
    const std::string& caption = SystemData.m_cgTitleMenu.At(5).m_strText;
    // Each character moves the start 16 dots left of the centre at 320, half of a 32-dot
    // character: five characters start at 240.
    LargeFont().Draw(DDBackBuffer(display), 320 - 16 * CountMbChars(caption), 32, caption.c_str(), 0);
    for (int32_t i = 0; i < m_ItemCount; ++i) {
        const int32_t type = m_ItemTypes[static_cast<size_t>(i)];
        const int32_t y = kOptionListY + kOptionLine * i;
        small.Draw(DDBackBuffer(display), kCaptionX, y, SystemData.m_cgOptionMenu.At(type).m_strText.c_str(), 0);
        small.Draw(DDBackBuffer(display), kValueX, y, ShownValue(PlayerOptions(), type).c_str(), 0);
    }
    AnimateColours();
}

int cOptionsScene::FadeIn()
{
    Draw();
    if (FadeInStep()) {
        m_State = kMenuState;
    }
    return 0;
}

// Works on the value already written to the options. Music on or off has no branch here because
// Leave applies it.
void cOptionsScene::ApplyOption()
{
    if (m_Editing == kOptionColour) {
        Services().LoadStagePalette(PlayerOptions().m_nColour);
    } else if (m_Editing == kOptionSeVolume) {
        Services().SetSoundVolume(PlayerOptions().m_nSeVolume);
    }
}

int cOptionsScene::Menu()
{
    // State 0 goes on into Choose within the same frame, so the fresh cursor level is used at
    // once.
    if (m_SubState == 0) {
        Cursor().Level() = sMenuLevel();
        m_SubState = 1;
    }
    if (m_SubState == 1) {
        Choose();
    } else {
        Edit();
    }
    return 0;
}

void cOptionsScene::Choose()
{
    Cursor().MoveGrid(Dir(), {.X = kOptionCursorX, .Y = kOptionListY, .StepY = kOptionLine, .Rows = m_ItemCount});
    PlayCursorSe(2, kSeCursor);
    if (Pressed(kDecide)) {
        PlaySe(kSeDecide);
        m_Editing = m_ItemTypes[static_cast<size_t>(std::clamp(Cursor().Row(), 0, m_ItemCount - 1))];
        cOptionRecord& options = PlayerOptions();
        // Both arrays are indexed by the item type, so their order must follow kOptionColour to
        // kOptionRankingMode.
        int32_t* const values[] = {&options.m_nColour, &options.m_bBgm, &options.m_nSeVolume, &options.m_nRankingMode};
        const int32_t maxima[] = {kColourVariantMax, 1, kSeVolumeMax, kRankingModeCount - 1};
        if (m_Editing <= kOptionRankingMode) {
            m_pValue = values[m_Editing];
            m_Min = 0;
            m_Max = maxima[m_Editing];
            // Kept for Edit, which puts it back on cancel.
            m_Before = *m_pValue;
            // The value gets a cursor level of its own; the item's level stays below it, and Edit
            // reads its position from there.
            Cursor().Push(0);
            m_SubState = 2;
        } else if (m_Editing == kOptionName) {
            // The name is entered in a dialog, so m_SubState stays 1 and the item list goes on
            // afterwards.
            Services().RequestNameEntry(PlayerOptions().m_strName);
            Draw();
        } else {
            LeaveTo(kSceneTitle, kLeaveState);
        }
        return;
    }
    if (Pressed(kCancel)) {
        PlaySe(kSeCancel);
        LeaveTo(kSceneTitle, kLeaveState);
        return;
    }
    Draw();
    DrawCursor16At(Cursor().Level());
}

void cOptionsScene::Edit()
{
    const uint16_t dir = Dir();
    // Bit 4 raises the value and bit 8 lowers it; with both set the two steps run one after the
    // other.
    for (const int32_t step : {(dir & 4) ? 1 : 0, (dir & 8) ? -1 : 0}) {
        if (step == 0) {
            continue;
        }
        *m_pValue += step;
        // The value wraps at both ends: volume 10 goes up to 0 and 0 goes down to 10. For music,
        // with limits 0 and 1, either direction switches it over.
        if (*m_pValue < m_Min) {
            *m_pValue = m_Max;
        } else if (*m_pValue > m_Max) {
            *m_pValue = m_Min;
        }
        ApplyOption();
    }
    PlayCursorSe(2, kSeCursor);
    if (Pressed(kDecide)) {
        PlaySe(kSeDecide);
        Cursor().Pop(1);
        m_SubState = 1;
        return;
    }
    if (Pressed(kCancel)) {
        PlaySe(kSeCancel);
        *m_pValue = m_Before;
        // The steps have already changed the palette or the volume, so the restored value has to
        // be applied again.
        ApplyOption();
        Cursor().Pop(1);
        m_SubState = 1;
        return;
    }
    Draw();
    if (const sMenuLevel* item = Cursor().Below()) {
        DrawCursor16(80, item->X, item->Y);
        DrawCursor16(64, kValueCursorX, item->Y);
    }
}

int cOptionsScene::Leave()
{
    Draw();
    // Everything below runs only when the fade has ended; until then each frame just draws the
    // page.
    if (!FinishFadeOut()) {
        return 0;
    }
    Services().RestartMusic(PlayerOptions().m_bBgm != 0);
    const sFileResult saved = SaveOptions(PlayerOptions(), ProjectPaths[kPathOption]);
    // A failed save is reported, but the scene still ends and the session keeps the changed
    // options.
    if (!saved) {
        std::string text;
        FormatString(text, "オプションの設定 %s の書き込みに失敗しました！", ProjectPaths[kPathOption]);
        ReportFileFailure(text, saved);
    }
    Cursor().Reset();
    m_Manager.FinishLeave(kSceneOptions);
    return 0;
}

std::unique_ptr<cScene> MakeOptionsScene(cSceneManager& manager)
{
    return std::make_unique<cOptionsScene>(manager);
}
