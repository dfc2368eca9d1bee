#pragma once
// The game's surface records. A record is empty when every field but its
// display is zero; the drawing interface fills it on creation and empties it
// on release.
// Records hold device objects, so they are never copied: keep them in
// storage that does not move them (the numbered array, DDSurfaceVector,
// DDSurfaceList), because device recovery reaches them by address.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <list>
#include <vector>

struct DDTEXTUREDATA;
struct DDRAWDATA;
class cDisplay;

struct DDSURFACEDATA {
    DDTEXTUREDATA* lpDT = nullptr;
    DDRAWDATA* lpDD = nullptr;
    char szSurfaceType[260] = {};
    int32_t nWidth = 0;
    int32_t nHeight = 0;
    int32_t nTexWidth = 0;
    int32_t nTexHeight = 0;
    char szFileName[260] = {};
    int32_t bSystemMemory = 0;
    int32_t nMirrorCellWidth = 0;
    int32_t nMirrorCellHeight = 0;
    DDSURFACEDATA* lpAlias = nullptr;
    // The display the record was made on; it stays with the record through
    // release and remaking.
    cDisplay* pDisplay = nullptr;

    DDSURFACEDATA() = default;
    DDSURFACEDATA(const DDSURFACEDATA&) = delete;
    DDSURFACEDATA& operator=(const DDSURFACEDATA&) = delete;
};

struct DDSURFACEDEF {
    char szFileName[260] = {};
    int32_t bColorKey = 0;
    int32_t bDDSystemMemory = 0;
    int32_t bD3DSystemMemory = 0;
    int32_t bRecordOnly = 0;
    int32_t bIndexMap = 0;
    int32_t bOptional = 0;
    int32_t nMirrorCellWidth = 0;
    int32_t nMirrorCellHeight = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
};

// Appending to a deque never moves the records already in it.
using DDSurfaceVector = std::deque<DDSURFACEDATA>;
using DDSurfaceList = std::list<DDSURFACEDATA>;
using DDSurfaceDefVector = std::vector<DDSURFACEDEF>;
using DDSurfaceDefList = std::list<DDSURFACEDEF>;

// Copies text into a fixed record field, cut to fit.
void SetSurfaceText(char (&field)[260], const char* text);
// The record made empty, its display kept; its device objects must have
// been let go.
void EmptySurfaceRecord(DDSURFACEDATA& sd);

// The surfaces with a texture, in creation order, keyed by texture id.
// Device recovery walks it; releasing a surface removes its id.
class cTextureList {
public:
    void Add(int32_t id, DDSURFACEDATA* pSurface);
    void RemoveId(int32_t id);
    void Clear() { m_Entries.clear(); }
    size_t Size() const { return m_Entries.size(); }
    DDSURFACEDATA* At(size_t i) const { return m_Entries[i].pSurface; }
    bool Contains(const DDSURFACEDATA* pSurface) const;

private:
    struct sEntry {
        int32_t Id;
        DDSURFACEDATA* pSurface;
    };
    std::vector<sEntry> m_Entries;
};
