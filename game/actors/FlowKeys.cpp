// Key conditions of flows: matching a sequence of key conditions against
// player 1's key histories, and the present-only test of the hero.
//
// A time point is kept as a number of frames before the present; at a time
// point every history stands in the run that covers that moment, and a key
// test sees the part of that run lying before the time point.

#include <algorithm>

#include "data/records/EdKeyCond.h"
#include "game/actors/CharaBase.h"
#include "game/engine/Input.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageGame.h"
#include "game/actors/StageRun.h"

namespace {

constexpr int32_t kKeySlots = 19;

enum : uint8_t { kWantNone = 0, kWantPressed = 1, kWantReleased = 2 };
enum : uint8_t { kJoinAll = 0, kJoinAny = 1, kJoinOne = 2 };

// Slots exchanged when "→" and "←" are read as front and back for a
// character facing left.
int32_t MirrorSlot(int32_t slot)
{
    switch (slot) {
    case 1: return 2;
    case 2: return 1;
    case 5: return 7;
    case 7: return 5;
    case 6: return 8;
    case 8: return 6;
    default: return slot;
    }
}

const KeyRunList& History(const cInput& input, int32_t slot)
{
    return slot < kDirHistoryCount ? input.m_DirRuns.At(slot) : input.m_ButtonRuns.At(slot - kDirHistoryCount);
}

// The run covering the moment `back` frames ago and the part of it before
// that moment.
void RunAt(const KeyRunList& runs, int64_t back, int32_t& index, int64_t& part)
{
    int64_t start = 0;  // frames from the present to the newer end of run i
    const int32_t last = static_cast<int32_t>(std::min<size_t>(runs.size(), kRunCount)) - 1;
    for (int32_t i = 0; i <= last; ++i) {
        const int64_t end = start + runs[i].Frames;
        if (back < end || i == last) {
            index = i;
            part = end - back;
            return;
        }
        start = end;
    }
    index = 0;
    part = 0;
}

// The join of a key condition over its wanted keys.
bool JoinHolds(uint8_t judge, int32_t matched, int32_t wanted)
{
    switch (judge) {
    case kJoinAll:
        return matched == wanted;
    case kJoinAny:
        return matched >= 1;
    case kJoinOne:
        return matched == 1;
    default:
        return false;
    }
}

bool MatchKeyRun(const sKeyRun& run, int64_t length, const cEdKeyCond& cond, uint8_t wanted)
{
    if (wanted == kWantPressed) {
        if (run.State != 1 || length <= 0) {
            return false;
        }
        return cond.m_PressEndless || (length >= cond.m_PressMin && length <= cond.m_PressMax);
    }
    return wanted == kWantReleased && run.State == 0 && length > 0;
}

// Calls test(slot of the history, wanted state) for every key the condition
// wants; how many were wanted and how many passed.
template <class Test>
void ForWantedKeys(const cEdKeyCond& cond, bool bMirror, int32_t& wanted, int32_t& matched, Test test)
{
    wanted = matched = 0;
    const int32_t slots = std::min<int32_t>(kKeySlots, static_cast<int32_t>(cond.m_Keys.size()));
    for (int32_t slot = 0; slot < slots; ++slot) {
        const uint8_t state = cond.m_Keys[static_cast<size_t>(slot)];
        if (state == kWantNone) {
            continue;
        }
        ++wanted;
        if (test(bMirror ? MirrorSlot(slot) : slot, state)) {
            ++matched;
        }
    }
}

// One key condition at a time point; the consumed length on a match.
bool MatchKeyConditionAt(const cInput& input, const cEdKeyCond& cond, int64_t back, bool bMirror,
                         int64_t& consumed)
{
    int32_t wantedKeys = 0;
    int32_t matched = 0;
    int64_t shortest = INT64_MAX;
    int64_t longest = 0;
    ForWantedKeys(cond, bMirror, wantedKeys, matched, [&](int32_t slot, uint8_t wanted) {
        const KeyRunList& runs = History(input, slot);
        int32_t index = 0;
        int64_t part = 0;
        RunAt(runs, back, index, part);
        if (!MatchKeyRun(runs.At(index), part, cond, wanted)) {
            return false;
        }
        shortest = std::min(shortest, part);
        longest = std::max(longest, part);
        return true;
    });
    // All keys: the shortest part; one or any: the longest (the one).
    consumed = cond.m_KeyJudge == kJoinAll ? (matched ? shortest : 0) : longest;
    return JoinHolds(cond.m_KeyJudge, matched, wantedKeys);
}

bool Mirrored(const cStageRun& run, const cEdKeyCond& cond)
{
    const cCharaBase* pCurrent = run.m_Current.pChara;
    return cond.m_FrontBack && pCurrent && !pCurrent->m_bFacing;
}

}  // namespace

bool cCharaBase::MatchKeySequence(const sStageViews& world, const std::vector<const cEdKeyCond*>& conds, int32_t slack) const
{
    const cInputVector& inputs = world.Game.Inputs();
    if (conds.empty() || inputs.empty()) {
        return conds.empty();
    }
    const cInput& input = inputs.front();
    int64_t back = 0;
    int64_t consumed = 0;
    const int32_t lastIndex = static_cast<int32_t>(conds.size()) - 1;
    if (!MatchKeyConditionAt(input, *conds[lastIndex], back, Mirrored(world.Run, *conds[lastIndex]), consumed)) {
        return false;
    }
    back += consumed;
    for (int32_t i = lastIndex - 1; i >= 0; --i) {
        const cEdKeyCond& cond = *conds[i];
        const bool bMirror = Mirrored(world.Run, cond);
        bool bMatched = MatchKeyConditionAt(input, cond, back, bMirror, consumed);
        int64_t tried = back;
        for (int32_t s = 0; !bMatched && s < slack; ++s) {
            ++tried;
            bMatched = MatchKeyConditionAt(input, cond, tried, bMirror, consumed);
        }
        if (!bMatched) {
            tried = std::max<int64_t>(back - 1, 0);
            bMatched = MatchKeyConditionAt(input, cond, tried, bMirror, consumed);
        }
        if (!bMatched) {
            return false;
        }
        back = tried + consumed;
    }
    return true;
}

bool cCharaBase::MatchKeyConditionNow(const cInput& input, const cEdKeyCond& cond, bool bMirror)
{
    int32_t wantedKeys = 0;
    int32_t matched = 0;
    ForWantedKeys(cond, bMirror, wantedKeys, matched, [&input](int32_t slot, uint8_t wanted) {
        const KeyRunList& runs = History(input, slot);
        const int32_t state = runs.empty() ? 0 : runs.front().State;
        return (wanted == kWantPressed && state == 1) || (wanted == kWantReleased && state == 0);
    });
    return JoinHolds(cond.m_KeyJudge, matched, wantedKeys);
}

int32_t cCharaBase::FirstPressedDirection(const cInput& input)
{
    for (int32_t k = 0; k < kDirHistoryCount; ++k) {
        const KeyRunList& runs = input.m_DirRuns.At(k);
        if (!runs.empty() && runs.front().State == 1) {
            return k;
        }
    }
    return 0;
}
