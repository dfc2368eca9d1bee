/*
 * Joins project paths to one output folder and creates or writes what they name through the
 * platform layer. Failures met here and results handed to Check both end in Fail. The writing
 * methods return nothing, so a caller runs its steps and asks IsOk afterwards.
 */
#include "sample/SampleOutput.h"

#include <cstdio>

#include "framework/Platform.h"
#include "framework/StdPlatform.h"

std::string cSampleOutput::Path(const std::string& projectPath) const
{
    return m_Folder + "\\" + projectPath;
}

std::string cSampleOutput::HostPath(const std::string& projectPath) const
{
    return ToHostPath(Path(projectPath));
}

void cSampleOutput::MakeFolder(const std::string& projectPath)
{
    cPlatform& platform = Platform();
    // Each folder on the way down, so "a\b\c" needs no caller to make "a".
    for (size_t end = 0; end != std::string::npos;) {
        // For "a\b" the first pass ends at 1 and makes "a"; the second finds no separator, so
        // substr takes the whole path and the loop ends.
        end = projectPath.find('\\', end + 1);
        const std::string path = Path(projectPath.substr(0, end));
        if (!platform.IsFolder(path) && !platform.CreateFolder(path)) {
            Fail(projectPath);
            return;
        }
    }
}

void cSampleOutput::Write(const std::string& projectPath, const std::vector<uint8_t>& bytes)
{
    FILE* fp = Platform().OpenFile(Path(projectPath), "wb");
    if (!fp) {
        Fail(projectPath);
        return;
    }
    const bool bWritten = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    // Buffered bytes may reach the disk only at fclose, so its result counts too; it comes first
    // so that a short write still closes the file.
    if (std::fclose(fp) != 0 || !bWritten) {
        Fail(projectPath);
    }
}

void cSampleOutput::WriteText(const std::string& projectPath, const std::string& text)
{
    Write(projectPath, std::vector<uint8_t>(text.begin(), text.end()));
}

void cSampleOutput::Check(int bWritten, const std::string& projectPath)
{
    if (!bWritten) {
        Fail(projectPath);
    }
}

void cSampleOutput::Fail(const std::string& projectPath)
{
    if (m_Failed.empty()) {
        m_Failed = projectPath;
    }
}
