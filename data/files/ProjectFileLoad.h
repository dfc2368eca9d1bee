#pragma once
// Loading a project file that has a factory copy: the file in data\, else
// its copy in default\, else the built-in contents; whatever did not come
// from data\ is written there at once, unless data\ holds a file that could
// not be read (it is reported and kept for the user to look at). The editor
// loads every such file this way; the policy's switches give the other
// readings (the game reads data\ alone, drops carriage returns and writes
// nothing).

#include <functional>
#include <string>

#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "framework/DataFile.h"

class cDataPrompt;

struct sFallbackPolicy {
    bool bUseDefault = true;  // try default\ when data\ gives nothing
    bool bUseBuiltIn = true;  // then take the built-in contents
    bool bWriteBack = true;   // write what did not come from data\ to data\ (never over a damaged file)
    sReadOptions Read;        // how both files are read
};

// How the game reads the project's files: data\ alone, carriage returns
// dropped from every string, stage cells placed by their own positions,
// nothing written.
inline const sFallbackPolicy kGameFilePolicy = {false, false, false, sReadOptions{true, false, true}};

// Where a file's contents came from.
enum class eFileSource {
    Data,     // data\ read whole
    Default,  // default\ read whole
    BuiltIn,  // the built-in contents
    None,     // nothing: the contents are as they were
};

struct sFallbackResult {
    eLoadResult Data = eLoadResult::Missing;  // what data\ held
    eFileSource Source = eFileSource::None;
    bool bWritten = false;                    // written to data\ whole
};

// What is done with one file's contents. Load takes a file only when it was
// read whole; BuiltIn may be empty (the contents as they are count as the
// built-in ones).
struct sFileActions {
    std::function<eLoadResult(const std::string& path, const sReadOptions& options)> Load;
    std::function<void()> BuiltIn;
    std::function<sFileResult(const std::string& path)> Save;
};

sFallbackResult LoadWithFallback(const std::string& dataPath, const std::string& defaultPath,
                                 const sFileActions& actions, const sFallbackPolicy& policy = {},
                                 cDataPrompt* pPrompt = nullptr);

// The actions of a record kept as a whole file and of a table file; BuiltIn
// is left empty.
template <class T>
sFileActions RecordFileActions(T& record)
{
    return {[&record](const std::string& path, const sReadOptions& options) {
                return LoadRecordFile(record, path, options);
            },
            {}, [&record](const std::string& path) { return SaveRecordFile(record, path); }};
}

template <class V>
sFileActions RecordTableActions(V& table)
{
    return {[&table](const std::string& path, const sReadOptions& options) {
                return LoadRecordTable(table, path, options);
            },
            {}, [&table](const std::string& path) { return SaveRecordTable(table, path); }};
}

// "<path> のロードに失敗！" and why (FailureText: "理由：ファイルが壊れています。",
// or what keeps it from being opened) in the report log and through the
// prompt when there is one.
void ReportDamagedFile(const std::string& path, cDataPrompt* pPrompt);
