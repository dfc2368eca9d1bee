#pragma once
// Sprite quads collected for few draw calls: quads that go to the same
// target are kept in runs of equal texture and texture-stage state, and a
// quad may join an earlier run of its state when it touches nothing drawn
// since (cSpriteRuns), so that sprites drawn in turn from a few pictures
// cost a few calls. Anything else that touches the device draws the
// collected quads first (DDFlushSprites), so the device sees every
// operation in the order the game asked for it.

#include <windows.h>

#include <d3d9.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/engine/SpriteRuns.h"

struct sQuadVertex {
    float x, y, z, rhw;
    D3DCOLOR Diffuse;
    float u, v;
};
const DWORD kQuadFvf = D3DFVF_XYZRHW | D3DFVF_DIFFUSE | D3DFVF_TEX1;

using tQuadVertices = sQuadVertex[4];

// What a quad is drawn with besides its vertices; or a clear of rectangles
// to one colour.
struct sSpriteState {
    IDirect3DSurface9* lpTarget = nullptr;
    bool bClear = false;  // the run clears its sprites' pixels to ClearColour
    D3DCOLOR ClearColour = 0;
    bool bBlend = true;   // false: the quads' colour, alpha included, replaces the target's
    IDirect3DTexture9* lpTexture = nullptr;  // null: no texture
    DWORD ColorOp = 0, ColorArg1 = 0, ColorArg2 = 0;
    DWORD AlphaOp = 0, AlphaArg1 = 0, AlphaArg2 = 0;
    bool bTextureFactor = false;  // the factor is set for these quads
    D3DCOLOR TextureFactor = 0;

    bool operator==(const sSpriteState& o) const;
};

// What the device was asked to do for the sprites of one frame (and the
// frame before, kept at its end), for the frame log.
struct sSpriteDrawCounts {
    int32_t Sprites = 0;
    int32_t Draws = 0;          // draw calls
    int32_t Moved = 0;          // sprites that joined an earlier run
    int32_t Flushes = 0;        // times the collected quads were drawn
    int32_t Textures = 0;       // texture settings
    int32_t States = 0;         // texture-stage and render-state settings
    int32_t Targets = 0;        // render-target settings
};

class cSpriteBatch {
public:
    cSpriteBatch() = default;
    cSpriteBatch(const cSpriteBatch&) = delete;
    cSpriteBatch& operator=(const cSpriteBatch&) = delete;
    ~cSpriteBatch();

    // Collects the quad (corners in triangle-strip order), drawing what was
    // collected first when the target differs or the batch is full.
    // bReadsTarget: its texture may be the target's own picture.
    void Add(IDirect3DDevice9* dev, const sSpriteState& state, const tQuadVertices& quad, bool bReadsTarget);
    // Collects a clear of the rectangle on the target to the colour.
    void AddClear(IDirect3DDevice9* dev, IDirect3DSurface9* lpTarget, const D3DRECT& rect, D3DCOLOR colour);
    // Draws what was collected on its target and sets restoreTarget again
    // (null: leaves the target); S_OK when nothing was collected.
    HRESULT Flush(IDirect3DDevice9* dev, IDirect3DSurface9* restoreTarget);
    // Forgets what was collected without drawing it (the device is going).
    void Drop();
    bool IsEmpty() const { return m_Runs.IsEmpty(); }
    // At most this many quads a draw call (1: each quad drawn alone, in turn).
    void SetLimit(size_t quads) { m_nLimit = quads ? quads : 1; }

    // The frame ended: its counts become the last frame's.
    void EndFrame();
    const sSpriteDrawCounts& LastFrameCounts() const { return m_LastFrame; }

private:
    struct sDeviceState;
    void Join(IDirect3DDevice9* dev, const sSpriteState& state, const sSpriteUse& use, const sQuadVertex* first,
              const sQuadVertex* last);
    HRESULT ClearRun(IDirect3DDevice9* dev, const sSpriteState& state, const std::vector<sPixelBox>& boxes,
                     sDeviceState& set);
    void DrawRun(IDirect3DDevice9* dev, const sSpriteState& state, const std::vector<sQuadVertex>& vertices,
                 sDeviceState& set, HRESULT& hr);

    cSpriteRuns<sSpriteState, sQuadVertex> m_Runs;
    size_t m_nLimit = 2048;
    sSpriteDrawCounts m_Frame;
    sSpriteDrawCounts m_LastFrame;
};
