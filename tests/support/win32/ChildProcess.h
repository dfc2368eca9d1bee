#pragma once
// A program the test starts (or one that a program of the test started)
// and watches: ended on destruction if it still runs, waited for with this
// thread's messages dispatched.

#include <windows.h>

#include <string>
#include <vector>

class cChildProcess {
public:
    cChildProcess() = default;
    ~cChildProcess();
    cChildProcess(const cChildProcess&) = delete;
    cChildProcess& operator=(const cChildProcess&) = delete;

    // Starts the command line (CP932) in the folder; showCommand goes to
    // the program's first ShowWindow unless it is SW_SHOWDEFAULT. A refusal
    // (printed with its error) is tried again unless the program or the
    // folder is missing.
    bool Launch(const std::string& commandLine, const std::string& folder, WORD showCommand = SW_SHOWDEFAULT);
    // Watches a process that is already running (one started by a program
    // under test); false when it is gone or cannot be opened.
    bool Attach(DWORD processId);
    // Ends the process now if it still runs; true once it has ended.
    bool End();
    // True when the process ended within ms (dispatching meanwhile).
    bool WaitExit(DWORD ms);
    DWORD ExitCode() const;
    DWORD ProcessId() const { return m_Info.dwProcessId; }

private:
    PROCESS_INFORMATION m_Info = {};
};

// Ends every process of this Wine session whose program file is named so
// (a program another test started and that outlived it: the game's
// single-instance check would refuse every later start). Returns how many
// were ended.
int EndLeftoverProcesses(const wchar_t* exeName);
// The running processes of this Wine session whose program file is named
// so and that the process parentId started.
std::vector<DWORD> ProcessesStartedBy(DWORD parentId, const wchar_t* exeName);

// How long a test waits for the game's start to show (its window, a box of
// its start, its first picture, the stage it starts on): on two loaded
// processors the game's start (its display device, the project's and the
// stage's load, the first fade) takes well over half a minute. A wait that
// ends on what it waits for costs nothing more when all is well.
constexpr int kGameStartWithinMs = 120000;

// Without a window manager (Xvfb) Wine waits two seconds for each managed
// window it takes off the screen: the windows of the program file so named
// are left unmanaged, so that closing the program takes its own time.
// Windows itself ignores the setting.
void LeaveWindowsUnmanaged(const wchar_t* exeName);

// A program this build made, named by its path from the test program's own
// folder (the build gives the tests such paths, so that no compilation
// depends on where the checkout lies): its full path, kept for the rest of
// the run.
const char* BuiltProgram(const char* pathFromTestFolder);
