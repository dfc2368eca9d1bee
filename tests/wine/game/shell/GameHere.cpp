/*
 * Runs the game inside the test process: the constructor makes the project folder current and
 * publishes the program through a file-wide pointer, then Start brings up window, InitGame and
 * game thread in turn, giving null at the first failure. The free helpers go through that pointer,
 * so they need a living cGameHere. The test thread pumps messages; it looks at the game thread by
 * suspending it or through cFrameHold's two atomics.
 */
#include "GameHere.h"

#include "framework/win32/Win32Platform.h"
#include "game/play/PlayScene.h"
#include "game/shell/GameParts.h"
#include "game/shell/SceneManager.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/InitGame.h"
#include "support/win32/UiHelpers.h"

namespace {

cGameProgram* g_pProgramHere = nullptr;

}  // namespace

cGameHere::cGameHere(const std::string& folder)
    : m_OldFolder(std::filesystem::current_path()), m_pProgram(std::make_unique<cGameProgram>())
{
    std::filesystem::current_path(folder);
    g_pProgramHere = m_pProgram.get();
}

cGameHere::~cGameHere()
{
    g_pProgramHere = nullptr;
    if (m_bLeftRunning) {
        // Without this the unique_ptr would delete the program right after this body, under its
        // running threads.
        static_cast<void>(m_pProgram.release());
    }
    std::filesystem::current_path(m_OldFolder);
}

cGameProgram& ProgramHere()
{
    return *g_pProgramHere;
}

HWND cGameHere::Start(const std::string& commandLine, const std::function<void()>& pollInput)
{
    cGameProgram& program = Program();
    if (pollInput) {
        program.Parts().PollInput = pollInput;
    }
    HWND hWnd = CreateGameWindow(program, GetModuleHandleW(nullptr));
    if (!hWnd) {
        return nullptr;
    }
    Win32Platform().SetMainWindow(hWnd);
    if (!InitGame(program, commandLine, SW_SHOWNORMAL)) {
        return nullptr;
    }
    program.Shell().bGameThreadUp = 1;
    if (!program.Threads().StartGame(program)) {
        return nullptr;
    }
    SetForegroundWindow(hWnd);
    return hWnd;
}

bool RunUntilQuit(int timeoutMs)
{
    // The unsigned difference survives the tick count's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    const DWORD start = GetTickCount();
    while (static_cast<int>(GetTickCount() - start) < timeoutMs) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return true;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        Sleep(1);
    }
    return false;
}

void cFrameHold::HoldAt(int32_t moment)
{
    constexpr int kHeldMs = 10000;
    // Cleared before the moment is published: the other way round, a quick Release could be wiped
    // out and the hold would last its full time.
    m_bReleased = 0;
    m_Held = moment;
    const DWORD start = GetTickCount();
    while (!m_bReleased && static_cast<int>(GetTickCount() - start) < kHeldMs) {
        Sleep(5);
    }
    m_Held = -1;
}

int32_t cFrameHold::WaitForHold(int timeoutMs)
{
    const DWORD start = GetTickCount();
    while (m_Held < 0 && static_cast<int>(GetTickCount() - start) < timeoutMs) {
        PumpFor(20);
    }
    if (m_Held >= 0) {
        PumpFor(50);
    }
    return m_Held;
}

void cFrameHold::Release()
{
    const int32_t moment = m_Held;
    m_bReleased = 1;
    // Waits for HoldAt to withdraw the moment, or the next WaitForHold could take this hold for a
    // new one.
    while (m_Held == moment && moment >= 0) {
        PumpFor(5);
    }
}

cPlayScene* PlaySceneHere()
{
    return dynamic_cast<cPlayScene*>(ProgramHere().Scenes().Scene(kScenePlay));
}

bool WithGameHeld(const std::function<void(cPlayScene&)>& f)
{
    HANDLE hThread = ProgramHere().Threads().Game.Handle();
    if (!hThread || SuspendThread(hThread) == static_cast<DWORD>(-1)) {
        return false;
    }
    // Looked up only once the thread stands still, so the current scene cannot change before f
    // runs. f must not wait for the game thread.
    cPlayScene* pScene = PlaySceneHere();
    const bool bThere = pScene && ProgramHere().Scenes().Current() == pScene;
    if (bThere) {
        f(*pScene);
    }
    ResumeThread(hThread);
    return bThere;
}
