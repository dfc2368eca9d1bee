/*
 * Loads the pictures a stage is drawn with and releases them at the end. LoadPlaySurfaces writes
 * the stage's background names into the shared definitions, creates the table's surfaces row by
 * row and, for the whole set, composes the shot sheets and refills the character, sword and effect
 * vectors. Each vector loader empties its vector and hands LoadGroup a fixed-size group per
 * database record, so a surface's index follows from its record's number. The loops ask the host
 * whether the program is closing and stop early, leaving what is already loaded in place.
 */
#include "game/play/StageResources.h"

#include <new>
#include <string>

#include "data/database/Database.h"
#include "data/stage/Stage.h"
#include "framework/BmpLoad.h"
#include "framework/Log.h"
#include "game/actors/ImageSrc.h"
#include "game/engine/Draw.h"
#include "game/field/PlaySurfaces.h"
#include "game/field/StageData.h"
#include "game/play/PlayHost.h"

namespace {

// The shot picture is read as 30 rows of 4 pairs, that is 8 cells across, each 16 x 16 pixels.
constexpr int32_t kShotRows = 30;
constexpr int32_t kShotColumnPairs = 4;
constexpr int32_t kCharaCellWidth = 32;

// Rows of the play surface set: 2 to 47, 49 to 51, 55 to 68.
std::vector<int32_t> PlaySetRows()
{
    std::vector<int32_t> rows;
    for (int32_t n = 2; n <= 47; ++n) {
        rows.push_back(n);
    }
    for (int32_t n = 49; n <= 51; ++n) {
        rows.push_back(n);
    }
    for (int32_t n = 55; n <= 68; ++n) {
        rows.push_back(n);
    }
    return rows;
}

// A work surface of the set (a blank one, no picture) is the set-up's own
// memory: one that finds no room refuses the stage (std::bad_alloc, as for
// anything else the set-up makes). A picture the display could not make,
// whatever the reason, is told and left out (or, where play can't go on
// without it, told in a box) by the set's rules.
bool IsWorkSurface(const sPlaySurfaces& s, int32_t row)
{
    return IsEmptySurfacePath(s.pDefs[row].szFileName);
}

enum class eCopyKind { AsDrawn, Mirrored, Copy, MirroredCopy };

// Turns the copy kind into flags. Both mirrored kinds carry the cell width to mirror by, and both
// copy kinds ask for system memory and, under Direct3D, are marked record-only. MirroredCopy
// passes both tests.
DDSURFACEDEF MakeDefinition(const cDisplay& display, const std::string& path, eCopyKind kind, int32_t mirrorWidth,
                            int32_t bOptional)
{
    DDSURFACEDEF def;
    SetSurfaceText(def.szFileName, path.c_str());
    def.bColorKey = 1;
    def.bOptional = bOptional;
    if (kind == eCopyKind::Mirrored || kind == eCopyKind::MirroredCopy) {
        def.nMirrorCellWidth = mirrorWidth;
    }
    if (kind == eCopyKind::Copy || kind == eCopyKind::MirroredCopy) {
        def.bDDSystemMemory = 1;
        def.bRecordOnly = DDIsDirect3D(display) ? 1 : 0;
    }
    return def;
}

// Appends a group of surfaces made from their definitions, loaded last
// first; a failed load, whatever the reason, leaves its surface empty and
// is logged with the kind of bitmap and its file. The
// copies, from position `distance` of the group on, refer to the surface
// `distance` places before them.
void LoadGroup(cDisplay& display, DDSurfaceVector& surfaces, DDSurfaceDefVector& defs,
               const std::vector<DDSURFACEDEF>& group, const char* kind, size_t distance)
{
    const size_t first = surfaces.size();
    // The whole group gets its slots before the first load, so the backward loop can fill them by
    // index. Definitions are added in step, which keeps index n of both vectors on the same
    // picture.
    for (const DDSURFACEDEF& def : group) {
        surfaces.emplace_back();
        defs.push_back(def);
    }
    // The test comes before the decrement, so an unsigned k runs 3, 2, 1, 0 for a group of four
    // and ends without wrapping.
    for (size_t k = group.size(); k-- > 0;) {
        const int32_t code = DDCreateSurfaceFromFile(display, &surfaces[first + k], group[k].szFileName,
                                                     DDPictureOptions(display, group[k]));
        if (!DDCheckLoadResult(code)) {
            DDLogSkippedPicture(kind, group[k].szFileName);
        }
    }
    // With four entries and distance 2, entry 2 refers to 0 and entry 3 to 1; with two entries and
    // distance 1, entry 1 refers to 0. The alias is a plain pointer, so the originals must stay
    // where they are while the copies are in use.
    for (size_t k = distance; k < group.size(); ++k) {
        surfaces[first + k].lpAlias = &surfaces[first + k - distance];
    }
}

void StartVector(DDSurfaceVector* pSurfaces, DDSurfaceDefVector* pDefs)
{
    // The surfaces are released while the vector still holds them. Both vectors are then cleared
    // together to keep their indexes matched.
    DDReleaseSurfaceVector(*pSurfaces);
    pSurfaces->clear();
    pDefs->clear();
}

void EmptyVector(DDSurfaceVector* pSurfaces, DDSurfaceDefVector* pDefs)
{
    if (pSurfaces && pDefs) {
        StartVector(pSurfaces, pDefs);
    }
}

}  // namespace

void ReleasePlaySurfaces(sPlaySurfaces& s)
{
    // Rows outside the set, such as 48 and 52 to 54, are left alone here.
    for (int32_t row : PlaySetRows()) {
        DDReleaseSurface(s.Row(row));
    }
    EmptyVector(s.pCharaBmp, s.pCharaBmpDefs);
    EmptyVector(s.pSword, s.pSwordDefs);
    EmptyVector(s.pEffect, s.pEffectDefs);
}

bool LoadPlaySurfaces(sPlaySurfaces& s, cStageData& data, cPlayHost& host, ePlaySurfaceSet set)
{
    const bool bBackgroundsOnly = set == ePlaySurfaceSet::Backgrounds;
    cDisplay& display = *s.pDisplay;
    // Without a table there is nothing to load, which counts as success.
    if (!s.pTable || !s.pDefs) {
        return true;
    }
    const auto& backs = data.Stage().m_BackList;
    for (int32_t i = 0; i < kStageBackCount && kSurfaceBack + i < s.TableCount; ++i) {
        DDSURFACEDEF& def = s.pDefs[kSurfaceBack + i];
        // Layers past the end of the stage's list and layers drawn as a plain colour count as
        // having no picture. Their rows are rewritten as well, so a name from an earlier stage
        // does not stay behind.
        const bool bPicture = i < static_cast<int32_t>(backs.size()) && !backs[static_cast<size_t>(i)].m_bUseColor;
        SetSurfaceText(def.szFileName, bPicture ? backs[static_cast<size_t>(i)].m_Picture.c_str() : "");
    }
    std::vector<int32_t> rows;
    if (bBackgroundsOnly) {
        for (int32_t i = 0; i < kStageBackCount; ++i) {
            rows.push_back(kSurfaceBack + i);
        }
    } else {
        rows = PlaySetRows();
    }
    // One picture at a time: a closing program stops between two of them.
    for (int32_t row : rows) {
        if (host.Closing()) {
            return false;
        }
        sSurfaceFailure why;
        const eSetSurface made = DDLoadSetSurface(display, s.pTable, row, why);
        // The work surface test stands first, so a blank surface that could not be made throws
        // instead of reaching the report below. For a picture, Failed ends the load, while any
        // other result but Made leaves it out and the loop goes on.
        if (made != eSetSurface::Made && IsWorkSurface(s, row)) {
            throw std::bad_alloc();
        }
        if (made == eSetSurface::Failed) {
            DDReportSetSurface(display, row, why);
            return false;
        }
    }
    if (!bBackgroundsOnly) {
        // The sheets are composed from surfaces of the table, so the rows above must be loaded
        // before this step.
        BuildShotSheets(s);
        LoadCharaBitmaps(s, data, host);
        LoadSwordBitmaps(s, data, host);
        LoadEffectBitmaps(s, data, host);
    }
    // The vector loaders return nothing and just stop when the program closes, so closing is asked
    // once more here.
    return !host.Closing();
}

// Spreads the 16 x 16 shot cells into the middle of 32 x 32 cells, leaving 8 pixels free on each
// side. For r = 2, c = 1 the cell at (32, 32) goes to (72, 72) and its neighbour at (48, 32) to
// (104, 72). The plain and the mirrored sheet are built alike.
void BuildShotSheets(const sPlaySurfaces& s)
{
    DDSURFACEDATA* sheets[2] = {s.Row(kSurfaceShotSheet), s.Row(kSurfaceShotSheetMirrored)};
    DDSURFACEDATA* sources[2] = {s.Row(kSurfaceShot), s.Row(kSurfaceShotMirrored)};
    for (int32_t k = 0; k < 2; ++k) {
        // Keyed copies skip pixels of the key colour and do not touch the borders, so old contents
        // would show there without this fill.
        DDFillSurface(sheets[k], 0);
        for (int32_t r = 0; r < kShotRows; ++r) {
            for (int32_t c = 0; c < kShotColumnPairs; ++c) {
                DDBlt(sheets[k], 64 * c + 8, 32 * r + 8, 16, 16, sources[k], 32 * c, 16 * r, kBltKeyed);
                DDBlt(sheets[k], 64 * c + 40, 32 * r + 8, 16, 16, sources[k], 32 * c + 16, 16 * r, kBltKeyed);
            }
        }
    }
}

void LoadCharaBitmaps(sPlaySurfaces& s, const cStageData& data, cPlayHost& host)
{
    cDisplay& display = *s.pDisplay;
    if (!s.pCharaBmp || !s.pCharaBmpDefs) {
        return;
    }
    StartVector(s.pCharaBmp, s.pCharaBmpDefs);
    const auto& rows = data.Database().m_cgBmpCharaExc;
    // Record 0 is skipped, so record n owns positions 4(n - 1) to 4(n - 1) + 3: drawn, mirrored,
    // copy, mirrored copy. A failed load keeps its slot, so later records do not shift.
    for (size_t n = 1; n < rows.size() && !host.Closing(); ++n) {
        const cDbBmpCharaExc& row = rows[n];
        // A giant character is mirrored by its larger cell: a scale of 2 gives 64 pixels instead
        // of 32.
        const int32_t width = kCharaCellWidth * (row.m_bGiant ? GiantBitmapScale(row.m_nGiantSize) : 1);
        const std::string& path = row.m_strPath;
        LoadGroup(display, *s.pCharaBmp, *s.pCharaBmpDefs,
                  {MakeDefinition(display, path, eCopyKind::AsDrawn, 0, 0),
                   MakeDefinition(display, path, eCopyKind::Mirrored, width, 0),
                   MakeDefinition(display, path, eCopyKind::Copy, 0, 0),
                   MakeDefinition(display, path, eCopyKind::MirroredCopy, width, 0)},
                  "専用bmp", 2);
    }
}

void LoadSwordBitmaps(sPlaySurfaces& s, const cStageData& data, cPlayHost& host)
{
    cDisplay& display = *s.pDisplay;
    if (!s.pSword || !s.pSwordDefs) {
        return;
    }
    StartVector(s.pSword, s.pSwordDefs);
    // Sword records count from 0, so record n starts at position 4n: left, right, then a copy of
    // each. The record names its own right-hand picture, so nothing is mirrored.
    for (const cDbSwordType& row : data.Database().m_cgSwordType) {
        if (host.Closing()) {
            return;
        }
        LoadGroup(display, *s.pSword, *s.pSwordDefs,
                  {MakeDefinition(display, row.m_strLeftBmp, eCopyKind::AsDrawn, 0, 0),
                   MakeDefinition(display, row.m_strRightBmp, eCopyKind::AsDrawn, 0, 0),
                   MakeDefinition(display, row.m_strLeftBmp, eCopyKind::Copy, 0, 0),
                   MakeDefinition(display, row.m_strRightBmp, eCopyKind::Copy, 0, 0)},
                  "ソード", 2);
    }
}

void LoadEffectBitmaps(sPlaySurfaces& s, const cStageData& data, cPlayHost& host)
{
    cDisplay& display = *s.pDisplay;
    if (!s.pEffect || !s.pEffectDefs) {
        return;
    }
    StartVector(s.pEffect, s.pEffectDefs);
    const auto& rows = data.Database().m_cgEffect;
    // Counting starts at 1 and each record takes two places: record n has its picture at 2(n - 1)
    // and the copy right after it. Both are marked optional, unlike the character and sword
    // pictures.
    for (size_t n = 1; n < rows.size() && !host.Closing(); ++n) {
        const std::string& path = rows[n].m_strPath;
        LoadGroup(display, *s.pEffect, *s.pEffectDefs,
                  {MakeDefinition(display, path, eCopyKind::AsDrawn, 0, 1),
                   MakeDefinition(display, path, eCopyKind::Copy, 0, 1)},
                  "エフェクト", 1);
    }
}
