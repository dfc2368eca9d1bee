// Shared executors of the stage, message and presentation commands (flow
// kinds 17 to 21 and 23 to 36, item kinds 2 to 21), reached from both
// command tables with the command record. Each acts completely in the
// sub-step it runs in; the game wait, paused messages, effects and pictures
// hold the game in the play scene's wait loop meanwhile.
//
// A paused message or picture shown "until the stage ends" has no end for a
// wait to reach: it does not hold the game, and stays on the screen while
// play goes on, as an unpaused one does.

#include <cmath>

#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/records/EdCommand.h"
#include "data/stage/Stage.h"
#include "framework/IndexError.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/actors/Aiming.h"
#include "game/actors/CharaBase.h"
#include "game/actors/CodeRun.h"
#include "game/actors/CommandTable.h"
#include "game/actors/Lookups.h"
#include "game/actors/Player.h"
#include "game/engine/WrapInt.h"
#include "game/engine/Draw.h"
#include "game/actors/StageViews.h"
#include "game/data/DatabaseTables.h"
#include "game/field/CommandWait.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageOverlays.h"
#include "game/actors/StageRules.h"
#include "game/actors/StageRun.h"
#include "game/actors/StageScreen.h"
#include "game/field/StageData.h"
#include "game/field/StageField.h"

namespace {

enum : int32_t { kClearNext = 0, kClearNumber = 1, kClearWorld = 2 };
enum : int32_t { kPlaceCentre = 0, kPlaceChara = 1, kPlaceHero = 2, kPlaceScreen = 3, kPlaceStage = 4 };
enum : uint8_t { kWarpByDirection = 0, kWarpFromTarget = 1, kWarpToPoint = 2 };
enum : uint8_t { kWarpRelative = 0, kWarpAbsolute = 1, kWarpScreen = 2 };
enum : int32_t { kTargetHero = 0, kTargetSelf = 1, kTargetNearest = 2, kTargetFirst = 3 };
enum : int32_t { kStateOfSelf = 0, kStateOfTarget = 1, kStateOfSystem = 2 };
enum : int32_t {
    kStateVanish = 0, kStateTransparent = 1, kStateFixDir = 2, kStateFly = 3, kStateInvincible = 4,
    kStateGiant = 5, kStateScrollSync = 6,
};
enum : int32_t { kBgShow = 0, kBgHide = 1, kBgToggle = 2 };

// A percentage of a size, to the nearest whole dot (halves away from 0).
int32_t ScaledSize(int32_t percent, int32_t size)
{
    // The product is formed in double, so a large percentage cannot overflow an integer. 50
    // percent of 33 is 16.5 and gives 17.
    return TruncToInt(std::round(percent * static_cast<double>(size) * 0.01));
}

double DrawnCentreX(const cActor& actor)
{
    // The result is relative to the scroll position, so EffectPoint adds the scroll to get a field
    // point. The half is a whole number: a width of 33 counts as 16.
    return actor.m_DrawRect.Left + (actor.m_DrawW / 2);
}

double DrawnCentreY(const cActor& actor)
{
    return actor.m_DrawRect.Top + (actor.m_DrawH / 2);
}

// Moves by d along a direction code, clamping after each change.
void WarpAlong(cStageField& field, cCharaBase& chara, int32_t code, double d)
{
    // A diagonal moves both axes by the same scaled share of d. An axis without a share is neither
    // moved nor clamped, and an unknown direction code leaves the character where it is.
    const double k = kHalfDiagonal;
    double dx = 0.0;
    double dy = 0.0;
    switch (code) {
    case kDirCodeLeft: dx = -d; break;
    case kDirCodeRight: dx = d; break;
    case kDirCodeUp: dy = -d; break;
    case kDirCodeDown: dy = d; break;
    case kDirUpLeft: dx = -d * k; dy = -d * k; break;
    case kDirDownLeft: dx = -d * k; dy = d * k; break;
    case kDirUpRight: dx = d * k; dy = -d * k; break;
    case kDirDownRight: dx = d * k; dy = d * k; break;
    default: return;
    }
    if (dx != 0.0) {
        chara.m_X += dx;
        chara.ClampXStage(field);
    }
    if (dy != 0.0) {
        chara.m_Y += dy;
        chara.ClampYStage(field);
    }
}

void WarpToPoint(const sStageViews& world, cCharaBase& chara, const cEdMove& move)
{
    // Cells are 32 dots wide, so cell 3 with 5 extra dots is 101.
    int32_t tx = move.m_TargetX * 32 + move.m_TargetXDot;
    int32_t ty = move.m_TargetY * 32 + move.m_TargetYDot;
    // The flips apply only while m_bFacing is set, and only to tx and ty. The absolute case below
    // reads the record's own fields and so is never mirrored.
    if (chara.m_bFacing) {
        tx = move.m_FlipX ? -tx : tx;
        ty = move.m_FlipY ? -ty : ty;
    }
    switch (move.m_TargetType) {
    case kWarpRelative:
        chara.m_X += tx;
        chara.ClampXStage(world.Field);
        chara.m_Y += ty;
        chara.ClampYStage(world.Field);
        break;
    case kWarpAbsolute:
        // The character is put on the cell first and the dots are added afterwards, with a clamp
        // following each change of an axis.
        chara.PlaceOnCellX(world.Field, move.m_TargetX);
        chara.PlaceOnCellY(world, move.m_TargetY);
        chara.m_X += move.m_TargetXDot;
        chara.ClampXStage(world.Field);
        chara.m_Y += move.m_TargetYDot;
        chara.ClampYStage(world.Field);
        break;
    case kWarpScreen:
        // The draw offset is added so that the drawn corner, not m_X itself, lands on the screen
        // point. With scroll 200, offset 4 and tx 96, m_X becomes 300; drawn at 300 - 4 - 200, the
        // corner is at 96.
        chara.m_X = chara.m_DrawOffX + world.Field.m_ScrollX.m_Position + tx;
        chara.ClampXStage(world.Field);
        chara.m_Y = chara.m_DrawOffY + world.Field.m_ScrollY.m_Position + ty;
        chara.ClampYStage(world.Field);
        break;
    default:
        break;
    }
}

sCharaFilter TargetFilter(const cCharaBase& chara, const cEdCommand& cmd)
{
    // Parameters 4 to 9 have this meaning only for the searching targets (nearest and first). The
    // excluded number is the searching character's own, so parameter 4 keeps it from finding
    // itself.
    sCharaFilter f;
    f.bExcludeId = CommandParam(cmd, 4) != 0;
    f.ExcludedId = chara.m_Id;
    f.bNoInvincible1 = CommandParam(cmd, 5) != 0;
    f.bNoInvincible2 = CommandParam(cmd, 6) != 0;
    f.bNoBlock = CommandParam(cmd, 7) != 0;
    f.bById = CommandParam(cmd, 8) != 0;
    f.CharaId = CommandParam(cmd, 9);
    return f;
}

// Searches one faction, or all of them when parameter 2 is set, and returns null when nobody
// passes the filter. Distances are measured from the drawn centre of the searching character.
cCharaBase* FindTarget(cStageCast& cast, const cCharaBase& chara, const cEdCommand& cmd, int32_t how)
{
    const sCharaFilter filter = TargetFilter(chara, cmd);
    const int32_t mode = CommandParam(cmd, 3);
    const double x = DrawnCentreX(chara);
    const double y = DrawnCentreY(chara);
    const bool bAll = CommandParam(cmd, 2) != 0;
    auto& lists = cast.AllFactionCharas();
    if (!bAll) {
        const int32_t faction = CommandParam(cmd, 1);
        if (faction < 0 || faction >= static_cast<int32_t>(lists.size())) {
            lists.At(faction);  // reported as a bad index
            return nullptr;
        }
        const cCharaPtrList& list = lists[static_cast<size_t>(faction)];
        return how == kTargetNearest ? FindNearestChara(x, y, list, mode, filter) : FindFirstChara(list, filter);
    }
    // The nearest search over all factions takes two rounds: the nearest of each faction is
    // gathered here, then the same search runs over those few. The first-match search needs no
    // second round and returns from the first faction, in list order, that has a match.
    cCharaPtrList candidates;
    for (const cCharaPtrList& list : lists) {
        if (list.empty()) {
            continue;
        }
        if (how == kTargetFirst) {
            if (cCharaBase* p = FindFirstChara(list, filter)) {
                return p;
            }
        } else if (cCharaBase* p = FindNearestChara(x, y, list, mode, filter)) {
            candidates.push_back(p);
        }
    }
    return how == kTargetNearest ? FindNearestChara(x, y, candidates, mode, filter) : nullptr;
}

void ChangeSystemState(cStageField& field, int32_t state, int32_t value)
{
    // Besides ignoring unknown states, this keeps the index into ScrollType and AutoScrollSpeed at
    // 0 (horizontal) or 1 (vertical).
    if (state != 0 && state != 1) {
        return;
    }
    cScrollAxis& axis = state == 0 ? field.m_ScrollX : field.m_ScrollY;
    field.m_Values.ScrollType[state] = value;
    // The axis gets its speed from the type just stored, so both have to change together.
    axis.SetAutoSpeed(value, field.m_Values.AutoScrollSpeed[state], field.m_Values.F);
}

// Applies one state to the subject, which is the runner itself or its target. Most states are
// plain fields of the subject's record; vanishing, flying, size and scroll sync need further work
// to take effect.
void ChangeCharaState(const sStageViews& world, cCharaBase& runner, cCharaBase& subject, int32_t state, int32_t value)
{
    cEdChara& record = subject.m_Chara;
    // Null for a subject that is not a player, which makes the flying state do nothing for it.
    cPlayer* pHero = subject.IsPlayer() ? dynamic_cast<cPlayer*>(&subject) : nullptr;
    switch (state) {
    case kStateVanish:
        // A player goes by way of zero HP, while other characters are only flagged. Nothing is
        // erased here, so the runner and the links to the subject remain usable for the rest of
        // the command.
        if (subject.IsPlayer()) {
            subject.m_HP = 0;
        } else {
            subject.m_bVanished = 1;
        }
        if (&subject != &runner) {
            // The pass after the runner's think removes it (or lets the
            // hero die).
            world.Run.m_Requests.bRemoveRequest = 1;
            world.Run.m_Requests.bZeroHpCheck = 1;
        }
        break;
    case kStateTransparent: record.m_Transparent = static_cast<uint8_t>(value); break;
    case kStateFixDir: record.m_FixDir = static_cast<uint8_t>(value); break;
    case kStateFly:
        if (pHero) {
            pHero->SetFlying(world.Data, value, true);
        }
        break;
    case kStateInvincible: record.m_Invincible = static_cast<uint8_t>(value); break;
    case kStateGiant:
        // SetScale is given the old size as well as the new one, so it must run before m_Giant is
        // overwritten. The hero's hit display is rebuilt last, from the finished size.
        subject.SetScale(world, value, record.m_Giant);
        record.m_Giant = static_cast<int8_t>(value);
        if (pHero) {
            pHero->BuildHitDisplay(world.Data);
        }
        break;
    case kStateScrollSync:
        record.m_ScrollSync = static_cast<uint8_t>(value);
        // The setting is held in the record and in the kind values, and both are written so that
        // they agree.
        subject.m_KindValues[kKindScrollSync] = value;
        break;
    default:
        break;
    }
}

// A point of the play field, in dots.
struct sFieldPoint {
    double X = 0.0;
    double Y = 0.0;
};

// The effect point's corner for a box of w x h.
sFieldPoint EffectPoint(const sStageViews& world, int32_t w, int32_t h, const cCharaBase& chara, const cEdCommand& cmd)
{
    // Gives the upper left corner in field coordinates. The centre, character and hero places
    // centre the box on their point and ignore the cell parameters; the screen and stage places
    // put the corner itself on a cell and ignore the box size.
    const int32_t cx = CommandParam(cmd, 2);
    const int32_t cy = CommandParam(cmd, 3);
    const int32_t dx = CommandParam(cmd, 4);
    const int32_t dy = CommandParam(cmd, 5);
    const double sx = world.Field.m_ScrollX.m_Position;
    const double sy = world.Field.m_ScrollY.m_Position;
    const cActor* pAt = nullptr;
    switch (CommandParam(cmd, 1)) {
    case kPlaceCentre:
        // With no offsets and the scroll at 0, a box of 100 x 60 gets the corner 270, 210.
        return {dx + sx + 320 - w / 2, dy + sy + 240 - h / 2};
    case kPlaceChara:
        pAt = &chara;
        break;
    case kPlaceHero:
        // Without a hero the effect falls back to the character running the command.
        pAt = world.Cast.HasHero() ? static_cast<const cActor*>(&world.Cast.Hero()) : &chara;
        break;
    case kPlaceScreen:
        return {sx + cx * 32 + dx, sy + cy * 32 + dy};
    case kPlaceStage:
        // Stage cells are counted from inside the margin and do not move with the scroll. Cell 2
        // with a margin of 1 and 4 extra dots is (2 + 1) * 32 + 4 = 100.
        return {static_cast<double>((cx + world.Field.m_ScrollX.m_Margin) * 32 + dx),
                static_cast<double>((cy + world.Field.m_ScrollY.m_Margin) * 32 + dy)};
    default:
        return {};
    }
    // A drawn centre of 100 with scroll 50 and a box 40 wide gives 130: the scroll makes it a
    // field point, and half the box is taken off.
    return {dx + DrawnCentreX(*pAt) + sx - w / 2, dy + DrawnCentreY(*pAt) + sy - h / 2};
}

}  // namespace

// Only files a request for the next area; the stage is not left inside this call. It returns 1,
// where the other executors here return 0.
int StageClear(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    switch (CommandParam(cmd, 0)) {
    case kClearNext:
        world.Run.m_Requests.NextArea = world.Game.AreaNumber() + 1;
        break;
    case kClearNumber:
        world.Run.m_Requests.NextArea = CommandParam(cmd, 1);
        break;
    case kClearWorld:
        world.Run.m_Requests.NextArea = 0;
        break;
    default:
        break;
    }
    // The move on the world map does not depend on the kind of clear chosen above.
    if (CommandParam(cmd, 2)) {
        world.Game.WarpOnWorldMap(CommandParam(cmd, 3), CommandParam(cmd, 4));
    }
    return 1;
}

int GameWait(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    // The parameter counts in units of six frames, so 10 waits for 60.
    const int32_t frames = WrapMul(CommandParam(cmd, 0), 6);
    sTextObjSetup setup;
    setup.Kind = kTextPlaceholder;
    setup.DisplayMode = kShowTimed;
    setup.Frames = frames;
    // The placeholder is there only while the game is held. DropLastText takes away the newest
    // text, so showing, holding and dropping have to stay together in this order.
    world.Overlays.ShowText(setup);
    world.Game.HoldGame(kWaitGame, 0, frames, 0);
    world.Overlays.DropLastText();
    return 0;
}

// Shows a message and, when parameter 8 asks for it, holds the game until the message is over. A
// message that does not hold the game is left to the overlays; one that does is dropped here after
// the wait.
int ShowMessage(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd, int32_t bFirstMessage)
{
    if (world.Run.m_bClosing) {
        return 0;
    }
    const int32_t position = CommandParam(cmd, 0);
    sTextObjSetup setup;
    setup.Kind = kTextMessage;
    setup.Text = cmd.m_Text;
    setup.Position = position;
    setup.CellX = CommandParam(cmd, 1);
    setup.CellY = CommandParam(cmd, 2);
    setup.OffsetX = CommandParam(cmd, 3);
    setup.OffsetY = CommandParam(cmd, 4);
    setup.bKeepOnScreen = CommandParam(cmd, 5);
    setup.DisplayMode = CommandParam(cmd, 6);
    setup.Frames = WrapMul(CommandParam(cmd, 7), 6);
    setup.bCountWhenFrozen = CommandParam(cmd, 8);
    // The range tests rely on the position codes of each group being consecutive. CharaId is set
    // only for a position tied to a character, and keeps its default when the hero is wanted but
    // there is none.
    if (position >= kTextAboveSelf && position <= kTextOnSelf) {
        setup.CharaId = chara.m_Id;
    } else if (position >= kTextAboveHero && position <= kTextOnHero && world.Cast.HasHero()) {
        setup.CharaId = world.Cast.Hero().m_Id;
    }
    setup.bNoZoom = bFirstMessage;
    setup.bSubstitute = CommandParam(cmd, 9);
    world.Overlays.ShowText(setup);
    // Parameter 8 serves twice: it lets the text count while play is frozen, and it decides
    // whether play is frozen at all. Without the first use, a timed message could not run down
    // during its own wait.
    if (!CommandParam(cmd, 8) || setup.DisplayMode == kShowUntilEnd) {
        return 0;
    }
    // Waiting for a key passes no frame count; a timed message passes its own frames, so the wait
    // and the display have the same length.
    if (setup.DisplayMode == kShowUntilKey) {
        if (!bFirstMessage) {
            world.Game.PlaySe(kSeMessage);
        }
        world.Game.HoldGame(kWaitMessage, 1, 0, bFirstMessage);
    } else {
        world.Game.HoldGame(kWaitMessage, 0, setup.Frames, bFirstMessage);
    }
    world.Overlays.DropLastText();
    return 0;
}

// Moves first and tests afterwards: the box is saved, the character is placed, and the place is
// refused if it lies outside the area or overlaps a block. A refused warp puts the old box back.
int Warp(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    const cEdMove* pMove = cmd.GetMove();
    if (!pMove) {
        return 0;
    }
    const cEdMove& move = *pMove;
    // Checked before anything is changed, since the target case below uses the pointer without
    // another test.
    if (move.m_DirMode == kWarpFromTarget && !chara.m_pTarget) {
        return 0;
    }
    chara.SaveBox();
    // The distance counts in units of 16 dots and grows with the copy index: distance 3, 2 more
    // per clone and copy index 2 give (3 + 4) * 16 = 112. The sum is made in 64 bits and then
    // clamped to the 32-bit range.
    const double d = static_cast<double>(ClampInt(
                         (static_cast<int64_t>(move.m_Distance) + static_cast<int64_t>(chara.m_CopyIndex) *
                                                                     move.m_DistancePerClone) * 16,
                         INT32_MIN, INT32_MAX));
    switch (move.m_DirMode) {
    case kWarpByDirection:
        WarpAlong(world.Field, chara, chara.ResolveDirection(world.Run, move.m_Dir), d);
        break;
    case kWarpFromTarget: {
        // Drawn centres (x - draw offset + half the draw size) made equal.
        const cCharaBase& target = *chara.m_pTarget;
        // With both draw offsets 0, a target at 200 that is 64 wide and a character 32 wide, the
        // result is 200 + 32 - 16 = 216.
        chara.m_X = target.m_X - target.m_DrawOffX + (target.m_DrawW / 2) + chara.m_DrawOffX - (chara.m_DrawW / 2);
        chara.ClampXStage(world.Field);
        chara.m_Y = target.m_Y - target.m_DrawOffY + (target.m_DrawH / 2) + chara.m_DrawOffY - (chara.m_DrawH / 2);
        chara.ClampYStage(world.Field);
        // The direction is resolved through the target, not the warping character, and the
        // distance is measured from the shared centre.
        WarpAlong(world.Field, chara, target.ResolveDirection(world.Run, move.m_Dir), d);
        break;
    }
    case kWarpToPoint:
        WarpToPoint(world, chara, move);
        break;
    default:
        break;
    }
    chara.UpdateDrawRect(world.Field);
    if (chara.IsInArea(world.Field, false) && !world.Rules.TestBlockOverlap(chara)) {
        // A character under gravity starts its fall afresh at the new place; one without gravity
        // keeps its vertical speed.
        if (chara.m_bNoGravity == 0) {
            chara.m_VY = 0.0;
        }
        return 0;
    }
    chara.RestoreBox();
    chara.ClampXStage(world.Field);
    chara.ClampYStage(world.Field);
    // The draw rectangle was already updated for the refused place, so it has to be worked out
    // again from the restored box.
    chara.UpdateDrawRect(world.Field);
    return 0;
}

int SetTargetCommand(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    switch (const int32_t how = CommandParam(cmd, 0)) {
    case kTargetHero:
        chara.SetTarget(world.Cast.HasHero() ? &world.Cast.Hero() : nullptr);
        break;
    case kTargetSelf:
        chara.SetTarget(&chara);
        break;
    case kTargetNearest:
    case kTargetFirst:
        // A search without a match hands null to SetTarget, just as the hero case does when there
        // is no hero.
        chara.SetTarget(FindTarget(world.Cast, chara, cmd, how));
        break;
    default:
        break;
    }
    return 0;
}

// The meaning of the state number depends on parameter 0: state 0 makes a character vanish, but
// for the system it selects the horizontal scroll. A change aimed at the target does nothing while
// there is none.
int ChangeState(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    const int32_t state = CommandParam(cmd, 1);
    const int32_t value = CommandParam(cmd, 2);
    switch (CommandParam(cmd, 0)) {
    case kStateOfSelf:
        ChangeCharaState(world, chara, chara, state, value);
        break;
    case kStateOfTarget:
        if (chara.m_pTarget) {
            ChangeCharaState(world, chara, *chara.m_pTarget, state, value);
        }
        break;
    case kStateOfSystem:
        ChangeSystemState(world.Field, state, value);
        break;
    default:
        break;
    }
    return 0;
}

// Runs the commands of a palette item on the hero at once, whichever character gave the command;
// no item object is placed on the stage.
int GiveItem(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    const int32_t palette = CommandParam(cmd, 0);
    if ((palette != 0 && palette != 1) || !world.Cast.HasHero()) {
        return 0;
    }
    const cPalette* pCommon = world.Data.CommonPalette();
    // Palette 0 is the common one, which may be absent; palette 1 belongs to the stage.
    const cEdItemVector* pList = palette == 0 ? (pCommon ? &pCommon->m_ItemList : nullptr)
                                              : &world.Data.Stage().m_PaletteItems;
    if (!pList || pList->empty()) {
        return 0;  // no palette loaded
    }
    int32_t index = CommandParam(cmd, 1);
    if (index < 0 || index >= static_cast<int32_t>(pList->size())) {
        // A bad index is reported and the first item used instead. The test for an empty list
        // above guarantees that there is one.
        ReportIndexError('V', index, pList->size(), sizeof(cEdItem), eIndexClose::PostClose);
        index = 0;
    }
    // The list is copied so that the commands being run do not depend on the palette staying
    // unchanged.
    const cEdCommandVector commands = (*pList)[static_cast<size_t>(index)].m_CmdList;
    world.Run.m_Requests.EndRequest = world.Cast.Hero().RunItemCommands(world, commands);
    return 0;
}

int ChangeGraphic(const sStageViews&, cCharaBase& chara, const cEdCommand& cmd)
{
    const int32_t number = CommandParam(cmd, 1);
    // The number is held in the character and again in its record, where it is narrowed to 16
    // bits; both are written so that they name the same graphic.
    chara.m_Graphic = number;
    chara.m_Chara.m_GraphicKind = static_cast<uint8_t>(CommandParam(cmd, 0));
    chara.m_Chara.m_GraphicNo = static_cast<int16_t>(number);
    chara.m_Chara.m_GraphicShift = static_cast<int16_t>(CommandParam(cmd, 2));
    return 0;
}

int ChangeBaseAnimeSet(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    chara.SetAnimeSet(world.Data, CommandParam(cmd, 0), false);
    return 0;
}

// Lays a table animation over the character as an overlay. Frame times are multiplied by six:
// frames of 2 and 3 last 12 and 18, and the countdown is 30.
int RunAnime(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    const cDbAnime& anime = AnimeRows(world.Data.Database()).At(CommandParam(cmd, 0));
    AnimeFrameList frames;
    int32_t total = 0;
    for (const cDbAnimeFrame& frame : anime.m_cgFrame) {
        const sAnimeFrame f{frame.m_nCell, WrapMul(frame.m_nTime, 6), frame.m_bCommand};
        total = WrapAdd(total, f.Duration);
        frames.push_back(f);
    }
    // The end mark closes the list and has no duration, so it is left out of the countdown.
    frames.push_back(sAnimeFrame{kAnimeEnd, 0, 0});
    sOverlay overlay;
    overlay.Anime.SetList(AnimeList(1, frames));
    overlay.Countdown = total;
    // Ties the overlay to the flow that started it; 0 stands for no current flow.
    overlay.Serial = world.Run.m_Current.pFlow ? world.Run.m_Current.pFlow->m_Serial : 0;
    chara.m_Overlays.push_front(overlay);
    return 0;
}

int RunEffect(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    const int32_t effectNo = CommandParam(cmd, 0);
    // Number 0 is not an effect but the order to remove those being shown.
    if (effectNo == 0) {
        world.Overlays.ClearEffects();
        return 0;
    }
    const cDbEffect& row = world.Data.Database().m_cgEffect.At(static_cast<int16_t>(effectNo));
    // The scaled size comes before the point, because EffectPoint needs it to centre the box.
    const int32_t w = ScaledSize(CommandParam(cmd, 6), row.m_nWidth);
    const int32_t h = ScaledSize(CommandParam(cmd, 6), row.m_nHeight);
    const sFieldPoint at = EffectPoint(world, w, h, chara, cmd);
    sEffectSetup setup;
    setup.EffectNo = effectNo;
    setup.X = at.X;
    setup.Y = at.Y;
    setup.Width = w;
    setup.Height = h;
    setup.bWait = CommandParam(cmd, 7);
    world.Overlays.ShowEffect(setup);
    if (setup.bWait) {
        // The wait is as long as all frames of the effect together: times of 2, 3 and 5 hold the
        // game for 60 frames. Nothing is dropped afterwards, unlike with messages and pictures.
        int32_t total = 0;
        for (const cDbEffectFrame& frame : row.m_cgFrame) {
            total = WrapAdd(total, frame.m_nTime);
        }
        world.Game.HoldGame(kWaitEffect, 0, WrapMul(total, 6), 0);
    }
    return 0;
}

int RunCharaEffect(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    chara.m_Effect.Start(world.Data.EffectRuns(), CommandParam(cmd, 0), CommandParam(cmd, 1), CommandParam(cmd, 2));
    return 0;
}

int RunScreenEffect(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    world.Screen.StartScreenEffect(CommandParam(cmd, 0), CommandParam(cmd, 1), CommandParam(cmd, 2));
    return 0;
}

int ShowPicture(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    const int32_t pictureNo = CommandParam(cmd, 0);
    if (pictureNo == 0) {
        world.Overlays.ClearPictures();
        return 0;
    }
    // A number the table has no row for is reported and closes the game
    // (the checked access); the picture is not loaded from the stand-in row,
    // which names no file, nor waited for.
    const cCheckedVector<cDbPicture>& pictures = world.Data.Database().m_cgPicture;
    const int32_t rowNo = static_cast<int16_t>(pictureNo);
    const cDbPicture& row = pictures.At(rowNo);
    if (!pictures.IsValidIndex(rowNo)) {
        return 0;
    }
    int32_t width = 0;
    int32_t height = 0;
    // Loading comes first because the size to be scaled is learned from it. When it fails, nothing
    // is shown and the game is not held.
    if (!world.Overlays.LoadPicture(row.m_strPath, width, height)) {
        return 0;
    }
    const int32_t percent = CommandParam(cmd, 7);
    sPictureSetup setup;
    setup.PictureNo = pictureNo;
    setup.Width = ScaledSize(percent, width);
    setup.Height = ScaledSize(percent, height);
    const sFieldPoint at = EffectPoint(world, setup.Width, setup.Height, chara, cmd);
    setup.X = at.X;
    setup.Y = at.Y;
    setup.bFront = CommandParam(cmd, 6);
    setup.Percent = percent;
    setup.DisplayMode = CommandParam(cmd, 8);
    setup.Frames = WrapMul(CommandParam(cmd, 9), 6);
    setup.bCountWhenFrozen = CommandParam(cmd, 10);
    world.Overlays.ShowPicture(setup);
    // The same rule as for messages: the flag for counting while frozen also decides whether to
    // wait, and a picture shown until the stage ends is not waited for.
    if (!setup.bCountWhenFrozen || setup.DisplayMode == kShowUntilEnd) {
        return 0;
    }
    if (setup.DisplayMode == kShowUntilKey) {
        world.Game.HoldGame(kWaitPicture, 1, 0, 0);
    } else {
        world.Game.HoldGame(kWaitPicture, 0, setup.Frames, 0);
    }
    // Reached only after a wait, so the newest picture is the one shown above.
    world.Overlays.DropLastPicture();
    return 0;
}

int ChangeScreenColor(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    int32_t params[kTintParamCount] = {};
    for (int32_t i = 0; i < kTintParamCount; ++i) {
        params[i] = CommandParam(cmd, i);
    }
    world.Screen.SetScreenTint(params);
    return 0;
}

int ChangeBackground(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    cStageBackVector& layers = world.Data.Stage().m_BackList;
    const int32_t number = CommandParam(cmd, 0);
    // Layers are numbered from 1, so number 3 is element 2. Number 0, negative numbers and those
    // past the last layer are ignored without a report.
    if (number < 1 || number > static_cast<int32_t>(layers.size())) {
        return 0;
    }
    cStageBack& layer = layers[static_cast<size_t>(number - 1)];
    switch (CommandParam(cmd, 1)) {
    // The flag is changed in the loaded stage data itself, so a later toggle starts from what this
    // command left.
    case kBgShow: layer.m_bShowAtStart = 1; break;
    case kBgHide: layer.m_bShowAtStart = 0; break;
    case kBgToggle: layer.m_bShowAtStart = layer.m_bShowAtStart ? 0 : 1; break;
    default: break;
    }
    return 0;
}

int PlayCommandSe(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    // Being off the screen silences the sound only when the command asks for that.
    if (!cmd.m_SkipOffscreen || chara.m_bOnScreen) {
        world.Game.PlayDbSe(CommandParam(cmd, 0));
    }
    return 0;
}

int PlayCommandBgm(const sStageViews& world, cCharaBase&, const cEdCommand& cmd)
{
    world.Game.RequestMusic(CommandParam(cmd, 0), CommandParam(cmd, 1));
    return 0;
}

int RunCodeCommand(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    RunCode(world, cmd.m_Text, chara);
    return 0;
}
