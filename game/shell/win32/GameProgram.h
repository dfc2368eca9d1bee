#pragma once
// The game program from its start to its exit code: logs, the single
// instance, the main window, the editor's notices, start-up, the game
// thread and the window's message loop, and the orderly end.
//
// One cGameProgram, made by the program's entry, owns everything the
// program keeps for its run: the scene manager (and with it the game's
// session), the parts the shell runs, the main window, the game's threads,
// the sounds and the music, the play host and the scenes' services. The
// window procedure finds it in the window's user data, the game's threads
// in their start parameter.

#include <windows.h>

#include <string>

#include "framework/MemoryReserve.h"
#include "framework/win32/App.h"
#include "game/engine/win32/Win32InputDevices.h"
#include "game/shell/GameParts.h"
#include "game/shell/SceneManager.h"
#include "game/shell/win32/GameFrameDevice.h"
#include "game/shell/win32/GamePlayHost.h"
#include "game/shell/win32/GameSceneServices.h"
#include "game/shell/win32/GameSounds.h"
#include "game/shell/win32/GameThreads.h"
#include "game/shell/win32/GameWindow.h"

class cGameProgram {
public:
    // The parts the game has installed (scenes, services, requests).
    cGameProgram();
    // Threads left running stop first, then the scenes go: they use the
    // play host and the services.
    ~cGameProgram();
    cGameProgram(const cGameProgram&) = delete;
    cGameProgram& operator=(const cGameProgram&) = delete;

    // The whole run; the exit code.
    int Run(HINSTANCE hInstance, const std::string& commandLine, int nCmdShow);

    cSceneManager& Scenes() { return m_Scenes; }
    sShellState& Shell() { return m_Scenes.Shell(); }
    cGameSession& Session() { return m_Scenes.Session(); }
    sGameParts& Parts() { return m_Parts; }
    cApp& App() { return m_App; }
    cGameWnd& MainWnd() { return m_MainWnd; }
    cGameThreads& Threads() { return m_Threads; }
    cGameSounds& Sounds() { return m_Sounds; }
    cPresentRect& PresentRect() { return m_PresentRect; }
    cGamePlayHost& PlayHost() { return m_PlayHost; }
    cGameSceneServices& Services() { return m_Services; }
    cWin32InputDevices& Devices() { return m_Devices; }

    cMemoryReserve& Reserve() { return m_Reserve; }

private:
    // First: a failure to allocate is a std::bad_alloc the game can catch
    // from the start to the end.
    cMemoryReserve m_Reserve;
    cSceneManager m_Scenes;
    sGameParts m_Parts;
    cApp m_App;
    cGameWnd m_MainWnd;
    cGameSounds m_Sounds;
    cPresentRect m_PresentRect;
    cWin32InputDevices m_Devices;
    cGameSceneServices m_Services;
    cGamePlayHost m_PlayHost;
    // Last: the threads end before what they use goes.
    cGameThreads m_Threads;
};
