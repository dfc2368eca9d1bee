/*
 * Carries out the data move dialog's operation on one palette list and brings everything that
 * depends on the list up to date. RunDataMove picks the record type from the layer, and RunOn does
 * the work for it; the two functions at the end refresh inheritance and references around the
 * dialog.
 */
#include "editor/entities/DataMove.h"

#include "editor/entities/DataEdit.h"

bool ClampDataMoveRange(int32_t count, int32_t& first, int32_t& last)
{
    if (first < 1) {
        first = 1;
    }
    // With 5 entries a request of 0 to 9 becomes 1 to 4; with only entry 0, last becomes 0 and the
    // range is empty.
    if (last > count - 1) {
        last = count - 1;
    }
    return first <= last;
}

namespace {

template <class R>
bool RunOn(sStageDocument& doc, cProjectContext& context, bool bStage, const sDataMoveRequest& request)
{
    using Kind = sEntityKind<R>;
    cCheckedVector<R>& list = bStage ? Kind::StageList(doc.Stage) : Kind::CommonList(doc.Palette);
    // The steps below run even when the operation changed nothing; only the return value tells the
    // difference.
    const bool bChanged = MoveEntryRange(list, request);
    cCurrentStage& current = doc.Current;
    if (current.m_EditIndex >= static_cast<int32_t>(list.size())) {
        current.m_EditIndex = static_cast<int32_t>(list.size()) - 1;
    }
    // The layer number is reused as the list number, so both enumerations must keep the same
    // order.
    static constexpr ePaletteList kList = static_cast<ePaletteList>(Kind::Layer);
    context.SetPaletteCount(bStage ? ePalette::Stage : ePalette::Common, kList, static_cast<int32_t>(list.size()));
    // The new count is stored first, so the inheritance below runs with a context that knows the
    // list's present size.
    cProjectContextScope scope(context);
    if (bStage) {
        Kind::RefreshCells(doc.Stage);
    } else {
        Kind::ApplyInheritance(doc.Stage);
    }
    current.ResetSelection();
    (bStage ? current.m_bModified : current.m_bPaletteModified) = true;
    return bChanged;
}

}  // namespace

bool RunDataMove(sStageDocument& doc, cProjectContext& context, int32_t layer, bool bStage,
                 const sDataMoveRequest& request)
{
    switch (layer) {
    case kLayerBlock:
        return RunOn<cEdBlock>(doc, context, bStage, request);
    case kLayerChara:
        return RunOn<cEdChara>(doc, context, bStage, request);
    case kLayerItem:
        return RunOn<cEdItem>(doc, context, bStage, request);
    default:
        return false;
    }
}

void ApplyLayerInheritance(sStageDocument& doc, cProjectContext& context, int32_t layer)
{
    cProjectContextScope scope(context);
    switch (layer) {
    case kLayerBlock: doc.Stage.ApplyBlockInheritance(); break;
    case kLayerChara: doc.Stage.ApplyCharaInheritance(); break;
    case kLayerItem: doc.Stage.ApplyItemInheritance(); break;
    default: break;
    }
}

void FixPaletteReferences(sStageDocument& doc, cProjectContext& context)
{
    cProjectContextScope scope(context);
    constexpr int32_t kDeep = 1;
    doc.Stage.FixReferences(kDeep);
    doc.Palette.FixReferences(kDeep);
}
