/*
 * Turns joystick and keyboard state into one direction word and one button word, and derives past
 * states, auto-repeat and one-shot presses from them. ReadDefault and ReadConfigured exclude each
 * other through the configuration's bUse flag; the methods that follow work on the words they
 * leave in m_Dir and m_Buttons. UpdateRepeat and OneShotButtons strip bits from those words, so
 * rings or histories updated after them record the filtered input.
 */
#include "game/engine/Input.h"

#include <climits>

namespace {

// Both limits lie 10000 in from the ends of an axis of 0 to 65535; anything between them counts as
// centred.
constexpr uint32_t kStickLow = 10000;
constexpr uint32_t kStickHigh = 55535;
constexpr int32_t kVkLeft = 0x25;
constexpr int32_t kVkUp = 0x26;
constexpr int32_t kVkRight = 0x27;
constexpr int32_t kVkDown = 0x28;
const int32_t kButtonKeys[8] = {'Z', 'X', 'C', 'V', 'A', 'S', 'D', 'F'};

// Stops at the largest value, so a state held for very long does not overflow.
void AddFrame(int32_t& frames)
{
    if (frames < INT32_MAX) {
        ++frames;
    }
}

// The flag separates a stick code that is not held from a code that is no stick direction at all,
// which the caller then treats as a button mask.
bool StickCodeHolds(uint16_t code, const sJoyState& joy, bool& bIsStick)
{
    bIsStick = true;
    switch (code) {
    case kStickLeft:
        return joy.X <= kStickLow;
    case kStickRight:
        return joy.X >= kStickHigh;
    case kStickUp:
        return joy.Y <= kStickLow;
    case kStickDown:
        return joy.Y >= kStickHigh;
    default:
        bIsStick = false;
        return false;
    }
}

}  // namespace

// Numbers run 1 to 9 in rows from the top, with 5 as the centre: left and up give 4 - 3 = 1, down
// alone gives 8. If opposite bits are both set, left and up win.
int32_t DirectionNumber(uint16_t dir)
{
    int32_t n = (dir & kDirLeft) ? 4 : ((dir & kDirRight) ? 6 : 5);
    if (dir & kDirUp) {
        n -= 3;
    } else if (dir & kDirDown) {
        n += 3;
    }
    return n;
}

// Entries 0 to 8 need an exact match, so left with up does not count as left; 9 stands for any
// direction, and other numbers never hold.
bool DirHistoryHolds(int32_t k, uint16_t dir)
{
    static const uint16_t exact[9] = {0, kDirLeft, kDirRight, kDirUp, kDirDown, kDirLeft | kDirUp,
                                      kDirLeft | kDirDown, kDirRight | kDirUp, kDirRight | kDirDown};
    if (k == 9) {
        return dir != 0;
    }
    return k >= 0 && k < 9 && dir == exact[k];
}

cInput::cInput()
{
    ClearRings();
    SetDefaultButtonMasks();
    ResetHistories();
}

void cInput::SetDefaultButtonMasks()
{
    for (int k = 0; k < 8; ++k) {
        m_JoyMasks[k] = static_cast<uint16_t>(1u << k);
    }
}

void cInput::SetRepeat(uint32_t delay, uint32_t interval)
{
    m_RepeatDelay = delay;
    m_RepeatInterval = interval;
}

void cInput::ClearDirection()
{
    m_Dir = 0;
    // 5 is the neutral number that the readers shift by 1 sideways and by 3 up or down.
    m_DirNo = 5;
}

void cInput::ClearRings()
{
    for (auto& ring : m_Rings) {
        for (sWordRun& run : ring) {
            run = sWordRun();
        }
    }
    m_RingPos[0] = m_RingPos[1] = 0;
}

void cInput::ResetHistories()
{
    m_DirRuns.assign(kDirHistoryCount, KeyRunList(kRunCount));
    m_ButtonRuns.assign(kButtonHistoryCount, KeyRunList(kRunCount));
}

// Overwrites both words from the joystick and tells whether the stick is off centre. Pressed
// buttons are not part of the result.
bool cInput::TakeStick(const sJoyState& joy)
{
    ClearDirection();
    if (joy.X <= kStickLow) {
        m_Dir |= kDirLeft;
        m_DirNo = 4;
    } else if (joy.X >= kStickHigh) {
        m_Dir |= kDirRight;
        m_DirNo = 6;
    }
    if (joy.Y <= kStickLow) {
        m_Dir |= kDirUp;
        m_DirNo -= 3;
    } else if (joy.Y >= kStickHigh) {
        m_Dir |= kDirDown;
        m_DirNo += 3;
    }
    m_Buttons = 0;
    for (int k = 0; k < 8; ++k) {
        if (joy.Buttons & m_JoyMasks[k]) {
            m_Buttons |= static_cast<uint16_t>(1u << k);
        }
    }
    return m_DirNo != 5;
}

int cInput::ReadDefault(cInputDevices& devices, const sKeyConfig& config, int32_t joystick, int32_t flags,
                        int32_t retry)
{
    if (config.bUse) {
        return 0;
    }
    bool bDeflected = false;
    bool bPressed = false;
    // After a failed read the joystick is left alone for a while: with retry 30 the counter is set
    // to 60, the next 60 calls only count down, and the one after them tries again.
    if (m_bJoyPresent || m_JoyRetry <= 0) {
        sJoyState joy;
        if (!devices.ReadJoystick(joystick, joy)) {
            m_bJoyPresent = 0;
            m_JoyRetry = 2 * retry;
        } else {
            m_bJoyPresent = 1;
            if (flags & kReadJoystick) {
                bDeflected = TakeStick(joy);
                bPressed = m_Buttons != 0;
            }
        }
    } else {
        --m_JoyRetry;
    }
    if (!(flags & kReadKeyboard)) {
        return 1;
    }
    // Direction and buttons fall back to the keyboard separately, so a deflected stick can be
    // combined with keyboard buttons.
    if (!bDeflected) {
        ClearDirection();
        if (devices.IsKeyDown(kVkLeft)) {
            // Left and right together set both bits, while their numbers cancel out to the neutral
            // column.
            m_Dir |= kDirLeft;
            m_DirNo -= 1;
        }
        if (devices.IsKeyDown(kVkRight)) {
            m_Dir |= kDirRight;
            m_DirNo += 1;
        }
        if (devices.IsKeyDown(kVkUp)) {
            m_Dir |= kDirUp;
            m_DirNo -= 3;
        }
        if (devices.IsKeyDown(kVkDown)) {
            m_Dir |= kDirDown;
            m_DirNo += 3;
        }
    }
    if (!bPressed) {
        m_Buttons = 0;
        for (int k = 0; k < 8; ++k) {
            if (devices.IsKeyDown(kButtonKeys[k])) {
                m_Buttons |= static_cast<uint16_t>(1u << k);
            }
        }
    }
    return 1;
}

int cInput::ReadConfigured(cInputDevices& devices, const sKeyConfig& config, int32_t players, int32_t retry)
{
    if (!config.bUse) {
        return 0;
    }
    sJoyState joys[kMaxJoysticks];
    bool bRead[kMaxJoysticks] = {};
    // Held to the size of the local arrays, whatever the configuration says.
    const int32_t joysticks = config.Joysticks < kMaxJoysticks ? config.Joysticks : kMaxJoysticks;
    for (int32_t j = 0; j < joysticks; ++j) {
        if (m_bJoyPresent || m_JoyRetry <= 0) {
            bRead[j] = devices.ReadJoystick(j, joys[j]);
            m_bJoyPresent = bRead[j] ? 1 : 0;
            if (!bRead[j]) {
                m_JoyRetry = 2 * retry;
            }
        } else {
            --m_JoyRetry;
        }
    }
    auto isDown = [&](int32_t entry) {
        const sKeyEntry& key = config.Entries[entry];
        if (key.Device == kKeyboardDevice) {
            return devices.IsKeyDown(key.Code);
        }
        // An entry for a joystick that was not read this time, or with code 0, counts as not
        // pressed.
        if (key.Device < 0 || key.Device >= kMaxJoysticks || !bRead[key.Device] || key.Code == 0) {
            return false;
        }
        bool bStick = false;
        const bool bHolds = StickCodeHolds(key.Code, joys[key.Device], bStick);
        return bStick ? bHolds : (joys[key.Device].Buttons & key.Code) != 0;
    };
    // One configuration record: only the first player has entries.
    if (players >= 1) {
        ClearDirection();
        m_Buttons = 0;
        // Entries 0 to 3 are left, right, up and down. Unlike in ReadDefault, the first of two
        // opposite keys wins, so both bits are never set together.
        if (isDown(0)) {
            m_Dir |= kDirLeft;
            m_DirNo -= 1;
        } else if (isDown(1)) {
            m_Dir |= kDirRight;
            m_DirNo += 1;
        }
        if (isDown(2)) {
            m_Dir |= kDirUp;
            m_DirNo -= 3;
        } else if (isDown(3)) {
            m_Dir |= kDirDown;
            m_DirNo += 3;
        }
        // Count includes the four directions, so a count of 10 gives buttons 0 to 5.
        for (int32_t k = 0; k + 4 < config.Count && k < 8; ++k) {
            if (isDown(4 + k)) {
                m_Buttons |= static_cast<uint16_t>(1u << k);
            }
        }
    }
    return 1;
}

// Stores each word as runs of equal values with their length, and a new run overwrites the oldest.
// The lengths are frames only if this is called once per frame.
void cInput::UpdateRings()
{
    const uint16_t words[2] = {m_Dir, m_Buttons};
    for (int ring = 0; ring < 2; ++ring) {
        sWordRun& current = m_Rings[ring][m_RingPos[ring]];
        if (current.Value == words[ring]) {
            AddFrame(current.Frames);
        } else {
            m_RingPos[ring] = (m_RingPos[ring] + 1) % kRingSize;
            m_Rings[ring][m_RingPos[ring]] = sWordRun{words[ring], 1};
        }
    }
}

uint16_t cInput::PastWord(int32_t ring, int32_t framesAgo) const
{
    const int32_t r = ring == 0 ? 0 : 1;
    int32_t pos = m_RingPos[r];
    // Walks back from the newest run. If that has 3 frames, 2 frames ago still falls in it, and 3
    // frames ago leaves a remainder of 1 in the run before. The 64-bit type keeps the + 1 from
    // overflowing.
    int64_t remaining = static_cast<int64_t>(framesAgo) + 1;
    for (int32_t i = 0; i < kRingSize && remaining > m_Rings[r][pos].Frames; ++i) {
        remaining -= m_Rings[r][pos].Frames;
        pos = (pos + kRingSize - 1) % kRingSize;
    }
    return m_Rings[r][pos].Value;
}

void cInput::UpdateHistories()
{
    auto update = [](KeyRunList& runs, bool bHolds) {
        const int32_t state = bHolds ? 1 : 0;
        if (runs.empty() || runs.front().State != state) {
            runs.insert(runs.begin(), sKeyRun{state, 1});
            // Cuts the list back to its fixed length, dropping the oldest run.
            runs.resize(kRunCount);
        } else {
            AddFrame(runs.front().Frames);
        }
    };
    for (int32_t k = 0; k < kDirHistoryCount; ++k) {
        update(m_DirRuns.At(k), DirHistoryHolds(k, m_Dir));
    }
    // Entry 0 follows the state with no button down; entry k follows button bit k - 1.
    update(m_ButtonRuns.At(0), m_Buttons == 0);
    for (int32_t k = 1; k < kButtonHistoryCount; ++k) {
        update(m_ButtonRuns.At(k), (m_Buttons & (1u << (k - 1))) != 0);
    }
}

void cInput::UpdateRepeat()
{
    const uint16_t previous = static_cast<uint16_t>((m_DirHistory & 0xF));
    // The direction is saved before filtering, four bits per call. Otherwise a bit stripped below
    // would look like a change next time and restart the count.
    m_DirHistory = static_cast<uint16_t>((m_DirHistory << 4) | (m_Dir & 0xF));
    auto filter = [this, previous](uint16_t bits, uint32_t& counter) {
        if ((m_Dir & bits) != (previous & bits)) {
            counter = 0;
            return;
        }
        ++counter;
        // A change passes at once with the counter at 0. With a delay of 20 and an interval of 5,
        // calls 1 to 19 are suppressed and 20, 25 and 30 pass; with a delay of 12 the first repeat
        // comes at 15, the next multiple of the interval.
        const bool bRepeat = counter >= m_RepeatDelay &&
                             (m_RepeatInterval == 0 || counter % m_RepeatInterval == 0);
        if (!bRepeat) {
            m_Dir = static_cast<uint16_t>(m_Dir & ~bits);
        }
    };
    filter(kDirLeft | kDirRight, m_RepeatH);
    filter(kDirUp | kDirDown, m_RepeatV);
}

// Lets a press through for one call and then hides the masked buttons until a call finds none of
// them down. The latch is shared, so a second button pressed while the first is held is hidden
// too.
void cInput::OneShotButtons(uint16_t mask)
{
    if (mask == 0) {
        mask = 0xFF;
    }
    const bool bAnyAtStart = (m_Buttons & mask) != 0;
    for (int bit = 0; bit < 8; ++bit) {
        const uint16_t b = static_cast<uint16_t>(1u << bit);
        if (!(mask & b) || !(m_Buttons & b)) {
            continue;
        }
        if (m_OneShotLatch == 1) {
            m_Buttons = static_cast<uint16_t>(m_Buttons & ~b);
        } else {
            m_OneShotLatch = 1;
            // Returns with the word untouched, so buttons pressed in the same call all get
            // through.
            return;
        }
    }
    if (bAnyAtStart) {
        m_Buttons = static_cast<uint16_t>(m_Buttons & ~mask);
    } else {
        m_OneShotLatch = 0;
    }
}
