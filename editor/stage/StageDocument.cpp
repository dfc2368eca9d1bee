/*
 * Gets the stage and the common palette onto disk and guards unsaved work. SaveStageDocument
 * either writes over the current file or has the user choose one; both ways clear the modified
 * mark only after the write succeeded. ConfirmSave builds on these saves and tells its caller
 * whether it may go on. Failed writes go to the report log and an error box, and RebuildUndo fits
 * the history to the free memory.
 */
#include "editor/stage/StageDocument.h"

#include "data/files/ProjectPaths.h"
#include "data/stage/StageRecovery.h"
#include "framework/DataVersion.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

const char kSaveCaption[] = "保存確認";

void ReportWriteFailure(iStageFileHost& host, const std::string& path, const sFileResult& why)
{
    std::string text;
    FormatString(text, "ステージファイル %s の保存に失敗しました！", path.c_str());
    ReportFailure(host, text, why);
}

// The result is only compared as text, never used to open a file.
std::string FullPath(const std::string& path)
{
    std::string full = path;
    MakeAbsolutePath(full);
    return FullPathIn("X:\\", full);
}

// The older-version file saved again under its own name with the current
// extension: the project options say what becomes of it.
void ApplyOldVersionPolicy(const std::string& oldPath, const std::string& newPath, int32_t policy)
{
    std::string oldStem = FullPath(oldPath);
    std::string newStem = FullPath(newPath);
    // The conditions strip the extensions as they go, so their order matters. Equal full paths
    // mean the old file is the one just written, which must stay. "a.stg4_500" and "a.stg4_533" in
    // one folder leave the same stem and go on to the policy; another name or folder leaves the
    // old file alone.
    if (oldStem == newStem || !RemoveExtension(oldStem) || !RemoveExtension(newStem) || oldStem != newStem) {
        return;
    }
    if (policy == kOldVersionMove) {
        std::string name = oldPath;
        StripFolder(name);
        Platform().MoveFileTo(oldPath, std::string(ProjectPaths[kPathOldVersions]) + name, false);
    } else if (policy == kOldVersionDelete) {
        Platform().RemoveFile(oldPath);
    }
}

eSaveResult SaveInPlace(sStageDocument& doc, iStageFileHost& host)
{
    cCurrentStage& current = doc.Current;
    // Nothing is written, yet IsSaved counts this as success, so ConfirmSave goes on.
    if (!current.m_bModified) {
        return eSaveResult::Unchanged;
    }
    host.BeginWait("ステージを保存しています...", "ステージの保存");
    const sFileResult saved = SaveStageOver(doc.Stage, current.m_FilePath);
    host.EndWait();
    if (!saved) {
        ReportWriteFailure(host, current.m_FilePath, saved);
        return eSaveResult::Failed;
    }
    current.m_bModified = false;
    return eSaveResult::Saved;
}

eSaveResult SaveAsNewFile(sStageDocument& doc, bool bOverwrite, iStageFileHost& host)
{
    cCurrentStage& current = doc.Current;
    const std::string oldPath = current.m_FilePath;
    std::string chosen;
    // For an older-version file the chooser starts from the same name with the current extension;
    // otherwise it starts empty.
    if (bOverwrite && !oldPath.empty()) {
        ChangeExtension(chosen, oldPath, CurrentStageExtension().c_str());
    }
    if (!host.ChooseStageToSave(chosen)) {
        return eSaveResult::Cancelled;
    }
    host.BeginWait("ステージを保存しています...", "ステージの保存");
    const sFileResult saved = SaveStageOver(doc.Stage, chosen);
    host.EndWait();
    if (!saved) {
        ReportWriteFailure(host, chosen, saved);
        return eSaveResult::Failed;
    }
    // The file is already written, so another drive only brings a warning and the save stands.
    if (!MakeRelativePath(chosen)) {
        ReportOtherDrive(host);
    }
    if (bOverwrite && !oldPath.empty()) {
        ApplyOldVersionPolicy(oldPath, chosen, doc.Option.m_nOldVersionPolicy);
    }
    current.m_FilePath = chosen;
    current.m_bModified = false;
    return eSaveResult::Saved;
}

}  // namespace

void ReportFailure(iStageFileHost& host, const std::string& what, const sFileResult& why)
{
    ReportLogText(FailureLine(what, why));
    host.ShowError(FailureText(what, why));
}

void ReportOtherDrive(iStageFileHost& host)
{
    host.ShowError(
        "Marrowquill4本体が存在するドライブとステージファイルが存在するドライブとが異なります！\n"
        "Marrowquill4における全てのデータファイルは同一ドライブに保存することを推奨します。");
}

std::string CurrentStageExtension()
{
    std::string extension;
    FormatString(extension, "%s_%d", FileExtensions[kExtStage], static_cast<int>(kDataVersion));
    return extension;
}

eSaveResult SaveStageDocument(sStageDocument& doc, bool bOverwrite, iStageFileHost& host)
{
    if (!doc.Stage.HasPlayer()) {
        host.Tell("まだプレイヤーが配置されていないので遊ぶことはできません！", "警告");
    }
    doc.Stage.KeepOnePlayer();
    const std::string& path = doc.Current.m_FilePath;
    // A path with another extension goes through the chooser even with bOverwrite, so an
    // older-version file is not silently written over.
    if (bOverwrite && !path.empty() && HasExtension(path, CurrentStageExtension())) {
        return SaveInPlace(doc, host);
    }
    return SaveAsNewFile(doc, bOverwrite, host);
}

bool SaveCommonPalette(sStageDocument& doc, iStageFileHost& host)
{
    const char* path = ProjectPaths[kPathCommonPalette];
    const sFileResult saved = doc.Palette.Save(path);
    if (!saved) {
        std::string text;
        FormatString(text, "コモンパレット %s の保存に失敗しました！", path);
        ReportFailure(host, text, saved);
        return false;
    }
    // Cleared only after the write, so ConfirmSave asks again after a failed save.
    doc.Current.m_bPaletteModified = false;
    return true;
}

bool ConfirmSave(sStageDocument& doc, iStageFileHost& host, bool bPalette)
{
    if (doc.bStageOpen && doc.Current.m_bModified) {
        const int answer = host.Ask("ステージが変更された可能性があります。\n保存しますか？", kSaveCaption, kMbYesNoCancel);
        if (answer == kIdCancel) {
            return false;
        }
        // A stage without a file brings up the chooser here, and closing it stops the caller like
        // a cancel. Answering no goes on with the modified mark still set.
        if (answer == kIdYes && !IsSaved(SaveStageDocument(doc, true, host))) {
            return false;
        }
    }
    // The stage comes first: if it was saved, it stays saved even when this question is cancelled.
    if (bPalette && doc.Current.m_bPaletteModified) {
        const int answer =
            host.Ask("コモンパレットが変更された可能性があります。\n保存しますか？", kSaveCaption, kMbYesNoCancel);
        if (answer == kIdCancel) {
            return false;
        }
        if (answer == kIdYes && !SaveCommonPalette(doc, host)) {
            return false;
        }
    }
    return true;
}

std::string StageEditorTitle(const sStageDocument& doc)
{
    const std::string program = "Marrowquill4";
    const std::string& path = doc.Current.m_FilePath;
    if (!path.empty()) {
        return program + "  " + path;
    }
    return doc.bStageOpen ? program + "  新規ステージ" : program;
}

void RebuildUndo(sStageDocument& doc, iStageFileHost& host)
{
    cStage& stage = doc.Stage;
    const int32_t depth = doc.Current.m_Undo.Build(stage.m_UndoDepth, stage, host.FreeMemory());
    // If Build returns 12 for a wanted depth of 20, 12 is stored in the stage, so the next rebuild
    // asks for 12. A wanted depth of 0 or less is left as it is.
    if (depth != stage.m_UndoDepth && stage.m_UndoDepth > 0) {
        stage.m_UndoDepth = depth;
        DebugBoxF("元に戻せる回数を %d回 に強制変更！", static_cast<int>(depth));
    }
}
