#include "data/stage/StageRecovery.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "data/files/ProjectPathCheck.h"
#include "data/FormatVersions.h"
#include "data/stage/Stage.h"
#include "framework/Cp932Text.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/Platform.h"
#include "framework/TemporaryFile.h"

eStageEndMark StageEndMarkState(const std::string& path)
{
    {
        DataFilePtr file = OpenDataRead(path);
        if (!file) {
            return eStageEndMark::Missing;
        }
        if (file->Version() < kVersionStageEndMarkChecked) {
            return eStageEndMark::Sound;
        }
    }
    FILE* fp = Platform().OpenFile(path, "rb");
    if (fp == nullptr) {
        return eStageEndMark::Missing;
    }
    uint8_t bytes[4] = {};
    const bool bRead = std::fseek(fp, -4, SEEK_END) == 0 && std::fread(bytes, 1, 4, fp) == 4;
    std::fclose(fp);
    const uint32_t mark = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
    return bRead && mark == static_cast<uint32_t>(kStageEndMark) ? eStageEndMark::Sound : eStageEndMark::Damaged;
}

namespace {

// Both paths name the same file: compared with "." and ".." resolved and
// letters folded, as the Windows file system compares names.
bool IsSameFile(const std::string& a, const std::string& b)
{
    auto fold = [](const std::string& path) {
        std::string text = FullPathIn("X:\\", path);
        LowerCp932Ascii(text);
        ReplaceCp932Char(text, '/', '\\');
        return text;
    };
    return fold(a) == fold(b);
}

bool IsSoundBackup(const std::string& backup)
{
    if (!Platform().PathExists(backup) || StageEndMarkState(backup) != eStageEndMark::Sound) {
        return false;
    }
    cStage stage;
    return stage.Load(backup) == eLoadResult::Loaded;
}

bool PutBackupInPlace(const std::string& backup, const std::string& path)
{
    if (!Platform().RemoveFile(path)) {
        ErrorBox("破損ファイルの削除に失敗しました！");
    }
    if (Platform().MoveFileTo(backup, path, true)) {
        return true;
    }
    // The backup may lie on another volume.
    return Platform().CopyFileTo(backup, path, true) && Platform().RemoveFile(backup);
}

}  // namespace

std::string StageBackupPath(const std::string& path)
{
    std::string name = path;
    StripFolder(name);
    return name.empty() ? std::string() : "data\\work\\" + name;
}

namespace {

bool SameBytes(const std::string& a, const std::string& b)
{
    FILE* fa = Platform().OpenFile(a, "rb");
    FILE* fb = fa ? Platform().OpenFile(b, "rb") : nullptr;
    bool bSame = fa && fb;
    char bufferA[4096];
    char bufferB[4096];
    while (bSame) {
        const size_t na = std::fread(bufferA, 1, sizeof bufferA, fa);
        const size_t nb = std::fread(bufferB, 1, sizeof bufferB, fb);
        bSame = na == nb && std::memcmp(bufferA, bufferB, na) == 0;
        if (na < sizeof bufferA) {
            break;
        }
    }
    if (fa) {
        std::fclose(fa);
    }
    if (fb) {
        std::fclose(fb);
    }
    return bSame;
}

enum class eBackup {
    NoFile,  // nothing to copy
    Made,
    Failed,  // the copy stopped part way
    Other,   // a backup was there already: another save's, left alone
};

// The copy is made new: a backup already in data\work (that of a save of
// the same stage under way in another program, or one the start keeps) is
// not taken, and this save goes on without one of its own, leaving that
// one as it is.
eBackup MakeBackup(const std::string& path, const std::string& backup)
{
    if (backup.empty() || !Platform().PathExists(path)) {
        return eBackup::NoFile;
    }
    if (Platform().CopyFileTo(path, backup, false)) {
        return eBackup::Made;
    }
    if (Platform().LastError().Error != eFileError::Exists) {
        return eBackup::Failed;
    }
    ReportLog("バックアップ %s がすでにあるので、%s の保存ではバックアップを作らずにそのまま残しました", backup.c_str(),
              path.c_str());
    return eBackup::Other;
}

}  // namespace

sFileResult SaveStageOver(cStage& stage, const std::string& path)
{
    // A file the save refuses needs no backup: it stays as it is.
    const sFileResult allowed = CheckSaveTarget(path);
    if (!allowed) {
        return allowed;
    }
    const std::string backup = StageBackupPath(path);
    const eBackup made = MakeBackup(path, backup);
    const sFileResult saved = stage.Save(path);
    // A copy that failed part way is no backup; after a failed save the file
    // is the one copied, unless something else changed it meanwhile.
    const bool bDrop = made == eBackup::Failed ||
                       (made == eBackup::Made && (saved.Ok() || SameBytes(path, backup)));
    if (bDrop && Platform().PathExists(backup) && !Platform().RemoveFile(backup)) {
        DebugBoxF("バックアップファイルの削除に失敗しました！");
    }
    return saved;
}

void RemoveStaleStageBackups(const std::vector<std::string>& stageFolders)
{
    std::vector<sFolderEntry> entries;
    if (!Platform().ListFolder("data\\work", entries)) {
        return;
    }
    for (const sFolderEntry& entry : entries) {
        std::string extension;
        if (entry.bFolder || !GetExtension(extension, entry.Name) || extension.compare(0, 5, "stg4_") != 0) {
            continue;
        }
        for (const std::string& folder : stageFolders) {
            const std::string stage = folder + entry.Name;
            if (StageEndMarkState(stage) != eStageEndMark::Sound) {
                continue;
            }
            const std::string backup = "data\\work\\" + entry.Name;
            if (Platform().RemoveFile(backup)) {
                ReportLog("前回の保存で残ったバックアップ %s を削除しました（%s は無事です）", backup.c_str(),
                          stage.c_str());
            }
            break;
        }
    }
}

eStageRecovery RecoverBrokenStage(const std::string& pathIn)
{
    std::string path = pathIn;
    if (path.empty() || !CheckProjectPath(path)) {
        ReportLog("%s: not a stage inside the project folder; not checked for damage", pathIn.c_str());
        return eStageRecovery::NotChecked;
    }
    if (StageEndMarkState(path) != eStageEndMark::Damaged) {
        return eStageRecovery::Sound;
    }
    const std::string backup = StageBackupPath(path);
    if (backup.empty() || !IsInsideProjectFolder(backup) || Platform().IsFolder(backup) || IsSameFile(backup, path)) {
        ReportLog("%s: damaged, and it is its own backup; left as it is", path.c_str());
        return eStageRecovery::OwnBackup;
    }
    if (!IsSoundBackup(backup)) {
        ReportLog("%s: damaged, and no sound backup %s; left as it is", path.c_str(), backup.c_str());
        return eStageRecovery::NoSoundBackup;
    }
    if (!PutBackupInPlace(backup, path)) {
        ReportLog("%s: could not be replaced by its backup %s", path.c_str(), backup.c_str());
        return eStageRecovery::ReplaceFailed;
    }
    std::string text;
    FormatString(text, "破損ファイル %s を復旧しました！\n※ただし、前回の更新内容が保存されていない可能性があります…",
                 path.c_str());
    Platform().ShowMessageBox(text, "ファイルの復旧", kMbOk);
    return eStageRecovery::Recovered;
}
