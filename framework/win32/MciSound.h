#pragma once
// Sounds played through the Media Control Interface: a small table of open
// MCI devices, one entry per sound, of which one plays at a time. Devices are
// opened with parameter structures (type and element), never with command
// strings.

#include <windows.h>
#include <mmsystem.h>

#include <cstdint>
#include <string>
#include <vector>

struct sMciEntry {
    MCIDEVICEID DeviceId = 0;  // 0: not open
    std::wstring DeviceType;
    std::wstring Element;
};

struct cMciSound {
    bool bEnabled = false;
    std::vector<sMciEntry> Entries;
    int32_t Playing = -1;

    int32_t Count() const { return static_cast<int32_t>(Entries.size()); }
};

void InitMci(cMciSound& set);
void ReleaseMci(cMciSound& set);
// Closes all entries, then opens one per file of the null-terminated list;
// an entry whose open fails stays closed.
bool OpenMciSounds(cMciSound& set, const char* deviceType, const char* const* files);
bool ChangeSound(cMciSound& set, int32_t index, const char* deviceType, const std::string& file);
// With bNotify the window gets MM_MCINOTIFY when the sound ends; unless
// bKeepPosition it plays from the position from.
void PlayMci(HWND hNotify, cMciSound& set, int32_t index, bool bNotify, bool bKeepPosition, DWORD from);
// Stops and rewinds the playing entry, or pauses it.
void StopMci(cMciSound& set, bool bPause);
void CloseMci(cMciSound& set);
// Plays a .wav ("waveaudio") or .mid ("sequencer", end notified) file on an
// entry; "MID" is rewritten to "mid" in file. 0 for other files or failure.
int PlayMciFile(HWND hNotify, cMciSound& set, int32_t index, std::string& file, DWORD from);
