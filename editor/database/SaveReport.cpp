/*
 * Turns a failed save into a message naming the file, and passes on whether it succeeded.
 */
#include "editor/database/SaveReport.h"

#include "framework/MessageBoxes.h"

bool ReportIfNotSaved(const sFileResult& saved, const std::string& file)
{
    if (!saved) {
        std::string text;
        FormatString(text, "%s の保存に失敗しました！", file.c_str());
        ReportFileFailure(text, saved);
    }
    return saved.Ok();
}
