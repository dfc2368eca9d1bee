/*
 * Runs the world-map menu as a state machine, one state method a frame: fade in, the menu, one
 * state for each item, then the fade out. The menu turns the chosen item's type into a state
 * number and pushes a cursor level for it; CloseSubMenu pops that level and returns to the menu.
 * Sub-menus use m_SubState, where 0 means "not set up yet", so it has to be 0 whenever one opens.
 * Saving goes through the story slots and the session's save data, which remembers the slot in
 * use.
 */
#include "game/shell/MapMenuScene.h"

#include <algorithm>

#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/data/SystemMessages.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/engine/Primitives.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/StorySlots.h"

namespace {

constexpr int32_t kMenuX = 264;
constexpr int32_t kMenuY = 192;
constexpr int32_t kLine = 16;
constexpr int32_t kSlotListX = 152;
constexpr int32_t kSlotListY = 160;
constexpr int32_t kSlotRowsShown = 10;
enum : int32_t { kTermTotal = 4, kTermSave = 12, kTermAutoSave = 14, kTermNoSlot = 16, kTermToTitle = 17 };
// The prompts: a question and its two answers, chosen with the cursor, or
// the one line saying there is no slot.
constexpr sMessageLines kSavePrompt{kTermSave, 2, eMessageCursor::Column};
constexpr sMessageLines kAutoSavePrompt{kTermAutoSave, 2, eMessageCursor::Column};
constexpr sMessageLines kNoSlotNotice{kTermNoSlot, 1, eMessageCursor::None};
constexpr sMessageLines kToTitlePrompt{kTermToTitle, 2, eMessageCursor::Column};

const std::string& Caption(int32_t type)
{
    return SystemData.m_cgMapMenu.At(type).m_strText;
}

}  // namespace

cMapMenuScene::cMapMenuScene(cSceneManager& manager) : cMenuScene(manager, kSceneMapMenu, kDecide | kCancel) {}

void cMapMenuScene::Enter()
{
    Services().RequestMusic(kMusicStory);
    LoadSurfaces({kRowWindow, kRowSymbol, kRowAccessory});
    // The fallback makes the list hold at least the save item, even when the settings switch off
    // everything. Menu relies on this, as its clamp needs a last row of 0 or more.
    m_ItemCount = ListEnabledItems(SystemData.m_cgMapMenu, m_ItemTypes, kMapItemSave);
    Cursor().Reset();
}

void cMapMenuScene::DrawMenu()
{
    cDisplay& display = Display();
    ClearScreen();
    int32_t chars = 0;
    for (int32_t i = 0; i < m_ItemCount; ++i) {
        chars = std::max(chars, CountMbChars(Caption(m_ItemTypes[static_cast<size_t>(i)])));
    }
    // The frame is one cell wider than the longest caption, because captions start 16 pixels in
    // and leave the first cell to the cursor. A longest caption of 8 characters gives (8 + 1) * 16
    // = 144 pixels.
    DDBltFrame(DDBackBuffer(display), kMenuX, kMenuY, (chars + 1) * kLine, m_ItemCount * kLine, SurfaceRow(kRowWindow),
               1, kMenuFrameColour);
    for (int32_t i = 0; i < m_ItemCount; ++i) {
        MenuFont().Draw(DDBackBuffer(display), kMenuX + 16, kMenuY + kLine * i,
                        Caption(m_ItemTypes[static_cast<size_t>(i)]).c_str(), 0);
    }
    if (SystemData.m_bStoryTotalScore && SaveData().m_nBestTotal > 0) {
        const std::string& term = SystemData.m_strlTerms.At(kTermTotal);
        // Sized in 16-pixel cells, with one to spare, and centred on x 320: a 6-character term and
        // a 4-digit total take 11 cells, 176 pixels, so the box starts at 232.
        const int32_t w = (CountMbChars(term) + DecimalDigits(SaveData().m_nBestTotal) + 1) * kLine;
        MenuFont().PrintfInBox(DDBackBuffer(display), 320 - w / 2, 260, w, kLine, "%s%d", term.c_str(),
                               SaveData().m_nBestTotal);
    }
    AnimateColours();
}

int cMapMenuScene::FadeIn()
{
    DrawMenu();
    // The position is given outright because Enter has just zeroed the cursor level; its x and y
    // are first worked out by MoveGrid in Menu.
    DrawCursor16(64, kMenuX, kMenuY);
    if (FadeInStep()) {
        m_State = kMenuState;
    }
    return 0;
}

int cMapMenuScene::Menu()
{
    // Called even when no direction is pressed, since it also sets the x and y at which the cursor
    // is drawn below.
    Cursor().MoveGrid(Dir(), {.X = kMenuX, .Y = kMenuY, .StepY = kLine, .Rows = m_ItemCount});
    PlayCursorSe(2, kSeCursor);
    if (Pressed(kDecide)) {
        PlaySe(kSeDecide);
        // The item states follow fade-in (0) and the menu (1), so type + 2 is the state:
        // auto-save, type 1, runs in state 3. The row must go through m_ItemTypes, because
        // switched-off items leave no gap in the rows.
        m_State = m_ItemTypes[static_cast<size_t>(std::clamp(Cursor().Row(), 0, m_ItemCount - 1))] + 2;
        m_SubState = 0;
        Cursor().Push(0);
        return 0;
    }
    if (Pressed(kCancel)) {
        PlaySe(kSeCancel);
        // Cancel acts as the "back" item, whether or not that item is listed. No cursor level is
        // pushed here, as Back opens no sub-menu.
        m_State = kMapItemBack + 2;
        return 0;
    }
    DrawMenu();
    DrawCursor16At(Cursor().Level());
    return 0;
}

void cMapMenuScene::CloseSubMenu()
{
    // Undoes the one Push made in Menu, so the cursor is again on the item that was opened. A
    // sub-menu that pushed further levels must have popped them first.
    Cursor().Pop(1);
    m_SubState = 0;
    m_State = kMenuState;
}

void cMapMenuScene::DrawSlots()
{
    cDisplay& display = Display();
    ClearScreen();
    DrawSlotList(StorySlots(), MenuFont(), DDBackBuffer(display), {kSlotListX, kSlotListY, m_ListTop, m_ListRows});
}

// Sub-state 0 prepares the list and goes straight on to 1, the list itself; 2 asks whether to save
// to the chosen slot. Answering leads back to the list, which stays open until it is cancelled.
int cMapMenuScene::SaveSlots()
{
    cDisplay& display = Display();
    if (m_SubState == 0) {
        Cursor().Level() = sMenuLevel();
        Cursor().Level().Row = SaveData().m_nStorySlot;
        StorySlots().Scan(SaveData().Project());
        m_ListRows = std::min(StorySlots().Count(), kSlotRowsShown);
        // The list starts at the slot in use, and MoveList brings both values into range in this
        // same frame. With 99 entries, 10 of them shown, slot index 95 gives a top of 89 and puts
        // the cursor on the seventh line.
        m_ListTop = SaveData().m_nStorySlot;
        m_SubState = 1;
    }
    if (m_SubState == 1) {
        sMenuList list;
        list.Origin = kSlotListY;
        list.Pitch = kLine;
        list.Fixed = kSlotListX;
        list.Visible = m_ListRows;
        list.Count = StorySlots().Count();
        list.bPaging = true;
        Cursor().MoveList(Dir(), m_ListTop, list);
        PlayCursorSe(3, kSeCursor);
        if (Pressed(kDecide)) {
            PlaySe(kSeDecide);
            // The question gets its own level so that the list keeps its row underneath. It starts
            // on the second answer, so pressing decide twice in a row does not save.
            Cursor().Push(0);
            Cursor().Level().Row = 1;
            m_SubState = 2;
        } else if (Pressed(kCancel)) {
            PlaySe(kSeCancel);
            CloseSubMenu();
        } else {
            DrawSlots();
            DrawCursor16At(Cursor().Level());
        }
        return 0;
    }
    const int32_t x = CenterTextX(SystemData, 320, kSavePrompt);
    Cursor().MoveGrid(Dir(), {.X = x, .Y = 400, .StepY = kLine, .Rows = 2});
    PlayCursorSe(2, kSeCursor);
    // When both buttons arrive in one frame, decide wins.
    if (Pressed(kDecide) || Pressed(kCancel)) {
        if (!Pressed(kDecide)) {
            PlaySe(kSeCancel);
        } else if (Cursor().Row() == 0) {
            SaveToChosenSlot();
        } else {
            PlaySe(kSeDecide);
        }
        // The pop must come after SaveToChosenSlot, which finds the chosen slot in the level below
        // the question.
        Cursor().Pop(1);
        m_SubState = 1;
        return 0;
    }
    DrawSlots();
    DrawSystemMessage(SystemData, MenuFont(), DDBackBuffer(display), x, 400, kSavePrompt);
    // While the question has the moving cursor, the chosen slot stays marked with another picture,
    // taken at x 80 of the accessory surface.
    if (const sMenuLevel* list = Cursor().Below()) {
        DrawCursor16(80, list->X, list->Y);
    }
    DrawCursor16At(Cursor().Level());
    return 0;
}

void cMapMenuScene::SaveToChosenSlot()
{
    const sMenuLevel* list = Cursor().Below();
    const int32_t previous = SaveData().m_nStorySlot;
    // The save holds the slot it was saved to; a slot it could not be saved
    // to is not kept.
    SaveData().m_nStorySlot = list ? list->Row : kNoStorySlot;
    if (SaveStoryReported(SaveData(), StorySlots(), SaveData().m_nStorySlot, Services().LocalTime())) {
        PlaySe(kSeSave);
    } else {
        // The slot number was changed before the attempt, so a failure has to put the earlier one
        // back; otherwise later saves would aim at a slot that holds no such save.
        SaveData().m_nStorySlot = previous;
        PlaySe(kSeError);
    }
}

int cMapMenuScene::AutoSave()
{
    cDisplay& display = Display();
    if (m_SubState == 0) {
        Cursor().Level() = sMenuLevel();
        // The cursor starts on the answer that matches the present setting: row 0 for on, row 1
        // for off.
        Cursor().Level().Row = SaveData().m_bAutoSave ? 0 : 1;
        // Auto-save writes to the slot in use, so without one the question is replaced by a notice
        // (sub-state 2), which either button closes.
        m_SubState = SaveData().m_nStorySlot == kNoStorySlot ? 2 : 1;
    }
    if (m_SubState == 1) {
        const int32_t x = CenterTextX(SystemData, 320, kAutoSavePrompt);
        Cursor().MoveGrid(Dir(), {.X = x, .Y = 224, .StepY = kLine, .Rows = 2});
        PlayCursorSe(2, kSeCursor);
        if (Pressed(kDecide)) {
            PlaySe(kSeDecide);
            if (Cursor().Row() == 0) {
                // Auto-save goes on only once it has saved.
                SaveData().m_bAutoSave =
                    SaveStoryReported(SaveData(), StorySlots(), SaveData().m_nStorySlot, Services().LocalTime()) ? 1 : 0;
            } else {
                SaveData().m_bAutoSave = 0;
            }
            CloseSubMenu();
        } else if (Pressed(kCancel)) {
            PlaySe(kSeCancel);
            CloseSubMenu();
        } else {
            ClearScreen();
            DrawSystemMessage(SystemData, MenuFont(), DDBackBuffer(display), x, 224, kAutoSavePrompt);
            DrawCursor16At(Cursor().Level());
        }
        return 0;
    }
    if (Pressed(kDecide) || Pressed(kCancel)) {
        PlaySe(Pressed(kDecide) ? kSeDecide : kSeCancel);
        CloseSubMenu();
        return 0;
    }
    ClearScreen();
    DrawSystemMessage(SystemData, MenuFont(), DDBackBuffer(display), CenterTextX(SystemData, 320, kNoSlotNotice), 232,
                      kNoSlotNotice);
    return 0;
}

int cMapMenuScene::Back()
{
    LeaveTo(kSceneWorldMap, kLeaveState);
    return 0;
}

int cMapMenuScene::ToTitle()
{
    cDisplay& display = Display();
    if (m_SubState == 0) {
        Cursor().Level() = sMenuLevel();
        // The second answer is chosen at first, so leaving for the title takes a deliberate move
        // of the cursor.
        Cursor().Level().Row = 1;
        m_SubState = 1;
    }
    const int32_t x = CenterTextX(SystemData, 320, kToTitlePrompt);
    Cursor().MoveGrid(Dir(), {.X = x, .Y = 224, .StepY = kLine, .Rows = 2});
    PlayCursorSe(2, kSeCursor);
    if (Pressed(kDecide) && Cursor().Row() == 0) {
        PlaySe(kSeDecide);
        // The sub-menu's cursor level is left on the stack here, as the menu is not coming back to
        // it; Reset drops it when a scene next starts its cursor.
        LeaveTo(kSceneTitle, kLeaveState);
        return 0;
    }
    if (Pressed(kDecide) || Pressed(kCancel)) {
        PlaySe(Pressed(kDecide) ? kSeDecide : kSeCancel);
        CloseSubMenu();
        return 0;
    }
    ClearScreen();
    DrawSystemMessage(SystemData, MenuFont(), DDBackBuffer(display), x, 224, kToTitlePrompt);
    DrawCursor16At(Cursor().Level());
    return 0;
}

int cMapMenuScene::Leave()
{
    // The menu is drawn again under each step of the fade, without a cursor. After a "yes" to the
    // title question, the menu and not the question is what fades.
    DrawMenu();
    if (FinishFadeOut()) {
        // The next scene's enter puts the cursor back; this scene enters
        // again when it is shown once more.
        m_Manager.FinishLeave(kSceneMapMenu);
        m_State = -1;
    }
    return 0;
}

std::unique_ptr<cScene> MakeMapMenuScene(cSceneManager& manager)
{
    return std::make_unique<cMapMenuScene>(manager);
}
