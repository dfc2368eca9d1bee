// Sprite quads collected for few draw calls.

#include "game/engine/win32/SpriteBatch.h"

#include "game/engine/win32/DDState.h"

namespace {

// A triangle list shares no vertices, so the quad's two triangles take three each.
constexpr size_t kVerticesPerQuad = 6;

template <class T>
void AddRefIf(T* p)
{
    if (p) {
        p->AddRef();
    }
}

template <class T>
void ReleaseIf(T* p)
{
    if (p) {
        p->Release();
    }
}

// Reduces a quad to the pixels its four corners span and whether it may read the target, which is
// what m_Runs needs to tell if the quad can be moved ahead of later runs.
sSpriteUse UseOf(const tQuadVertices& quad, bool bReadsTarget)
{
    const float xs[4] = {quad[0].x, quad[1].x, quad[2].x, quad[3].x};
    const float ys[4] = {quad[0].y, quad[1].y, quad[2].y, quad[3].y};
    sSpriteUse use;
    use.Box = CoveredPixels(xs, ys, 4);
    use.bReadsTarget = bReadsTarget;
    return use;
}

}  // namespace

// What one flush has set on the device so far.
struct cSpriteBatch::sDeviceState {
    bool bSet = false;  // nothing is known before the first run
    sSpriteState State;
    bool bFactorSet = false;
    D3DCOLOR Factor = 0;
    bool bBlend = true;  // outside a flush the device blends
};

// The clear colour and the texture factor count only when their flags are set, so a leftover
// factor in a state that does not use it does not split a run in two.
bool sSpriteState::operator==(const sSpriteState& o) const
{
    return lpTarget == o.lpTarget && bClear == o.bClear && (!bClear || ClearColour == o.ClearColour) &&
           bBlend == o.bBlend && lpTexture == o.lpTexture && ColorOp == o.ColorOp &&
           ColorArg1 == o.ColorArg1 && ColorArg2 == o.ColorArg2 && AlphaOp == o.AlphaOp &&
           AlphaArg1 == o.AlphaArg1 && AlphaArg2 == o.AlphaArg2 && bTextureFactor == o.bTextureFactor &&
           (!bTextureFactor || TextureFactor == o.TextureFactor);
}

// Undrawn runs still hold references to their targets and textures, and these are given back here.
cSpriteBatch::~cSpriteBatch()
{
    Drop();
}

// Puts one sprite, or one clear without vertices, into the runs. Flush sets a single render
// target, the first run's, so all runs must share it: a sprite for another target draws the
// collected ones first.
void cSpriteBatch::Join(IDirect3DDevice9* dev, const sSpriteState& state, const sSpriteUse& use,
                        const sQuadVertex* first, const sQuadVertex* last)
{
    // The emptiness test must come first, as front() needs a run. With a limit of 1 the second
    // sprite already flushes the first, so sprites are drawn one by one.
    if (!IsEmpty() &&
        (state.lpTarget != m_Runs.Runs().front().State.lpTarget || m_Runs.SpriteCount() >= m_nLimit)) {
        Flush(dev, nullptr);
    }
    // Only a new run takes references, because Drop releases once per run. A sprite that joins a
    // run has an equal state, hence the same pointers.
    switch (m_Runs.Add(state, use, first, last)) {
    case eSpriteJoin::NewRun:
        // The run keeps its target and texture alive until it has drawn them.
        AddRefIf(state.lpTarget);
        AddRefIf(state.lpTexture);
        break;
    case eSpriteJoin::EarlierRun:
        ++m_Frame.Moved;
        break;
    case eSpriteJoin::LastRun:
        break;
    }
    ++m_Frame.Sprites;
}

void cSpriteBatch::Add(IDirect3DDevice9* dev, const sSpriteState& state, const tQuadVertices& quad,
                       bool bReadsTarget)
{
    // The strip's two triangles, each with the strip's own vertex order, so
    // that every pixel comes out as a strip draws it.
    const sQuadVertex list[kVerticesPerQuad] = {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
    Join(dev, state, UseOf(quad, bReadsTarget), list, list + kVerticesPerQuad);
}

void cSpriteBatch::AddClear(IDirect3DDevice9* dev, IDirect3DSurface9* lpTarget, const D3DRECT& rect,
                            D3DCOLOR colour)
{
    sSpriteState state;
    state.lpTarget = lpTarget;
    state.bClear = true;
    state.ClearColour = colour;
    sSpriteUse use;
    // The right and bottom edges of a D3DRECT are exclusive, those of the box inclusive: x1 = 10,
    // x2 = 20 becomes columns 10 to 19.
    use.Box = sPixelBox{static_cast<int32_t>(rect.x1), static_cast<int32_t>(rect.y1),
                        static_cast<int32_t>(rect.x2 - 1), static_cast<int32_t>(rect.y2 - 1)};
    if (!use.Box.IsEmpty()) {
        Join(dev, state, use, nullptr, nullptr);
    }
}

// Clears the run's boxes, by Clear for a single one and by one draw of quads for several. Clear
// changes no texture or blend state, so only the second way updates set.
HRESULT cSpriteBatch::ClearRun(IDirect3DDevice9* dev, const sSpriteState& state,
                               const std::vector<sPixelBox>& boxes, sDeviceState& set)
{
    if (boxes.size() == 1) {
        const sPixelBox& b = boxes.front();
        const D3DRECT rect = {b.Left, b.Top, b.Right + 1, b.Bottom + 1};
        ++m_Frame.Draws;
        return dev->Clear(1, &rect, D3DCLEAR_TARGET, state.ClearColour, 1.0f, 0);
    }
    // Many rectangles: one call of plain quads whose colour, alpha included,
    // replaces the target's (a clear of part of a target is drawn so anyway,
    // one draw a rectangle).
    sSpriteState fill;
    fill.lpTarget = state.lpTarget;
    // Selecting the second argument takes the factor alone, so neither the missing texture nor the
    // diffuse colour has a part in the result.
    fill.ColorOp = D3DTOP_SELECTARG2;
    fill.ColorArg1 = D3DTA_TEXTURE;
    fill.ColorArg2 = D3DTA_TFACTOR;
    fill.AlphaOp = D3DTOP_SELECTARG2;
    fill.AlphaArg1 = D3DTA_TEXTURE;
    fill.AlphaArg2 = D3DTA_TFACTOR;
    fill.bTextureFactor = true;
    fill.TextureFactor = state.ClearColour;
    fill.bBlend = false;
    std::vector<sQuadVertex> vertices;
    vertices.reserve(boxes.size() * kVerticesPerQuad);
    for (const sPixelBox& b : boxes) {
        // Direct3D 9 has pixel centres at whole coordinates, so the quad reaches half a pixel
        // beyond the box: columns 10 to 19 become 9.5 to 19.5 and cover exactly these ten.
        const float x0 = b.Left - 0.5f, y0 = b.Top - 0.5f, x1 = b.Right + 0.5f, y1 = b.Bottom + 0.5f;
        const sQuadVertex c[4] = {{x0, y0, 0.0f, 1.0f, state.ClearColour, 0.0f, 0.0f},
                                  {x0, y1, 0.0f, 1.0f, state.ClearColour, 0.0f, 0.0f},
                                  {x1, y0, 0.0f, 1.0f, state.ClearColour, 0.0f, 0.0f},
                                  {x1, y1, 0.0f, 1.0f, state.ClearColour, 0.0f, 0.0f}};
        vertices.insert(vertices.end(), {c[0], c[1], c[2], c[2], c[1], c[3]});
    }
    HRESULT hr = S_OK;
    DrawRun(dev, fill, vertices, set, hr);
    return hr;
}

// Sends the device only the settings that differ from the previous run of this flush, then draws.
// The first run has nothing to compare with and sets its stage states, texture and vertex format
// in full.
void cSpriteBatch::DrawRun(IDirect3DDevice9* dev, const sSpriteState& state,
                           const std::vector<sQuadVertex>& vertices, sDeviceState& set, HRESULT& hr)
{
    // A reference, not a copy: every comparison with the old state must be made before set.State
    // is assigned below.
    const sSpriteState& was = set.State;
    auto stage = [&](D3DTEXTURESTAGESTATETYPE type, DWORD value, DWORD old) {
        if (!set.bSet || value != old) {
            dev->SetTextureStageState(0, type, value);
            ++m_Frame.States;
        }
    };
    stage(D3DTSS_COLOROP, state.ColorOp, was.ColorOp);
    stage(D3DTSS_COLORARG1, state.ColorArg1, was.ColorArg1);
    stage(D3DTSS_COLORARG2, state.ColorArg2, was.ColorArg2);
    stage(D3DTSS_ALPHAOP, state.AlphaOp, was.AlphaOp);
    stage(D3DTSS_ALPHAARG1, state.AlphaArg1, was.AlphaArg1);
    stage(D3DTSS_ALPHAARG2, state.AlphaArg2, was.AlphaArg2);
    // The factor is tracked apart from State because runs that do not use it leave it on the
    // device. Two runs with the same factor and a plain run between them set it once.
    if (state.bTextureFactor && (!set.bFactorSet || state.TextureFactor != set.Factor)) {
        dev->SetRenderState(D3DRS_TEXTUREFACTOR, state.TextureFactor);
        ++m_Frame.States;
        set.bFactorSet = true;
        set.Factor = state.TextureFactor;
    }
    if (!set.bSet || state.lpTexture != was.lpTexture) {
        dev->SetTexture(0, state.lpTexture);
        ++m_Frame.Textures;
    }
    if (!set.bSet) {
        dev->SetFVF(kQuadFvf);
    }
    // Compared even on the first run, since blending is known to be on when a flush begins; a
    // flush of blended runs never touches it.
    if (state.bBlend != set.bBlend) {
        dev->SetRenderState(D3DRS_ALPHABLENDENABLE, state.bBlend ? TRUE : FALSE);
        ++m_Frame.States;
        set.bBlend = state.bBlend;
    }
    set.State = state;
    set.bSet = true;
    // The batch never holds more quads than its limit lets one call draw.
    const HRESULT r = dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(vertices.size() / 3),
                                           vertices.data(), sizeof(sQuadVertex));
    ++m_Frame.Draws;
    // Keeps the first failure; later runs are still drawn.
    if (FAILED(r) && SUCCEEDED(hr)) {
        hr = r;
    }
}

// Draws the runs in order on their common target. If that target cannot be set, nothing is drawn,
// but the runs are dropped all the same and the failure is returned.
HRESULT cSpriteBatch::Flush(IDirect3DDevice9* dev, IDirect3DSurface9* restoreTarget)
{
    // Returns before restoreTarget is looked at, so an empty batch leaves the device's target as
    // it is.
    if (IsEmpty()) {
        return S_OK;
    }
    ++m_Frame.Flushes;
    IDirect3DSurface9* target = m_Runs.Runs().front().State.lpTarget;
    HRESULT hr = dev->SetRenderTarget(0, target);
    ++m_Frame.Targets;
    if (SUCCEEDED(hr)) {
        sDeviceState set;
        for (const auto& run : m_Runs.Runs()) {
            if (run.State.bClear) {
                const HRESULT r = ClearRun(dev, run.State, run.Boxes, set);
                hr = SUCCEEDED(hr) ? r : hr;
            } else {
                DrawRun(dev, run.State, run.Vertices, set, hr);
            }
        }
        // The device holds a reference to a texture that is set, so it is unset to let go of the
        // last run's.
        dev->SetTexture(0, nullptr);
        if (!set.bBlend) {
            dev->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
        }
    }
    if (restoreTarget && restoreTarget != target) {
        dev->SetRenderTarget(0, restoreTarget);
        ++m_Frame.Targets;
    }
    // Last, because the runs' references keep the target and textures alive while they are used
    // above.
    Drop();
    return hr;
}

// The pointers must be released before Clear discards them. Clears and untextured quads have a
// null texture, hence the null check.
void cSpriteBatch::Drop()
{
    for (const auto& run : m_Runs.Runs()) {
        ReleaseIf(run.State.lpTarget);
        ReleaseIf(run.State.lpTexture);
    }
    m_Runs.Clear();
}

void cSpriteBatch::EndFrame()
{
    m_LastFrame = m_Frame;
    m_Frame = sSpriteDrawCounts();
}
