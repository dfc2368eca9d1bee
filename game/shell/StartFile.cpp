/*
 * Turns a command line into the start file's path, then moves that path on to its newest saved
 * stage version. An empty or refused command line leaves the caller's start file untouched, so the
 * value it had before still stands.
 */
#include "game/shell/StartFile.h"

#include "framework/DataFile.h"
#include "framework/Cp932Text.h"
#include "framework/Platform.h"
#include "game/shell/GameReplays.h"
#include "game/shell/SystemIni.h"

namespace {

constexpr size_t kShownPathBytes = 128;

}  // namespace

eCommandLine TakeCommandLine(const std::string& commandLine, std::string& startFile)
{
    std::string path = commandLine;
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    if (path.size() >= 2 && path.front() == '"' && path.back() == '"') {
        path = path.substr(1, path.size() - 2);
    }
    if (path.empty()) {
        return eCommandLine::Empty;
    }
    if (path.size() >= kStartFileSize) {
        return eCommandLine::TooLong;
    }
    startFile = path;
    return eCommandLine::Taken;
}

std::string CommandLineTooLongMessage(const std::string& commandLine)
{
    std::string shown = commandLine;
    if (shown.size() > kShownPathBytes) {
        CutMbString(shown, kShownPathBytes);
        shown += "...";
    }
    return "起動ファイルのパスが長すぎます！\n" + shown;
}

bool ResolveStartFile(std::string& startFile)
{
    std::string found;
    if (!IsReplayPath(startFile) && FindLatestVersionFile(found, startFile, "stg4")) {
        startFile = found;
    }
    return Platform().PathExists(startFile);
}
