#pragma once
// The editor's start-up load of the whole project: the data files (see
// editor/stage/ProjectData.h), the project palette and the transparent colours, and
// the editor's images of the project bitmaps.

#include <string>

#include "editor/stage/EditorImages.h"
#include "framework/win32/GdiSurface.h"

class cDataPrompt;

// The editor's images, indexed as EditorImageTable.
cGdiSurface* EditorImages();

// 1 when the project was loaded; 0 after the message of what failed (a
// missing palette bitmap, or a project bitmap that cannot be loaded).
int LoadProject(cDataPrompt& prompt);
// Opens the stage last edited (path from the editor configuration): 1 when
// opened, else a new 32 x 32 stage with no file and 0.
int LoadStartupStage(const std::string& path);
