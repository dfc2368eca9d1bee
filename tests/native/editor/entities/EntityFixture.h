/*
 * Ties a project context to a test document, so that inherited block and item values are looked up
 * in the palettes the test fills. The lookups read the document at each call, while the palette
 * counts are plain numbers that Count() copies over. A test therefore fills its lists, adds its
 * heirs, calls Count() and only then runs the operation.
 */
#pragma once
// A stage document whose palettes the records' inheritance finds: the
// context's lookups and counts follow the document's lists.

#include "data/records/ProjectContext.h"
#include "native/editor/stage/FakeStageHost.h"
#include "support/ReportLogFixture.h"

class cEntityTest : public cReportLogTest {
protected:
    cEntityTest()
    {
        // The lambda holds this and reads the list when it is called, so resizing a palette later
        // needs no new lookup. The pointer it returns goes into the vector and is good only until
        // that list changes its size.
        m_Context.SetBlockLookup([this](ePalette palette, int32_t index) -> const cEdBlock* {
            const cEdBlockVector& list = palette == ePalette::Common ? m_Doc.Palette.m_BlockList
                                                                     : m_Doc.Stage.m_PaletteBlocks;
            // An index outside the list gives null, meaning there is no such parent.
            return list.IsValidIndex(index) ? &list[static_cast<size_t>(index)] : nullptr;
        });
        m_Context.SetItemLookup([this](ePalette palette, int32_t index) -> const cEdItem* {
            const cEdItemVector& list = palette == ePalette::Common ? m_Doc.Palette.m_ItemList
                                                                    : m_Doc.Stage.m_PaletteItems;
            return list.IsValidIndex(index) ? &list[static_cast<size_t>(index)] : nullptr;
        });
        m_Doc.Current.m_Undo.Build(4, m_Doc.Stage, uint64_t(1) << 40);
    }

    // count block entries (0 the empty one) named "B<i>" with graphic i.
    static void FillBlocks(cEdBlockVector& list, int32_t count)
    {
        list.resize(static_cast<size_t>(count));
        for (int32_t i = 0; i < count; ++i) {
            cEdBlock& b = list[static_cast<size_t>(i)];
            b.Reset();
            b.m_GraphicNo = static_cast<int16_t>(i);
            b.m_Name = "B" + std::to_string(i);
        }
    }

    // Has to be called again after a test resizes a list by hand; otherwise the context keeps the
    // old sizes.
    void Count()
    {
        m_Context.SetPaletteCount(ePalette::Common, ePaletteList::Block,
                                  static_cast<int32_t>(m_Doc.Palette.m_BlockList.size()));
        m_Context.SetPaletteCount(ePalette::Stage, ePaletteList::Block,
                                  static_cast<int32_t>(m_Doc.Stage.m_PaletteBlocks.size()));
        m_Context.SetPaletteCount(ePalette::Common, ePaletteList::Item,
                                  static_cast<int32_t>(m_Doc.Palette.m_ItemList.size()));
        m_Context.SetPaletteCount(ePalette::Stage, ePaletteList::Item,
                                  static_cast<int32_t>(m_Doc.Stage.m_PaletteItems.size()));
    }

    // A block taking its name (group 0) from a parent.
    static cEdBlock Heir(uint8_t kind, int16_t index, int16_t graphic)
    {
        cEdBlock b;
        b.Reset();
        b.m_GraphicNo = graphic;
        // A name no FillBlocks entry has, so a test can see whether the parent's name arrived.
        b.m_Name = "own";
        b.m_InheritKind = kind;
        b.m_InheritIndex = index;
        // Only flag 0 is set; the other groups stay the block's own.
        b.m_bbInherit[0] = 1;
        return b;
    }

    sTestDocument m_Doc;
    cProjectContext m_Context;
};
