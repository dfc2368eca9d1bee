#include "game/shell/win32/GamePlayHost.h"

#include <windows.h>
#include <mmsystem.h>

#include "data/files/ProjectPaths.h"
#include "framework/Platform.h"
#include "game/engine/win32/Win32InputDevices.h"
#include "game/shell/GameInput.h"
#include "game/shell/GameParts.h"
#include "game/shell/MusicCommand.h"
#include "game/shell/ShellState.h"
#include "game/shell/win32/GameFrameDevice.h"
#include "game/shell/win32/GameProgram.h"
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/ReplayRequests.h"

namespace {

// A closing window stops the pause wait by itself this long after play was
// asked to stop, so that the game thread can see the request.
constexpr DWORD kStopGraceMs = 2000;

// A worker thread's start parameter: the host and the scene it holds play
// for (on the stack of the caller, which waits for the thread's end).
struct sWorkerStart {
    cGamePlayHost* pHost;
    cPlayScene* pScene;
};

// Frames of a worker thread that holds play: nothing while the program is
// inactive; once play was asked to stop, the thread quits by itself after
// a grace time; otherwise one frame (input polled, frame() drawn, then
// presented) until frame() says it has ended or the thread is asked to
// quit.
template <class F>
void RunWorkerFrames(cGamePlayHost& host, F frame)
{
    cGameProgram& program = host.Program();
    cGameFrameDevice device(program);
    bool bStopSeen = false;
    DWORD stopSeenAt = 0;
    for (;;) {
        MSG msg;
        if (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                return;
            }
            continue;
        }
        if (!program.Shell().AppActive.load()) {
            Sleep(1);
            continue;
        }
        if (host.StopRequested()) {
            if (!bStopSeen) {
                bStopSeen = true;
                stopSeenAt = GetTickCount();
            } else if (GetTickCount() - stopSeenAt >= kStopGraceMs) {
                PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0);
            }
            Sleep(1);
            continue;
        }
        program.Scenes().WaitFrameTime();
        if (!device.RestoreSurfaces()) {
            Platform().CloseMainWindow(false);
        }
        device.PollInput();
        if (frame()) {
            return;
        }
        device.PresentFrame();
    }
}

// The pause thread: frames of the scene's wait, with player 1's input read
// into a record of the wait's own (the game thread's record is given back
// as it was), until the wait ends or the thread is asked to quit.
unsigned __stdcall PauseWaitProc(void* pArg)
{
    const sWorkerStart& start = *static_cast<const sWorkerStart*>(pArg);
    cGamePlayHost& host = *start.pHost;
    cPlayScene& scene = *start.pScene;
    if (host.StopRequested()) {
        return 0;
    }
    cInput& input = host.Inputs().At(0);
    const cInput kept = input;
    input.ClearRings();
    input.ResetHistories();
    input.ClearDirection();
    input.ClearButtons();
    RunWorkerFrames(host, [&scene, &input] { return scene.PauseWaitFrame(input) != 0; });
    input = kept;
    return 1;
}

// The ranking view on the result-save thread: frames of the rankings over the play
// screen until the player moves on or the thread is asked to quit.
unsigned __stdcall RankingViewProc(void* pArg)
{
    const sWorkerStart& start = *static_cast<const sWorkerStart*>(pArg);
    cGamePlayHost& host = *start.pHost;
    cPlayScene& scene = *start.pScene;
    host.BeginRankingView();
    RunWorkerFrames(host, [&scene, &host] { return host.RankingViewFrame(scene); });
    return 1;
}

}  // namespace

cGamePlayHost::cGamePlayHost(cGameProgram& program) : cShellPlayHost(program.Scenes()), m_Program(program)
{
}

void cGamePlayHost::PlaySe(int32_t n)
{
    SendToMainWindow(m_Program.Shell(), kMsgPlaySound, static_cast<WPARAM>(n), 0);
}

int cGamePlayHost::CheckReplaySaveKeys()
{
    return ::CheckReplaySaveKeys(m_Program, Flags().TitleItem == kTitleReplay, ReplayKeys());
}

void cGamePlayHost::PlayCursorSe()
{
    cGameSounds& sounds = m_Program.Sounds();
    if (sounds.Entries.IsValidIndex(kSeCursor)) {
        DSPlay(sounds.Device, sounds.Entries.At(kSeCursor), 0);
    }
}

void cGamePlayHost::RequestMusic(int32_t musicNo, int32_t bLoop)
{
    m_Program.Shell().StageMusicLoop = bLoop;
    SendToMainWindow(m_Program.Shell(), kMsgMusic, kMusicStage, static_cast<LPARAM>(musicNo));
}

bool cGamePlayHost::IsKeyDown(int32_t vk)
{
    return m_Program.Devices().IsKeyDown(vk);
}

uint32_t cGamePlayHost::ClockMs()
{
    return timeGetTime();
}

void cGamePlayHost::WaitWhileInactive()
{
    const sShellState& state = m_Program.Shell();
    while (!state.AppActive.load() && !state.bClosing.load()) {
        Sleep(1);
    }
}

bool cGamePlayHost::RefuseStage(const std::string& path)
{
    const bool bGoesOn = cShellPlayHost::RefuseStage(path);
    m_Program.Reserve().Renew();
    return bGoesOn;
}

void cGamePlayHost::RunPauseWait(cPlayScene& scene)
{
    cThread& thread = m_Program.Threads().Pause;
    sWorkerStart start = {this, &scene};
    if (!thread.Start(PauseWaitProc, &start)) {
        return;
    }
    // The procedure ignores WM_APP: its arrival proves the queue exists.
    thread.PostWhenReady(WM_APP, 0, 0);
    thread.WaitEnd();
}

void cGamePlayHost::ShowRankings(cPlayScene& scene)
{
    cThread& thread = m_Program.Threads().ResultSave;
    sWorkerStart start = {this, &scene};
    if (!thread.Start(RankingViewProc, &start)) {
        return;
    }
    thread.PostWhenReady(WM_APP, 0, 0);
    thread.WaitEnd();
}

void InstallPlayParts(cGameProgram& program)
{
    sGameParts& parts = program.Parts();
    cGameProgram* pProgram = &program;
    parts.Scenes.Create[kScenePlay] = [pProgram](cSceneManager& manager) {
        return MakeShellPlayScene(manager, pProgram->PlayHost());
    };
    parts.RequestPlayStop = [pProgram] { pProgram->PlayHost().RequestStop(); };
    parts.RequestStageFile = [pProgram] { return SendWindowRequest(pProgram->Shell(), kMsgChooseFreePlay, 0); };
}
