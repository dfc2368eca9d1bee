#pragma once
// Scratch folders and whole-file helpers for tests. Paths are project-style
// strings (CP932) usable with the platform layer.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class cTempDir {
public:
    cTempDir();
    ~cTempDir();
    cTempDir(const cTempDir&) = delete;
    cTempDir& operator=(const cTempDir&) = delete;

    const std::string& Path() const { return m_Path; }
    // Path of a name inside the folder, joined with the host's separator.
    std::string File(const std::string& name) const;

private:
    std::string m_Path;
};

std::vector<uint8_t> ReadFileBytes(const std::string& path);
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// A file of size bytes of which only head (at its start) and its last byte
// are written: the system fills what lies between, taking no room (a sparse
// file), so that a file far larger than any test reads costs nothing.
bool WriteHollowFile(const std::string& path, const std::vector<uint8_t>& head, uint64_t size);
// Marks a file read-only, as a user does in its properties (no write
// permission for anyone; the read-only attribute under Windows), or takes
// the mark away.
bool MarkReadOnly(const std::string& path, bool bReadOnly = true);
// The names of the files (not the folders) in a folder, sorted.
std::vector<std::string> FileNamesIn(const std::string& folder);
// Every file under a folder (host path), by its path relative to it with
// '/' separators, with its bytes.
std::map<std::string, std::vector<uint8_t>> FolderFiles(const std::string& folder);
// How the files of a folder differ between two looks, a line a file:
// "database/AnimeSet.dat: byte 0x28 was 0x00, is 0x01", "...: new",
// "...: gone", "...: 120 bytes, was 118".
std::vector<std::string> ChangedFiles(const std::map<std::string, std::vector<uint8_t>>& before,
                                      const std::map<std::string, std::vector<uint8_t>>& after);
std::string ReadFileText(const std::string& path);
std::vector<std::string> ReadLines(const std::string& path);
