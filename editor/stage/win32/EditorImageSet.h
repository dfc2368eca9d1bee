#pragma once
// The editor's images of the project bitmaps, loaded with the project and
// kept for the editor's run (the editor program owns them): the images of
// EditorImageTable, two of each row of the character-bitmap table (as drawn,
// and turned to face the other way) with the table that says how their cells
// are cut, and the target palette of the bitmap conversion tool.

#include <cstdint>
#include <vector>

#include "editor/stage/EditorImages.h"
#include "editor/stage/GraphicCell.h"
#include "framework/BmpFile.h"
#include "framework/win32/GdiSurface.h"

class cEditorImages {
public:
    // ownRows: the project's table of character-specific bitmaps.
    explicit cEditorImages(const cCheckedVector<cDbBmpCharaExc>& ownRows) : m_OwnRows(ownRows) {}
    cEditorImages(const cEditorImages&) = delete;
    cEditorImages& operator=(const cEditorImages&) = delete;

    // Image index of EditorImageTable.
    cGdiSurface& operator[](int32_t index) { return m_Images[index]; }
    const cGdiSurface& operator[](int32_t index) const { return m_Images[index]; }
    std::vector<cGdiSurface>& CharaBitmaps() { return m_CharaBitmaps; }
    const std::vector<cGdiSurface>& CharaBitmaps() const { return m_CharaBitmaps; }
    // bmp\plt\Palette2.bmp.
    sPaletteEntry* ConversionPalette() { return m_ConversionPalette; }

    // The image a graphic cell is drawn from, or null when there is none.
    const cGdiSurface* SourceOf(const sGraphicBlit& blit) const;
    const cCheckedVector<cDbBmpCharaExc>& OwnRows() const { return m_OwnRows; }

private:
    const cCheckedVector<cDbBmpCharaExc>& m_OwnRows;
    cGdiSurface m_Images[kEditorImageCount];
    std::vector<cGdiSurface> m_CharaBitmaps;
    sPaletteEntry m_ConversionPalette[256] = {};
};
