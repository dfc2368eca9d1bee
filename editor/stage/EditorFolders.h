#pragma once
// The folders the editor works in. The project folder is the working
// folder: every project path is read against it. At the start the folder
// data\ must be there (made from default\ when the user agrees); then the
// editor's and the project's folders are made.

class cDataPrompt;

// True when the editor can work in the working folder. False when it cannot,
// after one error box and a line in both logs that say why (a working folder
// that is no project folder, or a copy of default\ that failed), or after the
// user chose not to have data\ made (nothing more to say).
bool PrepareEditorFolders(cDataPrompt& prompt);
