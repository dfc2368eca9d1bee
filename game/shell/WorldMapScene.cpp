/*
 * Runs the walk over the world map as a state machine: fade in, walking, the question whether to
 * play, and fade out. The hero's cell is the cursor's level, from which LookUp derives the event
 * and page under the hero and SetView the visible part of the map, so both have to follow a change
 * of cell. Walking onto a world reads its score and ranking, and the question loads its stage
 * before an answer is taken. StartWorld then writes the stage, world and lives into the save data
 * before the scene leaves for play. The drawing methods work from the view, the current page and
 * the save data.
 */
#include "game/shell/WorldMapScene.h"

#include <algorithm>
#include <string>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "framework/Cp932Text.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/data/SystemMessages.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/engine/Primitives.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/StorySlots.h"

namespace {

constexpr int32_t kCell = 32;
// 20 by 15 cells of 32 dots fill the 640 by 480 screen.
constexpr int32_t kViewColumns = 20;
constexpr int32_t kViewRows = 15;
// The hero stands at the screen's centre: the view starts 9 columns and 7
// rows before it.
constexpr int32_t kHeroColumn = 9;
constexpr int32_t kHeroRow = 7;
// The hero's cell in dots, 9 * 32 and 7 * 32; these have to change together with the column and
// row above.
constexpr int32_t kHeroX = 288;
constexpr int32_t kHeroY = 224;
constexpr int32_t kConfirmY = 260;
constexpr int32_t kInfoX = 304;
constexpr int32_t kMapRankingX = 367;
constexpr int32_t kMapRankingY = 64;
enum : int32_t { kTermPlay = 10, kTermBestScore = 2 };
// Play this stage? and its two answers, chosen with the cursor.
constexpr sMessageLines kPlayPrompt{kTermPlay, 2, eMessageCursor::Column};

// e is the variable's value and d the page's: 5 and 3 with operator 2 give 5 >= 3, true. An
// unknown operator gives false, so a page that uses one for its variable does not apply.
bool Compare(int32_t e, int32_t d, int32_t op)
{
    switch (op) {
    case 0:
        return e == d;
    case 1:
        return e != d;
    case 2:
        return e >= d;
    case 3:
        return e <= d;
    case 4:
        return e > d;
    case 5:
        return e < d;
    default:
        return false;
    }
}

// A grid row takes 1 << m_nShift places, which may be more than the map's width: with a shift of
// 5, column 3 of row 2 is 3 + 64 = 67. Cells off the map are moved to its nearest edge. The inner
// max keeps the upper bound from falling below 0 on an empty map, which std::clamp does not allow.
int32_t CellIndex(const cWorldMap& map, int32_t column, int32_t row)
{
    column = std::clamp(column, 0, std::max(map.m_nWidth - 1, 0));
    if (row < 0) {
        return column;
    }
    row = std::clamp(row, 0, std::max(map.m_nHeight - 1, 0));
    return column + (row << map.m_nShift);
}

int32_t StorySwitch()
{
    return SystemData.m_cgModes.At(kModeStory).m_bRanking;
}

}  // namespace

cWorldMapScene::cWorldMapScene(cSceneManager& manager)
    : cMenuScene(manager, kSceneWorldMap, kDecide | kCancel | kRankingKey | kGenreKey)
{
}

const cWorldEventEntry* cWorldMapScene::ActivePage(const cSaveData& save, const cWorldEvent* event)
{
    if (!event) {
        return nullptr;
    }
    for (const cWorldEventEntry& page : event->m_cgPages) {
        // World 0 and variable 0 mean that the condition is not set. The order of the pages
        // matters: one without conditions hides all pages after it once its total score is
        // reached.
        if (page.m_nCondWorld > 0 && !save.IsWorldCleared(page.m_nCondWorld)) {
            continue;
        }
        if (page.m_nCondVar != 0 &&
            !Compare(save.Variable(page.m_nCondVar), page.m_nCondValue, page.m_nCondCompare)) {
            continue;
        }
        if (save.m_nBestTotal < page.m_nTotalScore) {
            continue;
        }
        return &page;
    }
    return nullptr;
}

bool cWorldMapScene::IsCleared(const cSaveData& save, const cWorldEventEntry* page)
{
    return page && save.IsWorldCleared(page->m_nWorldNo);
}

// No page counts as not passable, so callers ask this only where they know the hero stands on a
// world.
bool cWorldMapScene::CanPass(const cSaveData& save, const cWorldEventEntry* page)
{
    return page && (page->m_bPassUncleared || IsCleared(save, page));
}

// Two lookups: the grid gives the number of the chip, and the chip list its entry.
const cWorldInfo& cWorldMapScene::ChipAt(int32_t column, int32_t row) const
{
    const cWorldMap& map = Project().m_WorldMap;
    return map.m_cgChips.At(map.m_nnGrid.At(CellIndex(map, column, row)));
}

// The page depends on the hero's cell and on the progress, so it is looked up again after either
// changes. It is null where the cell has no event or none of the event's pages applies.
void cWorldMapScene::LookUp()
{
    const sMenuLevel& level = Cursor().Level();
    m_pEvent = Project().m_WorldMap.FindEventAt(level.Column, level.Row);
    m_pPage = ActivePage(SaveData(), m_pEvent);
}

// The view is not held inside the map: at column 3 its left edge is 3 - 9 = -6, and DrawMap leaves
// the cells outside to the background.
void cWorldMapScene::SetView()
{
    const sMenuLevel& level = Cursor().Level();
    m_ViewLeft = level.Column - kHeroColumn;
    m_ViewTop = level.Row - kHeroRow;
}

// ArriveAtWorld, LoadStartStage and StartWorld use m_pPage without a null test, so they may be
// called only while this holds.
bool cWorldMapScene::OnWorld() const
{
    return m_pPage && m_pPage->m_nType == kEventWorld;
}

bool cWorldMapScene::RankingShown() const
{
    return StorySwitch() && SaveData().m_bShowRanking;
}

void cWorldMapScene::Enter()
{
    Services().RequestMusic(kMusicStory);
    if (!Project().m_WorldMap.m_strBackPicture.empty()) {
        // The name has to be in the surface row before LoadSurfaces runs; without a picture of the
        // project's own the row keeps the name it has.
        SetSurfaceText(m_Manager.Session().m_Surfaces.m_SurfaceDefs[kRowWorldBack].szFileName, Project().m_WorldMap.m_strBackPicture.c_str());
    }
    LoadSurfaces({kRowWorldBack, kRowWorldChips, kRowWorldEvents, kRowAccessory, kRowWindow});
    Cursor().Reset();
    sMenuLevel& level = Cursor().Level();
    level.Column = SaveData().m_nMapX;
    level.Row = SaveData().m_nMapY;
    level.X = kHeroX;
    level.Y = kHeroY;
    SetView();
    // A facing from the save outside 0 to 3 is brought to the nearest valid one.
    m_Facing = std::clamp(SaveData().m_nMapFacing, 0, 3);
    LookUp();
    // No step has been taken yet, so the cell to step back to is this one. Setting the arrival
    // cell as well keeps Walk from arriving a second time at the world handled just below.
    m_SavedLevel = level;
    m_ArrivalLevel = level;
    if (OnWorld()) {
        ArriveAtWorld();
    }
    // The automatic save follows a return from play only; coming back from the map's menu does not
    // write the slot.
    if (SaveData().m_bAutoSave && m_Manager.m_Previous == kScenePlay) {
        SaveStoryReported(SaveData(), StorySlots(), SaveData().m_nStorySlot, Services().LocalTime());
    }
    m_SubState = 0;
}

int cWorldMapScene::FadeIn()
{
    Draw(!SaveData().m_bBackToMap);
    if (!FadeInStep()) {
        return 0;
    }
    // Set before the checks below, so that their early returns go on to walking; LeaveTo replaces
    // it when a world starts.
    m_State = kWalkState;
    if (!OnWorld() || IsCleared(SaveData(), m_pPage)) {
        return 0;
    }
    sMenuLevel& level = Cursor().Level();
    if (SaveData().m_bBackToMap) {
        // Back from a world not cleared: the hero steps off it.
        SaveData().m_bBackToMap = 0;
        level.Column = SaveData().m_nPrevMapX;
        level.Row = SaveData().m_nPrevMapY;
        SetView();
        LookUp();
        return 0;
    }
    // Standing on a world not cleared: it starts at once.
    const ePlayStageLoad result = LoadStartStage();
    if (result != ePlayStageLoad::Loaded) {
        // Without its stage this forced start cannot go on, so the window is closed here unless
        // the result closes the game by itself. In Confirm a failed load only keeps the world from
        // starting.
        if (!ClosesTheGame(result)) {
            Services().CloseMainWindow();
        }
        return 0;
    }
    StartWorld();
    // No step led here, so the cell to step back to is the world itself. If the hero is later sent
    // back to it, Walk opens the question where the world cannot be passed.
    SaveData().m_nPrevMapX = level.Column;
    SaveData().m_nPrevMapY = level.Row;
    LeaveTo(kScenePlay, kLeaveState);
    return 0;
}

// Takes at most one step a frame, never a diagonal one: the bits are 1 left, 2 right, 4 up and 8
// down, and the first that is set in this order wins. The step is made first, then judged by what
// lies on the new cell, and undone if that refuses it.
void cWorldMapScene::MoveOnMap()
{
    const uint16_t dir = Dir();
    sMenuLevel& level = Cursor().Level();
    // Kept before the cell changes, since a refused step and a declined question both go back to
    // m_SavedLevel.
    if (dir & 15) {
        m_SavedLevel = level;
        SaveData().m_nPrevMapX = level.Column;
        SaveData().m_nPrevMapY = level.Row;
    }
    if (dir & 1) {
        m_Facing = kFaceLeft;
        level.Column = std::max(level.Column - 1, 0);
    } else if (dir & 2) {
        m_Facing = kFaceRight;
        level.Column = std::min(level.Column + 1, Project().m_WorldMap.m_nWidth - 1);
    } else if (dir & 4) {
        m_Facing = kFaceUp;
        level.Row = std::max(level.Row - 1, 0);
    } else if (dir & 8) {
        m_Facing = kFaceDown;
        level.Row = std::min(level.Row + 1, Project().m_WorldMap.m_nHeight - 1);
    }
    LookUp();
    // A page that applies overrules the chip below it: only a wall page blocks, so an event of
    // another type makes an impassable chip walkable. Without a page the chip decides.
    const bool bRefused =
        m_pPage ? m_pPage->m_nType == kEventWall : ChipAt(level.Column, level.Row).m_bImpassable != 0;
    if (bRefused) {
        level = m_SavedLevel;
        LookUp();
    } else if (dir & 15) {
        // Only a step taken turns the hero kept in the progress: a refused
        // one leaves it as it was.
        SetView();
        SaveData().m_nMapFacing = m_Facing;
    }
    level.X = kHeroX;
    level.Y = kHeroY;
}

ePlayStageLoad cWorldMapScene::LoadStartStage()
{
    const std::string& stage = m_pPage->m_strStartStage;
    if (stage.empty()) {
        const std::string& name = m_pPage->m_strWorldName;
        const std::string text = name.empty() ? std::string("このワールドには開始ステージが設定されていません！")
                                              : "ワールド「" + name + "」には開始ステージが設定されていません！";
        LogBoth("%s", text.c_str());
        ErrorBox(text);
        return ePlayStageLoad::NotFound;
    }
    const ePlayStageLoad result = Services().LoadStageForPlay(stage, eStageVersion::Newest);
    if (result != ePlayStageLoad::Loaded && !ReportTellsAll(result)) {
        ErrorBoxF("ステージファイル %s が読み込めません！", stage.c_str());
    }
    return result;
}

void cWorldMapScene::ArriveAtWorld()
{
    // The path comes first, because the ranking below is loaded by the stem of the save's current
    // stage.
    SaveData().SetStagePath(m_pPage->m_strStartStage);
    m_BestScore = SaveData().GetBestScore();
    if (m_Manager.m_RankingOn) {
        Services().LoadRanking(m_Manager.m_GameMode, SaveData().m_strStageStem);
        SaveData().StepRankingGenre(m_Manager.m_GameMode, 0);
    }
}

// The cell is written to the progress while the cursor still stands on the map, because the level
// pushed next serves the two answers. m_SubState 0 makes Confirm load the stage on its first
// frame.
void cWorldMapScene::OpenConfirm()
{
    const sMenuLevel& level = Cursor().Level();
    SaveData().m_nMapX = level.Column;
    SaveData().m_nMapY = level.Row;
    Cursor().Push(0);
    m_SubState = 0;
    m_State = kConfirmState;
}

// Where story mode has no ranking, the ranking key only makes sure that it is hidden. The genre
// key needs at least two enabled genres, and it steps the genre even while the ranking is hidden.
void cWorldMapScene::RankingKeys()
{
    if (Pressed(kRankingKey)) {
        if (StorySwitch()) {
            PlaySe(kSePage);
            SaveData().m_bShowRanking = !SaveData().m_bShowRanking;
        } else {
            SaveData().m_bShowRanking = 0;
        }
    } else if (Pressed(kGenreKey) && StorySwitch() && SystemData.CountEnabled(m_Manager.m_GameMode) >= 2) {
        PlaySe(kSePage);
        SaveData().StepRankingGenre(m_Manager.m_GameMode, 1);
    }
}

int cWorldMapScene::Walk()
{
    MoveOnMap();
    PlayCursorSe(3, kSeCursor);
    LookUp();
    if (OnWorld()) {
        const sMenuLevel& level = Cursor().Level();
        // Score and ranking are read once for each arrival, not on every frame spent on the world.
        // Stepping off and back onto the same world is no new arrival.
        if (level.Column != m_ArrivalLevel.Column || level.Row != m_ArrivalLevel.Row) {
            ArriveAtWorld();
            m_ArrivalLevel = level;
        }
        // Asked without a key press, so the hero cannot walk on across an uncleared world that
        // bars the way.
        if (!CanPass(SaveData(), m_pPage)) {
            OpenConfirm();
            return 0;
        }
        if (Pressed(kDecide)) {
            // An uncleared world can be chosen at any time, a cleared one only with
            // m_bPlayAfterClear; otherwise the press has no effect.
            if (!(IsCleared(SaveData(), m_pPage) && !m_pPage->m_bPlayAfterClear)) {
                OpenConfirm();
                return 0;
            }
        } else {
            RankingKeys();
        }
    }
    if (Pressed(kCancel)) {
        PlaySe(kSeMenu);
        const sMenuLevel& level = Cursor().Level();
        // Enter sets the hero's cell from these two, so without them the return from the menu
        // would put it on an older cell.
        SaveData().m_nMapX = level.Column;
        SaveData().m_nMapY = level.Row;
        LeaveTo(kSceneMapMenu, kLeaveState);
        return 0;
    }
    Draw(true);
    return 0;
}

int cWorldMapScene::Confirm()
{
    cDisplay& display = Display();
    if (m_SubState == 0) {
        PlaySe(kSeDecide);
        // Loaded once, before the answer, so that a failure is reported as the question opens and
        // not again on each frame.
        m_bStageLoaded = LoadStartStage() == ePlayStageLoad::Loaded;
        // The cursor starts on the second answer, so a decide button pressed again at once does
        // not start the world.
        Cursor().Level().Row = 1;
        m_SubState = 1;
    }
    const int32_t x = CenterTextX(SystemData, kInfoX, kPlayPrompt);
    Cursor().MoveGrid(Dir(), {.X = x, .Y = kConfirmY, .StepY = 16, .Rows = 2});
    PlayCursorSe(2, kSeCursor);
    if (Pressed(kDecide)) {
        PlaySe(kSeDecide);
        // With a failed load the first answer ends the question just as the second does.
        if (Cursor().Row() == 0 && m_bStageLoaded) {
            // A turn made by a refused step is not in the progress yet; it is kept here for the
            // return from play.
            SaveData().m_nMapFacing = m_Facing;
            StartWorld();
            LeaveTo(kScenePlay, kLeaveState);
            return 0;
        }
        EndConfirm();
        return 0;
    }
    if (Pressed(kCancel)) {
        PlaySe(kSeCancel);
        EndConfirm();
        return 0;
    }
    RankingKeys();
    Draw(true);
    // Question and cursor come after the map, which fills the whole screen and would cover them.
    DrawSystemMessage(SystemData, MenuFont(), DDBackBuffer(display), x, kConfirmY, kPlayPrompt);
    DrawCursor16At(Cursor().Level());
    return 0;
}

void cWorldMapScene::EndConfirm()
{
    if (CanPass(SaveData(), m_pPage)) {
        Cursor().Pop(1);
    } else {
        // The hero steps back to where it came from.
        Cursor().Level() = m_SavedLevel;
    }
    // The hero may stand on another cell now, so page and view are brought up to date before Walk
    // uses them.
    LookUp();
    SetView();
    m_SubState = 0;
    m_State = kWalkState;
}

// Needs a stage that was loaded successfully, since the path is taken from the loader and replaces
// the one set on arrival.
void cWorldMapScene::StartWorld()
{
    SaveData().SetStagePath(Services().LoadedStagePath());
    SaveData().m_nWorldNo = m_pPage->m_nWorldNo;
    SaveData().m_nAreaNo = 1;
    if (SystemData.m_bStoryShareLives) {
        // Shared lives carry over from world to world: 2 lives in the progress start the stage
        // with 3. Without sharing, each world starts with the number from the settings.
        SaveData().m_nStartLives =
            SystemData.m_nnInfinite.At(kModeStory) ? kInfiniteLives : SaveData().m_nLives + 1;
    } else {
        SaveData().m_nStartLives = SystemData.m_nnLives.At(kModeStory);
    }
    // A pointer into the project's map, not a copy, so it holds only as long as the map's pages
    // stay in place.
    SaveData().m_pWorldPage = m_pPage;
}

int cWorldMapScene::Leave()
{
    Draw(true);
    if (FinishFadeOut()) {
        // After a start from the question its level is still on the cursor, so the cursor is reset
        // once the fade has ended.
        Cursor().Reset();
        m_Manager.FinishLeave(kSceneWorldMap);
    }
    return 0;
}

void cWorldMapScene::Draw(bool bWorldInfo)
{
    DrawMap();
    DrawHero();
    DrawLives();
    if (bWorldInfo && OnWorld()) {
        DrawWorldInfo();
    }
    AnimateColours();
}

void cWorldMapScene::DrawMap()
{
    cDisplay& display = Display();
    const cWorldMap& map = Project().m_WorldMap;
    const uint32_t backColour = static_cast<uint32_t>(map.m_nBackColor);
    if (map.m_bUseBackPicture) {
        // The picture's top-left corner lies on the map's first cell: a view
        // before it moves the picture right or down, one inside it takes
        // the picture from further in; the background colour shows past it.
        DDBltBackdrop(DDBackBuffer(display), {0, 0, 640, 480}, SurfaceRow(kRowWorldBack), -m_ViewLeft * kCell,
                      -m_ViewTop * kCell, backColour);
    } else {
        DDFillRect(DDBackBuffer(display), 0, 0, 640, 480, backColour);
    }
    DDSURFACEDATA* chips = SurfaceRow(kRowWorldChips);
    for (int32_t j = 0; j < kViewRows; ++j) {
        for (int32_t i = 0; i < kViewColumns; ++i) {
            const int32_t column = m_ViewLeft + i;
            const int32_t row = m_ViewTop + j;
            // This test has to come before ChipAt, which would move an outside cell to the edge
            // and so repeat the edge chips beyond the map.
            if (column < 0 || row < 0 || column >= map.m_nWidth || row >= map.m_nHeight) {
                continue;
            }
            // The chip picture has 5 chips in a row: chip 7 lies at column 2, row 1, which is 64,
            // 32 in dots.
            const int32_t c = ChipAt(column, row).m_nGraphicNo;
            DDBlt(DDBackBuffer(display), i * kCell, j * kCell, kCell, kCell, chips, (c % 5) * kCell, (c / 5) * kCell,
                  kBltKeyed);
        }
    }
    DDSURFACEDATA* events = SurfaceRow(kRowWorldEvents);
    for (const cWorldEvent& event : map.m_cgEvents) {
        const int32_t x = (event.m_nX - m_ViewLeft) * kCell;
        const int32_t y = (event.m_nY - m_ViewTop) * kCell;
        // Events wholly off the screen are skipped: one column left of the view gives x = -32, and
        // column 20 of the view gives 640.
        if (x <= -kCell || y <= -kCell || x >= 640 || y >= 480) {
            continue;
        }
        if (const cWorldEventEntry* page = ActivePage(SaveData(), &event)) {
            // The event picture has a row for each graphic, with the cleared look 32 dots to the
            // right of the uncleared one.
            DDBlt(DDBackBuffer(display), x, y, kCell, kCell, events, IsCleared(SaveData(), page) ? kCell : 0,
                  page->m_nGraphic * kCell, kBltKeyed);
        }
    }
}

void cWorldMapScene::DrawHero()
{
    cDisplay& display = Display();
    // The hero's pictures come in pairs: down at 0, 64, up at 64, 64, right at 0, 96 and left at
    // 64, 96, each with its second step 32 dots further right.
    const int32_t sy = m_Facing == kFaceLeft || m_Facing == kFaceRight ? 96 : 64;
    int32_t sx = m_Facing == kFaceUp || m_Facing == kFaceLeft ? 64 : 0;
    // The counter runs from 0 to 79 and shows each step for 40 frames. It belongs to the session,
    // so the walk goes on where it was when the scene is entered again.
    int32_t& frames = m_Manager.Session().m_MapHeroFrames;
    if (frames >= 40) {
        sx += kCell;
    }
    frames = (frames + 1) % 80;
    DDBlt(DDBackBuffer(display), kHeroX, kHeroY, kCell, kCell, SurfaceRow(kRowAccessory), sx, sy, kBltKeyed);
}

void cWorldMapScene::DrawLives()
{
    cDisplay& display = Display();
    if (!SystemData.m_bMapShowLives) {
        return;
    }
    const int32_t lives = SaveData().m_nLives;
    const bool bInfinite = lives == kInfiniteLives;
    // One place of 16 dots for the icon and one for each digit, with the right edge fixed at 621:
    // 12 lives take (2 + 1) * 16 = 48 dots and start at 573.
    const int32_t w = ((bInfinite ? 1 : DecimalDigits(lives)) + 1) * 16;
    const int32_t x = 621 - w;
    MenuFont().DrawBox(DDBackBuffer(display), x, 17, w, 20);
    DDBlt(DDBackBuffer(display), x, 19, 16, 16, SurfaceRow(kRowAccessory), 0, 48, kBltKeyed);
    if (bInfinite) {
        MenuFont().Draw(DDBackBuffer(display), x + 16, 19, "∞", 0);
    } else {
        MenuFont().Printf(DDBackBuffer(display), x + 16, 19, "%d", lives);
    }
}

void cWorldMapScene::DrawWorldInfo()
{
    cDisplay& display = Display();
    if (RankingShown()) {
        Services().DrawRanking(DDBackBuffer(display), kMapRankingX, kMapRankingY, SaveData().m_nRankingGenre);
    }
    const bool bBest = SystemData.m_bStoryHiScore && m_BestScore > 0;
    // With a best score the name moves up by 20 dots, and the score takes the line at 204 where
    // the name stands otherwise.
    const int32_t y = bBest ? 184 : 204;
    const std::string& name = m_pPage->m_strWorldName;
    const int32_t n = CountMbChars(name);
    if (n > 0) {
        // Centred on 304 at 16 dots a character: a name of 5 characters is 80 wide and starts at
        // 304 - 40 = 264.
        MenuFont().DrawTextInBox(DDBackBuffer(display), kInfoX - 8 * n, y, 16 * n, 16, name.c_str(), 0);
    }
    if (bBest) {
        const std::string& term = SystemData.m_strlTerms.At(kTermBestScore);
        // The width has one character to spare: a term of 4 characters and a score of 5 digits
        // give 16 * 10 = 160, starting at 224.
        const int32_t w = 16 * (CountMbChars(term) + DecimalDigits(m_BestScore) + 1);
        MenuFont().PrintfInBox(DDBackBuffer(display), kInfoX - w / 2, y + 20, w, 16, "%s%d", term.c_str(), m_BestScore);
    }
}

std::unique_ptr<cScene> MakeWorldMapScene(cSceneManager& manager)
{
    return std::make_unique<cWorldMapScene>(manager);
}
