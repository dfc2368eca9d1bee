#pragma once
// Project paths: CP932 text with backslash separators, usually relative to
// the project folder (the current directory) so that a project can be moved.
// Every helper walks the text by character, so a trail byte 0x5C (表 = 95 5C,
// ソ = 83 5C) is never a separator.

#include <string>

// Position of the last folder separator ('\' or '/'), or npos.
size_t FindLastSeparator(const std::string& path);

// Keeps only the text after the last separator.
void StripFolder(std::string& path);

// The extension is the text after the last '.' of the file name; a '.' in a
// folder name does not count.
// out = path with the extension replaced; a null extension also cuts the
// '.'. 0 (out = the path unchanged) when the file name has no '.'.
int ChangeExtension(std::string& out, const std::string& path, const char* extension);
int RemoveExtension(std::string& path);
int GetExtension(std::string& out, const std::string& path);
// 1 when the path has exactly this extension (case-sensitive).
int HasExtension(const std::string& path, const std::string& extension);

// True for a path that starts at no root: neither "\..." nor "X:...".
bool IsRelativePath(const std::string& path);

// Pure path arithmetic against a given folder (an absolute path).
// The path of file 'path' as seen from 'folder' (".\a.dat", "..\x\a.dat");
// false when they share no root (other drive or share).
bool RelativePathFrom(std::string& out, const std::string& folder, const std::string& path);
// 'path' joined to 'folder' with "." and ".." resolved; absolute paths are
// only normalised.
std::string FullPathIn(const std::string& folder, const std::string& path);

// Against the current directory (Platform().CurrentFolder).
// A relative path stays (1); an absolute one becomes relative; 0 and
// unchanged when it cannot (another drive, or no current directory). A path
// inside the current directory has the one form the project's files use,
// "data\a.dat", never ".\data\a.dat" (a leading ".\" is dropped).
int MakeRelativePath(std::string& path);
// An absolute path stays (1); a relative one becomes the full path; 0 only
// when the current directory cannot be read.
int MakeAbsolutePath(std::string& path);
