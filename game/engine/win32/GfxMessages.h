#pragma once
// Message boxes over the display, the display report and fatal errors.

#include <windows.h>

#include <cstdio>
#include <string>

#include "framework/FormatString.h"
#include "game/engine/Display.h"
#include "game/engine/GfxReport.h"

// Shows the device's texture-failure message (when set; after what failed,
// when given), then closes.
void GfxFatalClose(cDisplay& display, const std::string& what = std::string());

// Starts the DirectX diagnostic provider's survey of the machine, which
// takes seconds, on a thread of its own; the Direct3D start's driver check
// and the display report wait for what it found.
// The survey belongs to the display's Windows part.
void StartDxDiagSurvey(cDisplay& display);
int WriteDisplayReport(cDisplay& display);
int QueryDxDiag(cDisplay& display, FILE* fp);
int GetDdiVersion(cDisplay& display);
int DDSetDialogMode(cDisplay& display, int bOn);
int DDMesBox(cDisplay& display, const char* text, const char* caption, UINT style);
void ErrorExit(HWND hWnd, const char* format, ...) MQ_PRINTF(2, 3);
int LogAndBox(const char* format, ...) MQ_PRINTF(1, 2);
