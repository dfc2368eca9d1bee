#include "data/stage/StageRecovery.h"

#include <cstdint>
#include <cstdio>

#include "data/files/ProjectPathCheck.h"
#include "data/FormatVersions.h"
#include "data/stage/Stage.h"
#include "framework/Cp932Text.h"
#include "framework/DataFile.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"
#include "framework/PathText.h"
#include "framework/Platform.h"

namespace {

}  // namespace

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
