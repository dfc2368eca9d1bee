/*
 * Pins the built-in surface definitions and the links between rows that share a picture. The first
 * test samples rows from a freshly constructed cGameSurfaces, then checks the fields that are zero
 * in its whole table and the separate digit definitions. The second fills a definition array and a
 * surface array side by side, links the copies, and compares each copy row with the source that
 * LinkedSurfaceRow names for it.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/data/GameSurfaces.h"
#include "game/data/SurfaceTable.h"

namespace {

// A new set of surface tables holds the bitmap files; a few rows of every kind.
TEST(SurfaceTableTest, NewSurfaceTablesHoldTheBitmapFiles)
{
    const cGameSurfaces surfaces;
    // Bitmap rows leave nBlankW and nBlankH at 0, while the rows whose file is "E" carry an
    // explicit size, such as 256 x 960 for row 63.
    struct Row {
        int32_t Index;
        const char* szFile;
        int32_t bColorKey, bSystemMemory, bSizeOnly, bOptional, nMirrorW, nBlankW, nBlankH;
    };
    const Row rows[] = {
        {0, "bmp\\plt\\Palette.bmp", 0, 1, 0, 0, 0, 0, 0},
        {1, "bmp\\Debug.bmp", 1, 0, 0, 0, 0, 0, 0},
        {3, "bmp\\Block.bmp", 1, 1, 1, 0, 0, 0, 0},
        {5, "bmp\\Character1.bmp", 1, 0, 0, 0, 32, 0, 0},
        {6, "bmp\\Character2.bmp", 1, 0, 0, 1, 0, 0, 0},
        {21, "bmp\\Shot.bmp", 1, 0, 0, 0, 16, 0, 0},
        {37, "bmp\\Character8.bmp", 1, 1, 1, 1, 32, 0, 0},
        {45, "bmp\\Window.bmp", 0, 0, 0, 0, 0, 0, 0},
        {48, "bmp\\GameMode.bmp", 1, 0, 0, 1, 0, 0, 0},
        {53, "bmp\\WorldEvent.bmp", 1, 1, 0, 0, 0, 0, 0},
        {54, "bmp\\WorldBack.bmp", 0, 1, 0, 1, 0, 0, 0},
        {55, "背景その1.bmp", 0, 0, 0, 1, 0, 0, 0},
        {62, "背景その8.bmp", 1, 0, 0, 1, 0, 0, 0},
        {63, "E", 1, 1, 0, 0, 0, 256, 960},
        {66, "E", 0, 1, 0, 0, 0, 640, 480},
        {68, "E", 1, 1, 1, 0, 0, 640, 480},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.Index);
        const DDSURFACEDEF& def = surfaces.m_SurfaceDefs[r.Index];
        EXPECT_EQ(std::string(r.szFile), def.szFileName);
        EXPECT_EQ(r.bColorKey, def.bColorKey);
        EXPECT_EQ(r.bSystemMemory, def.bDDSystemMemory);
        EXPECT_EQ(r.bSizeOnly, def.bRecordOnly);
        EXPECT_EQ(r.bOptional, def.bOptional);
        EXPECT_EQ(r.nMirrorW, def.nMirrorCellWidth);
        EXPECT_EQ(r.nBlankW, def.nWidth);
        EXPECT_EQ(r.nBlankH, def.nHeight);
    }
    for (const DDSURFACEDEF& def : surfaces.m_SurfaceDefs) {
        EXPECT_EQ(0, def.bD3DSystemMemory);
        EXPECT_EQ(0, def.bIndexMap);
        EXPECT_EQ(0, def.nMirrorCellHeight);
    }
    DDSURFACEDEF digitDefs[kDigitSurfaceCount];
    InitDigitSurfaceDefs(digitDefs);
    for (const DDSURFACEDEF& def : digitDefs) {
        EXPECT_EQ(std::string(), def.szFileName);
        EXPECT_EQ(1, def.bColorKey);
        EXPECT_EQ(0, def.bDDSystemMemory);
    }
}

// Each copy row is the same file or size as its source row, kept in system
// memory with only its size; linking ties it to that row.
TEST(SurfaceTableTest, CopyRowsAreLinkedToTheirSources)
{
    DDSURFACEDEF defs[kSurfaceCount];
    InitSurfaceDefs(defs);
    // Static storage starts zeroed, so a row that linking leaves alone still has the null lpAlias
    // expected below.
    static DDSURFACEDATA surfaces[kSurfaceCount];
    LinkSurfaceCopies(surfaces);
    int32_t copies = 0;
    for (int32_t row = 0; row < kSurfaceCount; ++row) {
        SCOPED_TRACE(row);
        const int32_t source = LinkedSurfaceRow(row);
        // A negative result means the row has no source. It must be handled before the value is
        // used as an index into surfaces and defs.
        if (source < 0) {
            EXPECT_EQ(nullptr, surfaces[row].lpAlias);
            continue;
        }
        ++copies;
        EXPECT_EQ(&surfaces[source], surfaces[row].lpAlias);
        EXPECT_EQ(std::string(defs[source].szFileName), defs[row].szFileName);
        EXPECT_EQ(defs[source].nMirrorCellWidth, defs[row].nMirrorCellWidth);
        EXPECT_EQ(defs[source].nWidth, defs[row].nWidth);
        EXPECT_EQ(1, defs[row].bRecordOnly);
        EXPECT_EQ(1, defs[row].bDDSystemMemory);
    }
    // The total guards against links being lost or added, which the loop alone would accept
    // because it takes its expectations from LinkedSurfaceRow itself.
    EXPECT_EQ(22, copies);
    EXPECT_EQ(4, LinkedSurfaceRow(22));
    EXPECT_EQ(21, LinkedSurfaceRow(39));
    EXPECT_EQ(67, LinkedSurfaceRow(68));
}

}  // namespace
