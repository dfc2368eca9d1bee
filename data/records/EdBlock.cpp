/*
 * Gives blocks their stored fields, defaults, corrections and comparison on top of what every
 * palette entry shares. Graphic number 0 marks an empty cell, and both the correction and the
 * comparison treat it specially. Item references are handled apart from Validate, in
 * FixReferences.
 */
#include "data/records/EdBlock.h"

namespace {

constexpr int32_t kHitTypeCount = 3;
constexpr int32_t kActionCount = 6;
constexpr int32_t kItemPaletteCount = 3;

}  // namespace

cEdBlock::cEdBlock()
{
    Reset();
}

const cFieldTable& cEdBlock::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_InheritKind),
        Num(m_InheritIndex),
        Num(m_CondJudge),
        Num(m_CondLatch),
        Num(m_GraphicNo),
        Num(m_GraphicKind),
        Num(m_Frame),
        Num(m_FrontOfChara),
        Num(m_Transparent),
        Num(m_MarkMode),
        Num(m_MarkNo),
        Num(m_HitType),
        Num(m_NoHitFaction),
        Num(m_Action),
        Num(m_ActionX),
        Num(m_ItemPalette),
        Num(m_ItemNo),
        Num(m_NoSummon),
        Str(m_Name),
    });
    return s_Fields;
}

void cEdBlock::Reset()
{
    // The shared defaults go first, so that the block's own values below are the ones that remain.
    ResetEntry(kBlockInheritCount);
    m_HitType = 1;
    m_NoHitFaction = -1;
    m_GraphicNo = 0;
}

void cEdBlock::CheckKindChoices(const cDataFile& file)
{
    CheckChoices(file, {
                           {&m_HitType, kHitTypeCount, "type"},
                           {&m_Action, kActionCount, "action"},
                           {&m_ItemPalette, kItemPaletteCount, "item palette"},
                       });
}

void cEdBlock::Validate(const cProjectContext& context)
{
    ValidateEntry(ePaletteList::Block, context);
    // An empty cell must neither hit characters nor keep its mark against summons.
    if (m_GraphicNo == 0) {
        m_HitType = 0;
        m_NoSummon = 0;
    }
}

void cEdBlock::FixReferences(const cProjectContext& context)
{
    if (m_ItemPalette != 1 && m_ItemPalette != 2) {
        return;
    }
    ePalette palette = m_ItemPalette == 1 ? ePalette::Common : ePalette::Stage;
    // A negative item number turns into a huge unsigned one, -1 into 4294967295, so it cannot pass
    // for a small index.
    if (!context.IsPaletteEntry(palette, ePaletteList::Item, static_cast<uint32_t>(m_ItemNo))) {
        m_ItemPalette = 0;
        m_ItemNo = 0;
    }
}

bool operator!=(const cEdBlock& a, const cEdBlock& b)
{
    // If only one of the two is empty, the full comparison decides.
    if (a.m_GraphicNo == 0 && b.m_GraphicNo == 0) {
        return false;
    }
    return a.Differs(b);
}
