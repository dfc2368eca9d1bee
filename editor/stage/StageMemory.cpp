#include "editor/stage/StageMemory.h"

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "framework/FormatString.h"
#include "framework/Log.h"

namespace {

// The stage with its layers left out (they are kept shared).
std::unique_ptr<cStage> CopyWithoutLayers(cStage& stage)
{
    cBlockLayer blocks;
    cCharaLayer charas;
    cItemLayer items;
    blocks.swap(stage.m_BlockLayer);
    charas.swap(stage.m_CharaLayer);
    items.swap(stage.m_ItemLayer);
    std::unique_ptr<cStage> pCopy;
    try {
        pCopy = std::make_unique<cStage>(stage);
    } catch (...) {
        blocks.swap(stage.m_BlockLayer);
        charas.swap(stage.m_CharaLayer);
        items.swap(stage.m_ItemLayer);
        throw;
    }
    blocks.swap(stage.m_BlockLayer);
    charas.swap(stage.m_CharaLayer);
    items.swap(stage.m_ItemLayer);
    return pCopy;
}

// What an action may change, kept aside to be put back.
class cRestorePoint {
public:
    cRestorePoint(sStageDocument& doc, bool bWholeStage)
        : m_Blocks(doc.Stage.m_BlockLayer.Keep()),
          m_Charas(doc.Stage.m_CharaLayer.Keep()),
          m_Items(doc.Stage.m_ItemLayer.Keep()),
          m_Undo(doc.Current.m_Undo),
          m_bModified(doc.Current.m_bModified),
          m_bPaletteModified(doc.Current.m_bPaletteModified),
          m_pEditBlock(doc.Current.m_pEditBlock),
          m_pEditChara(doc.Current.m_pEditChara),
          m_pEditItem(doc.Current.m_pEditItem)
    {
        if (bWholeStage) {
            m_pRest = CopyWithoutLayers(doc.Stage);
            m_pPalette = std::make_unique<cPalette>(doc.Palette);
            m_FilePath = doc.Current.m_FilePath;
            m_bStageOpen = doc.bStageOpen;
        }
    }

    // The layers go back first: the blocks the action made are let go
    // before anything else is put back.
    void PutBack(sStageDocument& doc)
    {
        cStage& stage = doc.Stage;
        stage.m_BlockLayer.Reinstate(m_Blocks);
        stage.m_CharaLayer.Reinstate(m_Charas);
        stage.m_ItemLayer.Reinstate(m_Items);
        m_Blocks = {};
        m_Charas = {};
        m_Items = {};
        cCurrentStage& current = doc.Current;
        current.m_Undo = std::move(m_Undo);
        current.m_bModified = m_bModified;
        current.m_bPaletteModified = m_bPaletteModified;
        current.m_pEditBlock = m_pEditBlock;
        current.m_pEditChara = m_pEditChara;
        current.m_pEditItem = m_pEditItem;
        if (m_pRest) {
            m_pRest->m_BlockLayer.swap(stage.m_BlockLayer);
            m_pRest->m_CharaLayer.swap(stage.m_CharaLayer);
            m_pRest->m_ItemLayer.swap(stage.m_ItemLayer);
            std::swap(stage, *m_pRest);
            doc.Palette = std::move(*m_pPalette);
            current.m_FilePath = std::move(m_FilePath);
            doc.bStageOpen = m_bStageOpen;
        }
    }

private:
    cBlockLayer::sKept m_Blocks;
    cCharaLayer::sKept m_Charas;
    cItemLayer::sKept m_Items;
    cUndoHistory m_Undo;
    bool m_bModified;
    bool m_bPaletteModified;
    cEdBlock* m_pEditBlock;
    cEdChara* m_pEditChara;
    cEdItem* m_pEditItem;
    std::unique_ptr<cStage> m_pRest;
    std::unique_ptr<cPalette> m_pPalette;
    std::string m_FilePath;
    bool m_bStageOpen = false;
};

// True when the action ran to its end; otherwise everything is as it was.
bool TryAction(sStageDocument& doc, const sStageAction& action, const std::function<void()>& run)
{
    try {
        cRestorePoint point(doc, action.bWholeStage);
        try {
            run();
            return true;
        } catch (const std::bad_alloc&) {
            point.PutBack(doc);
        }
    } catch (const std::bad_alloc&) {
        // Not even what keeps the stage aside fitted: nothing ran.
    }
    return false;
}

void LogDropped(const char* name, int32_t steps)
{
    std::string line;
    FormatString(line, "メモリを空けるため、「%s」の前に元に戻す履歴の古い %d 段階を破棄しました。", name,
                 static_cast<int>(steps));
    ReportLogText(line);
}

// The oldest steps go until what the action is known to take fits.
void MakeRoom(cUndoHistory& history, iStageFileHost& host, const sStageAction& action)
{
    if (action.NewBytes == 0) {
        return;
    }
    uint64_t room = host.FreeMemory();
    int32_t dropped = 0;
    while (room < action.NewBytes && !history.IsEmpty()) {
        room += history.DropOldest();
        ++dropped;
    }
    if (dropped > 0) {
        LogDropped(action.Name, dropped);
    }
}

// Tries of an action before it is refused: the history halves each time.
constexpr int32_t kMostTries = 8;

// The older half of the history, at least one step.
void DropOlderHalf(cUndoHistory& history, const char* name)
{
    const int32_t steps = std::max(1, (history.UndoCount() + history.RedoCount()) / 2);
    for (int32_t i = 0; i < steps; ++i) {
        history.DropOldest();
    }
    LogDropped(name, steps);
}

}  // namespace

std::string NoMemoryText(const char* name)
{
    std::string text;
    FormatString(text, "メモリが不足しているため、「%s」を取り消しました。\nステージは「%s」の前のままです。", name, name);
    return text;
}

eActionRun RunStageAction(sStageDocument& doc, iStageFileHost& host, const sStageAction& action,
                          const std::function<void()>& run)
{
    cUndoHistory& history = doc.Current.m_Undo;
    MakeRoom(history, host, action);
    // Each try after the first has at most half the steps of the one
    // before: a few tries reach an empty history.
    for (int32_t tries = 1; !TryAction(doc, action, run); ++tries) {
        if (history.IsEmpty() || tries >= kMostTries) {
            const std::string text = NoMemoryText(action.Name);
            ReportLogText(text);
            host.ShowError(text);
            return eActionRun::NoMemory;
        }
        DropOlderHalf(history, action.Name);
    }
    return eActionRun::Done;
}
