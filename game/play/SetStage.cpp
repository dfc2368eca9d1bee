// Stage set-up: the stage record being played becomes a running stage.

#include <algorithm>
#include <new>

#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "framework/Log.h"
#include "game/engine/Draw.h"
#include "game/play/PlayScene.h"

namespace {

// Turns the stage record into a running stage: physics values, scrolling, block grid, hero,
// characters, items and counters, then the start triggers. SetStage fixes the order, and the other
// methods each do one part of it on the shared cast, field and run state. Values and grid come
// before the objects that are placed by them, and factions are joined once the characters exist.
// The triggers fire last, on a stage that is already complete.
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
    // Cell order matters to callers: SpawnStageObjects counts items in it to match the ordinals
    // held by characters.
    for (size_t i = 0; i < layer.size(); ++i) {
        if (layer[i].m_GraphicNo != 0) {
            const int32_t index = static_cast<int32_t>(i);
            // Works because the pitch is a power of two and the shift its exponent: with pitch 64
            // and shift 6, index 130 is column 2, row 2.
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
    // Copied after RecomputeSpeed, which brings the stage's sub-step figures in line with the
    // clamped level.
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

void cPlayScene::SetStage(int32_t bRestart, int32_t bNewMusic)
{
    const bool bReplay = m_Host.Flags().TitleItem == kTitleReplay;
    ErrorLogF("In SetStage");
    m_Cast.ClearObjects();
    // Must come before anything reads the stage, since the whole record is replaced.
    if (bRestart) {
        RestoreStartingStage();
    }
    SeedStageRandom(bReplay);
    if (m_Data.Stage().m_bTakeStatus) {
        m_Host.ApplyStock(m_Data.Stage());
    }
    StartStageMusic(bNewMusic != 0);
    SetupValuesAndScroll();
    BuildBlockGrid();
    m_Hero.PlaceHero();
    m_Hero.CentreScrollOnHero();
    m_Run.m_StageVars.assign(kStageVarCount, 0);
    SpawnStageObjects();
    JoinFactions();
    // Cleared before the start triggers fire, so an effect or tint begun by one of them is kept.
    m_Screen.Clear();
    m_Overlays.Clear();
    // Needs the sub-step count that SetupValuesAndScroll has put into the values.
    m_Interactions.BuildShotSchedule(m_Field.m_Values.N, m_Data.Stage().m_ShotHitPrecision);
    // Also wipes the end and next-area requests, so it has to run before FireStageStart or
    // requests raised there would be lost.
    ResetCounters();
    ResetStageRun(bReplay);
    FireStageStart();
    ErrorLogF("Out SetStage");
}

void cPlayScene::RestoreStartingStage()
{
    // Play changes the record itself, for instance its speeds, so a restart copies the stage as
    // read back over it. Without such a copy, or when it is the same object, the record stays as
    // it is.
    if (m_pStageAsRead && m_pStageAsRead != &m_Data.Stage()) {
        m_Data.Stage() = *m_pStageAsRead;
    }
}

void cPlayScene::SeedStageRandom(bool bReplay)
{
    cPlayHost& host = Host();
    // A replay takes the recorded seed so that the random numbers repeat. Otherwise a new seed is
    // taken from the clock when there are replay keys, and recorded with them; failing both, the
    // previous m_Seed is used again.
    if (bReplay) {
        m_Seed = host.ReplaySeed();
    } else if (host.ReplayKeys()) {
        m_Seed = host.ClockMs();
        host.StartRecording(m_Seed);
    }
    m_Run.m_Random.Seed(m_Seed);
}

void cPlayScene::StartStageMusic(bool bNewMusic)
{
    const cStage& stage = m_Data.Stage();
    const int32_t playing = m_Host.PlayingMusic();
    const bool bDiffers = stage.m_BgmNo != playing;
    // With bNewMusic the music is requested even if it is already playing, unless the stage asks
    // to keep it and its number is not 0. Without bNewMusic a request is made just when the
    // numbers differ: 3 over 3 does nothing.
    if (bNewMusic ? (!stage.m_bKeepSameBgm || bDiffers || stage.m_BgmNo == 0) : bDiffers) {
        m_Game.RequestMusic(stage.m_BgmNo, stage.m_bBgmLoop);
    }
}

void cPlayScene::SetupValuesAndScroll()
{
    cStage& stage = m_Data.Stage();
    // Numbers start again at 0 before the spawning below hands them out.
    m_Cast.m_CharaCounter = m_Cast.m_ItemCounter = m_Cast.m_ShotCounter = 0;
    SetSpeedLevel(stage, m_Field.m_Values);
    m_Field.m_Values.Lives = m_Host.Lives();
    m_Field.m_Values.ScrollType[0] = stage.m_ScrollModeX;
    m_Field.m_Values.ScrollType[1] = stage.m_ScrollModeY;
    m_Field.m_Values.AutoScrollSpeed[0] = stage.m_AutoScrollX;
    m_Field.m_Values.AutoScrollSpeed[1] = stage.m_AutoScrollY;

    const int32_t shift = GridPitchShift(stage.m_Width);
    m_Field.m_ScrollX.Setup(0, stage.m_Width, 1 << shift, shift);
    // Mode 1 is automatic scrolling; the speed uses the sub-step count F, so SetSpeedLevel has to
    // run first.
    m_Field.m_ScrollX.SetAutoSpeed(stage.m_ScrollModeX == 1, stage.m_AutoScrollX, m_Field.m_Values.F);
    m_Field.m_ScrollX.SetRange(stage.m_LimitLeft, stage.m_LimitRight, stage.m_bLimitLeft, stage.m_bLimitRight);
    m_Field.m_ScrollY.Setup(1, stage.m_Height, stage.m_Height + 2 * kFieldMarginCells, 0);
    m_Field.m_ScrollY.SetAutoSpeed(stage.m_ScrollModeY == 1, stage.m_AutoScrollY, m_Field.m_Values.F);
    m_Field.m_ScrollY.SetRange(stage.m_LimitTop, stage.m_LimitBottom, stage.m_bLimitTop, stage.m_bLimitBottom);
}

void cPlayScene::BuildBlockGrid()
{
    const cStage& stage = m_Data.Stage();
    if (!m_Field.m_Blocks.Build(stage.m_Width, stage.m_Height)) {
        throw std::bad_alloc();
    }
    // A layer cell whose picture number is 0 is empty: the grid keeps its
    // empty cell there.
    ForOccupiedCells(stage, stage.m_BlockLayer, [&](int32_t index, int32_t column, int32_t row) {
        // A layer row can be wider than the stage: with pitch 64 and width 50, columns 50 to 63
        // are skipped.
        if (column < stage.m_Width && row < stage.m_Height) {
            // The grid has a margin around the stage, so layer cell 0, 0 lies kFieldMarginCells in
            // from both edges.
            const int32_t gridIndex = m_Field.m_Blocks.Index(column + kFieldMarginCells, row + kFieldMarginCells);
            sBlockCell& cell = m_Field.m_Blocks.At(gridIndex);
            cell.Block = stage.m_BlockLayer[static_cast<size_t>(index)];
            cell.Latch = 0;
            // The cell's hit facts are taken from its block, so this follows the write.
            m_Field.m_Blocks.Refresh(gridIndex);
        }
    });
}

void cPlayScene::SpawnStageObjects()
{
    cStage& stage = m_Data.Stage();
    ErrorLog("10");
    std::vector<int32_t> itemCells;
    ForOccupiedCells(stage, stage.m_ItemLayer, [&](int32_t index, int32_t, int32_t) { itemCells.push_back(index); });
    // Marks the items handed to a character, so that the last loop does not lay them out as well.
    std::vector<uint8_t> taken(itemCells.size(), 0);
    ForOccupiedCells(stage, stage.m_CharaLayer, [&](int32_t index, int32_t c, int32_t r) {
        cEdChara& record = stage.m_CharaLayer[static_cast<size_t>(index)];
        // A record skipped here marks no item as taken, so an item it holds is laid out on its own
        // cell.
        if (record.m_Control != 1) {
            return;
        }
        // Counts occupied item cells, not layer indexes: ordinal 2 is the third item in cell
        // order. A value outside the list means the character carries nothing.
        const int32_t ordinal = record.m_HeldItemOrdinal;
        if (ordinal >= 0 && ordinal < static_cast<int32_t>(itemCells.size())) {
            cItemActor carried;
            carried.Setup(m_World, stage.m_ItemLayer[static_cast<size_t>(itemCells[ordinal])], m_Cast.m_ItemCounter++, 1);
            taken[static_cast<size_t>(ordinal)] = 1;
            m_Spawner.SpawnChara(c, r, record, &carried);
        } else {
            m_Spawner.SpawnChara(c, r, record, nullptr);
        }
    });
    ErrorLog("11");
    // Runs after the characters, when it is known which items are carried; free items therefore
    // get the higher numbers.
    for (size_t k = 0; k < itemCells.size(); ++k) {
        if (!taken[k]) {
            const int32_t index = itemCells[k];
            m_Spawner.SpawnItem(index & (stage.m_Pitch - 1), index >> stage.m_Shift, stage.m_ItemLayer[static_cast<size_t>(index)]);
        }
    }
    ErrorLog("12");
    ErrorLog("C");
    ErrorLog("D");
}

void cPlayScene::JoinFactions()
{
    const cStage& stage = m_Data.Stage();
    m_Cast.AddToFaction(m_Cast.Hero());
    for (cChara& chara : m_Cast.m_Charas) {
        m_Cast.AddToFaction(chara);
    }
    // Worked out once here: a pass is needed if its area has at least one side switched on.
    m_bRemovePass[0] = AnySide(stage.m_AutoVanish[kAreaEnemies]);
    m_bRemovePass[1] = AnySide(stage.m_AutoVanish[kAreaBlockEnemies]);
    m_bRemovePass[2] = AnySide(stage.m_AutoVanish[kAreaItems]);
}

void cPlayScene::ResetStageRun(bool bReplay)
{
    cDisplay& display = *m_World.Surfaces.pDisplay;
    cPlayHost& host = Host();
    const sGameFlags& flags = host.Flags();
    if (bReplay || (flags.TestPlay && flags.StageTestPlay)) {
        host.SetRunTotals(sRunTotals());
    }
    host.KeepStageStart();
    // Empties the key histories so that input from before the set-up does not count in the new
    // stage.
    for (cInput& input : host.Inputs()) {
        input.ClearRings();
        input.ResetHistories();
    }
    host.CursorSet(0);
    m_SecondCounter = 0;
    for (cStageBack& back : m_Data.Stage().m_BackList) {
        back.m_Extra[0] = back.m_Extra[1] = 0.0;
    }
    // A colour change lives on in the palette of an 8-bit screen after its state is cleared, so
    // the loaded colours are put back here.
    if (!DDIsDirect3D(display) && DDBitsPerPixel(display) == 8) {
        std::copy(DDSrcPalette(display), DDSrcPalette(display) + 256, DDWorkPalette(display));
        DDSetDisplayPalette(display, 0, 256, DDWorkPalette(display));
    }
    host.SetFrameRate(m_Data.Stage().m_FrameRate);
}

void cPlayScene::FireStageStart()
{
    m_Cast.Hero().FireTrigger(m_World, kTrigStageStart);
    // The end is tested anew on each round, so a character added to the end of the list by a
    // trigger gets its own start trigger too.
    for (auto it = m_Cast.m_Charas.begin(); it != m_Cast.m_Charas.end();) {
        it->FireTrigger(m_World, kTrigStageStart);
        // Tested before the hit points: a vanished character leaves without death handling, even
        // at 0 HP.
        if (it->m_bVanished) {
            it = m_Cast.RemoveChara(it);
        } else if (it->m_HP < 1) {
            // Has to come before the removal, which ends the character's life; the iterator then
            // moves on to the one that follows.
            HandleCharaDeath(*it);
            it = m_Cast.RemoveChara(it);
        } else {
            ++it;
        }
    }
    UpdateActivity();
}

void cPlayScene::ResetCounters()
{
    m_Run.m_Requests.EndRequest = 0;
    m_Banner[0] = m_Banner[1] = 0;
    if (m_Data.Stage().m_bTimeLimit) {
        m_Run.m_TimeLimit = m_Data.Stage().m_TimeLimit;
        m_Run.m_bNoTimeLimit = 0;
    } else {
        // The flag marks the stage as untimed; 999 just fills the counter.
        m_Run.m_TimeLimit = kNoTimeLimit;
        m_Run.m_bNoTimeLimit = 1;
    }
    m_PlayFrames = 0;
    m_PlayTime = 0;
    m_GroupBits.assign(kGroupCount, 0);
    m_Run.m_Requests.NextArea = 0;
    m_Results.ForgetNextArea();
    m_Run.m_SubStep = 0;
    m_SubStepCount = 0;
    m_Field.m_Values.ScoreTotal = 0;
}
