// Surface records: creation through the open display, numbered sets,
// collections and release.

#include <cstring>

#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "game/engine/DisplayRules.h"
#include "game/engine/Draw.h"
#include "game/engine/DrawBackend.h"
#include "game/engine/GfxReport.h"

namespace {

// szFileName stays empty here, unlike the "E" that marks a blank surface in a numbered set.
DDSURFACEDEF EmptyDefinition(int32_t width, int32_t height, const sSurfaceOptions& options)
{
    DDSURFACEDEF def;
    def.bColorKey = options.bColorKey;
    def.bDDSystemMemory = options.bDDSystemMemory;
    def.bD3DSystemMemory = options.bD3DSystemMemory;
    def.bRecordOnly = options.bRecordOnly;
    def.nWidth = width;
    def.nHeight = height;
    return def;
}

// The index map and mirror cells are left out because they belong to pictures; DDPictureOptions
// adds them.
sSurfaceOptions OptionsOf(const DDSURFACEDEF& def)
{
    sSurfaceOptions o;
    o.bColorKey = def.bColorKey;
    o.bDDSystemMemory = def.bDDSystemMemory;
    o.bD3DSystemMemory = def.bD3DSystemMemory;
    o.bRecordOnly = def.bRecordOnly;
    return o;
}

// A picture that could not be made leaves its record without one: what
// the display made on the way is let go (DirectDraw makes the surface
// before the picture's pixels, which may then find no room), and nothing
// of a picture the record held before stays to be drawn in its place.
void LeaveWithoutPicture(DDSURFACEDATA& sd)
{
    DDReleaseSurface(&sd);
    EmptySurfaceRecord(sd);
}

}  // namespace

sPictureOptions DDPictureOptions(const cDisplay& display, const DDSURFACEDEF& def)
{
    sPictureOptions o;
    // Assigns the base part alone, so the fields that sPictureOptions adds are filled one by one
    // below.
    static_cast<sSurfaceOptions&>(o) = OptionsOf(def);
    o.BitsPerPixel = DDBitsPerPixel(display);
    o.bIndexMap = def.bIndexMap;
    o.MirrorCellWidth = def.nMirrorCellWidth;
    o.MirrorCellHeight = def.nMirrorCellHeight;
    return o;
}

bool DDCreateSurface(cDisplay& display, DDSURFACEDATA* lpSD, int32_t width, int32_t height,
                     const sSurfaceOptions& options)
{
    cDrawBackend* backend = DDBackend(display);
    if (!backend || !lpSD) {
        return false;
    }
    // Set before the back end runs and not taken back when the creation fails.
    lpSD->pDisplay = &display;
    return backend->CreateSurface(lpSD, width, height, options);
}

int32_t DDCreateSurfaceFromFile(cDisplay& display, DDSURFACEDATA* lpSD, const char* file,
                                const sPictureOptions& options, sSurfaceFailure* pWhy)
{
    cDrawBackend* backend = DDBackend(display);
    sSurfaceFailure why;
    // The caller gets this code when the back end, the record or the file name is missing. The
    // record is not touched then, and why stays at None.
    int32_t code = 8;
    if (backend && lpSD && file) {
        lpSD->pDisplay = &display;
        code = backend->CreateSurfaceFromFile(lpSD, file, options, why);
        // A code that has a name is a failure. With bRestore set the record is left as the back
        // end leaves it, otherwise it is emptied.
        if (LoadResultName(code) && !options.bRestore) {
            LeaveWithoutPicture(*lpSD);
        }
    }
    // The text is empty for the fault None, so a failing code without a known reason is not logged
    // here; DDCheckLoadResult logs the code's name for callers that use it.
    const std::string text = SurfaceFailureText(why, file);
    if (!text.empty()) {
        LogBoth("%s", text.c_str());
    }
    if (pWhy) {
        *pWhy = why;
    }
    return code;
}

eSetSurface DDLoadSetSurface(cDisplay& screen, DDSURFACEDATA* lpSurfaces, int32_t n, sSurfaceFailure& why)
{
    const sDisplayInfo& display = DDDisplay(screen);
    // An index outside the set, or a display without definitions, counts as made, so
    // DDLoadSurfaceSet carries on past it.
    if (n < 0 || n >= display.nSurfaceCount || !display.lpDefs) {
        return eSetSurface::Made;
    }
    DDSURFACEDATA* sd = &lpSurfaces[n];
    const DDSURFACEDEF& def = display.lpDefs[n];
    // The slot is released before it is filled again, so a failed or skipped load does not bring
    // its old surface back.
    DDReleaseSurface(sd);
    // The file name "E" asks for a blank surface of the definition's size, and no file is read.
    if (std::strcmp(def.szFileName, "E") == 0) {
        if (DDCreateSurface(screen, sd, def.nWidth, def.nHeight, OptionsOf(def))) {
            return eSetSurface::Made;
        }
        // DDCreateSurface answers only true or false, so the failure is recorded as memory with
        // the size asked for.
        why = SurfaceNoMemory(def.nWidth, def.nHeight);
        return def.bOptional ? eSetSurface::Skipped : eSetSurface::Failed;
    }
    const int32_t code = DDCreateSurfaceFromFile(screen, sd, def.szFileName, DDPictureOptions(screen, def), &why);
    // This logs the code's name before bOptional is looked at, so a skipped picture leaves that
    // line as well as its own.
    if (DDCheckLoadResult(code)) {
        return eSetSurface::Made;
    }
    if (def.bOptional) {
        DDLogSkippedPicture("", def.szFileName);
        return eSetSurface::Skipped;
    }
    return eSetSurface::Failed;
}

void DDReportSetSurface(const cDisplay& screen, int32_t n, const sSurfaceFailure& why)
{
    // Read without a range check: n must be a valid index and the definitions present.
    // DDLoadSurfaceSet keeps to this, as DDLoadSetSurface returns Failed only after checking both.
    const DDSURFACEDEF& def = DDDisplay(screen).lpDefs[n];
    if (std::strcmp(def.szFileName, "E") == 0) {
        OutOfMemory();
        return;
    }
    // The file and why, when the load knows why.
    const std::string text = SurfaceFailureText(why, def.szFileName);
    if (text.empty()) {
        ErrorBoxF("%s の読み込みに失敗！", def.szFileName);
    } else {
        ErrorBox(text);
    }
}

bool DDLoadSurfaceSet(cDisplay& screen, DDSURFACEDATA* lpSurfaces, const int32_t* indices, int32_t count)
{
    for (int32_t k = 0; k < count; ++k) {
        sSurfaceFailure why;
        // Skipped pictures do not stop the set. The first failure does, and the surfaces loaded
        // before it stay for the caller to release.
        if (DDLoadSetSurface(screen, lpSurfaces, indices[k], why) == eSetSurface::Failed) {
            DDReportSetSurface(screen, indices[k], why);
            return false;
        }
    }
    return true;
}

bool DDAddSurface(cDisplay& display, DDSurfaceVector& surfaces, DDSurfaceDefVector& defs, int32_t width, int32_t height,
                  const sSurfaceOptions& options)
{
    // Record and definition are appended together before the creation, so their positions keep
    // matching. Both stay in place when the creation fails.
    surfaces.emplace_back();
    defs.push_back(EmptyDefinition(width, height, options));
    return DDCreateSurface(display, &surfaces.back(), width, height, options);
}

bool DDAddSurfaceToList(cDisplay& display, DDSurfaceList& surfaces, DDSurfaceDefList& defs, int32_t width,
                        int32_t height, const sSurfaceOptions& options)
{
    // Appended in pairs as in DDAddSurface; DDRemoveSurface finds the definition by this shared
    // position.
    surfaces.emplace_back();
    defs.push_back(EmptyDefinition(width, height, options));
    return DDCreateSurface(display, &surfaces.back(), width, height, options);
}

int DDRemoveSurface(DDSurfaceList& surfaces, DDSurfaceDefList& defs, DDSURFACEDATA* lpSD)
{
    auto it = surfaces.begin();
    auto defIt = defs.begin();
    for (; it != surfaces.end(); ++it) {
        if (&*it == lpSD) {
            break;
        }
        // With fewer definitions than surfaces the iterator waits at the end, and no definition is
        // erased.
        if (defIt != defs.end()) {
            ++defIt;
        }
    }
    if (it == surfaces.end()) {
        return 0;
    }
    // The release has to come before the erase: the record holds raw pointers and has no
    // destructor to let their objects go.
    DDReleaseSurface(&*it);
    surfaces.erase(it);
    if (defIt != defs.end()) {
        defs.erase(defIt);
    }
    return 1;
}

void DDReleaseSurface(DDSURFACEDATA* lpSD)
{
    // The display is found through the record, so callers need not pass one; without a display or
    // its back end nothing happens.
    const cDisplay* display = DDDisplayOf(lpSD);
    if (display && DDBackend(*display)) {
        DDBackend(*display)->ReleaseSurface(lpSD);
    }
}

void DDReleaseSurfaceVector(DDSurfaceVector& surfaces)
{
    // The records themselves stay in the collection after this.
    for (DDSURFACEDATA& sd : surfaces) {
        DDReleaseSurface(&sd);
    }
}

void DDReleaseSurfaceList(DDSurfaceList& surfaces)
{
    for (DDSURFACEDATA& sd : surfaces) {
        DDReleaseSurface(&sd);
    }
}

void DDLogSkippedPicture(const char* kind, const char* file)
{
    std::string text;
    // kind may be empty but not null, since its first character decides whether a space follows
    // it.
    FormatString(text, "%s%s%s 読み込み失敗！", kind, *kind ? " " : "", file);
    if (*file) {
        LogBoth("%s", text.c_str());
    } else {
        ErrorLog(text.c_str());
    }
}

bool DDCheckLoadResult(int32_t code)
{
    const char* name = LoadResultName(code);
    if (name) {
        ErrorLog(name);
        return false;
    }
    return true;
}
