// The command tables of flows and items: dispatch on a kind read from the
// project's files, bounds-checked (a kind outside the table does nothing).

#include "game/actors/CommandTable.h"

#include "data/records/EdCommand.h"
#include "framework/IndexError.h"
#include "game/actors/CharaBase.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageRun.h"

namespace {

// Maps command kinds to the functions that carry them out, with one table for flows and one for
// items. Flow entries take the runtime command, item entries only its record, so small adapters
// let both tables share the same executors. The two Dispatch functions look up the kind through
// the bounds-checked executor lookups and call what they find. CommandParam gives executors
// checked access to a command's parameters.
int NoCommand(const sStageViews&, cCharaBase&, cCmdRun&)
{
    return 0;
}

// Adapts a shared executor to the flow signature by passing just the record. The executor is a
// template argument, so each one gets its own plain function that fits in the table.
template <SharedExec Exec>
int Forward(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    return Exec(world, chara, cmd.Command());
}

int ForwardStageClear(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    const int result = StageClear(world, chara, cmd.Command());
    // Flows store the result as the end request, which cCharaBase::Die tests, because
    // DispatchCommand discards return values. Items call StageClear directly and return its result
    // instead.
    world.Run.m_Requests.EndRequest = result;
    return result;
}

int ForwardMessage(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    const cFlowRun* pFlow = world.Run.m_Current.pFlow;
    // The wait flag belongs to the current flow; without one, 0 is passed.
    return ShowMessage(world, chara, cmd.Command(), pFlow ? pFlow->m_bMessageWait : 0);
}

int ItemMessage(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd)
{
    // The message gets the flag as it stood before this call. It is set to 1 only afterwards, so a
    // later item message receives 1 until something resets it.
    const int result = ShowMessage(world, chara, cmd, world.Run.m_Requests.bFirstMessage);
    world.Run.m_Requests.bFirstMessage = 1;
    return result;
}

// The position in the list is the command kind, so an entry must not be moved or inserted without
// renumbering the kinds. An entry left off the end would become null.
const CommandExec s_CommandTable[kCharaCommandCount] = {
    NoCommand,                     // 0
    NoCommand,                     // 1 ウエイト: lasts its duration
    MoveLine,                      // 2
    MoveGroundTurn,                // 3
    MoveCircle,                    // 4
    MoveCharge,                    // 5
    MoveHoming,                    // 6
    MoveAvoidOffscreen,            // 7
    DisableMove,                   // 8
    ChangeFacing,                  // 9
    JumpCommand,                   // 10
    ShotCommand,                   // 11
    SwordCommand,                  // 12
    SummonBlockCommand,            // 13
    SummonCharaCommand,            // 14
    SummonItemCommand,             // 15
    FlowOperation,                 // 16
    ForwardStageClear,             // 17
    Forward<GameWait>,             // 18
    ForwardMessage,                // 19
    Forward<Warp>,                 // 20
    Forward<SetTargetCommand>,     // 21
    Forward<StatusOperation>,      // 22
    Forward<ChangeState>,          // 23
    Forward<GiveItem>,             // 24
    Forward<ChangeGraphic>,        // 25
    Forward<ChangeBaseAnimeSet>,   // 26
    Forward<RunAnime>,             // 27
    Forward<RunEffect>,            // 28
    Forward<RunCharaEffect>,       // 29
    Forward<RunScreenEffect>,      // 30
    Forward<ShowPicture>,          // 31
    Forward<ChangeScreenColor>,    // 32
    Forward<ChangeBackground>,     // 33
    Forward<PlayCommandSe>,        // 34
    Forward<PlayCommandBgm>,       // 35
    Forward<RunCodeCommand>,       // 36
};

// From kind 2 on, an item kind is the matching flow kind less 15: Warp is 5 here and 20 for flows.
// Kind 0 is null, which DispatchItemCommand turns into a result of 0.
const SharedExec s_ItemCommandTable[kItemCommandCount] = {
    nullptr,             // 0
    ChangeFlow,          // 1
    StageClear,          // 2
    GameWait,            // 3
    ItemMessage,         // 4
    Warp,                // 5
    SetTargetCommand,    // 6
    StatusOperation,     // 7
    ChangeState,         // 8
    GiveItem,            // 9
    ChangeGraphic,       // 10
    ChangeBaseAnimeSet,  // 11
    RunAnime,            // 12
    RunEffect,           // 13
    RunCharaEffect,      // 14
    RunScreenEffect,     // 15
    ShowPicture,         // 16
    ChangeScreenColor,   // 17
    ChangeBackground,    // 18
    PlayCommandSe,       // 19
    PlayCommandBgm,      // 20
    RunCodeCommand,      // 21
};

}  // namespace

int32_t CommandParam(const cEdCommand& cmd, int32_t i)
{
    // The sign is tested before the cast, because a negative index would become a huge size_t.
    if (i >= 0 && static_cast<size_t>(i) < cmd.m_Params.size()) {
        return cmd.m_Params[static_cast<size_t>(i)];
    }
    ReportIndexError('V', i, cmd.m_Params.size(), sizeof(int32_t), eIndexClose::PostClose);
    // Execution continues after the report, so a usable value is still needed: index 5 of the
    // parameters 7 and 9 gives 7.
    return cmd.m_Params.empty() ? 0 : cmd.m_Params.front();
}

CommandExec CommandExecutor(int32_t kind)
{
    // The range test must come first, as the kind is used directly as an array index.
    return (kind >= 0 && kind < kCharaCommandCount) ? s_CommandTable[kind] : nullptr;
}

SharedExec ItemCommandExecutor(int32_t kind)
{
    return (kind >= 0 && kind < kItemCommandCount) ? s_ItemCommandTable[kind] : nullptr;
}

void DispatchCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd)
{
    // A runtime command may have no record, and the kind can be read only through it.
    if (!cmd.m_pCommand) {
        return;
    }
    if (CommandExec exec = CommandExecutor(cmd.m_pCommand->m_Kind)) {
        // The executor's return value is dropped, so a flow executor has to leave lasting results
        // in the character, the command or the world.
        exec(world, chara, cmd);
    }
}

int DispatchItemCommand(const sStageViews& world, cCharaBase& hero, const cEdCommand& cmd)
{
    SharedExec exec = ItemCommandExecutor(cmd.m_Kind);
    return exec ? exec(world, hero, cmd) : 0;
}
