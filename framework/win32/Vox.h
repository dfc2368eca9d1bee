#pragma once
// The OGG engine of the music bank: Vox.dll, loaded at run time from the
// program's own folder, and one of its players per player index.

#include <windows.h>

#include <cstdint>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/vox/OggCheck.h"
#include "framework/win32/vox/VoxPlayer.h"

class cVox {
public:
    cVox();
    ~cVox();
    cVox(const cVox&) = delete;
    cVox& operator=(const cVox&) = delete;

    // Loads the DLL and finds "CreateVox"; on failure shows and logs
    // "oggの初期化に失敗！" with the DLL's path, why, and that OGG music
    // will not play, and returns 0.
    int Init();
    // Replaces the players by count new ones; on failure OutOfMemory and 0.
    int Create(int32_t count);
    // Plays an OGG file (CP932 path) on a player, repeating it endlessly when
    // looping; 0 when the path is empty or the file can't be loaded, and
    // then Refusal() says why.
    int Play(int32_t index, const char* path, bool bLoop);
    // Why the last Play could not load its file (the file is checked again
    // to find out); Ok after a Play that loaded it.
    eOggFile Refusal() const { return m_Refusal; }
    void Stop();
    // Releases every player and unloads the DLL.
    void Release();

    // Where Init looks for the DLL: by default Vox.dll beside the program.
    void SetDllPath(const std::wstring& path) { m_DllPath = path; }
    const std::wstring& DllPath() const { return m_DllPath; }
    bool IsLoaded() const { return m_pCreate != nullptr; }
    int32_t PlayingIndex() const { return m_Playing; }
    VoxPlayer* Player(int32_t index) const;

private:
    void ReleasePlayers();

    HMODULE m_hModule = nullptr;
    VoxCreateProc m_pCreate = nullptr;
    cCheckedVector<VoxPlayer*, eIndexClose::PostClose> m_Players;
    int32_t m_Playing = -1;
    eOggFile m_Refusal = eOggFile::Ok;
    std::wstring m_DllPath;
};

// The folder of the running program, with a trailing backslash.
std::wstring ProgramFolder();
