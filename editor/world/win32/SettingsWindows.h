#pragma once
// The editor's settings windows (database, world map, bitmap conversion) opened from the stage
// editor's menu, and what the stage editor does when each closes.

// Installs the openers into the editor shell (once, at start-up).
void InstallSettingsWindows();
// Destroys any settings window still open (at shut-down).
void CloseSettingsWindows();
