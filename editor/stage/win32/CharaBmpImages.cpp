/*
 * Loads the bitmap of each table row twice, plain and turned, into one flat vector, and collects
 * the rows that fail instead of stopping at the first.
 */
#include "editor/stage/win32/CharaBmpImages.h"

namespace {

constexpr int32_t kCellDots = 32;

int32_t CellWidth(const cDbBmpCharaExc& row)
{
    // A giant row with m_nGiantSize 3 has cells 96 dots wide.
    return row.m_bGiant ? kCellDots * row.m_nGiantSize : kCellDots;
}

}  // namespace

std::vector<sCharaBitmapFailure> LoadCharaBmpImages(std::vector<cGdiSurface>& images,
                                                    const cCheckedVector<cDbBmpCharaExc>& rows)
{
    // Every old image goes first, so that the new ones may take its memory.
    for (cGdiSurface& image : images) {
        image.Release();
    }
    images.clear();
    images.resize(rows.size() * 2);
    std::vector<sCharaBitmapFailure> failures;
    // Row 0 is passed over, so images 0 and 1 stay empty.
    for (size_t r = 1; r < rows.size(); ++r) {
        const cDbBmpCharaExc& row = rows[r];
        if (row.m_strPath.empty()) {
            continue;
        }
        cGdiSurface& asDrawn = images[2 * r];
        cGdiSurface& turned = images[2 * r + 1];
        cGdiSurface* pFailed = nullptr;
        if (!asDrawn.Load(row.m_strPath, 8, true, 0, 0)) {
            pFailed = &asDrawn;
        } else if (!turned.Load(row.m_strPath, 8, true, CellWidth(row), 0)) {
            pFailed = &turned;
        }
        if (pFailed) {
            failures.push_back({r, pFailed->LoadError()});
            // Both go, so that a row never keeps one image without its partner.
            asDrawn.Release();
            turned.Release();
        }
    }
    return failures;
}
