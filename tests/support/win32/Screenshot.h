#pragma once
// With MQ_SHOTS naming a folder, a test can save what the screen shows
// there (name.bmp, 24-bit), so that a run can be looked at afterwards.

#include <string>

// False when MQ_SHOTS is not set or the picture could not be written.
bool SaveScreenshot(const std::string& name);
