/*
 * Carries out palette edits for blocks, characters and items with one template, so the three
 * layers follow the same rules. Most public functions pass a generic lambda to OnLayer, which
 * picks the record type and builds a short-lived cPaletteOps for the call. The selection and the
 * clipboard's source are kept as an index plus a stage-or-common number, so edits that move
 * entries have to keep them in step. Inserting and pasting do not set the modified mark
 * themselves; AfterPaletteEdit does.
 */
#include "editor/stage/PaletteEdit.h"

#include <algorithm>
#include <memory>
#include <type_traits>

#include "data/records/PaletteInheritance.h"

namespace {

// The record kinds of the three layers.
template <class R>
struct sPaletteKind;

// Each specialization maps a record type to its lists, pen, clipboard slot, default record and
// inheritance calls; a new layer needs one of these and a case in each layer switch below.
template <>
struct sPaletteKind<cEdBlock> {
    static constexpr ePaletteList List = ePaletteList::Block;
    static cEdBlockVector& StageList(cStage& stage) { return stage.m_PaletteBlocks; }
    static cEdBlockVector& CommonList(cPalette& palette) { return palette.m_BlockList; }
    static cEdBlockVector& Pen(cCurrentStage& current) { return current.m_PenBlocks; }
    static std::shared_ptr<cEdBlock>& Clip(cCurrentStage& current) { return current.m_pClipBlock; }
    static const cEdBlock& Default(const cPrjOption& option) { return option.m_DefBlock; }
    static constexpr auto SetInherit = &SetBlockInherit;
    static void RefreshCells(cStage& stage) { stage.RefreshBlockCells(); }
    static void ApplyInheritance(cStage& stage) { stage.ApplyBlockInheritance(); }
};

template <>
struct sPaletteKind<cEdChara> {
    static constexpr ePaletteList List = ePaletteList::Chara;
    static cEdCharaVector& StageList(cStage& stage) { return stage.m_PaletteCharas; }
    static cEdCharaVector& CommonList(cPalette& palette) { return palette.m_CharaList; }
    static cEdCharaVector& Pen(cCurrentStage& current) { return current.m_PenCharas; }
    static std::shared_ptr<cEdChara>& Clip(cCurrentStage& current) { return current.m_pClipChara; }
    static const cEdChara& Default(const cPrjOption& option) { return option.m_DefChara; }
    static constexpr auto SetInherit = &SetCharaInherit;
    static void RefreshCells(cStage& stage) { stage.RefreshCharaCells(); }
    static void ApplyInheritance(cStage& stage) { stage.ApplyCharaInheritance(); }
};

template <>
struct sPaletteKind<cEdItem> {
    static constexpr ePaletteList List = ePaletteList::Item;
    static cEdItemVector& StageList(cStage& stage) { return stage.m_PaletteItems; }
    static cEdItemVector& CommonList(cPalette& palette) { return palette.m_ItemList; }
    static cEdItemVector& Pen(cCurrentStage& current) { return current.m_PenItems; }
    static std::shared_ptr<cEdItem>& Clip(cCurrentStage& current) { return current.m_pClipItem; }
    static const cEdItem& Default(const cPrjOption& option) { return option.m_DefItem; }
    static constexpr auto SetInherit = &SetItemInherit;
    static void RefreshCells(cStage& stage) { stage.RefreshItemCells(); }
    static void ApplyInheritance(cStage& stage) { stage.ApplyItemInheritance(); }
};

// One operation of a layer's kind.
template <class R>
class cPaletteOps {
public:
    using Kind = sPaletteKind<R>;

    explicit cPaletteOps(const sPaletteTarget& target)
        : m_Doc(target.Doc), m_Context(target.Context), m_bStage(target.List.bStage), m_Scope(target.Context)
    {
    }

    // The palette is a parameter because the selection or a cut entry can lie in the other palette
    // than the target's.
    cCheckedVector<R>& List(bool bStage) { return bStage ? Kind::StageList(m_Doc.Stage) : Kind::CommonList(m_Doc.Palette); }
    cCheckedVector<R>& List() { return List(m_bStage); }
    int32_t Size(bool bStage) { return static_cast<int32_t>(List(bStage).size()); }
    int32_t Size() { return Size(m_bStage); }
    // Uses the same coding as m_EditFromStage and m_ClipFromStage, so they can be compared
    // directly.
    int32_t KindNumber() const { return m_bStage ? 1 : 0; }

    void TellSize(bool bStage)
    {
        m_Context.SetPaletteCount(bStage ? ePalette::Stage : ePalette::Common, Kind::List, Size(bStage));
    }

    // The inheritance of a new stage palette entry at index.
    void InheritAsStageEntry(R& record, int32_t index)
    {
        const cPrjOption& option = m_Doc.Option;
        Kind::SetInherit(record, Kind::List, option.ParentKind(kInheritUseStageEntry, Kind::List),
                         static_cast<int16_t>(index), option.InheritFlags(kInheritUseStageEntry, Kind::List),
                         m_Context);
    }

    void SelectCurrent()
    {
        cCurrentStage& current = m_Doc.Current;
        if (current.m_EditIndex == -1) {
            return;
        }
        // The palette is read from the selection, not from the target, so a target for the other
        // palette gives the same pen.
        const bool bFromStage = current.m_EditFromStage != 0;
        cCheckedVector<R>& list = List(bFromStage);
        cCheckedVector<R>& pen = Kind::Pen(current);
        pen.clear();
        if (current.m_EditIndex >= 0 && current.m_EditIndex < static_cast<int32_t>(list.size())) {
            // Inheritance is set on a copy, so the palette entry itself stays as it is.
            R record = list.At(current.m_EditIndex);
            if (current.m_EditIndex > 0) {
                const ePrjInheritUse use = bFromStage ? kInheritUsePlacedStage : kInheritUsePlacedCommon;
                const cPrjOption& option = m_Doc.Option;
                Kind::SetInherit(record, Kind::List, option.ParentKind(use, Kind::List),
                                 static_cast<int16_t>(current.m_EditIndex), option.InheritFlags(use, Kind::List),
                                 m_Context);
            }
            pen.push_back(record);
        } else {
            // With a list of 10, index 12 ends here as 0. An empty list still gives a
            // default-constructed record, so the pen holds exactly one cell to match the size set
            // below.
            current.m_EditIndex = 0;
            pen.push_back(list.empty() ? R() : list.At(0));
        }
        current.m_PenWidth = current.m_PenHeight = 1;
    }

    void Paste(int32_t index)
    {
        const std::shared_ptr<R>& clip = Kind::Clip(m_Doc.Current);
        if (!clip || Size() < 1) {
            return;
        }
        index = std::min(index, Size() - 1);
        R& entry = List().At(index);
        entry = *clip;
        // The clipboard record may bring a parent from where it was copied. A common entry drops
        // any parent, a stage entry only one of kind kInheritStage.
        if (!m_bStage || entry.m_InheritKind == kInheritStage) {
            entry.m_InheritKind = kInheritNone;
        }
    }

    int32_t InsertNew(int32_t index)
    {
        CheckedInsert(List(), index, Kind::Default(m_Doc.Option));
        // The insert got the raw index, and the clamp finds where the record landed: index 999 on
        // 10 entries leaves 11 and gives 10.
        index = std::clamp(index, 0, Size() - 1);
        if (m_bStage) {
            TellSize(true);
            InheritAsStageEntry(List().At(index), index);
        }
        cCurrentStage& current = m_Doc.Current;
        // An insert at or before the clipboard's source pushes it down one place; without this a
        // pending cut would later delete the wrong entry.
        if (current.m_bClipValid && current.m_ClipFromStage == KindNumber() && current.m_ClipIndex >= index) {
            ++current.m_ClipIndex;
        }
        return index;
    }

    bool Delete(bool bStage, int32_t index)
    {
        if (index < 1 || index >= Size(bStage)) {
            return false;
        }
        CheckedErase(List(bStage), index, 1);
        TellSize(bStage);
        (bStage ? m_Doc.Current.m_bModified : m_Doc.Current.m_bPaletteModified) = true;
        cCurrentStage& current = m_Doc.Current;
        const int32_t kind = bStage ? 1 : 0;
        // The index follows the erase: deleting 3 turns a clipboard index of 5 into 4, while
        // deleting 5 itself empties the clipboard.
        if (current.m_bClipValid && current.m_ClipFromStage == kind) {
            if (index == current.m_ClipIndex) {
                current.m_bClipValid = current.m_bClipCut = false;
            } else if (index < current.m_ClipIndex) {
                --current.m_ClipIndex;
            }
        }
        // Entry 0 and no selection (-1) need no shift. Otherwise the pen is rebuilt even if the
        // index stays.
        if (current.m_EditIndex > 0 && current.m_EditFromStage == kind) {
            if (index == current.m_EditIndex) {
                current.m_EditIndex = 0;
            } else if (index < current.m_EditIndex) {
                --current.m_EditIndex;
            }
            SelectCurrent();
        }
        return true;
    }

    void Resize(int32_t count)
    {
        // Taken before the resize, so the loop below touches just the added entries: growing from
        // 10 to 13 sets up 10, 11 and 12, and shrinking none.
        const int32_t old = Size();
        List().resize(static_cast<size_t>(count), Kind::Default(m_Doc.Option));
        TellSize(m_bStage);
        if (m_bStage) {
            for (int32_t i = old; i < count; ++i) {
                InheritAsStageEntry(List().At(i), i);
            }
            Kind::RefreshCells(m_Doc.Stage);
            m_Doc.Current.m_bModified = true;
        } else {
            Kind::ApplyInheritance(m_Doc.Stage);
            m_Doc.Current.m_bPaletteModified = true;
        }
        // Selection and clipboard indexes could point past a shortened list.
        m_Doc.Current.ResetSelection();
    }

    void Refresh(bool bSelect)
    {
        // Both palettes are reported because inserting a cut entry can change the two at once.
        TellSize(true);
        TellSize(false);
        Kind::ApplyInheritance(m_Doc.Stage);
        m_Doc.Stage.FixReferences(1);
        m_Doc.Palette.FixReferences(1);
        (m_bStage ? m_Doc.Current.m_bModified : m_Doc.Current.m_bPaletteModified) = true;
        // Comes last so that the pen is copied after inheritance and references have been brought
        // up to date.
        if (bSelect) {
            SelectCurrent();
        }
    }

private:
    sStageDocument& m_Doc;
    cProjectContext& m_Context;
    bool m_bStage;
    // Lives as long as the ops object, so the whole operation runs within the scope.
    cProjectContextScope m_Scope;
};

// Runs the operation with the ops of the target's layer.
template <class F>
auto OnLayer(const sPaletteTarget& target, F f)
{
    // f is instantiated for all three record types, so a lambda must compile for each and return
    // the same type. A layer value that is neither character nor item is treated as a block.
    switch (target.List.Layer) {
    case kLayerChara: {
        cPaletteOps<cEdChara> ops(target);
        return f(ops);
    }
    case kLayerItem: {
        cPaletteOps<cEdItem> ops(target);
        return f(ops);
    }
    default: {
        cPaletteOps<cEdBlock> ops(target);
        return f(ops);
    }
    }
}

template <class V>
std::string NameIn(const V& list, int32_t index)
{
    return index >= 0 && static_cast<size_t>(index) < list.size() ? list[static_cast<size_t>(index)].m_Name.str()
                                                                   : std::string();
}

}  // namespace

int32_t PaletteSize(sStageDocument& doc, sPaletteList list)
{
    switch (list.Layer) {
    case kLayerChara:
        return static_cast<int32_t>((list.bStage ? doc.Stage.m_PaletteCharas : doc.Palette.m_CharaList).size());
    case kLayerItem:
        return static_cast<int32_t>((list.bStage ? doc.Stage.m_PaletteItems : doc.Palette.m_ItemList).size());
    default:
        return static_cast<int32_t>((list.bStage ? doc.Stage.m_PaletteBlocks : doc.Palette.m_BlockList).size());
    }
}

std::string PaletteEntryName(sStageDocument& doc, sPaletteList list, int32_t index)
{
    switch (list.Layer) {
    case kLayerChara:
        return NameIn(list.bStage ? doc.Stage.m_PaletteCharas : doc.Palette.m_CharaList, index);
    case kLayerItem:
        return NameIn(list.bStage ? doc.Stage.m_PaletteItems : doc.Palette.m_ItemList, index);
    default:
        return NameIn(list.bStage ? doc.Stage.m_PaletteBlocks : doc.Palette.m_BlockList, index);
    }
}

int32_t PaletteCellAt(int32_t x, int32_t y, int32_t topRow)
{
    // Point (70, 40) with topRow 2 gives 2 + (1 + 2) * 8 = 26. The result is not checked against
    // the list; PickPaletteEntry does that itself.
    return x / kPaletteCellPixels + (y / kPaletteCellPixels + topRow) * kPaletteColumns;
}

int32_t PaletteRows(int32_t count)
{
    // 0 to 8 entries make 1 row, 9 make 2.
    return std::max(0, count - 1) / kPaletteColumns + 1;
}

void SelectCurrentEntry(const sPaletteTarget& target)
{
    OnLayer(target, [](auto& ops) { ops.SelectCurrent(); });
}

bool PickPaletteEntry(const sPaletteTarget& target, int32_t index)
{
    return OnLayer(target, [&](auto& ops) {
        if (index < 0 || index >= ops.Size()) {
            return false;
        }
        cCurrentStage& current = target.Doc.Current;
        // Both fields must be set before SelectCurrent, which reads them to find the entry.
        current.m_EditIndex = index;
        current.m_EditFromStage = ops.KindNumber();
        ops.SelectCurrent();
        return true;
    });
}

bool CopyPaletteEntry(const sPaletteTarget& target, bool bCut)
{
    return OnLayer(target, [&](auto& ops) {
        using R = std::remove_reference_t<decltype(ops.List().At(0))>;
        cCurrentStage& current = target.Doc.Current;
        const int32_t index = current.m_EditIndex;
        // The windows share one selection, so it must lie in this target's palette; index 0 and -1
        // are refused too.
        if (current.m_EditFromStage != ops.KindNumber() || index < 1 || index >= ops.Size()) {
            return false;
        }
        // A separate copy, so later edits of the entry do not reach the clipboard. A cut removes
        // nothing yet; the entry goes when InsertClipboardEntry places it.
        sPaletteKind<R>::Clip(current) = std::make_shared<R>(ops.List().At(index));
        current.m_bClipValid = true;
        current.m_bClipCut = bCut;
        current.m_ClipIndex = index;
        current.m_ClipFromStage = current.m_EditFromStage;
        return true;
    });
}

bool PastePaletteEntry(const sPaletteTarget& target)
{
    const cCurrentStage& current = target.Doc.Current;
    if (!current.m_bClipValid || current.m_bClipCut || current.m_EditIndex < 1) {
        return false;
    }
    OnLayer(target, [&](auto& ops) { ops.Paste(current.m_EditIndex); });
    return true;
}

int32_t InsertNewPaletteEntry(const sPaletteTarget& target, int32_t index)
{
    // Raising the index to 1 keeps the empty entry in first place.
    return OnLayer(target, [&](auto& ops) { return ops.InsertNew(std::max(1, index)); });
}

bool InsertClipboardEntry(const sPaletteTarget& target, int32_t index)
{
    cCurrentStage& current = target.Doc.Current;
    if (!current.m_bClipValid) {
        return false;
    }
    OnLayer(target, [&](auto& ops) {
        // The default record is inserted first and then overwritten by the clipboard, inheritance
        // included. InsertNew has by then moved m_ClipIndex: a cut of entry 5 inserted at 3 of the
        // same palette makes it 6, and deleting 6 removes the original.
        const int32_t at = ops.InsertNew(std::max(1, index));
        ops.Paste(at);
        if (current.m_bClipCut) {
            ops.Delete(current.m_ClipFromStage != 0, current.m_ClipIndex);
            // Cleared here as well, so the clipboard ends empty even if Delete refused the index.
            // A copy stays and can be inserted again.
            current.m_bClipCut = false;
            current.m_bClipValid = false;
        }
    });
    return true;
}

bool DeletePaletteEntry(const sPaletteTarget& target, int32_t index)
{
    return OnLayer(target, [&](auto& ops) { return ops.Delete(target.List.bStage, index); });
}

bool ResizePalette(const sPaletteTarget& target, int32_t value)
{
    if (value < 1 || value > kMaxPaletteValue) {
        return false;
    }
    // Entry 0 is not counted in value, so 999 makes 1000 entries, numbered 0 to 999.
    OnLayer(target, [&](auto& ops) { ops.Resize(value + 1); });
    return true;
}

void AfterPaletteEdit(const sPaletteTarget& target, bool bSelect)
{
    OnLayer(target, [&](auto& ops) { ops.Refresh(bSelect); });
}

sPaletteMenuState PaletteMenuState(const cCurrentStage& current, int32_t index)
{
    sPaletteMenuState state;
    const bool bEntry = index != 0;
    state.bEdit = bEntry;
    // A cut can be inserted but not pasted over an entry, the same rule PastePaletteEntry applies.
    state.bPaste = bEntry && current.m_bClipValid && !current.m_bClipCut;
    state.bInsertCopy = bEntry && current.m_bClipValid;
    state.bAppendCopy = current.m_bClipValid;
    state.bAppendNew = true;
    return state;
}
