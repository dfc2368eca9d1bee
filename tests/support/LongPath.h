#pragma once
// A folder whose path Windows takes (far fewer characters than its limit)
// but the program can't keep: its bytes in the program's code page reach
// the path limit (FileDialogAnswer.h), each full-width character counting
// two.

#include <string>

// Makes folders below folder, one in the other, each named with forty
// full-width characters, until the path is that long. The deepest one's
// path; empty when a folder could not be made.
std::string MakeFolderTooLongToKeep(const std::string& folder);
