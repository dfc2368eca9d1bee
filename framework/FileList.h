#pragma once
// Lists of project files, read through the platform layer.

#include <string>
#include <vector>

// Appends "folder\name" for every file of the folder that matches the
// pattern "*.extension" (the extension may hold wildcards too), in the order
// the file system gives them. Folders are not listed. 0 when nothing
// matches (files unchanged), 1 otherwise.
int ListFiles(std::vector<std::string>& files, const std::string& folder, const std::string& extension);

// File-name wildcard match as the Windows file system does it: '*' any run
// of characters, '?' one character; ASCII letters match either case, a
// double-byte character matches only itself.
bool MatchFileName(const std::string& pattern, const std::string& name);
