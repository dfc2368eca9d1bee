#pragma once
// The project's working data folder and the folders both programs expect.

#include "data/files/DataPrompt.h"

// What became of the data folder at a start.
enum class eDataFolder {
    Ready,       // data\ is there (it was, or default\ was copied to it)
    NoDefault,   // neither data\ nor default\ is in the working folder
    Refused,     // asked whether to copy default\ to data\, the user said no
    CopyFailed,  // default\ could not be copied whole (no data\ is left)
};

// Makes sure data\ exists: when it is missing and default\ exists, asks the
// user and copies default\ and everything in it to data\. Tells nobody: the
// caller words a failure.
eDataFolder CreateDefaultData(cDataPrompt& prompt);

// Create the folders of EditorFolders / ProjectFolders in table order;
// folders that exist, and failures, are left as they are.
void CreateEditorFolders();
void CreateProjectFolders();
