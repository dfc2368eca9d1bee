#pragma once
// The user-visible failure reports of both programs: Japanese message boxes
// with the caption "エラー". The box itself is shown by the platform
// (Platform().ShowMessageBox), so portable code can report too.

#include <cstdint>
#include <string>

#include "framework/FileError.h"
#include "framework/FormatString.h"

// Styles and answers, with the values of the Windows message box.
constexpr uint32_t kMbOk = 0x0;
constexpr uint32_t kMbYesNo = 0x4;
constexpr uint32_t kMbYesNoCancel = 0x3;
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

extern const char* const kErrorCaption;  // "エラー"

// The formatted text of a box: at most 1023 bytes, never ending in half of
// a double-byte character.
std::string FormatBoxTextV(const char* format, va_list args);

// Shown with the active window as owner; each returns the button pressed.
int ErrorBox(const std::string& text);
int ErrorBoxF(const char* format, ...) MQ_PRINTF(1, 2);
// A file that could not be read or written: the message with its reason
// (FailureText) in an error box, and on one line in both logs.
void ReportFileFailure(const std::string& what, const sFileResult& why);
// A file whose contents the program refuses: the same with the reason in
// words (RefusalText).
void ReportRefusedFile(const std::string& what, const std::string& reason);
// Developer checks: shown only while the error log is on, otherwise 0.
int DebugBoxF(const char* format, ...) MQ_PRINTF(1, 2);

// A failed allocation: tells the user and starts the shutdown (WM_CLOSE to
// the main window), then returns so the caller can finish its step.
void OutOfMemory();
