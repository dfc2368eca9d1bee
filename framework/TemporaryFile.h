#pragma once
// Saving a file through a temporary beside it, for every save of both
// programs: the new contents go to a temporary in the file's folder, which
// takes the file's place (a rename) only once it is written whole, so a
// failed save leaves the old file as it was and removes the temporary. A
// read-only file is refused before anything is written, as Windows refuses
// to replace one (Wine would replace it and drop its protection).

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/FileError.h"

// A temporary a save of path may write: in the same folder, "~", the file
// name with its dots made underscores, ".mqsave", a number and ".tmp"
// ("data\stg4\~World1-1_stg4_533.mqsave1234.tmp"). No file chooser's
// pattern (*.stg4_*, *.plt4, *.rpl4_*, *.dat, ...) lists it and no user's
// file is named so by chance.
std::string TemporarySavePath(const std::string& path, uint32_t number);
// The first a save of this process tries: the number is its process id.
std::string TemporarySavePath(const std::string& path);
// Whether a file name (without its folder) has the form TemporarySavePath
// gives.
bool IsTemporarySaveName(const std::string& name);

// How many names a save tries: the process id and the numbers after it.
constexpr uint32_t kSaveTemporaryNames = 100;

// A save's own temporary, open for writing ("wb").
struct sSaveTemporary {
    FILE* pFile = nullptr;  // null when none could be made
    std::string Path;
    sFileResult Why;  // why not, when pFile is null
};

// Makes the temporary of one save of path: the first of its names
// (TemporarySavePath with the process id, then with each number after it)
// that nothing has, made new in one step with that test (OpenFile "wbx").
// A name already there, a folder's or a file's (another save's under way,
// which may be another program's of the same process id: two Wine
// sessions, two machines on a shared folder), is never taken, so each save
// writes its own. Null with the reason when the file can't be made (the
// folder, the disk, the path's length), or Exists when every name is there.
sSaveTemporary CreateSaveTemporary(const std::string& path);

// Whether path may be saved over: Ok when there is no file there or one
// that is not read-only; AccessDenied for a read-only file, which the save
// leaves as it is. Every save asks before it writes anything.
sFileResult CheckSaveTarget(const std::string& path);

// Ends a save whose temporary (CreateSaveTemporary) was written and closed
// with the result written: when that is Ok the temporary takes path's
// place. On any failure the temporary is removed and path stays as it was.
// Ok once the file is in place, else why not.
sFileResult FinishSave(const std::string& path, const std::string& temporary, sFileResult written);

// Removes from a folder (no trailing separator) what saves that did not
// finish left there (the program ended on the way): the files named as
// temporaries of a file that is in the folder, each noted in the report
// log. A temporary whose file is not there stays, for it may be all that is
// left of that file (noted in the log too), and so does every file of
// another name. The number removed.
int RemoveStaleTemporaries(const std::string& folder);
