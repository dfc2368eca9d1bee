/*
 * Writes the sample project into a scratch folder and runs each test of the suite inside it.
 * SetUpTestSuite fills the shared folder once, SetUp makes it the current one, TearDown goes back,
 * and TearDownTestSuite drops it. Since the tests of a suite share these files, what one test
 * changes there the next one sees.
 */
#include "SampleFixture.h"

#include <cstdlib>

#include "editor/stage/ProjectData.h"
#include "framework/DataVersion.h"
#include "support/OggBuilder.h"

namespace fs = std::filesystem;

std::unique_ptr<cTempDir> cSampleTest::s_pFolder;

#ifdef _WIN32
namespace {
// No encoder runs inside Windows here: the tone oggenc made at build time, in
// the folder the tests start in, stands in for the encoded tune.
const fs::path kStandInTone = fs::absolute(kToneMonoOgg);
}  // namespace
#endif

std::function<bool(const std::string&, const std::string&)> OggEncoder()
{
#ifdef _WIN32
    // The empty function stands for "no encoder"; with it the config is the same as for a project
    // written without OGG.
    if (!fs::exists(kStandInTone)) {
        return {};
    }
    return [](const std::string&, const std::string& ogg) {
        std::error_code error;
        return fs::copy_file(kStandInTone, ogg, fs::copy_options::overwrite_existing, error);
    };
#else
    const char* const kOggenc = "/usr/bin/oggenc";
    if (!fs::exists(kOggenc)) {
        return {};
    }
    return [kOggenc](const std::string& wav, const std::string& ogg) {
        // A fixed serial keeps oggenc from picking a random stream number, so equal input can give
        // equal bytes.
        const std::string command = std::string(kOggenc) + " -Q --serial 7 -o '" + ogg + "' '" + wav + "'";
        return std::system(command.c_str()) == 0;
    };
#endif
}

std::unique_ptr<cTempDir> WriteSample(bool bWithOgg)
{
    auto pFolder = std::make_unique<cTempDir>();
    sSampleConfig config;
    config.Folder = pFolder->Path();
    if (bWithOgg) {
        config.EncodeOgg = OggEncoder();
    }
    std::string failed;
    // EXPECT rather than ASSERT, which gtest allows only in functions returning void; the folder
    // is returned even after a failure.
    EXPECT_EQ(eSampleResult::Ok, WriteSampleProject(config, &failed)) << failed;
    return pFolder;
}

uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset)
{
    if (offset + 4 > bytes.size()) {
        return 0;
    }
    // The top byte is cast before its shift because a promoted int would shift into the sign bit.
    return bytes[offset] | bytes[offset + 1] << 8 | bytes[offset + 2] << 16 |
           static_cast<uint32_t>(bytes[offset + 3]) << 24;
}

void cSampleTest::SetUpTestSuite()
{
    s_pFolder = WriteSample(true);
}

void cSampleTest::TearDownTestSuite()
{
    s_pFolder.reset();
}

void cSampleTest::SetUp()
{
    cReportLogTest::SetUp();
    m_OldFolder = fs::current_path();
    fs::current_path(Folder());
}

void cSampleTest::TearDown()
{
    // The folder must not be the current one when the suite ends: Windows refuses to remove a
    // folder in use that way.
    fs::current_path(m_OldFolder);
    cReportLogTest::TearDown();
}
