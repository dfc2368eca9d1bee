// Stage set-up: the stage record being played becomes a running stage.

#include <algorithm>

#include "data/stage/Stage.h"
#include "data/project/SystemData.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/actors/Lookups.h"
#include "game/engine/Draw.h"
#include "game/play/PlayScene.h"

namespace {

constexpr int32_t kNoTimeLimit = 999;
enum : int32_t { kAreaEnemies = 0, kAreaBlockEnemies = 1, kAreaItems = 2 };

bool AnySide(const cAutoVanish& area)
{
    return area.m_bLeft || area.m_bRight || area.m_bTop || area.m_bBottom;
}

// Cells of a layer that hold something, in cell order: index, column, row.
template <class Layer, class Fn>
void ForOccupiedCells(const cStage& stage, Layer& layer, Fn fn)
{
    for (size_t i = 0; i < layer.size(); ++i) {
        if (layer[i].m_GraphicNo != 0) {
            const int32_t index = static_cast<int32_t>(i);
            fn(index, index & (stage.m_Pitch - 1), index >> stage.m_Shift);
        }
    }
}

}  // namespace

// The physics of a hit-check level. Levels outside 1 to 19 are brought into
// that range (level 0 would give no sub-steps).
void SetSpeedLevel(cStage& stage, sPlayValues& values)
{
    const int32_t level = std::clamp(stage.m_HitLevel, kMinHitLevel, kMaxHitLevel);
    stage.RecomputeSpeed(level);
    values.N = stage.m_SubSteps;
    values.F = stage.m_SubStepsReal;
    values.Gravity = stage.m_GravityPerStep;
    values.SpeedCap = stage.m_SpeedPerStep;
    // Speeds given in hundredths of a dot per frame become dots per
    // sub-step as the tenths do: divided by the sub-step count.
    values.F2 = stage.m_SubStepsReal;
    values.K1 = 0;
    values.K2 = 0.0;
}

void cPlayScene::BuildShotSchedule()
{
    const int32_t n = m_Values.N;
    const int32_t p = Stage().m_ShotHitPrecision;
    m_ShotSchedule.assign(static_cast<size_t>(n), p <= 0 ? 1 : 0);
    if (p <= 0) {
        return;
    }
    const double step = static_cast<double>(n) / p;
    for (double position = 0.0; static_cast<int32_t>(position) < n; position += step) {
        m_ShotSchedule[static_cast<size_t>(position)] = 1;
    }
}

void cPlayScene::SetStage(int32_t bRestart, int32_t bNewMusic)
{
    const bool bReplay = Host().Flags().TitleItem == kTitleReplay;
    ErrorLogF("In SetStage");
    ClearObjects();
    if (bRestart) {
        RestoreStartingStage();
    }
    SeedStageRandom(bReplay);
    if (Stage().m_bTakeStatus) {
        Host().ApplyStock(Stage());
    }
    StartStageMusic(bNewMusic != 0);
    SetupValuesAndScroll();
    if (!BuildBlockGrid()) {
        return;
    }
    PlaceHero();
    CentreScrollOnHero();
    m_StageVars.assign(kStageVarCount, 0);
    SpawnStageObjects();
    JoinFactions();
    ClearStageOverlays();
    BuildShotSchedule();
    ResetCounters();
    ResetStageRun(bReplay);
    FireStageStart();
    ErrorLogF("Out SetStage");
}

void cPlayScene::RestoreStartingStage()
{
    if (m_pStageAsRead && m_pStageAsRead != &Stage()) {
        Stage() = *m_pStageAsRead;
    }
}

void cPlayScene::SeedStageRandom(bool bReplay)
{
    cPlayHost& host = Host();
    if (bReplay) {
        m_Seed = host.ReplaySeed();
    } else if (host.ReplayKeys()) {
        m_Seed = host.ClockMs();
        host.StartRecording(m_Seed);
    }
    m_Random.Seed(m_Seed);
}

void cPlayScene::StartStageMusic(bool bNewMusic)
{
    const cStage& stage = Stage();
    const int32_t playing = Host().PlayingMusic();
    const bool bDiffers = stage.m_BgmNo != playing;
    if (bNewMusic ? (!stage.m_bKeepSameBgm || bDiffers || stage.m_BgmNo == 0) : bDiffers) {
        RequestMusic(stage.m_BgmNo, stage.m_bBgmLoop);
    }
}

void cPlayScene::SetupValuesAndScroll()
{
    cStage& stage = Stage();
    m_CharaCounter = m_ItemCounter = m_ShotCounter = 0;
    SetSpeedLevel(stage, m_Values);
    m_Values.Lives = Host().Lives();
    m_Values.ScrollType[0] = stage.m_ScrollModeX;
    m_Values.ScrollType[1] = stage.m_ScrollModeY;
    m_Values.AutoScrollSpeed[0] = stage.m_AutoScrollX;
    m_Values.AutoScrollSpeed[1] = stage.m_AutoScrollY;

    const int32_t shift = GridPitchShift(stage.m_Width);
    m_ScrollX.Setup(0, stage.m_Width, 1 << shift, shift);
    m_ScrollX.SetAutoSpeed(stage.m_ScrollModeX == 1, stage.m_AutoScrollX, m_Values.F);
    m_ScrollX.SetRange(stage.m_LimitLeft, stage.m_LimitRight, stage.m_bLimitLeft, stage.m_bLimitRight);
    m_ScrollY.Setup(1, stage.m_Height, stage.m_Height + 2 * kFieldMarginCells, 0);
    m_ScrollY.SetAutoSpeed(stage.m_ScrollModeY == 1, stage.m_AutoScrollY, m_Values.F);
    m_ScrollY.SetRange(stage.m_LimitTop, stage.m_LimitBottom, stage.m_bLimitTop, stage.m_bLimitBottom);
}

bool cPlayScene::BuildBlockGrid()
{
    const cStage& stage = Stage();
    if (!m_Blocks.Build(stage.m_Width, stage.m_Height)) {
        ErrorBoxF("メモリ不足により、ステージの初期設定に失敗しました！");
        Host().CloseMainWindow();
        return false;
    }
    // A layer cell whose picture number is 0 is empty: the grid keeps its
    // empty cell there.
    ForOccupiedCells(stage, stage.m_BlockLayer, [&](int32_t index, int32_t column, int32_t row) {
        if (column < stage.m_Width && row < stage.m_Height) {
            const int32_t gridIndex = m_Blocks.Index(column + kFieldMarginCells, row + kFieldMarginCells);
            sBlockCell& cell = m_Blocks.At(gridIndex);
            cell.Block = stage.m_BlockLayer[static_cast<size_t>(index)];
            cell.Latch = 0;
            m_Blocks.Refresh(gridIndex);
        }
    });
    return true;
}

void cPlayScene::PlaceHero()
{
    cStage& stage = Stage();
    m_PlayerCount = 1;
    m_Players.clear();
    m_Players.resize(static_cast<size_t>(m_PlayerCount));
    ErrorLog("A");
    int32_t column = 0, row = 0;
    cPlayer& hero = Hero();
    if (stage.FindPlayer(column, row)) {
        cEdChara& record = stage.m_CharaLayer.At(stage.CellIndex(column, row));
        hero.Setup(*this, m_CharaCounter++, record, 32.0 * (column + kFieldMarginCells) + 16,
                   32.0 * (row + kFieldMarginCells) + 16);
        hero.PlaceOnCell(*this, column, row);
        const double dx = CalcOffsetX(record, 0, record.m_FaceRight);
        const double dy = CalcOffsetY(record, 0, record.m_FaceRight);
        hero.m_X += dx;
        hero.m_Right += dx;
        hero.m_Y += dy;
        hero.m_Bottom += dy;
        if (stage.m_bTakeStatus) {
            Host().ApplyStockHpSp(hero);
        }
        hero.m_Anime.RestartAnime(hero.m_Chara.m_Fly ? 2 : 0, true);
    } else {
        // The loader refuses stages without a hero; none here plays nothing.
        hero.m_bDead = 1;
        hero.m_bFinished = 1;
    }
    ErrorLog("B");
}

void cPlayScene::CentreScrollOnHero()
{
    cPlayer& hero = Hero();
    m_ScrollX.m_Position = hero.m_X - 320 + (hero.m_Width >> 1);
    m_ScrollX.Clamp();
    m_ScrollY.m_Position = hero.m_Y - 240 + (hero.m_Height >> 1);
    m_ScrollY.Clamp();
    hero.UpdateScreenRect(m_Field);
    if (hero.m_Chara.m_ViewMode != 0) {
        MakeSightSurface();
    }
}

void cPlayScene::SpawnStageObjects()
{
    cStage& stage = Stage();
    ErrorLog("10");
    std::vector<int32_t> itemCells;
    ForOccupiedCells(stage, stage.m_ItemLayer, [&](int32_t index, int32_t, int32_t) { itemCells.push_back(index); });
    std::vector<uint8_t> taken(itemCells.size(), 0);
    ForOccupiedCells(stage, stage.m_CharaLayer, [&](int32_t index, int32_t c, int32_t r) {
        cEdChara& record = stage.m_CharaLayer[static_cast<size_t>(index)];
        if (record.m_Control != 1) {
            return;
        }
        const int32_t ordinal = record.m_HeldItemOrdinal;
        if (ordinal >= 0 && ordinal < static_cast<int32_t>(itemCells.size())) {
            cItemActor carried;
            carried.Setup(*this, stage.m_ItemLayer[static_cast<size_t>(itemCells[ordinal])], m_ItemCounter++, 1);
            taken[static_cast<size_t>(ordinal)] = 1;
            SpawnChara(c, r, record, &carried);
        } else {
            SpawnChara(c, r, record, nullptr);
        }
    });
    ErrorLog("11");
    for (size_t k = 0; k < itemCells.size(); ++k) {
        if (!taken[k]) {
            const int32_t index = itemCells[k];
            SpawnItem(index & (stage.m_Pitch - 1), index >> stage.m_Shift, stage.m_ItemLayer[static_cast<size_t>(index)]);
        }
    }
    ErrorLog("12");
    ErrorLog("C");
    ErrorLog("D");
}

void cPlayScene::JoinFactions()
{
    const cStage& stage = Stage();
    AddToFaction(Hero());
    for (cChara& chara : m_Charas) {
        AddToFaction(chara);
    }
    m_bRemovePass[0] = AnySide(stage.m_AutoVanish[kAreaEnemies]);
    m_bRemovePass[1] = AnySide(stage.m_AutoVanish[kAreaBlockEnemies]);
    m_bRemovePass[2] = AnySide(stage.m_AutoVanish[kAreaItems]);
}

void cPlayScene::ClearStageOverlays()
{
    cDisplay& display = *Surfaces().pDisplay;
    m_Texts.clear();
    m_Effects.clear();
    m_Pictures.clear();
    m_Tint = sScreenTint();
    if (m_ScreenEffect.IsRunning()) {
        m_ScreenEffect.Clear();
        DDUseVirBackBuffer(display, 0);
    }
    ClearPictures();
    ClearTextSurfaces();
}

void cPlayScene::ResetStageRun(bool bReplay)
{
    cDisplay& display = *Surfaces().pDisplay;
    cPlayHost& host = Host();
    const sGameFlags& flags = host.Flags();
    if (bReplay || (flags.TestPlay && flags.StageTestPlay)) {
        host.ZeroRunScores();
    }
    host.KeepStageStart();
    for (cInput& input : host.Inputs()) {
        input.ClearRings();
        input.ResetHistories();
    }
    host.CursorSet(0);
    m_SecondCounter = 0;
    for (cStageBack& back : Stage().m_BackList) {
        back.m_Extra[0] = back.m_Extra[1] = 0.0;
    }
    if (!DDIsDirect3D(display) && DDBitsPerPixel(display) == 8) {
        std::copy(DDSrcPalette(display), DDSrcPalette(display) + 256, DDWorkPalette(display));
        DDSetDisplayPalette(display, 0, 256, DDWorkPalette(display));
    }
    host.SetFrameRate(Stage().m_FrameRate);
}

void cPlayScene::FireStageStart()
{
    Hero().FireTrigger(*this, kTrigStageStart);
    for (auto it = m_Charas.begin(); it != m_Charas.end();) {
        it->FireTrigger(*this, kTrigStageStart);
        if (it->m_bVanished) {
            it = RemoveChara(it);
        } else if (it->m_HP < 1) {
            HandleCharaDeath(*it);
            it = RemoveChara(it);
        } else {
            ++it;
        }
    }
    UpdateActivity();
}

void cPlayScene::ResetCounters()
{
    m_Requests.EndRequest = 0;
    m_Banner[0] = m_Banner[1] = 0;
    if (Stage().m_bTimeLimit) {
        m_TimeLimit = Stage().m_TimeLimit;
        m_bNoTimeLimit = 0;
    } else {
        m_TimeLimit = kNoTimeLimit;
        m_bNoTimeLimit = 1;
    }
    m_PlayFrames = 0;
    m_PlayTime = 0;
    m_GroupBits.assign(kGroupCount, 0);
    m_Requests.NextArea = 0;
    m_NextAreaSearched = 0;
    m_SubStep = 0;
    m_SubStepCount = 0;
    m_Values.ScoreTotal = 0;
}
