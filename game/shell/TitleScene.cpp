/*
 * Runs the title screen: a fade in, the menu, the list of story slots and the fade out. Enter
 * loads the pictures, lists the enabled items and draws them onto a menu surface, which DrawTitle
 * then copies over the title picture. Deciding an item that starts a game sets the manager's mode
 * and ranking switch, then prepares the save or asks for a file before leaving for the next scene;
 * continuing goes through the slot list first. The functions at the end set up the save data for a
 * new story and for free play.
 */
#include "game/shell/TitleScene.h"

#include <algorithm>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "framework/Cp932Text.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"
#include "data/files/ProjectPaths.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/engine/Primitives.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/StorySlots.h"

namespace {

constexpr int32_t kItemHeight = 32;
constexpr int32_t kTitleSlotListX = 152;
constexpr int32_t kTitleSlotListY = 160;
constexpr int32_t kSlotLine = 16;
constexpr int32_t kTitleSlotRowsShown = 10;

// Palette colour 0 is the transparent one.
constexpr uint32_t kTransparentColour = 0;

// The menu's top; its left edge is the session's.
constexpr int32_t kMenuY = 240;

int32_t RankingSwitch(int32_t mode)
{
    return SystemData.m_cgModes.At(mode).m_bRanking;
}

void ReportDamagedSave(const std::string& path)
{
    ErrorBoxF("セーブデータ %s が壊れているため読み込めません！", path.c_str());
}

}  // namespace

cTitleScene::cTitleScene(cSceneManager& manager) : cMenuScene(manager, kSceneTitle, kDecide | kCancel) {}

// The menu surface lives in the session's list and not in this object, so it has to be released
// here.
cTitleScene::~cTitleScene()
{
    ReleaseMenuSurface();
}

void cTitleScene::BuildItems()
{
    m_ItemCount = ListEnabledItems(SystemData.m_cgTitleMenu, m_ItemTypes, kTitleItemNew);
    // The cursor starts on the item decided last; a type no longer listed
    // keeps its number, which the first move brings back into the menu.
    sMenuLevel& level = Cursor().Level();
    level.Row = m_Manager.m_TitleItem;
    for (int32_t i = 0; i < m_ItemCount; ++i) {
        if (m_ItemTypes[static_cast<size_t>(i)] == m_Manager.m_TitleItem) {
            level.Row = i;
        }
    }
}

void cTitleScene::Enter()
{
    Services().RequestMusic(kMusicTitle);
    LoadSurfaces({kRowTitle, kRowGameMode, kRowAccessory, kRowWindow});
    // The order matters: BuildItems sets the row on the cursor just reset, and CreateMenuSurface
    // needs the item count and the loaded pictures for its size.
    Cursor().Reset();
    BuildItems();
    if (SystemData.m_bTitlePictures) {
        // Centres the pictures on the 640-dot screen, allowing for the 32 dots left free for the
        // cursor at the surface's left. A width of 200 gives X 188, so the pictures run from 220
        // to 420.
        m_Manager.Session().m_TitleMenuX = 288 - SurfaceRow(kRowGameMode)->nWidth / 2;
    }
    CreateMenuSurface();
    m_SubState = 0;
}

int32_t cTitleScene::MenuWidth() const
{
    if (SystemData.m_bTitlePictures) {
        return SurfaceRow(kRowGameMode)->nWidth + 32;
    }
    int32_t chars = 0;
    for (int32_t i = 0; i < m_ItemCount; ++i) {
        const int32_t type = m_ItemTypes[static_cast<size_t>(i)];
        chars = std::max(chars, CountMbChars(SystemData.m_cgTitleMenu.At(type).m_strText));
    }
    // Counts characters and not bytes, as a CP932 character may take two. Each is given 32 dots,
    // after a left margin of 32 and with 2 dots over: six characters make 226.
    return chars * 32 + 34;
}

void cTitleScene::ReleaseMenuSurface()
{
    cGameSurfaces& surfaces = m_Manager.Session().m_Surfaces;
    DDReleaseSurfaceVector(surfaces.m_SceneSurfaces);
    surfaces.m_SceneSurfaces.clear();
    surfaces.m_SceneSurfaceDefs.clear();
    // The pointer leads into the list just cleared, so it must not outlive it.
    m_pMenuSurface = nullptr;
}

void cTitleScene::CreateMenuSurface()
{
    // Emptying the list first leaves the new surface as its one entry and keeps repeated calls
    // from piling surfaces up.
    ReleaseMenuSurface();
    cGameSurfaces& surfaces = m_Manager.Session().m_Surfaces;
    sSurfaceOptions options;
    options.bColorKey = 1;
    options.bDDSystemMemory = 1;
    if (!DDAddSurface(Display(), surfaces.m_SceneSurfaces, surfaces.m_SceneSurfaceDefs, MenuWidth(),
                      m_ItemCount * kItemHeight + 2, options)) {
        // m_pMenuSurface is still null here, and DrawTitle then leaves the menu out while the
        // window closes.
        Services().CloseMainWindow();
        return;
    }
    // Points at an element of the list, so it holds only as long as nothing is added to or removed
    // from that list.
    m_pMenuSurface = &surfaces.m_SceneSurfaces.back();
    DrawMenuItems();
}

void cTitleScene::DrawMenuItems()
{
    DDSURFACEDATA* menu = m_pMenuSurface;
    if (SystemData.m_bTitlePictures) {
        DDSURFACEDATA* pictures = SurfaceRow(kRowGameMode);
        // Whatever the pictures do not cover stays transparent, so the keyed copy in DrawTitle
        // lets the title picture show through.
        DDFillRect(menu, 0, 0, menu->nWidth, menu->nHeight, kTransparentColour);
        for (int32_t i = 0; i < m_ItemCount; ++i) {
            DDBlt(menu, 32, i * kItemHeight, pictures->nWidth, kItemHeight, pictures, 0,
                  m_ItemTypes[static_cast<size_t>(i)] * kItemHeight, kBltAll);
        }
        return;
    }
    DDBltFrame(menu, 1, 1, menu->nWidth - 2, menu->nHeight - 2, SurfaceRow(kRowWindow), 1, kMenuFrameColour);
    for (int32_t i = 0; i < m_ItemCount; ++i) {
        const std::string& text = SystemData.m_cgTitleMenu.At(m_ItemTypes[static_cast<size_t>(i)]).m_strText;
        LargeFont().Draw(menu, 32, i * kItemHeight, text.c_str(), 0);
    }
}

void cTitleScene::DrawTitlePicture()
{
    cDisplay& display = Display();
    DDBltBackdrop(DDBackBuffer(display), {0, 0, 640, 480}, SurfaceRow(kRowTitle), 0, 0, kScreenColour);
}

void cTitleScene::DrawTitle()
{
    cDisplay& display = Display();
    DrawTitlePicture();
    if (DDSURFACEDATA* menu = m_pMenuSurface) {
        // The items are otherwise drawn only when the surface is created, so a surface that
        // reports a redraw is filled again before it is copied.
        if (DDIsRedrawNeeded(menu)) {
            DrawMenuItems();
            DDClearRedrawReport(menu);
        }
        DDBlt(DDBackBuffer(display), m_Manager.Session().m_TitleMenuX, kMenuY, menu->nWidth, menu->nHeight, menu, 0,
              0, kBltKeyed);
    }
    AnimateColours();
}

int cTitleScene::FadeIn()
{
    DrawTitle();
    if (FadeInStep()) {
        m_State = kMenuState;
    }
    return 0;
}

int cTitleScene::Menu()
{
    Cursor().MoveGrid(Dir(),
                      {.X = m_Manager.Session().m_TitleMenuX, .Y = kMenuY, .StepY = kItemHeight, .Rows = m_ItemCount});
    PlayCursorSe(2, kSeCursor);
    if (!Pressed(kDecide)) {
        DrawTitle();
        const sMenuLevel& level = Cursor().Level();
        DrawCursor32(level.X, level.Y);
        return 0;
    }
    PlaySe(kSeDecide);
    // BuildItems may leave a type number as the row when that item is no longer listed. Deciding
    // before any move must still hit an item: with three items, row 5 becomes 2.
    const int32_t type = m_ItemTypes[static_cast<size_t>(std::clamp(Cursor().Row(), 0, m_ItemCount - 1))];
    // Keeps the type and not the row, so BuildItems can find the item again even if its place in
    // the menu has changed.
    m_Manager.m_TitleItem = type;
    Decide(type);
    return 0;
}

void cTitleScene::Decide(int32_t type)
{
    switch (type) {
    case kTitleItemNew:
        m_Manager.m_GameMode = kModeStory;
        m_Manager.m_RankingOn = RankingSwitch(kModeStory);
        StartNewGame(SaveData());
        LeaveTo(kSceneWorldMap, kLeaveState);
        break;
    case kTitleItemContinue:
        m_Manager.m_GameMode = kModeStory;
        m_Manager.m_RankingOn = RankingSwitch(kModeStory);
        // The slot list works on a cursor level of its own, which cancelling pops again in
        // SlotList.
        Cursor().Push(0);
        // Sub-state 0 makes the first frame of SlotList set up its cursor and scan the files.
        m_SubState = 0;
        m_State = kSlotState;
        break;
    case kTitleItemChallenge: {
        m_Manager.m_GameMode = kModeChallenge;
        m_Manager.m_RankingOn = RankingSwitch(kModeChallenge);
        const eSaveLoad result = SaveData().LoadChallenge();
        if (result != eSaveLoad::Loaded) {
            if (result == eSaveLoad::Damaged) {
                ReportDamagedSave(ProjectPaths[kPathChallengeSave]);
            }
            // A fresh record: its challenge list takes the project's size.
            SaveData().Reset();
            SaveData().Normalize();
        }
        LeaveTo(kSceneStageSelect, kLeaveState);
        break;
    }
    case kTitleItemFree:
    case kTitleItemReplay: {
        const int32_t mode = type == kTitleItemFree ? kModeFree : kModeReplay;
        m_Manager.m_GameMode = mode;
        m_Manager.m_RankingOn = RankingSwitch(mode);
        const eRequestResult result =
            type == kTitleItemFree ? Services().RequestStageFile() : Services().RequestOpenReplay();
        // Unless the request is done, the state stays as it is and the player remains in the menu.
        if (result == eRequestResult::Done) {
            LeaveTo(kScenePlay, kLeaveState);
        }
        break;
    }
    case kTitleItemOptions:
        LeaveTo(kSceneOptions, kLeaveState);
        break;
    case kTitleItemQuit:
        Services().CloseMainWindow();
        break;
    default:
        break;
    }
}

int cTitleScene::SlotList()
{
    cDisplay& display = Display();
    // Done once per opening, so the slot files are not all read again on each frame.
    if (m_SubState == 0) {
        Cursor().Level() = sMenuLevel();
        m_ListTop = 0;
        m_SubState = 1;
        StorySlots().Scan(SaveData().Project());
    }
    // The list shows ten slots at a time, fewer only if there were fewer in all; MoveList scrolls
    // through the rest by way of m_ListTop.
    m_ListRows = std::min(StorySlots().Count(), kTitleSlotRowsShown);
    sMenuList list;
    list.Origin = kTitleSlotListY;
    list.Pitch = kSlotLine;
    list.Fixed = kTitleSlotListX;
    list.Visible = m_ListRows;
    list.Count = StorySlots().Count();
    list.bPaging = true;
    Cursor().MoveList(Dir(), m_ListTop, list);
    PlayCursorSe(3, kSeCursor);
    if (Pressed(kDecide)) {
        DecideSlot();
        return 0;
    }
    if (Pressed(kCancel)) {
        PlaySe(kSeCancel);
        Cursor().Pop(1);
        m_State = kMenuState;
        m_SubState = 0;
        return 0;
    }
    DrawTitlePicture();
    AnimateColours();
    DrawSlotList(StorySlots(), MenuFont(), DDBackBuffer(display),
                 {kTitleSlotListX, kTitleSlotListY, m_ListTop, m_ListRows});
    DrawCursor16At(Cursor().Level());
    return 0;
}

void cTitleScene::DecideSlot()
{
    const int32_t slot = Cursor().Row();
    // A damaged file counts as used and passes this test; it is LoadStory's result below that
    // brings up the message.
    if (!StorySlots().Entry(slot).bUsed) {
        PlaySe(kSeError);
        return;
    }
    const eSaveLoad result = SaveData().LoadStory(slot);
    // A file that has vanished since the scan also ends here, with the error sound but no message.
    if (result != eSaveLoad::Loaded) {
        // Nothing of the slot was taken: the player stays in the list.
        PlaySe(kSeError);
        if (result == eSaveLoad::Damaged) {
            ReportDamagedSave(StorySlotPath(slot));
        }
        return;
    }
    PlaySe(kSeDecide);
    SaveData().m_nStorySlot = slot;
    LeaveTo(kSceneWorldMap, kLeaveState);
}

int cTitleScene::Leave()
{
    // Draws the title with its menu even when the scene is left from the slot list.
    DrawTitle();
    if (FinishFadeOut()) {
        Cursor().Reset();
        m_Manager.FinishLeave(kSceneTitle);
    }
    return 0;
}

std::unique_ptr<cScene> MakeTitleScene(cSceneManager& manager)
{
    return std::make_unique<cTitleScene>(manager);
}

void StartNewGame(cSaveData& save)
{
    // Reset comes first, as it would undo the values set below.
    save.Reset();
    // The world map may be absent, and the position then stays as Reset left it; pSystem has to be
    // there.
    if (const cWorldMap* map = save.Project().pWorldMap) {
        save.m_nMapX = map->m_nStartX;
        save.m_nMapY = map->m_nStartY;
    }
    save.m_nClearCount = 0;
    const cSystemData& system = *save.Project().pSystem;
    if (system.m_nnInfinite.At(kModeStory)) {
        save.m_nStartLives = kInfiniteLives;
        save.m_nLives = kInfiniteLives;
    } else {
        save.m_nStartLives = system.m_nnLives.At(kModeStory);
        // m_nLives starts one below the start count: 3 start lives give 2.
        save.m_nLives = save.m_nStartLives - 1;
    }
}

// Strips the folder only at a whole folder name. With folder "C:\game", the path
// "C:\game\data\a.stg4" becomes "data\a.stg4", while "C:\game2\a.stg4" comes back whole because
// the character after the match is no backslash. A folder that ends in a backslash itself, such as
// "C:\", needs no further one skipped. The comparison is exact, so a difference in case also
// returns the path unchanged.
std::string RelativeToFolder(const std::string& path, const std::string& folder)
{
    if (folder.empty() || path.size() <= folder.size() || path.compare(0, folder.size(), folder) != 0) {
        return path;
    }
    size_t start = folder.size();
    if (folder.back() != '\\') {
        if (path[start] != '\\') {
            return path;
        }
        ++start;
    }
    return path.substr(start);
}

ePlayStageLoad StartFreePlay(cSceneManager& manager, const std::string& path, eStageVersion version)
{
    cSaveData& save = manager.Session().m_SaveData;
    // The reset happens before the load, so a stage that fails to load still leaves the earlier
    // progress in this save cleared.
    save.Reset();
    const ePlayStageLoad loaded = manager.Services().LoadStageForPlay(path, version);
    if (loaded != ePlayStageLoad::Loaded) {
        return loaded;
    }
    save.m_nWorldNo = 1;
    save.m_nAreaNo = 1;
    // Test play gives infinite lives whatever the project sets for free mode.
    if (manager.Shell().bStageTestPlay || SystemData.m_nnInfinite.At(kModeFree)) {
        save.m_nStartLives = kInfiniteLives;
        save.m_nLives = kInfiniteLives;
    } else {
        save.m_nStartLives = SystemData.m_nnLives.At(kModeFree);
        save.m_nLives = save.m_nStartLives - 1;
    }
    std::string folder;
    // The full path is the fallback, kept when the current folder can't be told or does not
    // contain the stage.
    std::string stagePath = path;
    if (Platform().CurrentFolder(folder)) {
        stagePath = RelativeToFolder(path, folder);
    }
    save.SetStagePath(stagePath);
    return ePlayStageLoad::Loaded;
}
