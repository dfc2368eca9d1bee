#pragma once
// The one way the editor's settings windows report a file they could not
// write: a message naming it; the window keeps its edits.

#include <string>

// "<file> の保存に失敗しました！"; returns bSaved.
bool ReportIfNotSaved(bool bSaved, const std::string& file);
