/*
 * Runs the menu in which the player picks a challenge world. Enter takes up the row and scroll
 * position held by the manager, FadeIn redraws until the fade is over, and Select then moves the
 * cursor and reacts to the keys. Decide loads the world's stage through StartWorld, cancel heads
 * for the title, and both pass through Leave for the fade out. Rows count from 0 but worlds from
 * 1, and the save data's stage path follows the cursor, so the rankings loaded belong to the world
 * under it.
 */
#include "game/shell/StageSelectScene.h"

#include <algorithm>

#include "data/files/ProjectPaths.h"
#include "data/project/SystemData.h"
#include "framework/Cp932Text.h"
#include "framework/DataVersion.h"
#include "framework/FormatString.h"
#include "framework/MessageBoxes.h"
#include "data/database/Database.h"
#include "game/data/GameSurfaces.h"
#include "game/engine/Draw.h"
#include "game/engine/Font.h"
#include "game/shell/MusicCommand.h"

namespace {

// Ten rows of 32 dots from y 160 end at y 480; an eleventh would start below the box DrawPage
// draws.
constexpr int32_t kRowsShown = 10;
constexpr int32_t kListY = 160;
constexpr int32_t kListPitch = 32;
constexpr int32_t kCursorX = 32;
constexpr int32_t kRankingX = 292;
constexpr int32_t kRankingY = 108;
enum : int32_t { kTermWorld = 0, kTermBest = 3, kTermStageTotal = 4 };

int32_t ChallengeSwitch()
{
    return SystemData.m_cgModes.At(kModeChallenge).m_bRanking;
}

}  // namespace

cStageSelectScene::cStageSelectScene(cSceneManager& manager)
    : cMenuScene(manager, kSceneStageSelect, kDecide | kCancel | kRankingKey | kGenreKey)
{
}

std::string cStageSelectScene::WorldStageFile(int32_t world)
{
    std::string path;
    // World 3 gives a name starting 03-1 in the challenge folder, followed by the extension and
    // the data version.
    FormatString(path, "%s%02d-1.%s_%d", ProjectPaths[kPathChallengeStage], world, FileExtensions[kExtStage],
                 kDataVersion);
    return path;
}

void cStageSelectScene::ChooseWorld(int32_t world)
{
    // Must precede the ranking load, which goes by m_strStageStem; swapped, the rankings of the
    // world chosen before would be loaded.
    SaveData().SetStagePath(WorldStageFile(world));
    if (m_Manager.m_RankingOn) {
        Services().LoadRanking(m_Manager.m_GameMode, SaveData().m_strStageStem);
    }
}

void cStageSelectScene::UpdateCounts()
{
    m_Selectable = SystemData.m_bChallengeAllWorlds ? SystemData.m_nChallengeWorlds : SaveData().m_nChallengeUnlocked;
    m_Selectable = std::max(m_Selectable, 0);
    // With 23 worlds and the list top at 5, 18 remain and 10 are shown; with the top at 18, 5 are
    // shown. A top past the end gives 0.
    m_Visible = std::clamp(m_Selectable - m_ListTop, 0, kRowsShown);
}

void cStageSelectScene::Enter()
{
    Services().RequestMusic(kMusicChallenge);
    LoadSurfaces({kRowAccessory, kRowWindow});
    Cursor().Reset();
    // Set after Reset, which would otherwise undo it.
    Cursor().Level().Row = m_Manager.m_SelectRow;
    m_ListTop = m_Manager.m_SelectTop;
    ChooseWorld(Cursor().Row() + 1);
    m_SubState = 0;
}

void cStageSelectScene::DrawPage()
{
    cDisplay& display = Display();
    Font& small = MenuFont();
    Font& large = LargeFont();
    ClearScreen();
    large.DrawBox(DDBackBuffer(display), 1, 1, 638, 478);
    const std::string& caption = SystemData.m_cgTitleMenu.At(2).m_strText;
    // Centred on x 320 at 32 dots a character: 5 characters start at 240.
    large.Draw(DDBackBuffer(display), 320 - 16 * CountMbChars(caption), 32, caption.c_str(), 0);
    if (SystemData.m_bChallengeTotalScore && SaveData().m_nBestTotal > 0) {
        const std::string& term = SystemData.m_strlTerms.At(kTermStageTotal);
        const int32_t chars = CountMbChars(term) + DecimalDigits(SaveData().m_nBestTotal) + 1;
        small.Printf(DDBackBuffer(display), 320 - 16 * chars / 2, 88, "%s%d", term.c_str(), SaveData().m_nBestTotal);
    }
    const bool bRanking = ChallengeSwitch() && SaveData().m_bShowRanking;
    if (!bRanking && SystemData.m_bChallengeHiScore) {
        large.Printf(DDBackBuffer(display), 32, 128, "         %s", SystemData.m_strlTerms.At(kTermBest).c_str());
    }
    const std::string& world = SystemData.m_strlTerms.At(kTermWorld);
    const int32_t chars = CountMbChars(world);
    for (int32_t i = 0; i < m_Visible; ++i) {
        const int32_t w = m_ListTop + i;
        const int32_t y = kListY + kListPitch * i;
        large.Printf(DDBackBuffer(display), 64, y, "%s%d", world.c_str(), w + 1);
        // A world without a record still shows its name, but neither mark nor score.
        if (!SaveData().m_cgChallenge.IsValidIndex(w)) {
            continue;
        }
        const cSavePairEntry& record = SaveData().m_cgChallenge[static_cast<size_t>(w)];
        if (record.m_nFirst) {
            // With a world term of 3 characters the mark stands at x 224 and the score at x 288.
            DDBlt(DDBackBuffer(display), (chars + 4) * 32, y, 32, 32, SurfaceRow(kRowAccessory), 96, 0, kBltKeyed);
        }
        if (SystemData.m_bChallengeHiScore) {
            large.Printf(DDBackBuffer(display), chars * 32 + 192, y, "%d", record.m_nSecond);
        }
    }
    if (bRanking) {
        Services().DrawRanking(DDBackBuffer(display), kRankingX, kRankingY, SaveData().m_nRankingGenre);
    }
}

void cStageSelectScene::Draw()
{
    DrawPage();
    AnimateColours();
}

int cStageSelectScene::FadeIn()
{
    // Enter leaves m_Visible uncounted, so this has to run before the first Draw.
    UpdateCounts();
    Draw();
    if (FadeInStep()) {
        m_State = kSelectState;
    }
    return 0;
}

int cStageSelectScene::Select()
{
    UpdateCounts();
    sMenuList list;
    list.Origin = kListY;
    list.Pitch = kListPitch;
    list.Fixed = kCursorX;
    list.Visible = m_Visible;
    list.Count = m_Selectable;
    list.bPaging = true;
    Cursor().MoveList(Dir(), m_ListTop, list);
    PlayCursorSe(3, kSeCursor);
    // Counted again because MoveList may have scrolled m_ListTop, and Draw goes by m_Visible.
    UpdateCounts();
    // Without a direction the world is not chosen again, which spares an idle frame the ranking
    // load.
    if (Dir() & 15) {
        ChooseWorld(Cursor().Row() + 1);
    }
    if (Pressed(kDecide)) {
        StartWorld();
        return 0;
    }
    // The row and list top are not stored on this way out; the next Enter uses what the manager
    // still holds.
    if (Pressed(kCancel)) {
        PlaySe(kSeCancel);
        m_Manager.m_Previous = kSceneStageSelect;
        LeaveTo(kSceneTitle, kLeaveState);
        return 0;
    }
    RankingKeys();
    Draw();
    const sMenuLevel& level = Cursor().Level();
    DrawCursor32(level.X, level.Y);
    return 0;
}

void cStageSelectScene::StartWorld()
{
    const int32_t row = Cursor().Row();
    const std::string file = WorldStageFile(row + 1);
    const ePlayStageLoad result = Services().LoadStageForPlay(file, eStageVersion::Newest);
    if (result != ePlayStageLoad::Loaded) {
        // A failure changes no progress in the save data and leaves the scene in Select. The error
        // sound is skipped when the game is about to close, and the message box when the loader's
        // report already said everything.
        if (!ClosesTheGame(result)) {
            PlaySe(kSeError);
        }
        if (!ReportTellsAll(result)) {
            ErrorBoxF("ステージファイル %s が読み込めません！", file.c_str());
        }
        return;
    }
    PlaySe(kSeDecide);
    // The path comes from the loader, not from the name built above, since asking for the newest
    // version may have read another file.
    SaveData().SetStagePath(Services().LoadedStagePath());
    SaveData().m_nAreaNo = 1;
    SaveData().m_nWorldNo = row + 1;
    if (SystemData.m_nnInfinite.At(kModeChallenge)) {
        SaveData().m_nStartLives = kInfiniteLives;
        SaveData().m_nLives = kInfiniteLives;
    } else {
        // With 3 lives set, the start count is 3 and m_nLives is 2. The infinite marker above is
        // stored without the subtraction, so it stays recognisable.
        SaveData().m_nStartLives = SystemData.m_nnLives.At(kModeChallenge);
        SaveData().m_nLives = SaveData().m_nStartLives - 1;
    }
    SaveData().m_bAreaNumbered = 1;
    m_Manager.m_SelectRow = row;
    m_Manager.m_SelectTop = m_ListTop;
    m_Manager.m_Previous = kSceneStageSelect;
    LeaveTo(kScenePlay, kLeaveState);
}

void cStageSelectScene::RankingKeys()
{
    if (Pressed(kRankingKey)) {
        if (ChallengeSwitch()) {
            PlaySe(kSePage);
            SaveData().m_bShowRanking = !SaveData().m_bShowRanking;
        } else {
            SaveData().m_bShowRanking = 0;
        }
    }
    // Works whether or not the ranking is currently shown.
    if (Pressed(kGenreKey) && ChallengeSwitch() && SystemData.CountEnabled(m_Manager.m_GameMode) >= 2) {
        PlaySe(kSePage);
        SaveData().StepRankingGenre(m_Manager.m_GameMode, 1);
    }
}

int cStageSelectScene::Leave()
{
    Draw();
    if (FinishFadeOut()) {
        // StartWorld has already stored the row in the manager, so the reset does not lose it.
        Cursor().Reset();
        m_Manager.FinishLeave(kSceneStageSelect);
    }
    return 0;
}

std::unique_ptr<cScene> MakeStageSelectScene(cSceneManager& manager)
{
    return std::make_unique<cStageSelectScene>(manager);
}
