/*
 * Picks the surface a blit reads from, in the character bitmaps or the fixed images; an index out
 * of range gives null.
 */
#include "editor/stage/win32/EditorImageSet.h"

const cGdiSurface* cEditorImages::SourceOf(const sGraphicBlit& blit) const
{
    if (!blit.bOwnBitmap) {
        return blit.Image >= 0 && blit.Image < kEditorImageCount ? &m_Images[blit.Image] : nullptr;
    }
    return blit.Image >= 0 && static_cast<size_t>(blit.Image) < m_CharaBitmaps.size()
               ? &m_CharaBitmaps[static_cast<size_t>(blit.Image)]
               : nullptr;
}
