#pragma once
// The one way the editor's settings windows report a file they could not
// write: a message naming it and why; the window keeps its edits.

#include <string>

#include "framework/FileError.h"

// "<file> の保存に失敗しました！" and the reason; true when saved.
bool ReportIfNotSaved(const sFileResult& saved, const std::string& file);
