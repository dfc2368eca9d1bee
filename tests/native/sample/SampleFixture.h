#pragma once
// Tests of the bundled project: the project is written once per test suite
// into a scratch folder, and every test runs with that folder as the current
// folder (as the programs do), so project paths name its files.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "editor/stage/ProjectData.h"
#include "sample/SampleProject.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

using cFileMap = std::map<std::string, std::vector<uint8_t>>;

// The OGG encoder of the build machine (oggenc), or none where there is none
// (and under Windows).
std::function<bool(const std::string&, const std::string&)> OggEncoder();

// Writes a project into a new scratch folder.
std::unique_ptr<cTempDir> WriteSample(bool bWithOgg);

// The 32-bit little-endian value at an offset.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset);

class cSampleTest : public cReportLogTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static const std::string& Folder() { return s_pFolder->Path(); }
    // The editor's project, as a fresh editor has it.
    cProjectData& Project() { return *m_pProject; }

private:
    static std::unique_ptr<cTempDir> s_pFolder;
    std::filesystem::path m_OldFolder;
    std::unique_ptr<cProjectData> m_pProject = std::make_unique<cProjectData>();
};
