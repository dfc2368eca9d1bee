#pragma once
// The shell's play host with what the main window and its threads answer
// in the game (cGamePlayHost) answered as by a game without a window: the
// sounds asked for kept, no music, no keys down, the clock at 0, no replay
// saved, no stop, the waits and the ranking view not run.

#include <cstdint>
#include <vector>

#include "game/shell/ShellPlayHost.h"

class cShellTestHost : public cShellPlayHost {
public:
    using cShellPlayHost::cShellPlayHost;

    void PlaySe(int32_t n) override { m_Sounds.push_back(n); }
    void RequestMusic(int32_t, int32_t) override {}
    bool IsKeyDown(int32_t) override { return false; }
    uint32_t ClockMs() override { return 0; }
    int CheckReplaySaveKeys() override { return 0; }
    bool StopRequested() override { return false; }
    void WaitWhileInactive() override {}
    void RunPauseWait(cPlayScene&) override {}
    void ShowRankings(cPlayScene&) override {}

    std::vector<int32_t> m_Sounds;
};
