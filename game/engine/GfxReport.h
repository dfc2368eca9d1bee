#pragma once
// Message boxes and the shutdown path of the drawing interface. A box goes
// through the open display (over a full-screen display the Windows backend
// switches to its dialog mode first); tests may replace the box itself.

#include <cstdint>

#include "framework/FormatString.h"

using tGfxBoxHandler = int (*)(const char* text, const char* caption, uint32_t style);
// Replaces the box with a handler (null: the platform's box); returns the
// previous handler.
tGfxBoxHandler SetGfxBoxHandler(tGfxBoxHandler handler);
tGfxBoxHandler GfxBoxHandler();

int GfxMessageBox(const char* text, const char* caption, uint32_t style);
// The box shown at once, with no dialog mode: the handler, or the platform.
int GfxShowBoxNow(const char* text, const char* caption, uint32_t style);
// Caption "エラー"; the text is cut at 1023 bytes.
int GfxErrorBoxF(const char* format, ...) MQ_PRINTF(1, 2);
// Shown only while the error log is on.
int GfxDebugBoxF(const char* format, ...) MQ_PRINTF(1, 2);
// "メモリが不足しています！", then WM_CLOSE to the main window.
void GfxOutOfMemory();
// WM_CLOSE to the main window.
void GfxPostClose();
// The sound layer's error-log line.
void GfxErrorLog(const char* text);
