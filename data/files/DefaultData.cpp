#include "data/files/DefaultData.h"

#include <string>
#include <vector>

#include "data/files/ProjectPaths.h"
#include "framework/FileError.h"
#include "framework/Log.h"
#include "framework/Platform.h"

namespace {

// Deeper than any project folder; stops a folder that contains itself.
constexpr int kMaxFolderDepth = 32;

// The copy adds its own backslash before each name, so "data\" has to become "data" first.
std::string WithoutTrailingSeparator(std::string path)
{
    if (!path.empty() && path.back() == '\\') {
        path.pop_back();
    }
    return path;
}

// What could not be copied, and why, goes to the report log.
bool CopyFolderTree(const std::string& from, const std::string& to, int depth)
{
    cPlatform& platform = Platform();
    // The top folder has depth 0, so depth 32 is still copied and depth 33 fails the whole copy.
    if (depth > kMaxFolderDepth) {
        ReportLog("コピーに失敗 : %s（フォルダが深すぎます）", from.c_str());
        return false;
    }
    if (!platform.CreateFolder(to)) {
        ReportLog("%s", FailureLine("フォルダの作成に失敗 : " + to, platform.LastError()).c_str());
        return false;
    }
    std::vector<sFolderEntry> entries;
    if (!platform.ListFolder(from, entries)) {
        ReportLog("%s", FailureLine("コピーに失敗 : " + from, platform.LastError()).c_str());
        return false;
    }
    for (const sFolderEntry& entry : entries) {
        const std::string source = from + "\\" + entry.Name;
        const std::string target = to + "\\" + entry.Name;
        if (entry.bFolder) {
            // The first failure ends the copy at every level. Nothing is undone here;
            // CreateDefaultData does that once, from the top.
            if (!CopyFolderTree(source, target, depth + 1)) {
                return false;
            }
        } else if (!platform.CopyFileTo(source, target, false)) {
            ReportLog("%s", FailureLine("コピーに失敗 : " + source, platform.LastError()).c_str());
            return false;
        }
    }
    return true;
}

// Empties a folder before removing it, since a folder with contents can't be removed. Failures are
// ignored, and past the depth limit the contents are not listed.
void RemoveFolderTree(const std::string& path, int depth)
{
    cPlatform& platform = Platform();
    std::vector<sFolderEntry> entries;
    if (depth <= kMaxFolderDepth && platform.ListFolder(path, entries)) {
        for (const sFolderEntry& entry : entries) {
            const std::string child = path + "\\" + entry.Name;
            if (entry.bFolder) {
                RemoveFolderTree(child, depth + 1);
            } else {
                platform.RemoveFile(child);
            }
        }
    }
    platform.RemoveFolder(path);
}

void CreateFolders(const char* const* folders, int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        Platform().CreateFolder(folders[i]);
    }
}

}  // namespace

eDataFolder CreateDefaultData(cDataPrompt& prompt)
{
    cPlatform& platform = Platform();
    if (platform.IsFolder(ProjectPaths[kPathData])) {
        return eDataFolder::Ready;
    }
    if (!platform.IsFolder(ProjectPaths[kPathDefault])) {
        return eDataFolder::NoDefault;
    }
    if (!prompt.AskYesNo("データが存在しません！デフォルトデータを作成しますか？\n", "デフォルトデータ作成の確認")) {
        return eDataFolder::Refused;
    }
    const std::string source = WithoutTrailingSeparator(ProjectPaths[kPathDefault]);
    const std::string target = WithoutTrailingSeparator(ProjectPaths[kPathData]);
    if (CopyFolderTree(source, target, 0)) {
        return eDataFolder::Ready;
    }
    RemoveFolderTree(target, 0);
    return eDataFolder::CopyFailed;
}

void CreateEditorFolders()
{
    CreateFolders(EditorFolders, kEditorFolderCount);
}

void CreateProjectFolders()
{
    CreateFolders(ProjectFolders, kProjectFolderCount);
}
