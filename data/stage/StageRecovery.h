#pragma once
// Saving over a stage first moves the old file to data\work\<file name> and
// deletes that backup once the new file is written whole. A stage file left
// without its end mark by an interrupted save is put back from that backup.

#include <string>

// The backup a save keeps of a stage file: data\work\<file name>.
std::string StageBackupPath(const std::string& path);

// Puts the backup in place of a damaged stage file and tells the user.
// Acts only on a path inside the project folder, only when the backup is a
// different file that loads whole; otherwise nothing is touched and the
// refusal is noted in the report log. Always 1: the load that follows
// reports a file that is still damaged.
int RecoverBrokenStage(const std::string& path);
