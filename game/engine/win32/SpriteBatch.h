#pragma once
// Sprite quads collected for one draw call: consecutive quads that go to the
// same target from the same texture with the same texture-stage state are
// drawn together. Anything else that touches the device draws the collected
// quads first (DDFlushSprites), so the device sees every operation in the
// order the game asked for it.

#include <windows.h>

#include <d3d9.h>

#include <cstddef>
#include <vector>

struct sQuadVertex {
    float x, y, z, rhw;
    D3DCOLOR Diffuse;
    float u, v;
};
const DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

using tQuadVertices = sQuadVertex[4];

// What a quad is drawn with besides its vertices.
struct sSpriteState {
    IDirect3DSurface9* lpTarget = nullptr;
    IDirect3DTexture9* lpTexture = nullptr;  // null: no texture
    DWORD ColorOp = 0, ColorArg1 = 0, ColorArg2 = 0;
    DWORD AlphaOp = 0, AlphaArg1 = 0, AlphaArg2 = 0;
    bool bTextureFactor = false;  // the factor is set for these quads
    D3DCOLOR TextureFactor = 0;

    bool operator==(const sSpriteState& o) const;
};

class cSpriteBatch {
public:
    cSpriteBatch() = default;
    cSpriteBatch(const cSpriteBatch&) = delete;
    cSpriteBatch& operator=(const cSpriteBatch&) = delete;
    ~cSpriteBatch();

    // Collects the quad (corners in triangle-strip order), drawing what was
    // collected first when the state differs or the batch is full.
    void Add(IDirect3DDevice9* dev, const sSpriteState& state, const tQuadVertices& quad);
    // Draws what was collected on its target and sets restoreTarget again
    // (null: leaves the target); S_OK when nothing was collected.
    HRESULT Flush(IDirect3DDevice9* dev, IDirect3DSurface9* restoreTarget);
    // Forgets what was collected without drawing it (the device is going).
    void Drop();
    bool IsEmpty() const { return m_Vertices.empty(); }
    // At most this many quads a draw call (1: each quad drawn alone).
    void SetLimit(size_t quads) { m_nLimit = quads ? quads : 1; }

private:
    void Hold(const sSpriteState& state);

    sSpriteState m_State;
    std::vector<sQuadVertex> m_Vertices;  // two triangles a quad
    size_t m_nLimit = 2048;
};
