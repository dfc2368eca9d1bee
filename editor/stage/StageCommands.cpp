/*
 * Carries out the commands that replace the open stage or its palette, empty layers, or step
 * through the undo history. Work that may run out of memory goes as a lambda to RunStageAction,
 * which can run it again after dropping old undo steps, or put everything back and tell the user.
 * After a stage or palette is replaced the history is rebuilt, whereas clearing layers first
 * pushes them into it.
 */
#include "editor/stage/StageCommands.h"

#include "editor/stage/StageMemory.h"
#include "framework/FileError.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"

namespace {

void ReportUnreadable(iStageFileHost& host, const std::string& path, eLoadResult result)
{
    std::string text;
    FormatString(text, "ステージパレットファイル %s の読み込みに失敗しました！", path.c_str());
    ReportFailure(host, text, WhyNotLoaded(result, path));
}

// The flags are compared whole, so only a single layer flag gets its own question; a combination
// takes the default.
const char* ClearQuestion(int32_t flags)
{
    switch (flags) {
    case kUndoBlocks: return "全てのブロックをクリアしますか？";
    case kUndoCharas: return "全てのキャラをクリアしますか？";
    case kUndoItems: return "全てのアイテムをクリアしますか？";
    default: return "全ての配置データ（ブロック・キャラ・アイテム）をクリアしますか？";
    }
}

}  // namespace

bool OpenStageDocument(sStageDocument& doc, iStageFileHost& host)
{
    std::string path;
    // The chooser opens only once ConfirmSave lets the current stage go; false leaves the common
    // palette out of the question.
    if (!ConfirmSave(doc, host, false) || !host.ChooseStageToOpen(path)) {
        return false;
    }
    if (!MakeRelativePath(path)) {
        ReportOtherDrive(host);
    }
    eLoadResult result = eLoadResult::Stopped;
    // The lambda may run several times. The wait window closes as each run ends, even by an
    // exception, so it is gone before an error box opens. True keeps the whole stage, its path and
    // the palette aside as well. NoMemory has already been reported, hence the plain return.
    if (RunStageAction(doc, host, {"ステージを開く", 0, true}, [&] {
            cHostWait wait(host, "ステージを読み込んでいます...", "ステージの読み込み");
            result = host.LoadStage(doc.Stage, path);
        }) == eActionRun::NoMemory) {
        return false;
    }
    const bool bLoaded = result == eLoadResult::Loaded;
    // A stopped load ends with the program: nothing to tell.
    if (!bLoaded && result != eLoadResult::Stopped) {
        ReportStageUnreadable(host, path, result);
    }
    if (!bLoaded) {
        return false;
    }
    // Path and marks change only from here on, after a successful load; the earlier returns leave
    // them describing the previous stage.
    doc.bStageOpen = true;
    doc.Current.m_FilePath = path;
    doc.Current.m_bModified = false;
    // The old history goes first, so that the new one may take its memory.
    doc.Current.m_Undo.Free();
    RebuildUndo(doc, host);
    return true;
}

namespace {

std::string UnreadableStageText(const std::string& path)
{
    std::string text;
    FormatString(text, "ステージファイル %s の読み込みに失敗しました！", path.c_str());
    return text;
}

}  // namespace

void ReportStageUnreadable(iStageFileHost& host, const std::string& path, eLoadResult result)
{
    ReportFailure(host, UnreadableStageText(path), WhyNotLoaded(result, path));
}

void ReportStartupStageUnreadable(iStageFileHost& host, const std::string& path, eLoadResult result)
{
    const std::string what = UnreadableStageText(path);
    const sFileResult why = WhyNotLoaded(result, path);
    ReportLogText(FailureLine(what, why));
    host.ShowError(FailureText(what, why) + "\n\n新しいステージで始めます（ファイルには手を加えていません）。");
}

void ReportStartupBitmapsUnloaded(iStageFileHost& host, const std::vector<sCharaBitmapFailure>& failures)
{
    const std::string text = CharaBitmapFailureText(
        failures, "この画像なしで始めます（ファイルには手を加えていません）。データベースの「キャラの専用bmp」で直せます。");
    ReportLogText(RefusalLine(text, std::string()));
    host.ShowError(text);
}

bool CloseStageDocument(sStageDocument& doc, iStageFileHost& host)
{
    if (!ConfirmSave(doc, host, false)) {
        return false;
    }
    doc.bStageOpen = false;
    doc.Current.m_FilePath.clear();
    // The defaults must be in place before the rebuild, which sizes the history by the stage's
    // grid and undo depth.
    doc.Stage.SetDefaults();
    RebuildUndo(doc, host);
    doc.Current.m_bModified = false;
    return true;
}

bool LoadStagePaletteFile(sStageDocument& doc, iStageFileHost& host)
{
    std::string path;
    if (!host.ChoosePaletteToOpen(path)) {
        return false;
    }
    MakeRelativePath(path);  // named from the project folder (when it can be)
    eLoadResult result = eLoadResult::NoMemory;
    // A file that fails to load without running out of memory still counts as a finished action,
    // so result is checked separately below.
    if (RunStageAction(doc, host, {"ステージパレットの読み込み", 0, true},
                       [&] { result = doc.Stage.LoadPalette(path); }) == eActionRun::NoMemory) {
        return false;
    }
    if (result != eLoadResult::Loaded) {
        ReportUnreadable(host, path, result);
        return false;
    }
    // The earlier steps are dropped here, so a palette load cannot be undone.
    RebuildUndo(doc, host);
    doc.Current.m_bModified = true;
    return true;
}

bool SaveStagePaletteFile(sStageDocument& doc, iStageFileHost& host)
{
    std::string path;
    if (!host.ChoosePaletteToSave(path)) {
        return false;
    }
    MakeRelativePath(path);
    const sFileResult saved = doc.Stage.SavePalette(path);
    if (!saved) {
        std::string text;
        FormatString(text, "ステージパレットファイル %s の保存に失敗しました！", path.c_str());
        ReportFailure(host, text, saved);
        return false;
    }
    return true;
}

void PushUndo(sStageDocument& doc, int32_t flags)
{
    doc.Current.m_Undo.Push(flags, doc.Stage);
    doc.Current.m_bModified = true;
}

bool UndoEdit(sStageDocument& doc)
{
    // The mark is set, not restored, because a step back can also lead away from the contents last
    // saved.
    const bool bDone = doc.Current.m_Undo.Undo(doc.Stage);
    doc.Current.m_bModified = true;
    return bDone;
}

bool RedoEdit(sStageDocument& doc)
{
    const bool bDone = doc.Current.m_Undo.Redo(doc.Stage);
    doc.Current.m_bModified = true;
    return bDone;
}

bool ClearLayers(sStageDocument& doc, iStageFileHost& host, int32_t flags)
{
    if (host.Ask(ClearQuestion(flags), "データクリアの確認", kMbYesNo) != kIdYes) {
        return false;
    }
    cStage& stage = doc.Stage;
    // For example, blocks and items on 2000 cells give 2000 * (sizeof(cEdBlock) +
    // sizeof(cEdItem)), the characters adding 0. RunStageAction drops the oldest undo steps until
    // that much is free or the history is empty.
    const int32_t cells = stage.CellCount();
    // Each layer cleared is made anew; the old one stays in the history.
    const uint64_t bytes = static_cast<uint64_t>(cells) *
                           (((flags & kUndoBlocks) ? sizeof(cEdBlock) : 0) + ((flags & kUndoCharas) ? sizeof(cEdChara) : 0) +
                            ((flags & kUndoItems) ? sizeof(cEdItem) : 0));
    return RunStageAction(doc, host, {"データクリア", bytes}, [&] {
        PushUndo(doc, flags);
        if (flags & kUndoBlocks) {
            stage.ResetBlockLayer(cells);
        }
        if (flags & kUndoCharas) {
            stage.ResetCharaLayer(cells);
        }
        if (flags & kUndoItems) {
            stage.ResetItemLayer(cells);
        }
        doc.Current.m_bModified = true;
    }) == eActionRun::Done;
}
