#pragma once
// Where the generated project goes: a folder, and every file and sub-folder
// in it named by its project path (backslash separators, as the programs
// name them). The first failure is kept; later steps still run.

#include <cstdint>
#include <string>
#include <vector>

#include "framework/FileError.h"

class cSampleOutput {
public:
    // folder: the project folder, as the platform layer names files.
    explicit cSampleOutput(std::string folder) : m_Folder(std::move(folder)) {}

    // The path of a project file inside the folder, for the platform layer
    // and the record writers.
    std::string Path(const std::string& projectPath) const;
    // The same as the host's file system names it.
    std::string HostPath(const std::string& projectPath) const;

    // Creates a folder of the project (its parents first); an existing one
    // is kept.
    void MakeFolder(const std::string& projectPath);
    // Writes a whole file, replacing what was there.
    void Write(const std::string& projectPath, const std::vector<uint8_t>& bytes);
    void WriteText(const std::string& projectPath, const std::string& text);
    // Takes the result of a record writer (1 written, 0 failed).
    void Check(int bWritten, const std::string& projectPath);
    void Check(const sFileResult& written, const std::string& projectPath) { Check(written.Ok(), projectPath); }

    bool IsOk() const { return m_Failed.empty(); }
    // The first file or folder that could not be written.
    const std::string& Failed() const { return m_Failed; }

private:
    void Fail(const std::string& projectPath);

    std::string m_Folder;
    std::string m_Failed;
};
