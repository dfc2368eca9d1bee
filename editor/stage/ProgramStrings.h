#pragma once
// Strings of a Windows program file's string table, read from the file as
// data: the file is never loaded into the process, so looking at a
// program runs none of its code. Every offset and count of the file is
// checked against the file and against fixed limits.

#include <cstdint>
#include <cstdio>
#include <string>

// The language asked for first: the user's default (0x400), then the
// neutral one, then whatever the file has first.
constexpr uint16_t kUserDefaultLanguage = 0x400;

// String id of the program file (a 32- or 64-bit Windows executable) open
// in fp. False when the file is no such program, is damaged, or holds no
// such string (an empty string counts as none).
bool ReadProgramString(FILE* fp, uint32_t id, std::u16string& text);
// The same for a file named by a project path.
bool ReadProgramStringFile(const std::string& path, uint32_t id, std::u16string& text);
