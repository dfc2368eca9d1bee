#pragma once
// Saving a file through a temporary beside it, for every save of both
// programs: the new contents go to a temporary in the file's folder, which
// takes the file's place (a rename) only once it is written whole, so a
// failed save leaves the old file as it was and removes the temporary. A
// read-only file is refused before anything is written, as Windows refuses
// to replace one (Wine would replace it and drop its protection).

#include <cstdint>
#include <string>

#include "framework/FileError.h"

// The temporary a save of path writes: in the same folder, "~", the file
// name with its dots made underscores, ".mqsave", the writing process's id
// and ".tmp" ("data\stg4\~World1-1_stg4_533.mqsave1234.tmp"). No file
// chooser's pattern (*.stg4_*, *.plt4, *.rpl4_*, *.dat, ...) lists it, no
// user's file is named so by chance, and two programs saving the same file
// at once each write their own.
std::string TemporarySavePath(const std::string& path, uint32_t processId);
// The temporary this process writes.
std::string TemporarySavePath(const std::string& path);
// Whether a file name (without its folder) has the form TemporarySavePath
// gives.
bool IsTemporarySaveName(const std::string& name);

// Whether path may be saved over: Ok when there is no file there or one
// that is not read-only; AccessDenied for a read-only file, which the save
// leaves as it is. Every save asks before it writes anything.
sFileResult CheckSaveTarget(const std::string& path);

// Ends a save whose temporary (TemporarySavePath) was written and closed
// with the result written: when that is Ok the temporary takes path's
// place. On any failure the temporary is removed and path stays as it was.
// Ok once the file is in place, else why not.
sFileResult FinishSave(const std::string& path, sFileResult written);

// Removes from a folder (no trailing separator) what saves that did not
// finish left there (the program ended on the way): the files named as
// temporaries of a file that is in the folder, each noted in the report
// log. A temporary whose file is not there stays, for it may be all that is
// left of that file (noted in the log too), and so does every file of
// another name. The number removed.
int RemoveStaleTemporaries(const std::string& folder);
