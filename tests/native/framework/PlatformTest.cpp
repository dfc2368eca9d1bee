/*
 * Checks path conversion and the file operations behind Platform() on real files in a temporary
 * folder. FolderAndFileOperations is one long sequence in which each step relies on what the
 * earlier ones left on disk, so its steps cannot be reordered freely. Names such as 表 and ソ are
 * used because their second byte equals a backslash.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/TestFiles.h"
#include "framework/Platform.h"
#include "framework/StdPlatform.h"

namespace {

TEST(PlatformTest, HostPathsKeepTrailBytesThatLookLikeSeparators)
{
    EXPECT_EQ("data/stg4/a.stg4_533", ToHostPath("data\\stg4\\a.stg4_533"));
    // The bytes are 95 5C, 5C, 83 5C: only the lone 5C in the middle is a separator and becomes a
    // slash.
    EXPECT_EQ("\x95\x5C/\x83\x5C", ToHostPath("\x95\x5C\\\x83\x5C"));  // 表\ソ
}

TEST(PlatformTest, FolderAndFileOperations)
{
    cTempDir dir;
    cPlatform& p = Platform();
    const std::string folder = dir.File("表示");
    ASSERT_TRUE(p.CreateFolder(folder));
    EXPECT_FALSE(p.CreateFolder(folder));
    EXPECT_TRUE(p.IsFolder(folder));

    const std::string a = dir.File("a.dat");
    const std::string b = dir.File("ソ.dat");
    ASSERT_TRUE(WriteFileBytes(a, {1}));
    ASSERT_TRUE(WriteFileBytes(b, {2}));
    EXPECT_FALSE(p.IsFolder(a));

    EXPECT_FALSE(p.CopyFileTo(a, b, false));
    EXPECT_TRUE(p.CopyFileTo(a, b, true));
    EXPECT_EQ(std::vector<uint8_t>{1}, ReadFileBytes(b));

    // New content tells the move from the copy before it: b holds 1 until the overwriting move
    // puts 3 there.
    ASSERT_TRUE(WriteFileBytes(a, {3}));
    EXPECT_FALSE(p.MoveFileTo(a, b, false));
    EXPECT_TRUE(p.MoveFileTo(a, b, true));
    EXPECT_FALSE(p.PathExists(a));
    EXPECT_EQ(std::vector<uint8_t>{3}, ReadFileBytes(b));

    std::vector<sFolderEntry> entries;
    ASSERT_TRUE(p.ListFolder(dir.Path(), entries));
    // Sorted so that the checks do not depend on the order in which ListFolder returns entries.
    std::sort(entries.begin(), entries.end(), [](auto& x, auto& y) { return x.Name < y.Name; });
    ASSERT_EQ(2u, entries.size());
    EXPECT_EQ("ソ.dat", entries[0].Name);
    EXPECT_FALSE(entries[0].bFolder);
    EXPECT_EQ("表示", entries[1].Name);
    EXPECT_TRUE(entries[1].bFolder);

    EXPECT_FALSE(p.RemoveFile(folder));
    EXPECT_TRUE(p.RemoveFile(b));
    EXPECT_FALSE(p.RemoveFile(b));
    // By now b is gone, but the subfolder still keeps dir from being empty.
    EXPECT_FALSE(p.RemoveFolder(dir.Path()));  // not empty
    EXPECT_TRUE(p.RemoveFolder(folder));
    EXPECT_FALSE(p.IsFolder(folder));
    EXPECT_FALSE(p.RemoveFolder(folder));
    EXPECT_FALSE(p.ListFolder(dir.File("missing"), entries));
}

// A file is read-only by its mark (no write permission for anyone, the
// read-only attribute under Windows), also where this process could write
// it all the same; a folder never counts.
TEST(PlatformTest, AFileMarkedReadOnlyIsToldSo)
{
    cTempDir dir;
    cPlatform& p = Platform();
    const std::string marked = dir.File("marked.dat");
    const std::string plain = dir.File("plain.dat");
    const std::string folder = dir.File("folder");
    ASSERT_TRUE(WriteFileBytes(marked, {1}));
    ASSERT_TRUE(WriteFileBytes(plain, {1}));
    ASSERT_TRUE(p.CreateFolder(folder));
    ASSERT_TRUE(MarkReadOnly(marked));
    // The folder gets the mark too, so that the false answer below comes from its being a folder.
    ASSERT_TRUE(MarkReadOnly(folder));
    EXPECT_TRUE(p.IsReadOnlyFile(marked));
    EXPECT_FALSE(p.IsReadOnlyFile(plain));
    EXPECT_FALSE(p.IsReadOnlyFile(folder));
    EXPECT_FALSE(p.IsReadOnlyFile(dir.File("missing.dat")));
    ASSERT_TRUE(MarkReadOnly(marked, false));
    EXPECT_FALSE(p.IsReadOnlyFile(marked));
}

}  // namespace
