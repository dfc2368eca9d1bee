#pragma once
// What the block, character and item data editors share: where the edited
// record lives (the editing context), how an editor is opened on a palette
// entry, a placed cell or a project default, browsing the entries of a
// palette list in a copy of it, and what Apply writes back in each context
// (with the undo snapshot and the inheritance of the records that take from
// a changed palette). The windows of the editors hold their work records;
// everything here works on the stage document.

#include <cstdint>

#include "data/records/EdBlock.h"
#include "data/records/EdFlow.h"
#include "data/records/EdKeyCond.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "controls/CtrlDigits.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/StageDocument.h"
#include "editor/stage/UndoHistory.h"

// Where the edited record lives.
enum : int32_t {
    kEditPlaced = 0,         // a record placed in a cell of the current stage
    kEditStagePalette = 1,   // an entry of the stage palette
    kEditCommonPalette = 2,  // an entry of the common palette
    kEditDefault = 3,        // a default record of the project options
};

// The data editor constructed last (the condition editors offer its
// variable names): constructing one makes it the current one.
enum class eDataEditor : int32_t { None, Block, Chara, Item };

// What stays between two editors of a kind for the editor's run (the
// editor's session keeps it): the page each kind opens on, the clipboards
// of the data pages' lists, so that records cut or copied in one editor can
// be pasted in a later one, and the status kind the flow dialogs chose last.
struct sDataEditorMemory {
    eDataEditor Current = eDataEditor::None;
    // The flows of an item's flow-operation command are being edited (the
    // flow page runs as a dialog over the item's sheet).
    bool bItemFlows = false;
    int32_t LastBlockPage = 0;
    int32_t LastCharaPage = 0;
    int32_t LastItemPage = 0;
    int32_t LastStatus = -1;
    cCheckedVector<cEdCond> CondClipboard;
    cCheckedVector<cEdFlow> FlowClipboard;
    cCheckedVector<cEdCond> FlowCondClipboard;
    cCheckedVector<cEdKeyCond> KeyCondClipboard;
    cCheckedVector<cEdCommand> CommandClipboard;
    cCheckedVector<cEdCommand> ItemCommandClipboard;
};

// The record kinds: their layer, palette lists, target and the stage's
// inheritance refreshes.
template <class R>
struct sEntityKind;

template <>
struct sEntityKind<cEdBlock> {
    static constexpr int32_t Layer = kLayerBlock;
    static constexpr eDataEditor Editor = eDataEditor::Block;
    static cEdBlockVector& StageList(cStage& stage) { return stage.m_PaletteBlocks; }
    static cEdBlockVector& CommonList(cPalette& palette) { return palette.m_BlockList; }
    static cBlockLayer& Cells(cStage& stage) { return stage.m_BlockLayer; }
    static cEdBlock*& Target(cCurrentStage& current) { return current.m_pEditBlock; }
    static void RefreshCells(cStage& stage) { stage.RefreshBlockCells(); }
    static void ApplyInheritance(cStage& stage) { stage.ApplyBlockInheritance(); }
    static int32_t& LastPage(sDataEditorMemory& memory) { return memory.LastBlockPage; }
};

template <>
struct sEntityKind<cEdChara> {
    static constexpr int32_t Layer = kLayerChara;
    static constexpr eDataEditor Editor = eDataEditor::Chara;
    static cEdCharaVector& StageList(cStage& stage) { return stage.m_PaletteCharas; }
    static cEdCharaVector& CommonList(cPalette& palette) { return palette.m_CharaList; }
    static cCharaLayer& Cells(cStage& stage) { return stage.m_CharaLayer; }
    static cEdChara*& Target(cCurrentStage& current) { return current.m_pEditChara; }
    static void RefreshCells(cStage& stage) { stage.RefreshCharaCells(); }
    static void ApplyInheritance(cStage& stage) { stage.ApplyCharaInheritance(); }
    static int32_t& LastPage(sDataEditorMemory& memory) { return memory.LastCharaPage; }
};

template <>
struct sEntityKind<cEdItem> {
    static constexpr int32_t Layer = kLayerItem;
    static constexpr eDataEditor Editor = eDataEditor::Item;
    static cEdItemVector& StageList(cStage& stage) { return stage.m_PaletteItems; }
    static cEdItemVector& CommonList(cPalette& palette) { return palette.m_ItemList; }
    static cItemLayer& Cells(cStage& stage) { return stage.m_ItemLayer; }
    static cEdItem*& Target(cCurrentStage& current) { return current.m_pEditItem; }
    static void RefreshCells(cStage& stage) { stage.RefreshItemCells(); }
    static void ApplyInheritance(cStage& stage) { stage.ApplyItemInheritance(); }
    static int32_t& LastPage(sDataEditorMemory& memory) { return memory.LastItemPage; }
};

// The layer whose cell an editor opened on a stage cell edits: the active
// layer when its cell is occupied, else the first occupied one of the
// others (block: character, item; character: item, block; item:
// character, block); -1 for a cell outside the stage or empty everywhere.
int32_t FindCellEditorLayer(const cStage& stage, int32_t x, int32_t y, int32_t activeLayer);

// The palette list a palette entry opened in context 1 or 2 belongs to.
template <class R>
cCheckedVector<R>& PaletteListOf(sStageDocument& doc, int32_t context)
{
    return context == kEditCommonPalette ? sEntityKind<R>::CommonList(doc.Palette)
                                         : sEntityKind<R>::StageList(doc.Stage);
}

// Points the editing state at entry index of the stage (bFromStage) or the
// common palette's list of the kind; false (nothing set) for an index that
// is no entry of the list, or the empty entry 0.
template <class R>
bool BeginPaletteEdit(sStageDocument& doc, bool bFromStage, int32_t index)
{
    const int32_t context = bFromStage ? kEditStagePalette : kEditCommonPalette;
    cCheckedVector<R>& list = PaletteListOf<R>(doc, context);
    if (index < 1 || static_cast<size_t>(index) >= list.size()) {
        return false;
    }
    doc.Current.m_EditContext = context;
    doc.Current.m_EditIndex = index;
    sEntityKind<R>::Target(doc.Current) = &list.At(index);
    return true;
}

// Points the editing state at the project's default record.
template <class R>
void BeginDefaultEdit(cCurrentStage& current, R& defaultRecord)
{
    current.m_EditContext = kEditDefault;
    sEntityKind<R>::Target(current) = &defaultRecord;
}

// Points the editing state at the record placed in cell (x, y), switching
// the active layer to the one found (FindCellEditorLayer) for as long as
// the editor is open. The layer edited, or -1 when nothing opens.
int32_t BeginCellEdit(sStageDocument& doc, int32_t x, int32_t y);

// A character without flows is given one empty flow before its editor is
// built (the flow page always has a flow to show); it stays, whatever the
// editor does later. True when one was added.
bool GiveFirstFlow(cEdChara& chara);

// One editor's work on its record: in contexts 1 and 2 a copy of the whole
// palette list (the browse list), stepped through by the browse buttons
// and put in place of the palette list by Apply; in contexts 0 and 3 the
// target record alone.
template <class R>
class cDataEditSession {
public:
    using Kind = sEntityKind<R>;

    cDataEditSession(sStageDocument& doc) : m_Doc(doc), m_Context(doc.Current.m_EditContext)
    {
        if (IsBrowsing()) {
            m_Browse = PaletteListOf<R>(doc, m_Context);
            Kind::Target(doc.Current) = &m_Browse.At(doc.Current.m_EditIndex);
        }
    }

    int32_t Context() const { return m_Context; }
    bool IsBrowsing() const { return m_Context == kEditStagePalette || m_Context == kEditCommonPalette; }
    int32_t Index() const { return m_Doc.Current.m_EditIndex; }
    R* Target() const { return Kind::Target(m_Doc.Current); }
    cCheckedVector<R>& BrowseList() { return m_Browse; }

    // A copy of the record the editor edits (its work record).
    R Load() const { return Target() ? *Target() : R(); }

    // The browse step: the work record goes back into the browse list, the
    // index moves by step within 1 to count - 1 (wrapping), and the work
    // record becomes a copy of the entry there. Nothing outside contexts 1
    // and 2. Returns the index shown.
    int32_t Step(R& work, int32_t step);

    // Apply: writes the work record back by context (see the type's notes).
    void Commit(const R& work);

private:
    sStageDocument& m_Doc;
    int32_t m_Context;
    cCheckedVector<R> m_Browse;
};

template <class R>
int32_t cDataEditSession<R>::Step(R& work, int32_t step)
{
    int32_t& index = m_Doc.Current.m_EditIndex;
    if (!IsBrowsing() || m_Browse.size() < 2) {
        return index;
    }
    m_Browse.At(index) = work;
    index = StepElementIndex(index, step, static_cast<int32_t>(m_Browse.size()));
    Kind::Target(m_Doc.Current) = &m_Browse.At(index);
    work = m_Browse.At(index);
    return index;
}

// Placed cell: undo snapshot of the layer, the record replaced, the stage
// modified. Stage palette: the browse list (with the work record at the
// index) replaces the palette's list, the cells taking from the stage
// palette follow, the stage is modified. Common palette: the same on the
// common palette's list; then the stage palette entries and every cell
// follow, and the common palette is modified. Default: the record replaced.
template <class R>
void cDataEditSession<R>::Commit(const R& work)
{
    switch (m_Context) {
    case kEditPlaced:
        PushUndo(m_Doc, UndoLayerBit(Kind::Layer));
        // The snapshot shares the cell's block: the record is reached again
        // (the layer copies the block) before it is written.
        if (Target()) {
            Kind::Target(m_Doc.Current) = &Kind::Cells(m_Doc.Stage).At(m_Doc.Current.m_EditCell);
            *Target() = work;
        }
        m_Doc.Current.m_bModified = true;
        break;
    case kEditStagePalette:
    case kEditCommonPalette:
        m_Browse.At(Index()) = work;
        PaletteListOf<R>(m_Doc, m_Context) = m_Browse;
        if (m_Context == kEditStagePalette) {
            Kind::RefreshCells(m_Doc.Stage);
            m_Doc.Current.m_bModified = true;
        } else {
            Kind::ApplyInheritance(m_Doc.Stage);
            m_Doc.Current.m_bPaletteModified = true;
        }
        break;
    case kEditDefault:
        if (Target()) {
            *Target() = work;
        }
        break;
    default:
        break;
    }
}
