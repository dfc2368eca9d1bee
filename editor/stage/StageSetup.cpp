/*
 * Builds a new stage from a template or the defaults, resizes the open one, changes its undo
 * depth, and works out the figures the size settings show. Creating and resizing run through
 * RunStageAction, which may run their lambda again after memory ran out. Both free the undo
 * history first and end with RebuildUndo, since old snapshots belong to a stage of another content
 * or size. The results are told by enum values, and the error boxes go through the host before the
 * functions return.
 */
#include "editor/stage/StageSetup.h"

#include <algorithm>

#include "data/records/PaletteInheritance.h"
#include "editor/stage/EditConfig.h"
#include "editor/stage/StageCommands.h"
#include "editor/stage/StageMemory.h"
#include "framework/FormatString.h"
#include "framework/MessageBoxes.h"
#include "framework/Platform.h"

namespace {

void ShowErrorF(iStageFileHost& host, const char* format, const std::string& path, const sFileResult& why = {})
{
    std::string text;
    FormatString(text, format, path.c_str());
    ReportFailure(host, text, why);
}

// Leaves exactly one default record, the empty entry 0. The clear comes first because resize alone
// would keep the old entry 0.
template <class V>
void EmptyList(V& list)
{
    list.clear();
    list.resize(1);
}

// The stage palette list becomes a copy of the common palette list: entry
// 0 empty, every other entry with the parent and flags the project options
// give new stage palette entries.
template <class V, class F>
void CopyCommonList(V& to, const V& from, const cPrjOption& option, ePaletteList list, F setInherit)
{
    to = from;
    // An empty common list still has to yield an entry 0, which the Reset below indexes.
    if (to.empty()) {
        to.resize(1);
    }
    to[0].Reset();
    // The copy keeps positions, so each entry is given its own index in the same list: entry 7 of
    // the stage palette is paired with entry 7 of the common one. Entry 0 is left out, as it stays
    // empty.
    for (size_t i = 1; i < to.size(); ++i) {
        setInherit(to[i], list, option.ParentKind(kInheritUseStageEntry, list), static_cast<int16_t>(i),
                   option.InheritFlags(kInheritUseStageEntry, list), CurrentProjectContext());
    }
}

void SetStagePalette(sStageDocument& doc, int32_t source, cStage& fromFile)
{
    cStage& stage = doc.Stage;
    switch (source) {
    case kNewPaletteEmpty:
        EmptyList(stage.m_PaletteBlocks);
        EmptyList(stage.m_PaletteCharas);
        EmptyList(stage.m_PaletteItems);
        break;
    case kNewPaletteCommon:
        CopyCommonList(stage.m_PaletteBlocks, doc.Palette.m_BlockList, doc.Option, ePaletteList::Block,
                       &SetBlockInherit);
        CopyCommonList(stage.m_PaletteCharas, doc.Palette.m_CharaList, doc.Option, ePaletteList::Chara,
                       &SetCharaInherit);
        CopyCommonList(stage.m_PaletteItems, doc.Palette.m_ItemList, doc.Option, ePaletteList::Item,
                       &SetItemInherit);
        break;
    case kNewPaletteFile:
        stage.m_PaletteBlocks.swap(fromFile.m_PaletteBlocks);
        stage.m_PaletteCharas.swap(fromFile.m_PaletteCharas);
        stage.m_PaletteItems.swap(fromFile.m_PaletteItems);
        break;
    // A source outside the three known ones keeps the palette that the template or the defaults
    // brought.
    default:
        break;
    }
}

}  // namespace

namespace {

// The new stage in place of the open one, its stage palette from fromFile
// when the settings choose a file.
eNewStageResult BuildNewStage(sStageDocument& doc, const sNewStageSettings& settings, cStage& fromFile,
                              iStageFileHost& host, cHostWait& wait)
{
    // The steps kept here belong to the stage being replaced. Freeing them also gives their memory
    // to the load. Both ways out of this function must rebuild the history.
    doc.Current.m_Undo.Free();
    if (!settings.TemplatePath.empty()) {
        const eLoadResult result = doc.Stage.LoadLatest(settings.TemplatePath, "stg4");
        if (result != eLoadResult::Loaded) {
            // The wait is ended before the box goes up, here as in the other failures of a new
            // stage.
            wait.End();
            if (result == eLoadResult::Damaged) {
                // Its newest version is there but could not be read whole.
                ShowErrorF(host, "ステージファイル %s の読み込みに失敗しました！", settings.TemplatePath,
                           FileFailure(eFileError::Damaged));
            } else {
                ShowErrorF(host, "ステージファイル %s が見つかりません！", settings.TemplatePath);
            }
            // The history was freed at the top, so it is made anew even though no new stage came
            // of it.
            RebuildUndo(doc, host);
            return eNewStageResult::TemplateMissing;
        }
    } else {
        doc.Stage.SetDefaults();
        doc.Stage.Normalize();
    }
    // This has to follow the template or the defaults, because those fill the palette lists that
    // are replaced here.
    SetStagePalette(doc, settings.PaletteSource, fromFile);
    // The lists have just changed, so the stage is normalized again with the new ones in place.
    doc.Stage.Normalize();
    doc.bStageOpen = true;
    // With an empty path the stage has no file yet; PrepareStage in the test play refuses such a
    // stage until it was saved once.
    doc.Current.m_FilePath.clear();
    doc.Current.m_bModified = false;
    wait.End();
    RebuildUndo(doc, host);
    return eNewStageResult::Created;
}

}  // namespace

eNewStageResult CreateNewStage(sStageDocument& doc, const sNewStageSettings& settings, iStageFileHost& host)
{
    if (doc.bStageOpen &&
        host.Ask("現在のステージは破棄されます。\n新規作成しますか？\n", "新規作成の確認", kMbYesNo) != kIdYes) {
        return eNewStageResult::Declined;
    }
    cHostWait wait(host, "ステージを作成しています...", "ステージの新規作成");
    cStage fromFile;
    if (settings.PaletteSource == kNewPaletteFile) {
        if (!Platform().PathExists(settings.PaletteFile)) {
            wait.End();
            ShowErrorF(host, "ステージパレットファイル %s が見つかりません！", settings.PaletteFile);
            return eNewStageResult::PaletteFileMissing;
        }
        const eLoadResult result = fromFile.LoadPalette(settings.PaletteFile);
        if (result != eLoadResult::Loaded) {
            wait.End();
            ShowErrorF(host, "ステージパレットファイル %s の読み込みに失敗しました！", settings.PaletteFile,
                       WhyNotLoaded(result, settings.PaletteFile));
            return eNewStageResult::PaletteUnreadable;
        }
    }
    // Refused for want of memory, the open stage stays as it was, its file
    // and history with it.
    eNewStageResult result = eNewStageResult::NoMemory;
    // Only a lambda that runs to its end sets result, so a refusal leaves NoMemory in it and the
    // return value need not be looked at. The 0 says the bytes needed are not known; true has the
    // whole stage kept aside, not just its layers.
    RunStageAction(doc, host, {"ステージの新規作成", 0, true},
                   [&] { result = BuildNewStage(doc, settings, fromFile, host, wait); });
    return result;
}

// With anchor 1 the columns go on the left, otherwise on the right. From 30 to 20 columns, anchor
// 1 cuts x below 10 and anchor 0 cuts x from 20 on. When the stage grows, neither test can hold:
// from 30 to 40, x would have to be below -10 or at least 40.
bool ResizeCutsPlayer(const cStage& stage, int32_t width, int32_t height, int32_t anchorX, int32_t anchorY)
{
    int32_t x = 0, y = 0;
    if (!stage.FindPlayer(x, y)) {
        return false;
    }
    const bool bCutX = anchorX == 1 ? x < stage.m_Width - width : x >= width;
    const bool bCutY = anchorY == 1 ? y < stage.m_Height - height : y >= height;
    return bCutX || bCutY;
}

eResizeResult ResizeStage(sStageDocument& doc, int32_t width, int32_t height, int32_t anchorX, int32_t anchorY,
                          iStageFileHost& host)
{
    cStage& stage = doc.Stage;
    width = std::max(kMinStageWidth, width);
    height = std::max(kMinStageHeight, height);
    // The comparison uses the raised size, so asking for 10 x 10 on a 20 x 15 stage counts as no
    // change.
    if (width == stage.m_Width && height == stage.m_Height) {
        return eResizeResult::Unchanged;
    }
    if (ResizeCutsPlayer(stage, width, height, anchorX, anchorY)) {
        host.ShowError("主人公がサイズの変更で削除される範囲にいるため、サイズを変更できません！\n"
                       "主人公を残る範囲へ移動してから変更してください。");
        return eResizeResult::PlayerCut;
    }
    // Freed before FreeMemory is asked, so the old snapshots count as free memory. From here on
    // every path runs down to RebuildUndo at the end; an early return would leave the stage
    // without a history.
    doc.Current.m_Undo.Free();
    // The resized stage holds the cells of the new size and copies of what
    // the records kept hold; a snapshot of it as much again.
    const uint64_t now = UndoSlotBytes(stage);
    // What a slot takes beyond its cells. With a slot of 5000 bytes, 4000 of them cells, held is
    // 1000; if the new cells take 6000, a snapshot is 7000 and growing needs 14000 free. The min
    // keeps the unsigned difference from wrapping below zero.
    const uint64_t held = now - std::min(now, UndoSnapshotSize(stage.m_Pitch, stage.m_Height));
    const uint64_t snapshot = UndoSnapshotSize(width, height) + held;
    const bool bGrows = width > stage.m_Width || height > stage.m_Height;
    eResizeResult result = eResizeResult::Resized;
    if (bGrows && host.FreeMemory() < 2 * snapshot) {
        host.ShowError("メモリ不足により、サイズの変更に失敗しました！");
        result = eResizeResult::NoMemory;
    } else {
        bool bResized = false;
        const eActionRun run = RunStageAction(doc, host, {"サイズの変更", 0, true}, [&] {
            // The wait lives inside the lambda, so it is gone before any box below is shown.
            cHostWait wait(host, "サイズを変更しています...", "ステージサイズの変更");
            bResized = stage.SetSize(width, height, anchorX, anchorY) != 0;
        });
        if (run == eActionRun::NoMemory) {
            result = eResizeResult::NoMemory;
        } else if (!bResized) {
            host.ShowError("サイズの変更に失敗しました！");
            result = eResizeResult::Failed;
        } else {
            doc.Current.m_bModified = true;
        }
    }
    RebuildUndo(doc, host);
    return result;
}

eUndoDepthResult ApplyStageOptions(sStageDocument& doc, int32_t depth, int32_t wheelDirection, iStageFileHost& host)
{
    cStage& stage = doc.Stage;
    const int32_t old = stage.m_UndoDepth;
    // Set before the depth is looked at, so the wheel direction is kept even when the new depth is
    // refused.
    doc.Current.m_WheelDirection = wheelDirection;
    doc.Current.m_bModified = true;
    if (depth == old) {
        return eUndoDepthResult::Unchanged;
    }
    // Room for twice the added slots is asked: from 10 to 15 steps at 1 MB each, 10 MB must be
    // free. Testing depth > old first also keeps the difference positive before it is cast to
    // unsigned.
    if (depth > old &&
        host.FreeMemory() < UndoSlotBytes(stage) * static_cast<uint64_t>(depth - old) * 2) {
        host.ShowError("メモリ不足により、「元に戻せる回数」が変更できませんでした！");
        return eUndoDepthResult::NoMemory;
    }
    // RebuildUndo is handed no depth, so the new one must be in the stage before the call.
    stage.m_UndoDepth = depth;
    RebuildUndo(doc, host);
    return eUndoDepthResult::Rebuilt;
}

sResizeMemoryText ResizeMemoryText(const cStage& stage, int32_t width, int32_t height, uint64_t freeMemory)
{
    // At least 1, because it is the divisor below.
    const uint64_t snapshot = std::max<uint64_t>(1, UndoSnapshotSize(width, height));
    const uint64_t used = 2 * snapshot;
    const uint64_t limit = UndoSnapshotSize(stage.m_Width, stage.m_Height) + freeMemory;
    // How many more snapshots fit once two are paid for. With a snapshot of 100, a limit of 1080
    // and 200 used, it is 880 / 100 = 8, so a depth of 10 gets the warning "10 → 8". The larger
    // value always comes first in the unsigned subtraction; a limit of 50 gives -(150 / 100) = -1.
    const int64_t possible =
        limit >= used ? static_cast<int64_t>((limit - used) / snapshot) : -static_cast<int64_t>((used - limit) / snapshot);
    sResizeMemoryText text;
    FormatString(text.Use, "%9u KB\r\n%9u KB\r\n", static_cast<unsigned>(used / 1024), static_cast<unsigned>(limit / 1024));
    if (possible < stage.m_UndoDepth) {
        FormatString(text.UndoWarning, "※元に戻せる回数 %d → %d", static_cast<int>(stage.m_UndoDepth),
                     static_cast<int>(possible));
    }
    return text;
}

// The minimum is lowered until the smallest stage size fits between it and the far edge, the
// maximum to the last cell. At width 30, a minimum of 15 becomes 10 and hides 10 columns; a
// maximum of 25 hides 30 - 25 - 1 = 4, and one of 40 becomes 29 and hides none.
sHiddenWidths HiddenWidths(int32_t width, int32_t height, const int32_t limits[4])
{
    const int32_t minX = std::min(limits[0], width - kMinStageWidth);
    const int32_t maxX = std::min(limits[1], width - 1);
    const int32_t minY = std::min(limits[2], height - kMinStageHeight);
    const int32_t maxY = std::min(limits[3], height - 1);
    return {minX, width - maxX - 1, minY, height - maxY - 1};
}
