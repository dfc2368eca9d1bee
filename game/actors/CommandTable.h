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

#include "data/vocabulary/CommandKinds.h"

class cCharaBase;
class cCmdRun;
class cEdCommand;
struct sStageViews;

using CommandExec = int (*)(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
using SharedExec = int (*)(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
using PrepareFn = void (*)(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);

// Runs the executor of the runtime command's kind; a kind outside the table
// does nothing.
void DispatchCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
// Runs one item command on the hero; its result (non-zero ends the item's
// command list). A kind outside the table does nothing and gives 0.
int DispatchItemCommand(const sStageViews& world, cCharaBase& hero, const cEdCommand& cmd);
// The executor of a flow kind, null for kinds without one and outside 0 to 36.
CommandExec CommandExecutor(int32_t kind);
SharedExec ItemCommandExecutor(int32_t kind);

// Parameter i of a command; a missing one is reported as a bad index (the
// game then closes) and the first parameter, or 0, is used.
int32_t CommandParam(const cEdCommand& cmd, int32_t i);

// Preparation at installation: duration, speeds and the kind's own
// preparation (kinds 2 to 7 and 10).
void PrepareCommand(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
// Completes speed or duration from the setting type: 1 speed = distance /
// duration, 2 duration = distance / speed (a speed of 0 leaves it).
void CommandTiming(cCmdRun& cmd, int32_t copyIndex);
PrepareFn CommandPreparer(int32_t kind);

// Executors (one per kind; see the file list above).
int MoveLine(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int MoveGroundTurn(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int MoveCircle(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int MoveCharge(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int MoveHoming(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int MoveAvoidOffscreen(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int DisableMove(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int ChangeFacing(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int JumpCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int ShotCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int SwordCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int SummonBlockCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int SummonCharaCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int SummonItemCommand(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);
int FlowOperation(const sStageViews& world, cCharaBase& chara, cCmdRun& cmd);

int StageClear(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int GameWait(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ShowMessage(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd, int32_t bFirstMessage);
int Warp(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int SetTargetCommand(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int StatusOperation(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ChangeState(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int GiveItem(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ChangeGraphic(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ChangeBaseAnimeSet(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int RunAnime(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int RunEffect(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int RunCharaEffect(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int RunScreenEffect(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ShowPicture(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ChangeScreenColor(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ChangeBackground(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int PlayCommandSe(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int PlayCommandBgm(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int RunCodeCommand(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);
int ChangeFlow(const sStageViews& world, cCharaBase& chara, const cEdCommand& cmd);

// Preparations.
void PrepareLine(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareCharge(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareHoming(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareTimingOnly(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareCircle(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
void PrepareJump(const sStageViews& world, cCmdRun& cmd, cCharaBase& chara, int32_t bFacing);
