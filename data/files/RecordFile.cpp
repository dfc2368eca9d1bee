#include "data/files/RecordFile.h"

#include "data/files/DataPrompt.h"
#include "data/files/RecordTable.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/RecordBase.h"

int LoadRecordFile(cRecordBase& record, const std::string& path, bool* pbDamaged, cDataPrompt* pPrompt)
{
    if (pbDamaged) {
        *pbDamaged = false;
    }
    if (record.Load(path)) {
        return 1;
    }
    if (TableFileIsThere(path)) {
        if (pbDamaged) {
            *pbDamaged = true;
        }
        std::string text;
        FormatString(text, "%s のロードに失敗！\nファイルが壊れています。", path.c_str());
        ReportLogText(text);
        if (pPrompt) {
            pPrompt->ShowError(text);
        }
    }
    return 0;
}

int SaveRecordFile(cRecordBase& record, const std::string& path)
{
    DataFilePtr file = OpenTableWrite(path);
    if (!file) {
        return 0;
    }
    record.Write(*file);
    return CloseTableWrite(file, path);
}
