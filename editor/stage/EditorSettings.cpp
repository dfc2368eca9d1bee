/*
 * Loads and saves the editor configuration at its project path, and at shut-down gathers the
 * failed writes into log lines and one message box.
 */
#include "editor/stage/EditorSettings.h"

#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "framework/Cp932Text.h"
#include "framework/Log.h"
#include "framework/MessageBoxes.h"

bool LoadEditorConfig(cEditConfig& config)
{
    return config.Load(ProjectPaths[kPathEditConfig]) == eLoadResult::Loaded;
}

sFileResult SaveEditorConfig(cEditConfig& config)
{
    return SaveRecordFile(config, ProjectPaths[kPathEditConfig]);
}

bool ReportUnwrittenAtShutdown(const std::vector<sShutdownWrite>& writes)
{
    std::string text = "エディターの終了時に、次のファイルを保存できませんでした（今回の変更は失われます）。";
    bool bUnwritten = false;
    for (const sShutdownWrite& write : writes) {
        if (write.Result) {
            continue;
        }
        bUnwritten = true;
        const std::string file = write.Path + "（" + write.Keeps + "）";
        // The text is passed as an argument, so a percent sign in a path is not read as a format.
        LogBoth("%s", FailureLine("エディターの終了時に " + file + " を保存できませんでした", write.Result).c_str());
        text += "\n\n" + FailureText(file, write.Result);
    }
    if (bUnwritten) {
        // The limit applies to the box text alone; each failure has been logged before this.
        CutMbString(text, 1023);
        ErrorBox(text);
    }
    return bUnwritten;
}
