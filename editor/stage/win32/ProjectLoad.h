#pragma once
// The editor's start-up load of the whole project: the data files (see
// editor/stage/ProjectData.h), the project palette and the transparent colours, and
// the editor's images of the project bitmaps.

#include <string>
#include <vector>

#include "editor/stage/ProjectData.h"
#include "editor/stage/win32/EditorImageSet.h"
#include "framework/DataFile.h"

class cDataPrompt;

// True when the project was loaded; false after the message of what failed (a
// missing palette bitmap, or a project bitmap that cannot be loaded). The
// character-specific bitmaps of the database that could not be loaded go
// into unloadedBitmaps: the project opens without them, for the caller to
// tell.
bool LoadProject(cProjectData& project, cEditorImages& images, cDataPrompt& prompt,
                 std::vector<sCharaBitmapFailure>& unloadedBitmaps);
// Opens the stage last edited (path from the editor configuration): Loaded
// when opened, else a new 32 x 32 stage with no file (see
// LoadStartupStageData).
eLoadResult LoadStartupStage(cProjectData& project, const std::string& path);
