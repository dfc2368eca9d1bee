#pragma once
// The game's start-up inside the test's own process, as Game.exe's main
// does it: its parts, its main window, InitGame on a command line and the
// game thread, in the folder of the project (made current meanwhile).

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

class cGameProgram;
class cPlayScene;

// The game program of a test: made by cGameHere, whose lifetime it shares.
class cGameHere {
public:
    explicit cGameHere(const std::string& folder);
    // Puts the former folder back.
    ~cGameHere();
    cGameHere(const cGameHere&) = delete;
    cGameHere& operator=(const cGameHere&) = delete;

    // The main window, or null when the window, the start or the game
    // thread failed; brought to the front. A poll given in place of the
    // game's own fills the player's input record once a frame on the game
    // thread (a test's scripted keys).
    HWND Start(const std::string& commandLine, const std::function<void()>& pollInput = nullptr);

    cGameProgram& Program() { return *m_pProgram; }
    // For a process that ends with the game running: the program is never
    // destroyed (its threads run on until the process ends).
    void LeaveRunning() { m_bLeftRunning = true; }

private:
    std::filesystem::path m_OldFolder;
    std::unique_ptr<cGameProgram> m_pProgram;
    bool m_bLeftRunning = false;
};

// The program of the test's cGameHere (one at a time), for the helpers and
// the scripted input polls of a test, which run without it at hand.
cGameProgram& ProgramHere();

// For the game thread: the play scene in the scene manager's slot, or null.
cPlayScene* PlaySceneHere();

// Runs f on the play scene with the game thread held still; false when
// there was no play scene or the thread could not be held.
bool WithGameHeld(const std::function<void(cPlayScene&)>& f);

// Runs the window's messages until WM_QUIT; false when none came in time.
bool RunUntilQuit(int timeoutMs);

// The game thread held in its input poll at a moment of a test's choosing
// while the test thread, which dispatches the window's messages, looks at
// the screen (the frame before shows).
class cFrameHold {
public:
    // Game thread: waits until the test thread lets go (at most 10 s).
    void HoldAt(int32_t moment);
    // Test thread: dispatches messages until the game thread holds or the
    // time is up; the moment, or -1.
    int32_t WaitForHold(int timeoutMs);
    // Test thread: lets the held game thread go on.
    void Release();

private:
    std::atomic<int32_t> m_Held{-1};
    std::atomic<int32_t> m_bReleased{0};
};
