#include "editor/database/SaveReport.h"

#include "framework/MessageBoxes.h"

bool ReportIfNotSaved(bool bSaved, const std::string& file)
{
    if (!bSaved) {
        ErrorBoxF("%s の保存に失敗しました！", file.c_str());
    }
    return bSaved;
}
