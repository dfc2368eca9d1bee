// Picture objects: a picture of the picture table shown at a stage
// position, behind or in front of the characters, each with its surface in
// the picture-surface lists at the same position as the object in the
// play scene's list.

#include "game/engine/WrapInt.h"
#include "game/engine/Draw.h"
#include "game/play/PlayContext.h"
#include "game/play/PlayObjects.h"

cPictureObj::cPictureObj(const sPictureSetup& s)
    : m_PictureNo(s.PictureNo),
      m_X(s.X),
      m_Y(s.Y),
      m_Width(s.Width),
      m_Height(s.Height),
      m_bScaled(s.Percent != 100 ? 1 : 0),
      m_bFront(s.bFront),
      m_DisplayMode(s.DisplayMode),
      m_FramesLeft(s.Frames),
      m_bCountWhenFrozen(s.bCountWhenFrozen)
{
}

int cPictureObj::Draw(DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpSurface, int32_t bFrozen)
{
    if (m_DisplayMode == kShowTimed && CountDisplayFrame(m_FramesLeft, bFrozen, m_bCountWhenFrozen)) {
        return 1;
    }
    const cPlayContext& play = Play();
    const int32_t x = TruncToInt(m_X) - TruncToInt(play.m_ScrollX.m_Position);
    const int32_t y = TruncToInt(m_Y) - TruncToInt(play.m_ScrollY.m_Position);
    if (m_bScaled && lpSurface) {
        DDBltStretch(lpTarget, x, y, m_Width, m_Height, lpSurface, 0, 0, lpSurface->nWidth, lpSurface->nHeight,
                     kBltKeyed);
    } else {
        DDBlt(lpTarget, x, y, m_Width, m_Height, lpSurface, 0, 0, kBltKeyed);
    }
    return 0;
}

void cPlayContext::DrawPictures(DDSURFACEDATA* lpTarget, int32_t layer, int32_t bFrozen)
{
    sPlaySurfaces& s = Surfaces();
    const bool bLists = s.pPictures && s.pPictureDefs;
    auto surface = bLists ? s.pPictures->begin() : DDSurfaceList::iterator();
    auto def = bLists ? s.pPictureDefs->begin() : DDSurfaceDefList::iterator();
    for (auto it = m_Pictures.begin(); it != m_Pictures.end();) {
        const bool bHasSurface = bLists && surface != s.pPictures->end() && def != s.pPictureDefs->end();
        DDSURFACEDATA* lpSurface = bHasSurface ? &*surface : nullptr;
        if (it->m_bFront == layer && it->Draw(lpTarget, lpSurface, bFrozen)) {
            if (bHasSurface) {
                DDReleaseSurface(lpSurface);
                surface = s.pPictures->erase(surface);
                def = s.pPictureDefs->erase(def);
            }
            it = m_Pictures.erase(it);
            continue;
        }
        if (bHasSurface) {
            ++surface;
            ++def;
        }
        ++it;
    }
}

namespace {

// Every surface of a pair of surface lists released and both emptied.
void EmptySurfaceLists(DDSurfaceList* pSurfaces, DDSurfaceDefList* pDefs)
{
    if (pSurfaces) {
        DDReleaseSurfaceList(*pSurfaces);
        pSurfaces->clear();
    }
    if (pDefs) {
        pDefs->clear();
    }
}

}  // namespace

void cPlayContext::ClearPictures()
{
    EmptySurfaceLists(Surfaces().pPictures, Surfaces().pPictureDefs);
    m_Pictures.clear();
}

void cPlayContext::ClearTextSurfaces()
{
    EmptySurfaceLists(Surfaces().pTexts, Surfaces().pTextDefs);
    for (cTextObj& text : m_Texts) {
        text.m_pSurface = nullptr;
    }
}
