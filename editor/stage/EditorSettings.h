#pragma once
// The editor's configuration for the whole run (e_data\EditConfig.dat):
// loaded at start-up, saved at shut-down and whenever a kept setting
// changes. The editor program owns it.

#include "editor/stage/EditConfig.h"

// False when the file could not be read whole (the configuration is then
// as it was).
bool LoadEditorConfig(cEditConfig& config);
bool SaveEditorConfig(cEditConfig& config);
