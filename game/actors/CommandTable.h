#pragma once
// The 37 command kinds of flows and the 22 of items, the tables through
// which a runtime command is executed, and the preparation of runtime
// commands when flows are installed.
//
// Kinds outside a table come only from damaged or foreign files: they do
// nothing. A flow command's executor gets the character and the runtime
// command; an item command's executor the character (the hero) and the
// command record. Flow kinds 17 to 36 forward to the shared executors that
// items 2 to 21 use.
//
// Where the executors are filled:
//   MoveCommands.cpp      2 to 8 (movement)
//   ActionCommands.cpp    9 to 16 (facing, jump, shot, sword, summons, flow operation)
//   StageCommands.cpp     17 to 21, 23 to 36 (stage, message, presentation)
//   StatusOperation.cpp   22 (status operation)
//   ItemCommands.cpp      item kind 1 (flow change) and the item table

#include <cstdint>

#include "data/records/EdCommandKinds.h"

class cCharaBase;
class cCmdRun;
class cEdCommand;

using CommandExec = int (*)(cCharaBase& chara, cCmdRun& cmd);
using SharedExec = int (*)(cCharaBase& chara, const cEdCommand& cmd);
using PrepareFn = void (*)(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);

// Runs the executor of the runtime command's kind; a kind outside the table
// does nothing.
void DispatchCommand(cCharaBase& chara, cCmdRun& cmd);
// Runs one item command on the hero; its result (non-zero ends the item's
// command list). A kind outside the table does nothing and gives 0.
int DispatchItemCommand(cCharaBase& hero, const cEdCommand& cmd);
// The executor of a flow kind, null for kinds without one and outside 0 to 36.
CommandExec CommandExecutor(int32_t kind);
SharedExec ItemCommandExecutor(int32_t kind);

// Parameter i of a command; a missing one is reported as a bad index (the
// game then closes) and the first parameter, or 0, is used.
int32_t CommandParam(const cEdCommand& cmd, int32_t i);

// Preparation at installation: duration, speeds and the kind's own
// preparation (kinds 2 to 7 and 10).
void PrepareCommand(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
// Completes speed or duration from the setting type: 1 speed = distance /
// duration, 2 duration = distance / speed (a speed of 0 leaves it).
void CommandTiming(cCmdRun& cmd, int32_t copyIndex);
PrepareFn CommandPreparer(int32_t kind);

// Executors (one per kind; see the file list above).
int MoveLine(cCharaBase& chara, cCmdRun& cmd);
int MoveGroundTurn(cCharaBase& chara, cCmdRun& cmd);
int MoveCircle(cCharaBase& chara, cCmdRun& cmd);
int MoveCharge(cCharaBase& chara, cCmdRun& cmd);
int MoveHoming(cCharaBase& chara, cCmdRun& cmd);
int MoveAvoidOffscreen(cCharaBase& chara, cCmdRun& cmd);
int DisableMove(cCharaBase& chara, cCmdRun& cmd);
int ChangeFacing(cCharaBase& chara, cCmdRun& cmd);
int JumpCommand(cCharaBase& chara, cCmdRun& cmd);
int ShotCommand(cCharaBase& chara, cCmdRun& cmd);
int SwordCommand(cCharaBase& chara, cCmdRun& cmd);
int SummonBlockCommand(cCharaBase& chara, cCmdRun& cmd);
int SummonCharaCommand(cCharaBase& chara, cCmdRun& cmd);
int SummonItemCommand(cCharaBase& chara, cCmdRun& cmd);
int FlowOperation(cCharaBase& chara, cCmdRun& cmd);

int StageClear(cCharaBase& chara, const cEdCommand& cmd);
int GameWait(cCharaBase& chara, const cEdCommand& cmd);
int ShowMessage(cCharaBase& chara, const cEdCommand& cmd, int32_t bFirstMessage);
int Warp(cCharaBase& chara, const cEdCommand& cmd);
int SetTargetCommand(cCharaBase& chara, const cEdCommand& cmd);
int StatusOperation(cCharaBase& chara, const cEdCommand& cmd);
int ChangeState(cCharaBase& chara, const cEdCommand& cmd);
int GiveItem(cCharaBase& chara, const cEdCommand& cmd);
int ChangeGraphic(cCharaBase& chara, const cEdCommand& cmd);
int ChangeBaseAnimeSet(cCharaBase& chara, const cEdCommand& cmd);
int RunAnime(cCharaBase& chara, const cEdCommand& cmd);
int RunEffect(cCharaBase& chara, const cEdCommand& cmd);
int RunCharaEffect(cCharaBase& chara, const cEdCommand& cmd);
int RunScreenEffect(cCharaBase& chara, const cEdCommand& cmd);
int ShowPicture(cCharaBase& chara, const cEdCommand& cmd);
int ChangeScreenColor(cCharaBase& chara, const cEdCommand& cmd);
int ChangeBackground(cCharaBase& chara, const cEdCommand& cmd);
int PlayCommandSe(cCharaBase& chara, const cEdCommand& cmd);
int PlayCommandBgm(cCharaBase& chara, const cEdCommand& cmd);
int RunCodeCommand(cCharaBase& chara, const cEdCommand& cmd);
int ChangeFlow(cCharaBase& chara, const cEdCommand& cmd);

// Preparations.
void PrepareLine(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareCharge(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareHoming(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareTimingOnly(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareCircle(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareJump(cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
