#pragma once
// A temporary file made beside the file it is to replace: in the same
// folder, so that putting it in place is a rename, and under a name that
// nothing there had, so that no file the user keeps is overwritten or
// removed with it.

#include <cstdio>
#include <string>

struct sTemporaryFile {
    FILE* pFile = nullptr;  // open for writing ("wb"); null when none could be made
    std::string Path;
};

// The path followed by ".~N.tmp", N the first number from 1 whose name is
// free. Null when the file can't be made for another reason than the name
// (a missing folder, a full disk) or no free name is found.
sTemporaryFile CreateTemporaryBeside(const std::string& path);
