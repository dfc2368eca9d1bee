#pragma once
// With MQ_SHOTS naming a folder, a test can save what the screen shows
// there (name.bmp, 24-bit), so that a run can be looked at afterwards.

#include <string>

// Whether MQ_SHOTS names a folder.
bool ScreenshotsWanted();

// The screen once it has stood still (what was just opened or changed is
// painted; pumping this thread's messages meanwhile, for its own windows),
// at most a few seconds on. False when MQ_SHOTS is not set or the picture
// could not be written; nothing is waited for then.
bool SaveScreenshot(const std::string& name);
