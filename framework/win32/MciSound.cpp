/*
 * Opens, plays, pauses and closes sounds through MCI commands, on a table where set.Playing is the
 * index of the entry playing, or -1. InitMci has to come first, since a set that is not enabled
 * opens and plays nothing. OpenMciSounds builds the table and ChangeSound reopens one entry on
 * another file; PlayMciFile picks the device from the file name, then runs ChangeSound and
 * PlayMci. Starting or changing a sound first stops the one playing.
 */
#include "framework/win32/MciSound.h"

#include <cstring>

#include "framework/Log.h"
#include "framework/SoundFileName.h"
#include "framework/win32/WideText.h"

namespace {

bool IsValid(const cMciSound& set, int32_t index)
{
    return index >= 0 && index < set.Count();
}

bool OpenEntry(sMciEntry& entry, const char* deviceType, const std::string& file)
{
    entry.DeviceType = Cp932ToWide(deviceType);
    entry.Element = Cp932ToWide(file);
    MCI_OPEN_PARMSW parms = {};
    parms.lpstrDeviceType = entry.DeviceType.c_str();
    parms.lpstrElementName = entry.Element.c_str();
    if (mciSendCommandW(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT, reinterpret_cast<DWORD_PTR>(&parms)) != 0) {
        entry = sMciEntry{};
        return false;
    }
    entry.DeviceId = parms.wDeviceID;
    return true;
}

MCIERROR CloseEntry(sMciEntry& entry)
{
    MCIERROR result = 0;
    if (entry.DeviceId != 0) {
        MCI_GENERIC_PARMS parms = {};
        result = mciSendCommandW(entry.DeviceId, MCI_CLOSE, 0, reinterpret_cast<DWORD_PTR>(&parms));
    }
    // Cleared whatever the close returned, so that the entry can be opened anew.
    entry = sMciEntry{};
    return result;
}

}  // namespace

void InitMci(cMciSound& set)
{
    set.bEnabled = true;
    set.Playing = -1;
}

void ReleaseMci(cMciSound& set)
{
    CloseMci(set);
    set.bEnabled = false;
}

bool OpenMciSounds(cMciSound& set, const char* deviceType, const char* const* files)
{
    // A disabled set reports success, so callers carry on without sound.
    if (!set.bEnabled) {
        return true;
    }
    CloseMci(set);
    size_t count = 0;
    while (files && files[count]) {
        ++count;
    }
    set.Entries.resize(count);
    for (size_t i = 0; i < count; ++i) {
        // A failed open leaves its closed entry in place, so the other sounds keep their indices.
        OpenEntry(set.Entries[i], deviceType, files[i]);
    }
    set.Playing = -1;
    return true;
}

bool ChangeSound(cMciSound& set, int32_t index, const char* deviceType, const std::string& file)
{
    if (!set.bEnabled) {
        return true;
    }
    if (!IsValid(set, index)) {
        return false;
    }
    // Comes before any close, because StopMci reads the device id from the playing entry.
    StopMci(set, false);
    // With four entries, changing entry 2 to a "sequencer" file closes all four, and the other
    // three stay silent until opened again; any other device type closes entry 2 alone.
    if (std::strcmp(deviceType, "sequencer") != 0) {
        if (CloseEntry(set.Entries[static_cast<size_t>(index)]) != 0) {
            ErrorLogF("MCI_CLOSE失敗！ %d", index);
        }
    } else {
        // Only one sequencer can be open at a time.
        for (sMciEntry& entry : set.Entries) {
            CloseEntry(entry);
        }
    }
    if (!OpenEntry(set.Entries[static_cast<size_t>(index)], deviceType, file)) {
        ErrorLogF("ChangeSound失敗！ %s", file.c_str());
        return false;
    }
    return true;
}

void PlayMci(HWND hNotify, cMciSound& set, int32_t index, bool bNotify, bool bKeepPosition, DWORD from)
{
    if (!set.bEnabled || !IsValid(set, index)) {
        return;
    }
    StopMci(set, false);
    const sMciEntry& entry = set.Entries[static_cast<size_t>(index)];
    if (entry.DeviceId == 0) {
        return;
    }
    MCI_PLAY_PARMS parms = {};
    DWORD flags = 0;
    if (bNotify) {
        flags |= MCI_NOTIFY;
        parms.dwCallback = reinterpret_cast<DWORD_PTR>(hNotify);
    }
    // Without MCI_FROM the device plays on from where it stands, which is how a paused sound
    // resumes.
    if (!bKeepPosition) {
        flags |= MCI_FROM;
        parms.dwFrom = from;
    }
    mciSendCommandW(entry.DeviceId, MCI_PLAY, flags, reinterpret_cast<DWORD_PTR>(&parms));
    set.Playing = index;
}

void StopMci(cMciSound& set, bool bPause)
{
    if (!set.bEnabled || !IsValid(set, set.Playing)) {
        set.Playing = -1;
        return;
    }
    const MCIDEVICEID id = set.Entries[static_cast<size_t>(set.Playing)].DeviceId;
    MCI_GENERIC_PARMS parms = {};
    if (!bPause) {
        MCIERROR result = mciSendCommandW(id, MCI_STOP, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms));
        ErrorLogF(result == 0 ? "Stop成功！ mr = %8x stop =%d" : "Stop失敗！ mr = %8x stop =%d",
                  static_cast<unsigned>(result), set.Playing);
        // MCI_WAIT finishes the stop before the seek begins; after the rewind, a play that keeps
        // the position starts at the beginning.
        MCI_SEEK_PARMS seek = {};
        mciSendCommandW(id, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, reinterpret_cast<DWORD_PTR>(&seek));
    } else {
        mciSendCommandW(id, MCI_PAUSE, MCI_WAIT, reinterpret_cast<DWORD_PTR>(&parms));
    }
    // Cleared after a pause too, so a further StopMci does nothing; resuming needs the index
    // again.
    set.Playing = -1;
}

void CloseMci(cMciSound& set)
{
    for (sMciEntry& entry : set.Entries) {
        CloseEntry(entry);
    }
    set.Entries.clear();
    set.Playing = -1;
}

int PlayMciFile(HWND hNotify, cMciSound& set, int32_t index, std::string& file, DWORD from)
{
    if (!set.bEnabled) {
        return 1;
    }
    const char* deviceType = nullptr;
    bool bNotify = false;
    switch (MciDeviceOf(file)) {
    case eMciDevice::Sequencer:
        file = WithSoundFileExtension(file, "mid");
        deviceType = "sequencer";
        bNotify = true;
        break;
    case eMciDevice::WaveAudio:
        deviceType = "waveaudio";
        break;
    case eMciDevice::None:
        return 0;
    }
    if (!ChangeSound(set, index, deviceType, file)) {
        return 0;
    }
    PlayMci(hNotify, set, index, bNotify, false, from);
    return 1;
}
