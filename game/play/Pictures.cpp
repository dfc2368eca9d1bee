// Picture objects: a picture of the picture table shown at a stage
// position, behind or in front of the characters, each with its surface in
// the picture-surface lists at the same position as the object in the
// overlays' list.

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/actors/StageViews.h"
#include "game/engine/Draw.h"
#include "game/engine/WrapInt.h"
#include "game/field/StageField.h"
#include "game/play/PlayHost.h"
#include "game/play/PlayOverlays.h"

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

int cPictureObj::Draw(const cStageField& field, DDSURFACEDATA* lpTarget, DDSURFACEDATA* lpSurface, int32_t bFrozen)
{
    // Only a timed picture counts down, and the draw itself does the counting. When the count
    // reports its end, the call returns 1 before anything is drawn, and DrawPictures then removes
    // the object with its surface.
    if (m_DisplayMode == kShowTimed && CountDisplayFrame(m_FramesLeft, bFrozen, m_bCountWhenFrozen)) {
        return 1;
    }
    // Position and scroll are cut to whole dots separately, then subtracted: a picture at 10.5
    // with the scroll at 3.7 lands at 10 - 3 = 7, where cutting the difference 6.8 would give 6.
    const int32_t x = TruncToInt(m_X) - TruncToInt(field.m_ScrollX.m_Position);
    const int32_t y = TruncToInt(m_Y) - TruncToInt(field.m_ScrollY.m_Position);
    // Stretching reads the surface's own size, so a null surface must not enter this branch.
    if (m_bScaled && lpSurface) {
        DDBltStretch(lpTarget, x, y, m_Width, m_Height, lpSurface, 0, 0, lpSurface->nWidth, lpSurface->nHeight,
                     kBltKeyed);
    } else {
        DDBlt(lpTarget, x, y, m_Width, m_Height, lpSurface, 0, 0, kBltKeyed);
    }
    return 0;
}

// Walks the objects and both surface lists in step, since only the position ties an object to its
// surface. Objects of the other layer are not drawn, but their surfaces must still be stepped
// over.
void cPlayOverlays::DrawPictures(DDSURFACEDATA* lpTarget, int32_t layer, int32_t bFrozen)
{
    sPlaySurfaces& s = m_World.Surfaces;
    const bool bLists = s.pPictures && s.pPictureDefs;
    auto surface = bLists ? s.pPictures->begin() : DDSurfaceList::iterator();
    auto def = bLists ? s.pPictureDefs->begin() : DDSurfaceDefList::iterator();
    for (auto it = m_Pictures.begin(); it != m_Pictures.end();) {
        // bLists is tested first because without the lists the iterators are default-made and must
        // not be compared. An object past the end of either list gets a null surface.
        const bool bHasSurface = bLists && surface != s.pPictures->end() && def != s.pPictureDefs->end();
        DDSURFACEDATA* lpSurface = bHasSurface ? &*surface : nullptr;
        // The layer is compared before Draw is called, so a timed picture loses a frame only in
        // the pass of its own layer, not in both.
        if (it->m_bFront == layer && it->Draw(m_World.Field, lpTarget, lpSurface, bFrozen)) {
            if (bHasSurface) {
                // The release comes before the erase, which destroys the element lpSurface points
                // to. All three lists lose the same position: with the second of three pictures
                // gone, the third becomes second everywhere.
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

// On success the new surface waits at the back of its list for the object ShowPicture appends;
// another load in between would pair the object with the wrong surface. Without surface lists it
// answers true with a size of 0 by 0.
bool cPlayOverlays::LoadPicture(const std::string& path, int32_t& width, int32_t& height)
{
    sPlaySurfaces& s = m_World.Surfaces;
    width = height = 0;
    if (!s.pPictures || !s.pPictureDefs) {
        return true;
    }
    DDSURFACEDEF def;
    SetSurfaceText(def.szFileName, path.c_str());
    def.bColorKey = 1;
    s.pPictures->emplace_back();
    s.pPictureDefs->push_back(def);
    DDSURFACEDATA& surface = s.pPictures->back();
    cDisplay& display = *s.pDisplay;
    sSurfaceFailure why;
    if (!DDCheckLoadResult(
            DDCreateSurfaceFromFile(display, &surface, def.szFileName, DDPictureOptions(display, def), &why))) {
        // The file and why when the load knows why (told in the logs already).
        const std::string text = SurfaceFailureText(why, path.c_str());
        if (text.empty()) {
            ErrorBoxF("%s 読み込み失敗！", path.c_str());
        } else {
            ErrorBox(text);
        }
        ErrorLogF("%s 読み込み失敗！", path.c_str());
        m_Host.CloseMainWindow();
        // Takes back the two entries appended above. No object exists for them yet, so
        // DropLastPicture would wrongly remove the previous picture's object.
        DropLastPictureSurface();
        return false;
    }
    width = surface.nWidth;
    height = surface.nHeight;
    return true;
}

void cPlayOverlays::ShowPicture(const sPictureSetup& setup)
{
    m_Pictures.emplace_back(setup);
}

void cPlayOverlays::DropLastPicture()
{
    DropLastPictureSurface();
    if (!m_Pictures.empty()) {
        m_Pictures.pop_back();
    }
}

void cPlayOverlays::DropLastPictureSurface()
{
    sPlaySurfaces& s = m_World.Surfaces;
    if (s.pPictures && !s.pPictures->empty()) {
        DDReleaseSurface(&s.pPictures->back());
        s.pPictures->pop_back();
    }
    if (s.pPictureDefs && !s.pPictureDefs->empty()) {
        s.pPictureDefs->pop_back();
    }
}

namespace {

// Every surface of a pair of surface lists released and both emptied.
void EmptySurfaceLists(DDSurfaceList* pSurfaces, DDSurfaceDefList* pDefs)
{
    if (pSurfaces) {
        // Released while the elements still exist; after the clear there would be nothing left to
        // walk.
        DDReleaseSurfaceList(*pSurfaces);
        pSurfaces->clear();
    }
    if (pDefs) {
        pDefs->clear();
    }
}

}  // namespace

void cPlayOverlays::ClearPictures()
{
    EmptySurfaceLists(m_World.Surfaces.pPictures, m_World.Surfaces.pPictureDefs);
    m_Pictures.clear();
}

void cPlayOverlays::ClearTextSurfaces()
{
    EmptySurfaceLists(m_World.Surfaces.pTexts, m_World.Surfaces.pTextDefs);
    // The text objects outlive their surfaces here, so their pointers are nulled rather than left
    // on destroyed elements.
    for (cTextObj& text : m_Texts) {
        text.m_pSurface = nullptr;
    }
}

void cPlayOverlays::Clear()
{
    m_Texts.clear();
    m_Effects.clear();
    m_Pictures.clear();
    ClearPictures();
    ClearTextSurfaces();
}
