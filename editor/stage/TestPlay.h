#pragma once
// Test play from the editor's side: finding the game program, the checks
// and saves before a launch, the rule against double launches, and the
// game's notices. The game's notices are taken only from the game this
// editor started; a game that ended without its end notice no longer
// counts as running; a game program named by the project options is shown
// to the user and confirmed before it is run the first time.

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/project/PrjOption.h"
#include "editor/stage/StageDocument.h"

// Notice kinds (WM_COPYDATA's dwData).
constexpr uintptr_t kGameNoticeEnded = 0;
constexpr uintptr_t kGameNoticeStarted = 1;
// A second start this soon after a launch is ignored without a word.
constexpr uint32_t kRelaunchQuietMs = 3000;

// The program file of a game: string 1 of its string table reads "GAME".
bool IsGameProgramFile(const std::string& path);
// The .exe files of the working folder in name order (names only).
bool ListExeFiles(std::vector<std::string>& names);
// With the options' search flag, the first .exe of the working folder that
// is a game program; otherwise the options' path when a file is there.
// Empty when there is none.
std::string FindGameProgram(const cPrjOption& option);

enum class eTestPlayGate {
    Start,   // no game running
    Ignore,  // a launch moments ago
    Refuse,  // a game is running: "二重起動はできません！"
};

class cTestPlayState {
public:
    // Whether a start may go ahead now.
    eTestPlayGate Gate(uint32_t now) const;
    void Begin(uint32_t now);
    void Launched(uint32_t processId) { m_ProcessId = processId; }
    // A check or the launch failed.
    void Abort();
    // A notice whose window belongs to that process: only the game started
    // last, while it runs, is listened to.
    bool AcceptNotice(uint32_t senderProcessId) const;
    void End();
    bool IsRunning() const { return m_bRunning; }
    // A game was launched and has not been seen to end.
    bool IsGameLaunched() const { return m_bRunning && m_ProcessId != 0; }
    // A game that ended without its notice: true (and forgotten) when the
    // launched game is running no more.
    bool ForgetIfGone(bool bGameAlive);

    bool IsConfirmed(const std::string& program) const;
    void Confirm(const std::string& program);

private:
    bool m_bRunning = false;
    uint32_t m_StartTime = 0;
    uint32_t m_ProcessId = 0;
    std::set<std::string> m_Confirmed;
};

// What a launch needs of the platform.
class iGameLauncher {
public:
    virtual uint32_t Now() = 0;
    // The game launched last is still running (true when unknown).
    virtual bool IsGameAlive() = 0;
    // Starts the program with the parameters as the editor's test play;
    // the process id, 0 when it could not be started.
    virtual uint32_t Launch(const std::string& program, const std::string& parameters) = 0;

protected:
    ~iGameLauncher() = default;
};

enum class eTestPlayStart {
    Stopped,   // a check stopped it before any launch
    Failed,    // the launch failed ("ゲームプログラムが呼び出せません！")
    Launched,
};

// Starts a stage test play (the open stage's file) or, with bWholeGame, the
// whole game. A game launched before that has ended without its notice no
// longer counts. With a stage open either kind first saves it and the
// common palette and frees the undo history.
eTestPlayStart StartTestPlay(sStageDocument& doc, cTestPlayState& state, iStageFileHost& host,
                             iGameLauncher& launcher, bool bWholeGame);

// A notice from the window of process senderProcessId; true when it came
// from the game and was taken. The end notice rebuilds the undo history.
bool TakeGameNotice(sStageDocument& doc, cTestPlayState& state, iStageFileHost& host, uint32_t senderProcessId,
                    uintptr_t kind);
// The launched game ended without its end notice: the same as the notice.
// True when that happened.
bool TakeGameGone(sStageDocument& doc, cTestPlayState& state, iStageFileHost& host, bool bGameAlive);
