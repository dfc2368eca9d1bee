#pragma once
// The game's host of stage play: sounds and music through the main window,
// keys read directly, the clock, the pause thread that keeps the play
// screen drawn while a command or the extra-life display holds the game,
// and the thread that shows the rankings after registering (the result-save
// thread); and the play parts the game installs (the play scene in its
// slot, the stop request of a closing window, the players' input).

#include <atomic>
#include <cstdint>
#include <string>

#include "game/shell/ShellPlayHost.h"

class cGameProgram;

class cGamePlayHost : public cShellPlayHost {
public:
    explicit cGamePlayHost(cGameProgram& program);

    void PlaySe(int32_t n) override;
    // F1 and F2 save the current and the previous attempt's replay.
    int CheckReplaySaveKeys() override;
    // The stage music: its loop flag kept for the main window, which plays
    // the music row (row 0 stops the music).
    void RequestMusic(int32_t musicNo, int32_t bLoop) override;
    bool IsKeyDown(int32_t vk) override;
    uint32_t ClockMs() override;
    void WaitWhileInactive() override;
    // A stage refused for the memory its set-up ran out of used up the
    // memory reserve: it is made again once the stage has gone.
    bool RefuseStage(const std::string& path) override;
    // Runs the scene's wait on the pause thread and returns when it has
    // ended.
    void RunPauseWait(cPlayScene& scene) override;
    // Shows the rankings on the result-save thread and returns when the
    // player has moved on.
    void ShowRankings(cPlayScene& scene) override;
    // The main window asks play to stop (window thread); play and the pause
    // thread's frames look at it (game threads).
    void RequestStop() { m_bStopRequested.store(true); }
    bool StopRequested() override { return m_bStopRequested.load(); }

    cGameProgram& Program() { return m_Program; }

protected:
    void PlayCursorSe() override;

private:
    cGameProgram& m_Program;
    std::atomic<bool> m_bStopRequested{false};
};

void InstallPlayParts(cGameProgram& program);
