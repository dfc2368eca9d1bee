// A stand-in for the game program in the editor's test-play tests. The
// editor finds it by its string 1 ("GAME") and starts it; it writes its
// command line and show command to GameStandIn.log in its working folder,
// sends the editor's main window the start notice, a second later the end
// notice (then the line "ended"). A test that needs it running after its end
// notice makes the file GameStandIn.stay in that folder: the stand-in stays
// while the file is there (a minute at most), else it ends at once. With the
// file GameStandIn.silent there it sends no end notice, as a game that went
// down.

#include <windows.h>

#include <cstdint>
#include <cwchar>
#include <cstdio>

namespace {

void Log(const wchar_t* line)
{
    if (FILE* fp = _wfopen(L"GameStandIn.log", L"a")) {
        std::fwprintf(fp, L"%ls\n", line);
        std::fclose(fp);
    }
}

void Notify(HWND hFrom, ULONG_PTR kind)
{
    HWND hEditor = FindWindowW(L"Marrowquill4", L"Marrowquill4");
    if (!hEditor) {
        return;
    }
    int32_t value = 1;
    COPYDATASTRUCT data = {kind, sizeof value, &value};
    DWORD_PTR result = 0;
    SendMessageTimeoutW(hEditor, WM_COPYDATA, reinterpret_cast<WPARAM>(hFrom), reinterpret_cast<LPARAM>(&data),
                        SMTO_NORMAL, 5000, &result);
}

}  // namespace

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR commandLine, int show)
{
    wchar_t line[1024];
    std::swprintf(line, 1024, L"%ls|%d", commandLine ? commandLine : L"", show);
    Log(line);
    HWND hWnd = CreateWindowExW(0, L"STATIC", L"GameStandIn", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, hInstance,
                                nullptr);
    Notify(hWnd, 1);
    Sleep(1000);
    if (GetFileAttributesW(L"GameStandIn.silent") == INVALID_FILE_ATTRIBUTES) {
        Notify(hWnd, 0);
    }
    Log(L"ended");
    const ULONGLONG end = GetTickCount64() + 60000;
    while (GetFileAttributesW(L"GameStandIn.stay") != INVALID_FILE_ATTRIBUTES && GetTickCount64() < end) {
        Sleep(20);
    }
    DestroyWindow(hWnd);
    return 0;
}
