#pragma once
// Numbers of the character commands that the command record itself tests
// (item kinds from 2 on are the character kinds moved down).

#include <cstdint>

enum : int32_t {
    kCmdChargeMove = 5,
    kCmdShot = 11,
    kCmdSword = 12,
    kCmdSummonBlock = 13,
    kCmdSummonChara = 14,
    kCmdSummonItem = 15,
    kCmdFlowOp = 16,
    kCmdStageClear = 17,
    kCmdSetTarget = 21,
    kCmdStatusOp = 22,
    kCmdStatusOp2 = 23,
    kCmdGetItem = 24,
    kCmdChangeGraphic = 25,
    kCmdAnimeSet = 26,
    kCmdAnime = 27,
    kCmdEffect = 28,
    kCmdCharaEffect = 29,
    kCmdScrEffect = 30,
    kCmdPicture = 31,
    kCmdSound = 34,
    kCmdBgm = 35,
};
