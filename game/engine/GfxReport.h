#pragma once
// The shutdown path of the drawing interface and the box behind its
// messages. Its messages are the framework's boxes (framework/MessageBoxes.h);
// while a display is open the Windows backend shows them over it (over a
// full-screen display in its dialog mode), and tests may replace the box
// itself.

#include <cstdint>

#include "framework/FormatString.h"

class cDisplay;

using tGfxBoxHandler = int (*)(const char* text, const char* caption, uint32_t style);
// The display's box handler (cDisplay::m_BoxHandler; null: the platform's
// box).
tGfxBoxHandler GfxBoxHandler(const cDisplay& display);

// The box shown at once, with no dialog mode: the handler, or the platform.
int GfxShowBoxNow(const cDisplay& display, const char* text, const char* caption, uint32_t style);
// WM_CLOSE to the main window (through the display's backend while it is
// open).
void GfxPostClose(const cDisplay& display);
// The sound layer's error-log line.
void GfxErrorLog(const char* text);
