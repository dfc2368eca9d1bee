#pragma once
// One player's input record: the direction and button words of the frame,
// the direction as a keypad number, key repeat and one-shot filtering for
// menus, a 32-entry run ring of each word (replays, past words) and the 19
// run histories that the key conditions of flows test.
//
// Direction bits: 1 left, 2 right, 4 up, 8 down. Button bits 1 to 128 are
// buttons 1 to 8 (1 decides, 2 cancels in the menus). Direction number:
// keypad style, 1 to 9 with 5 neutral (1 up-left, 2 up, 3 up-right, 4 left,
// 6 right, 7 down-left, 8 down, 9 down-right).

#include <cstdint>
#include <vector>

#include "framework/CheckedVector.h"
#include "game/engine/InputDevices.h"
#include "game/engine/KeyConfig.h"

enum : uint16_t { kDirLeft = 1, kDirRight = 2, kDirUp = 4, kDirDown = 8 };

constexpr int32_t kRingSize = 32;
constexpr int32_t kRunCount = 32;
constexpr int32_t kDirHistoryCount = 10;
constexpr int32_t kButtonHistoryCount = 9;

// One run of a history: how long a condition has held (state 1) or not (0).
struct sKeyRun {
    int32_t State = 0;
    int32_t Frames = 0;
};
// 32 runs, newest first.
using KeyRunList = cCheckedVector<sKeyRun>;

// One run of a word ring.
struct sWordRun {
    uint16_t Value = 0;
    int32_t Frames = 0;
};

// Flags of cInput::ReadDefault.
enum : int32_t { kReadJoystick = 1, kReadKeyboard = 2 };

class cInput {
public:
    cInput();

    // Fixed default keys (and joystick j): 0 when the configuration is in
    // use (nothing read), else 1.
    int ReadDefault(cInputDevices& devices, const sKeyConfig& config, int32_t joystick, int32_t flags,
                    int32_t retry);
    // The configured keys: 0 when the configuration is not in use, else 1.
    int ReadConfigured(cInputDevices& devices, const sKeyConfig& config, int32_t players, int32_t retry);

    void SetDefaultButtonMasks();
    void SetRepeat(uint32_t delay, uint32_t interval);
    void ClearDirection();
    void ClearButtons() { m_Buttons = 0; }
    void ClearRings();
    void ResetHistories();
    // Appends this frame's words to the rings.
    void UpdateRings();
    // The word of a ring (0 direction, 1 buttons) as it was frames ago.
    uint16_t PastWord(int32_t ring, int32_t framesAgo) const;
    // Updates the 19 run histories from this frame's words.
    void UpdateHistories();
    // Menu key repeat: a held direction acts when pressed, then after the
    // delay and every interval.
    void UpdateRepeat();
    // Menu one-shot filter of the masked buttons (0: all eight).
    void OneShotButtons(uint16_t mask);

    uint16_t m_Dir = 0;
    uint16_t m_Buttons = 0;
    uint16_t m_DirHistory = 0;  // raw directions of the last four frames, newest in the low nibble
    sWordRun m_Rings[2][kRingSize];
    int32_t m_RingPos[2] = {0, 0};
    cCheckedVector<KeyRunList> m_DirRuns;     // 10 histories (see DirHistoryHolds)
    cCheckedVector<KeyRunList> m_ButtonRuns;  // 9: no button, buttons 1 to 8
    int32_t m_DirNo = 5;
    uint32_t m_RepeatH = 0;
    uint32_t m_RepeatV = 0;
    uint32_t m_RepeatDelay = 18;
    uint32_t m_RepeatInterval = 6;
    int32_t m_OneShotLatch = 0;
    uint16_t m_JoyMasks[8];
    int32_t m_bJoyPresent = 0;
    int32_t m_JoyRetry = 0;

private:
    // Applies a successful read of joystick state to the words; true when
    // the stick is deflected.
    bool TakeStick(const sJoyState& joy);
};

using cInputVector = cCheckedVector<cInput>;

// 1 to 9 from the direction bits.
int32_t DirectionNumber(uint16_t dir);
// Whether direction history k (0 neutral, 1 left only, 2 right only, 3 up
// only, 4 down only, 5 up-left, 6 down-left, 7 up-right, 8 down-right, 9 any
// direction) holds for a direction word.
bool DirHistoryHolds(int32_t k, uint16_t dir);
