#pragma once
// Saving over a stage first copies the old file to data\work\<file name> and
// deletes that backup once the new file is written whole. A stage file left
// without its end mark by an interrupted save is put back from that backup.

#include <string>
#include <vector>

#include "framework/FileError.h"

class cStage;

// Whether a stage file ends with its end mark, as a save leaves it; files
// too old to be checked by it count as sound.
enum class eStageEndMark { Missing, Sound, Damaged };
eStageEndMark StageEndMarkState(const std::string& path);

// The backup a save keeps of a stage file: data\work\<file name>.
std::string StageBackupPath(const std::string& path);

// Saves the stage to path, keeping a file already there in its backup
// until the new one is written whole (the new file takes its place only
// then, see SaveRecordFile). The backup goes once the save is done, and
// also when the save failed, for the file then stays as it was; only a
// backup that no longer matches the file is kept. A backup that is there
// before the save (another save's) is not the save's: it is neither
// replaced nor removed. A read-only file is refused (CheckSaveTarget)
// before any backup is made. Ok when saved, else why not.
sFileResult SaveStageOver(cStage& stage, const std::string& path);

// At start-up: a backup in data\work whose stage is in one of the folders
// (each with its trailing separator) and sound was left by a save that did not finish (the program ended on
// the way); it is removed and noted in the report log. Any other backup
// stays: its stage may be damaged or elsewhere, and the backup all that is
// left of it.
void RemoveStaleStageBackups(const std::vector<std::string>& stageFolders);

// What the check of a stage file for damage did.
enum class eStageRecovery {
    NotChecked,      // no path, or a path outside the project folder
    Sound,           // missing, too old to carry the end mark, or ending with it
    Recovered,       // damaged, and put back from its backup
    OwnBackup,       // damaged, and the backup path names the file itself
    NoSoundBackup,   // damaged, and no backup that loads whole
    ReplaceFailed,   // damaged, and the backup could not be put in its place
};

// Puts the backup in place of a damaged stage file and tells the user.
// Acts only on a path inside the project folder, only when the backup is a
// different file that loads whole; otherwise nothing is touched and the
// refusal is noted in the report log. The load that follows reports a file
// that is still damaged.
eStageRecovery RecoverBrokenStage(const std::string& path);
