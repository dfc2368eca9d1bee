#pragma once
// Saving over a stage first moves the old file to data\work\<file name> and
// deletes that backup once the new file is written whole. A stage file left
// without its end mark by an interrupted save is put back from that backup.

#include <string>

// Whether a stage file ends with its end mark, as a save leaves it; files
// too old to be checked by it count as sound.
enum class eStageEndMark { Missing, Sound, Damaged };
eStageEndMark StageEndMarkState(const std::string& path);

// The backup a save keeps of a stage file: data\work\<file name>.
std::string StageBackupPath(const std::string& path);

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
