#pragma once
// Message boxes and logging helpers of the drawing interface: the display
// report, dialogs over a full-screen display and fatal errors.

#include <windows.h>

#include <cstdio>

#include "framework/FormatString.h"

// Shows a box through the display (DDMesBox while full screen). Tests may
// replace the box with a handler that records it instead.
int GfxMessageBox(const char* text, const char* caption, UINT style);
using tGfxBoxHandler = int (*)(const char* text, const char* caption, UINT style);
tGfxBoxHandler SetGfxBoxHandler(tGfxBoxHandler handler);
int GfxErrorBoxF(const char* format, ...) MQ_PRINTF(1, 2);
int GfxDebugBoxF(const char* format, ...) MQ_PRINTF(1, 2);
// "メモリが不足しています！", then WM_CLOSE to the main window.
void GfxOutOfMemory();
// Shows the device's texture-failure message (when set), then closes.
void GfxFatalClose();
void GfxPostClose();

int WriteDisplayReport();
int QueryDxDiag(FILE* fp);
int GetDdiVersion();
int DDSetDialogMode(int bOn);
int DDMesBox(const char* text, const char* caption, UINT style);
void GfxErrorLog(const char* text);
void ErrorExit(HWND hWnd, const char* format, ...) MQ_PRINTF(2, 3);
int LogAndBox(const char* format, ...) MQ_PRINTF(1, 2);
