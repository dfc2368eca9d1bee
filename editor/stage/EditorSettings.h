#pragma once
// The editor's configuration for the whole run (e_data\EditConfig.dat):
// loaded at start-up, saved at shut-down and whenever a kept setting
// changes. The editor program owns it. At shut-down the files that could
// not be written are told in one box.

#include <string>
#include <vector>

#include "editor/stage/EditConfig.h"
#include "framework/FileError.h"

// False when the file could not be read whole (the configuration is then
// as it was).
bool LoadEditorConfig(cEditConfig& config);
sFileResult SaveEditorConfig(cEditConfig& config);

// A file the editor writes as it ends, what it keeps (for the user:
// "エディターの設定") and what the write came to.
struct sShutdownWrite {
    std::string Path;
    std::string Keeps;
    sFileResult Result;
};

// The files among writes that were not written: a line each in both logs
// and one error box naming each with what it keeps and why. False (nothing
// shown) when every file was written.
bool ReportUnwrittenAtShutdown(const std::vector<sShutdownWrite>& writes);
