// Sprite quads collected for one draw call.

#include "game/engine/win32/SpriteBatch.h"

#include "game/engine/win32/DDState.h"

namespace {

constexpr size_t kVerticesPerQuad = 6;

template <class T>
void AddRefIf(T* p)
{
    if (p) {
        p->AddRef();
    }
}

}  // namespace

bool sSpriteState::operator==(const sSpriteState& o) const
{
    return lpTarget == o.lpTarget && lpTexture == o.lpTexture && ColorOp == o.ColorOp &&
           ColorArg1 == o.ColorArg1 && ColorArg2 == o.ColorArg2 && AlphaOp == o.AlphaOp &&
           AlphaArg1 == o.AlphaArg1 && AlphaArg2 == o.AlphaArg2 && bTextureFactor == o.bTextureFactor &&
           (!bTextureFactor || TextureFactor == o.TextureFactor);
}

cSpriteBatch::~cSpriteBatch()
{
    Drop();
}

void cSpriteBatch::Hold(const sSpriteState& state)
{
    // The batch keeps its target and texture alive until it has drawn them.
    AddRefIf(state.lpTarget);
    AddRefIf(state.lpTexture);
    m_State = state;
}

void cSpriteBatch::Add(IDirect3DDevice9* dev, const sSpriteState& state, const tQuadVertices& quad)
{
    if (!IsEmpty() && (!(state == m_State) || m_Vertices.size() >= m_nLimit * kVerticesPerQuad)) {
        Flush(dev, nullptr);
    }
    if (IsEmpty()) {
        Hold(state);
    }
    // The strip's two triangles, each with the strip's own vertex order, so
    // that every pixel comes out as a strip draws it.
    const sQuadVertex list[kVerticesPerQuad] = {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]};
    m_Vertices.insert(m_Vertices.end(), list, list + kVerticesPerQuad);
}

HRESULT cSpriteBatch::Flush(IDirect3DDevice9* dev, IDirect3DSurface9* restoreTarget)
{
    if (IsEmpty()) {
        return S_OK;
    }
    HRESULT hr = dev->SetRenderTarget(0, m_State.lpTarget);
    if (SUCCEEDED(hr)) {
        dev->SetTextureStageState(0, D3DTSS_COLOROP, m_State.ColorOp);
        dev->SetTextureStageState(0, D3DTSS_COLORARG1, m_State.ColorArg1);
        dev->SetTextureStageState(0, D3DTSS_COLORARG2, m_State.ColorArg2);
        dev->SetTextureStageState(0, D3DTSS_ALPHAOP, m_State.AlphaOp);
        dev->SetTextureStageState(0, D3DTSS_ALPHAARG1, m_State.AlphaArg1);
        dev->SetTextureStageState(0, D3DTSS_ALPHAARG2, m_State.AlphaArg2);
        if (m_State.bTextureFactor) {
            dev->SetRenderState(D3DRS_TEXTUREFACTOR, m_State.TextureFactor);
        }
        dev->SetTexture(0, m_State.lpTexture);
        dev->SetFVF(kQuadFvf);
        hr = dev->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<UINT>(m_Vertices.size() / 3), m_Vertices.data(),
                                  sizeof(sQuadVertex));
        dev->SetTexture(0, nullptr);
    }
    if (restoreTarget && restoreTarget != m_State.lpTarget) {
        dev->SetRenderTarget(0, restoreTarget);
    }
    Drop();
    return hr;
}

void cSpriteBatch::Drop()
{
    m_Vertices.clear();
    SafeRelease(m_State.lpTarget);
    SafeRelease(m_State.lpTexture);
    m_State = sSpriteState();
}
