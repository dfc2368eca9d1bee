#pragma once
// One record as a whole data file (the world map, the editor configuration):
// loading that tells a missing file from a damaged one, and saving that
// replaces the file only once the new one is complete.

#include <string>

class cDataPrompt;
class cRecordBase;

// cRecordBase::Load. A record whose Read keeps it unchanged on damaged data
// is then left as it was. When the file is there but cannot be read whole,
// *pbDamaged is set and "%s のロードに失敗！\nファイルが壊れています。" is
// written to the report log and shown through the prompt (when given).
int LoadRecordFile(cRecordBase& record, const std::string& path, bool* pbDamaged = nullptr,
                   cDataPrompt* pPrompt = nullptr);

// Writes the record to path.tmp and moves it over path once complete; a
// failed write leaves the old file as it was. 1 when written.
int SaveRecordFile(cRecordBase& record, const std::string& path);
