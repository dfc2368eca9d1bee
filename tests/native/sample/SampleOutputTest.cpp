// The generator writes the same project every time, and every record file
// carries the current data version.

#include "SampleFixture.h"

#include "framework/DataVersion.h"

namespace {

TEST(SampleOutputTest, TwoRunsWriteTheSameBytes)
{
    // The temporary pointer lives to the end of the full expression, so the folder still exists
    // while its files are read.
    const cFileMap first = FolderFiles(WriteSample(false)->Path());
    const cFileMap second = FolderFiles(WriteSample(false)->Path());
    ASSERT_GT(first.size(), 50u);
    // With equal counts, finding each path of the first run in the second proves that the two sets
    // of paths match.
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [path, bytes] : first) {
        const auto other = second.find(path);
        ASSERT_NE(second.end(), other) << path;
        EXPECT_TRUE(bytes == other->second) << path;
    }
}

TEST(SampleOutputTest, RecordFilesAreOfTheCurrentVersion)
{
    std::unique_ptr<cTempDir> pFolder = WriteSample(false);
    int32_t count = 0;
    for (const auto& [path, bytes] : FolderFiles(pFolder->Path())) {
        if (path.rfind("data/", 0) == 0 || path.rfind("default/", 0) == 0 || path.rfind("e_data/", 0) == 0) {
            EXPECT_EQ(static_cast<uint32_t>(kDataVersion), U32At(bytes, 0)) << path;
            ++count;
        }
    }
    // The exact count also fails when a record file is missing or added, or when no prefix
    // matched.
    EXPECT_EQ(37, count);
}

}  // namespace
