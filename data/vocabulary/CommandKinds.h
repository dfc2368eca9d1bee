#pragma once
// The kinds of commands (cEdCommand::m_Kind): the 37 kinds of a character's
// flows (table 0) and the 22 of an item's effect (table 1). Item kind 1
// changes the character's flows; item kinds 2 to 21 are the flow kinds 17
// to 36 in the same order, with the same parameters. One list for the
// records, the editor's dialogs and summaries, and the game's executors.

#include <cstdint>

enum eCommandKind : int32_t {
    kCmdNone = 0,
    kCmdWait = 1,
    kCmdMoveLine = 2,
    kCmdMoveGroundTurn = 3,
    kCmdMoveCircle = 4,
    kCmdMoveCharge = 5,
    kCmdMoveHoming = 6,
    kCmdMoveAvoid = 7,
    kCmdMoveDisable = 8,
    kCmdFacing = 9,
    kCmdJump = 10,
    kCmdShot = 11,
    kCmdSword = 12,
    kCmdSummonBlock = 13,
    kCmdSummonChara = 14,
    kCmdSummonItem = 15,
    kCmdFlowOp = 16,
    kCmdStageClear = 17,
    kCmdGameWait = 18,
    kCmdMessage = 19,
    kCmdWarp = 20,
    kCmdSetTarget = 21,
    kCmdStatusOp = 22,
    kCmdStatusOp2 = 23,
    kCmdGetItem = 24,
    kCmdChangeGraphic = 25,
    kCmdAnimeSet = 26,
    kCmdAnime = 27,
    kCmdEffect = 28,
    kCmdCharaEffect = 29,
    kCmdScreenEffect = 30,
    kCmdPicture = 31,
    kCmdScreenColour = 32,
    kCmdBackground = 33,
    kCmdSound = 34,
    kCmdBgm = 35,
    kCmdCode = 36,
};

constexpr int32_t kCharaCommandCount = 37;
constexpr int32_t kItemCommandCount = 22;
// Item kind 1; item kind k from 2 on is flow kind k + kItemToCharaKind.
constexpr int32_t kItemCmdFlowChange = 1;
constexpr int32_t kItemToCharaKind = kCmdStageClear - 2;
