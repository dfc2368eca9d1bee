#pragma once
// The editor's start-up load of the whole project: the data files (see
// editor/stage/ProjectData.h), the project palette and the transparent colours, and
// the editor's images of the project bitmaps.

#include <string>

#include "editor/stage/ProjectData.h"
#include "editor/stage/win32/EditorImageSet.h"
#include "framework/DataFile.h"

class cDataPrompt;

// True when the project was loaded; false after the message of what failed (a
// missing palette bitmap, or a project bitmap that cannot be loaded).
bool LoadProject(cProjectData& project, cEditorImages& images, cDataPrompt& prompt);
// Opens the stage last edited (path from the editor configuration): Loaded
// when opened, else a new 32 x 32 stage with no file.
eLoadResult LoadStartupStage(cProjectData& project, const std::string& path);
