#pragma once
// The project's working data folder and the folders both programs expect.

#include "data/files/DataPrompt.h"

// Makes sure data\ exists: when it is missing and default\ exists, asks the
// user and copies default\ and everything in it to data\. 1 when data\ exists
// afterwards; 0 when there is no default\, the user says no or the copy fails
// (a failed copy leaves no data\ behind).
int CreateDefaultData(cDataPrompt& prompt);

// Create the folders of EditorFolders / ProjectFolders in table order;
// folders that exist, and failures, are left as they are.
void CreateEditorFolders();
void CreateProjectFolders();
