#pragma once
// The game around stage play as the characters and commands reach it: the
// players' input records, the lives, the area number of the stage, a move
// on the world map, the common variables, the frame rate, the blend pair of
// an animated colour number, sounds and music, and the holds of the game
// while a command waits.

#include <cstdint>

#include "game/engine/DrawTypes.h"
#include "game/engine/Input.h"

// System sounds of play.
enum : int32_t {
    kSeCursor = 0, kSeDecide = 1, kSeCancel = 2, kSeError = 3, kSeMenu = 4, kSeSave = 5, kSePage = 6,
    kSeDamage = 7, kSeHeroDeath = 8, kSeEnemyDeath = 9, kSeBlockJump = 10, kSeMessage = 11,
    kSeMessageNext = 12, kSeWarning = 13, kSeStageClear = 14, kSeOneUp = 15, kSeRanking = 16,
};
constexpr int32_t kCommonVarCount = 256;
// Sound entry n + 16 is database sound n.
constexpr int32_t kDbSoundBase = 16;

class iStageGame {
public:
    virtual ~iStageGame() = default;

    virtual const cInputVector& Inputs() = 0;
    // 999999: unlimited.
    virtual int32_t Lives() = 0;
    virtual void SetLives(int32_t lives) = 0;
    virtual int32_t AreaNumber() = 0;
    virtual void WarpOnWorldMap(int32_t x, int32_t y) = 0;
    // Common variable 1 to 255; other numbers read 0 and are not written.
    virtual int32_t CommonVar(int32_t number) = 0;
    virtual void SetCommonVar(int32_t number, int32_t value) = 0;
    virtual int32_t FrameRate() = 0;
    virtual sBltColorPair ColourPair(int32_t colour) = 0;

    // System sound n; music.
    virtual void PlaySe(int32_t n) = 0;
    virtual void RequestMusic(int32_t musicNo, int32_t bLoop) = 0;
    // Database sound n (0 none).
    void PlayDbSe(int32_t n)
    {
        if (n != 0) {
            PlaySe(n + kDbSoundBase);
        }
    }
    // The game holds for a command (a wait of a kind, for the key or for a
    // number of frames) while the play screen is drawn.
    virtual void HoldGame(int32_t kind, int32_t bWaitKey, int32_t frames, int32_t bNoKeyDelay) = 0;
};
