// The starters of the shot, sword and summon commands: each copy of a shot
// command gets its speed, angle (mirrored and spread), range, lifetime and
// offsets and is fired in the record's pattern; a summon places its palette
// entry in the same patterns; a sword starts at its user.

#include <vector>

#include "data/project/Palette.h"
#include "data/records/EdShot.h"
#include "data/stage/Stage.h"
#include "game/actors/CharaBase.h"
#include "game/actors/FlowRun.h"
#include "game/actors/Lookups.h"
#include "game/actors/ShotPatterns.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/data/DatabaseTables.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageRun.h"
#include "game/field/StageData.h"

namespace {

// Turns a command and its record into spawn contexts and hands them to the pattern the record
// names. StartShot builds one context per copy, while the summons first check that their palette
// entry exists and then share SummonContext; both go through RunPattern. The sword skips the
// patterns and is fired and added to the cast directly. Direction codes are settled here from the
// user's facing and the running flow's input, before any layout sees them.
enum : uint8_t { kPaletteCommon = 0, kPaletteStage = 1 };
enum : uint8_t { kToggleBlock = 2 };
constexpr int32_t kComputerControl = 1;

// Zoom factor for sizes: 1 or less counts as 1, and 3 makes a shot 48 wide and a summoned
// character or item 96.
int32_t ZoomOf(int32_t giant)
{
    return giant > 1 ? giant : 1;
}

// The entry of one of the two palettes' lists.
template <class T>
const T* EntryOf(const cEdShot& record, const std::vector<T>* pCommon, const std::vector<T>& stage)
{
    const std::vector<T>* pList = record.m_SummonPalette == kPaletteCommon  ? pCommon
                                  : record.m_SummonPalette == kPaletteStage ? &stage
                                                                            : nullptr;
    const int32_t n = record.m_SummonNo;
    // The negative test comes before the cast, which would turn -1 into a huge index. The returned
    // pointer refers into the palette's own list, so the caller does not own it.
    if (!pList || n < 0 || static_cast<size_t>(n) >= pList->size()) {
        return nullptr;
    }
    return &(*pList)[static_cast<size_t>(n)];
}

// The input direction of the flow running the command (0 outside flows).
int32_t InputDirection(const cStageRun& run)
{
    const cFlowRun* pFlow = run.m_Current.pFlow;
    return pFlow ? pFlow->m_InputDir : 0;
}

// A spawn context of the summons: one pass, speed 1, no angle.
sSpawnContext SummonContext(const sStageViews& world, cCharaBase& user, const cEdShot& record, int32_t size)
{
    sSpawnContext c;
    c.Speed = 1.0;
    // Copy number 0 leaves just the record's base offset; the step per clone adds nothing.
    c.OffsetX = TruncToInt(CalcOffsetX(record, 0, user.m_bFacing));
    c.OffsetY = TruncToInt(CalcOffsetY(record, 0, user.m_bFacing));
    c.Width = c.Height = size;
    c.DirCode = ShotDirCode(record.m_Dir, user.m_bFacing, InputDirection(world.Run));
    user.UpdateDrawRect(world.Field);
    return c;
}

// A pattern number without a spawner places nothing and reports nothing.
void RunPattern(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record, sSpawnContext& c)
{
    if (PatternSpawner spawn = PatternOf(record.m_Formation)) {
        spawn(world, user, cmd, record, c);
    }
}

}  // namespace

const cEdBlock* SummonedBlock(const cStageData& data, const cEdShot& record)
{
    const cPalette* pCommon = data.CommonPalette();
    // The list's address is taken only when there is a common palette; null then makes EntryOf
    // find nothing for palette 0.
    return EntryOf(record, pCommon ? &pCommon->m_BlockList : nullptr, data.Stage().m_PaletteBlocks);
}

const cEdChara* SummonedChara(const cStageData& data, const cEdShot& record)
{
    const cPalette* pCommon = data.CommonPalette();
    return EntryOf(record, pCommon ? &pCommon->m_CharaList : nullptr, data.Stage().m_PaletteCharas);
}

const cEdItem* SummonedItem(const cStageData& data, const cEdShot& record)
{
    const cPalette* pCommon = data.CommonPalette();
    return EntryOf(record, pCommon ? &pCommon->m_ItemList : nullptr, data.Stage().m_PaletteItems);
}

// Relative directions are settled by facing: front is right for a user facing right and left
// otherwise, and the front Y direction is down or up in the same way. Other values are returned
// unchanged, so they must already be direction codes.
int32_t ShotDirCode(int32_t dir, int32_t bFacing, int32_t inputDir)
{
    switch (dir) {
    case kDirFront:
        return bFacing ? kDirCodeRight : kDirCodeLeft;
    case kDirBack:
        return bFacing ? kDirCodeLeft : kDirCodeRight;
    case kDirFrontY:
        return bFacing ? kDirCodeDown : kDirCodeUp;
    case kDirBackY:
        return bFacing ? kDirCodeUp : kDirCodeDown;
    case kDirInput:
        return MapTargetKind(inputDir, bFacing);
    default:
        return dir;
    }
}

int32_t DirCodeAngle(int32_t code)
{
    // Codes 2 and 3 are left (0) and right (180), 6 and 7 up (90) and down (270), 8 to 11 the
    // diagonals. Codes 0, 1, 4 and 5 also give 0, the same as left, so IsLayoutDirCode is needed
    // to tell them apart.
    static const int32_t s_Angles[12] = {0, 0, 0, 180, 0, 0, 90, 270, 45, 315, 135, 225};
    return (code >= 0 && code < 12) ? s_Angles[code] : 0;
}

bool IsLayoutDirCode(int32_t code)
{
    return code == kDirCodeLeft || code == kDirCodeRight || (code >= kDirCodeUp && code <= kDirDownRight);
}

double CalcOffsetX(const cEdShot& record, int32_t n, int32_t bFacing)
{
    // Multiplied in 64 bits so a large copy number cannot overflow. Copy 2 with step 8 and offset
    // 4 gives 20, or -20 when mirrored.
    double value = static_cast<double>(static_cast<int64_t>(n) * record.m_OffsetXPerClone + record.m_OffsetX);
    return (bFacing == 1 && record.m_FlipX) ? -value : value;
}

double CalcOffsetY(const cEdShot& record, int32_t n, int32_t bFacing)
{
    double value = static_cast<double>(static_cast<int64_t>(n) * record.m_OffsetYPerClone + record.m_OffsetY);
    // The vertical mirror, too, depends on the user facing right, not on any vertical direction.
    return (bFacing == 1 && record.m_FlipY) ? -value : value;
}

void StartShot(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record)
{
    const int32_t size = ZoomOf(record.m_Giant) * 16;
    const int32_t code = ShotDirCode(record.m_Dir, user.m_bFacing, InputDirection(world.Run));
    // Aiming and the closing ring measure from the target's drawn rectangle, so the rectangles are
    // refreshed once here, before the copies are laid out.
    if (user.m_Control == kComputerControl) {
        user.UpdateDrawRect(world.Field);
        if (user.m_pTarget && user.m_pTarget->m_Control == kComputerControl) {
            user.m_pTarget->UpdateDrawRect(world.Field);
        }
    }
    // The bound is inclusive: a clone count of 0 fires one copy, and 2 fires three.
    for (int32_t n = 0; n <= record.m_CloneCount; ++n) {
        sSpawnContext c;
        c.CopyIndex = static_cast<int16_t>(n);
        // Record speeds are in tenths: speed 30 with 5 per clone gives copy 2 a speed of 4.0.
        c.Speed = (record.m_Speed + static_cast<double>(n) * record.m_SpeedPerClone) * 0.1;
        c.Angle = record.m_Angle + n * record.m_AnglePerClone;
        if (record.m_MirrorTurn && user.m_bFacing) {
            // Makes a shot to the right the mirror image of one to the left. Angle 30 is 0 + 30
            // facing left, slightly up; facing right it becomes 330, and 180 + 330 is 150 after a
            // full turn, also slightly up. An angle of 0 becomes 360, which UsesAngle still counts
            // as an angle.
            c.Angle = 360 - c.Angle;
        }
        if (record.m_Spread != 0) {
            // A spread of 10 takes a remainder of 0 to 20 and shifts it to -10 to 10. It is drawn
            // once per copy, so the copy's whole pattern turns together, and a spread of 0 draws
            // no random number.
            c.Angle += world.Run.Random() % (2 * record.m_Spread + 1) - record.m_Spread;
        }
        c.Range = record.m_Range + n * record.m_RangePerClone;
        c.Life = record.m_Life + n * record.m_LifePerClone;
        c.OffsetX = TruncToInt(CalcOffsetX(record, n, user.m_bFacing));
        c.OffsetY = TruncToInt(CalcOffsetY(record, n, user.m_bFacing));
        c.Width = c.Height = size;
        c.DirCode = code;
        RunPattern(world, user, cmd, record, c);
    }
}

void StartSword(const sStageViews& world, cCharaBase& user, cCmdRun&, cEdShot& record)
{
    // For a sword, m_MoveType picks the row of the sword table, and that row's first position
    // gives the starting size.
    const cDbSwordPos& first = SwordTypeTable(world.Data.Database()).At(record.m_MoveType).m_cgPos.At(0);
    sSpawnContext c;
    c.Width = first.m_nWidth;
    c.Height = first.m_nHeight;
    cShotActor sword;
    sword.Fire(world, world.Cast.TakeShotId(), user, kCmdSword, record, c);
    sword.SetTarget(nullptr);
    world.Cast.AddShot(sword);
}

void StartCharaSummon(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record)
{
    const cEdChara* pEntry = SummonedChara(world.Data, record);
    // Only entries under computer control can be summoned; others end the command before any
    // context is built.
    if (!pEntry || pEntry->m_Control != kComputerControl) {
        return;
    }
    sSpawnContext c = SummonContext(world, user, record, ZoomOf(pEntry->m_Giant) * 32);
    RunPattern(world, user, cmd, record, c);
}

void StartItemSummon(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record)
{
    const cEdItem* pEntry = SummonedItem(world.Data, record);
    if (!pEntry) {
        return;
    }
    sSpawnContext c = SummonContext(world, user, record, ZoomOf(pEntry->m_Giant) * 32);
    RunPattern(world, user, cmd, record, c);
}

void StartBlockSummon(const sStageViews& world, cCharaBase& user, cCmdRun& cmd, cEdShot& record)
{
    if (!SummonedBlock(world.Data, record)) {
        return;
    }
    if (record.m_BlockOp == kToggleBlock) {
        // Done once per command, ahead of the pattern, and not again for each block it places.
        world.Summons.ForgetToggledCells();
    }
    // Blocks have no zoom, so their size is fixed at 32.
    sSpawnContext c = SummonContext(world, user, record, 32);
    RunPattern(world, user, cmd, record, c);
}
