#pragma once
// The Direct3D helper library (d3dx9_NN.dll) is no part of Windows: it comes
// with the DirectX runtime or not at all. The game takes the two functions
// it uses from the newest copy present, looked for once at run time, so
// that it starts without one and can fall back to DirectDraw.

#include <windows.h>

#include <d3dx9.h>

struct sD3dxFunctions {
    HRESULT(WINAPI* CreateTexture)(IDirect3DDevice9*, UINT, UINT, UINT, DWORD, D3DFORMAT, D3DPOOL,
                                   IDirect3DTexture9**) = nullptr;
    HRESULT(WINAPI* CreateTextureFromFileInMemoryEx)(IDirect3DDevice9*, const void*, UINT, UINT, UINT, UINT, DWORD,
                                                     D3DFORMAT, D3DPOOL, DWORD, DWORD, D3DCOLOR, D3DXIMAGE_INFO*,
                                                     PALETTEENTRY*, IDirect3DTexture9**) = nullptr;
};

// The functions of the newest library that has both (d3dx9_43.dll
// first, down to d3dx9_24.dll); null when none does. Looked for on the
// first call, which the start-up makes before any other thread runs.
const sD3dxFunctions* D3dx();

// What the player is told when Direct3D is asked for and no library is
// there.
extern const char* const kNoD3dxMessage;
