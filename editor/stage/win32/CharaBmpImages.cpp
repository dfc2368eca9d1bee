#include "editor/stage/win32/CharaBmpImages.h"

#include "data/files/DataPrompt.h"
#include "framework/FormatString.h"

namespace {

constexpr int32_t kCellDots = 32;

int32_t CellWidth(const cDbBmpCharaExc& row)
{
    return row.m_bGiant ? kCellDots * row.m_nGiantSize : kCellDots;
}

void ShowLoadFailure(const cGdiSurface& image, const std::string& path, cDataPrompt& prompt)
{
    if (!image.LoadError().empty()) {
        prompt.ShowError(image.LoadError());
    }
    std::string text;
    FormatString(text, "%s の読み込みに失敗！", path.c_str());
    prompt.ShowError(text);
}

}  // namespace

bool LoadCharaBmpImages(std::vector<cGdiSurface>& images, const cCheckedVector<cDbBmpCharaExc>& rows,
                       cDataPrompt& prompt)
{
    for (cGdiSurface& image : images) {
        image.Release();
    }
    images.clear();
    images.resize(rows.size() * 2);
    for (size_t r = 1; r < rows.size(); ++r) {
        const cDbBmpCharaExc& row = rows[r];
        if (row.m_strPath.empty()) {
            continue;
        }
        cGdiSurface& asDrawn = images[2 * r];
        if (!asDrawn.Load(row.m_strPath, 8, true, 0, 0)) {
            ShowLoadFailure(asDrawn, row.m_strPath, prompt);
            return false;
        }
        cGdiSurface& turned = images[2 * r + 1];
        if (!turned.Load(row.m_strPath, 8, true, CellWidth(row), 0)) {
            ShowLoadFailure(turned, row.m_strPath, prompt);
            return false;
        }
    }
    return true;
}
