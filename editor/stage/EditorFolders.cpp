/*
 * Makes sure the data folder is there before the editor starts work. The result of
 * CreateDefaultData decides: only Ready goes on to create the remaining folders, while NoDefault
 * and CopyFailed are logged and shown through Tell.
 */
#include "editor/stage/EditorFolders.h"

#include <string>

#include "data/files/DataPrompt.h"
#include "data/files/DefaultData.h"
#include "framework/FileError.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/Platform.h"

namespace {

const char kNoProject[] = "プロジェクトのロードに失敗しました！";

// Why the working folder holds no project, naming the folder (started from
// a shortcut whose working folder is another one, say).
std::string NoProjectHere()
{
    std::string folder;
    // A failed query still leaves a usable message, with a placeholder standing where the folder
    // would be named.
    if (!Platform().CurrentFolder(folder)) {
        folder = "（不明）";
    }
    std::string text;
    FormatString(text,
                 "%s\n作業フォルダ %s には「data」フォルダも「default」フォルダもありません。\n"
                 "エディターはプロジェクトのフォルダで起動してください"
                 "（ショートカットからは、その「作業フォルダー」をプロジェクトのフォルダにしてください）。",
                 kNoProject, folder.c_str());
    return text;
}

void Tell(cDataPrompt& prompt, const std::string& text)
{
    // The text goes in as an argument, not as the format, because a folder name in it may contain
    // a percent sign.
    LogBoth("%s", FailureLine(text, {}).c_str());
    prompt.ShowError(text);
}

}  // namespace

bool PrepareEditorFolders(cDataPrompt& prompt)
{
    switch (CreateDefaultData(prompt)) {
    case eDataFolder::Ready:
        break;
    case eDataFolder::NoDefault:
        Tell(prompt, NoProjectHere());
        return false;
    case eDataFolder::CopyFailed:
        Tell(prompt, std::string(kNoProject) +
                         "\n「default」フォルダを「data」フォルダへコピーできませんでした"
                         "（できなかったこととその理由はレポートログに書かれています）。");
        return false;
    case eDataFolder::Refused:
        return false;
    }
    CreateEditorFolders();
    CreateProjectFolders();
    return true;
}
