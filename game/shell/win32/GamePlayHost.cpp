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
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"
#include "game/shell/win32/ReplayRequests.h"

namespace {

// A closing window stops the pause wait by itself this long after play was
// asked to stop, so that the game thread can see the request.
constexpr DWORD kStopGraceMs = 2000;

cWin32InputDevices g_Devices;

// Frames of a worker thread that holds play: nothing while the program is
// inactive; once play was asked to stop, the thread quits by itself after
// a grace time; otherwise one frame (input polled, frame() drawn, then
// presented) until frame() says it has ended or the thread is asked to
// quit.
template <class F>
void RunWorkerFrames(F frame)
{
    cGameFrameDevice device;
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
        if (!SceneManager().Shell().AppActive.load()) {
            Sleep(1);
            continue;
        }
        if (GamePlayHost().StopRequested()) {
            if (!bStopSeen) {
                bStopSeen = true;
                stopSeenAt = GetTickCount();
            } else if (GetTickCount() - stopSeenAt >= kStopGraceMs) {
                PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0);
            }
            Sleep(1);
            continue;
        }
        SceneManager().WaitFrameTime();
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
    cPlayScene& scene = *static_cast<cPlayScene*>(pArg);
    if (GamePlayHost().StopRequested()) {
        return 0;
    }
    cInput& input = GamePlayHost().Inputs().At(0);
    const cInput kept = input;
    input.ClearRings();
    input.ResetHistories();
    input.ClearDirection();
    input.ClearButtons();
    RunWorkerFrames([&scene, &input] { return scene.PauseWaitFrame(input) != 0; });
    input = kept;
    return 1;
}

// The ranking view on thResultSave: frames of the rankings over the play
// screen until the player moves on or the thread is asked to quit.
unsigned __stdcall RankingViewProc(void* pArg)
{
    cPlayScene& scene = *static_cast<cPlayScene*>(pArg);
    cGamePlayHost& host = GamePlayHost();
    host.BeginRankingView();
    RunWorkerFrames([&scene, &host] { return host.RankingViewFrame(scene); });
    return 1;
}

}  // namespace

cGamePlayHost::cGamePlayHost() : cShellPlayHost(SceneManager())
{
}

void cGamePlayHost::PlaySe(int32_t n)
{
    SendToMainWindow(kMsgPlaySound, static_cast<WPARAM>(n), 0);
}

int cGamePlayHost::CheckReplaySaveKeys()
{
    return ::CheckReplaySaveKeys(Flags().TitleItem == kTitleReplay, ReplayKeys());
}

void cGamePlayHost::PlayCursorSe()
{
    if (SoundEntries.IsValidIndex(kSeCursor)) {
        DSPlay(SoundEntries.At(kSeCursor), 0);
    }
}

void cGamePlayHost::RequestMusic(int32_t musicNo, int32_t bLoop)
{
    SceneManager().Shell().StageMusicLoop = bLoop;
    SendToMainWindow(kMsgMusic, kMusicStage, static_cast<LPARAM>(musicNo));
}

bool cGamePlayHost::IsKeyDown(int32_t vk)
{
    return g_Devices.IsKeyDown(vk);
}

uint32_t cGamePlayHost::ClockMs()
{
    return timeGetTime();
}

void cGamePlayHost::WaitWhileInactive()
{
    while (!SceneManager().Shell().AppActive.load() && !SceneManager().Shell().bClosing.load()) {
        Sleep(1);
    }
}

void cGamePlayHost::RunPauseWait(cPlayScene& scene)
{
    if (!thPause.Start(PauseWaitProc, &scene)) {
        return;
    }
    // The procedure ignores WM_APP: its arrival proves the queue exists.
    thPause.PostWhenReady(WM_APP, 0, 0);
    thPause.WaitEnd();
}

void cGamePlayHost::ShowRankings(cPlayScene& scene)
{
    if (!thResultSave.Start(RankingViewProc, &scene)) {
        return;
    }
    thResultSave.PostWhenReady(WM_APP, 0, 0);
    thResultSave.WaitEnd();
}

cGamePlayHost& GamePlayHost()
{
    static cGamePlayHost s_Host;
    return s_Host;
}

void InstallPlayParts()
{
    sGameParts& parts = GameParts();
    parts.Scenes.Create[kScenePlay] = [](cSceneManager& manager) { return MakeShellPlayScene(manager, GamePlayHost()); };
    parts.RequestPlayStop = [] { GamePlayHost().RequestStop(); };
    parts.InitInput = [] { InitGameInput(SceneManager().Session().m_Input, ProjectPaths[kPathKeyConfig]); };
    parts.PollInput = [] { PollGameInput(SceneManager().Session().m_Input, g_Devices); };
    parts.RequestStageFile = [] { return SendWindowRequest(kMsgChooseFreePlay, 0); };
}
