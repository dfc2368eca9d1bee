/*
 * Plays OGG music through player objects made by Vox.dll, which is loaded from the program's own
 * folder. Init loads the DLL and finds its CreateVox function, Create makes the list of players
 * with it, and Play loads a file into one of them and starts it. m_Playing holds the index of the
 * player last started, or -1 for none, and Stop goes by it. Init and Create first release what an
 * earlier call left, so both can be repeated.
 */
#include "framework/win32/Vox.h"

#include <climits>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/WideText.h"

namespace {

// Which file, why, and what goes without it.
void ReportNoVox(const std::wstring& path, const sFileResult& why)
{
    const std::string what = "oggの初期化に失敗！\n" + WideToCp932(path) + " を読み込めません。";
    const std::string lost = "OGG の音楽は鳴りません（MIDI の音楽と効果音は鳴ります）。";
    LogBoth("%s %s", FailureLine(what, why).c_str(), lost.c_str());
    ErrorBox(FailureText(what, why) + "\n" + lost);
}

}  // namespace

std::wstring ProgramFolder()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) {
            return std::wstring();
        }
        // A path that does not fit is cut and n equals the buffer size, so only a smaller n is a
        // whole path. Otherwise the buffer doubles, from 260 to 520 and on.
        if (n < path.size()) {
            path.resize(n);
            break;
        }
        path.resize(path.size() * 2);
    }
    size_t slash = path.find_last_of(L"\\/");
    // The closing slash is kept, so a file name can be appended directly.
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

cVox::cVox() : m_DllPath(ProgramFolder() + L"Vox.dll")
{
}

cVox::~cVox()
{
    Release();
}

int cVox::Init()
{
    Release();
    // A full path, so that no Vox.dll from the current folder or the search path is taken.
    m_hModule = LoadLibraryExW(m_DllPath.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (!m_hModule) {
        ReportNoVox(m_DllPath, FileResultFromWindows(GetLastError()));
        return 0;
    }
    m_pCreate = reinterpret_cast<VoxCreateProc>(reinterpret_cast<void*>(GetProcAddress(m_hModule, "CreateVox")));
    if (!m_pCreate) {
        // Some other DLL of that name.
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
        ReportNoVox(m_DllPath, FileFailure(eFileError::BadFormat));
        return 0;
    }
    return 1;
}

int cVox::Create(int32_t count)
{
    ReleasePlayers();
    if (!m_pCreate) {
        return 0;
    }
    m_Players.assign(count > 0 ? static_cast<size_t>(count) : 0, nullptr);
    for (VoxPlayer*& pPlayer : m_Players) {
        pPlayer = m_pCreate();
        // The players made so far stay in the list and the rest are null, which ReleasePlayers
        // skips.
        if (!pPlayer) {
            OutOfMemory();
            return 0;
        }
    }
    return 1;
}

int cVox::Play(int32_t index, const char* path, bool bLoop)
{
    // Stays Ok when the call fails for lack of a player, so a 0 with Ok means the file was not at
    // fault.
    m_Refusal = eOggFile::Ok;
    if (!path || !*path) {
        m_Refusal = eOggFile::Missing;
        return 0;
    }
    Stop();
    if (m_Players.empty()) {
        return 0;
    }
    VoxPlayer* pPlayer = m_Players.At(index);
    if (!pPlayer) {
        return 0;
    }
    pPlayer->Close();
    if (!pPlayer->Load(path)) {
        // The player says only that it failed; the checks it makes say why.
        const eOggFile check = CheckOggFile(path);
        // A file that passes the checks but still fails to load is reported as Undecodable.
        m_Refusal = check == eOggFile::Ok ? eOggFile::Undecodable : check;
        m_Playing = -1;
        return 0;
    }
    pPlayer->SetLoop(bLoop ? INT_MAX : 0);
    pPlayer->Play();
    // Stop finds the player only by a valid index, so an invalid one that still got a player is
    // recorded as 0.
    m_Playing = m_Players.IsValidIndex(index) ? index : 0;
    return 1;
}

void cVox::Stop()
{
    if (VoxPlayer* pPlayer = Player(m_Playing)) {
        pPlayer->Stop();
    }
    m_Playing = -1;
}

void cVox::ReleasePlayers()
{
    for (VoxPlayer* pPlayer : m_Players) {
        if (pPlayer) {
            pPlayer->Release();
        }
    }
    m_Players.clear();
    m_Playing = -1;
}

void cVox::Release()
{
    // The players' code lives in the DLL, so they must be released before FreeLibrary unloads it.
    ReleasePlayers();
    m_pCreate = nullptr;
    if (m_hModule) {
        FreeLibrary(m_hModule);
        m_hModule = nullptr;
    }
}

VoxPlayer* cVox::Player(int32_t index) const
{
    return m_Players.IsValidIndex(index) ? m_Players[static_cast<size_t>(index)] : nullptr;
}
