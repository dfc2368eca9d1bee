#pragma once
// The file the game starts on: the command line (one path, as the editor
// passes a stage or replay file for test play) or System.ini's FreeStage,
// found in its newest saved version.

#include <string>

enum class eCommandLine {
    Empty,   // nothing given: the start file stays as System.ini left it
    Taken,   // the path is the start file now
    TooLong  // the path does not fit the start file's buffer: refused
};

// A path enclosed in double quotes (as the shell passes one with spaces) is
// taken without them.
eCommandLine TakeCommandLine(const std::string& commandLine, std::string& startFile);

// The message shown for a refused command line.
std::string CommandLineTooLongMessage(const std::string& commandLine);

// Replaces the start file by its newest saved stage version (extension
// "stg4", then "_999" down to "_000"); unchanged when there is none or when
// it names a replay (see IsReplayPath), which plays as a replay. True when
// the resulting file exists.
bool ResolveStartFile(std::string& startFile);
