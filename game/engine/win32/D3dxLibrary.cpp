/*
 * Finds a D3DX library at run time by trying version numbers from the newest to the oldest, and
 * hands out pointers to the two functions wanted from it. D3dx() asks Loaded(), whose static keeps
 * the result of a single Load(), so a search that found nothing is remembered too and not
 * repeated. Both functions must come from the same module; one that lacks either is freed and the
 * search moves to the next lower number.
 */
#include "game/engine/win32/D3dxLibrary.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <type_traits>

// The pointers have the library's own declarations, calling convention
// included.
static_assert(std::is_same_v<decltype(sD3dxFunctions::CreateTexture), decltype(&D3DXCreateTexture)>);
static_assert(std::is_same_v<decltype(sD3dxFunctions::CreateTextureFromFileInMemoryEx),
                             decltype(&D3DXCreateTextureFromFileInMemoryEx)>);

namespace {

constexpr int kNewestVersion = 43;
constexpr int kOldestVersion = 24;

template <typename T>
bool Take(HMODULE module, const char* name, T& function)
{
    // The cast through void* turns GetProcAddress's generic pointer into T; nothing checks the
    // signature at run time, so the static_asserts above are what ties T to the library's
    // declaration.
    function = reinterpret_cast<T>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

bool TakeAll(HMODULE module, sD3dxFunctions& f)
{
    return Take(module, "D3DXCreateTexture", f.CreateTexture) &&
           Take(module, "D3DXCreateTextureFromFileInMemoryEx", f.CreateTextureFromFileInMemoryEx);
}

struct sLoaded {
    sD3dxFunctions Functions;
    bool bFound = false;
};

// The library stays loaded for the rest of the run.
sLoaded Load()
{
    sLoaded loaded;
    for (int version = kNewestVersion; version >= kOldestVersion; --version) {
        char name[32];
        std::snprintf(name, sizeof name, "d3dx9_%d.dll", version);
        const std::wstring wide(name, name + std::strlen(name));
        // The runtime installs it among the system's libraries; a copy
        // beside the game is taken too.
        HMODULE module = LoadLibraryExW(wide.c_str(), nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
        if (!module) {
            module = LoadLibraryW(wide.c_str());
        }
        if (!module) {
            continue;
        }
        if (TakeAll(module, loaded.Functions)) {
            loaded.bFound = true;
            return loaded;
        }
        FreeLibrary(module);
        // CreateTexture may have been taken before the other was missed, and would now point into
        // the freed module.
        loaded.Functions = sD3dxFunctions();
    }
    return loaded;
}

const sLoaded& Loaded()
{
    static const sLoaded s_Loaded = Load();
    return s_Loaded;
}

}  // namespace

const char* const kNoD3dxMessage =
    "Direct3D の補助ライブラリ (d3dx9_43.dll) が見つかりません。\nDirectDraw で起動します。";

const sD3dxFunctions* D3dx()
{
    return Loaded().bFound ? &Loaded().Functions : nullptr;
}
