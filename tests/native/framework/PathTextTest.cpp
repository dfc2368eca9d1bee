/*
 * Checks the helpers for path text, cutting strings, clearing pointers and listing files. Strings
 * are in the Japanese double-byte encoding, where the second byte of a character can look like a
 * backslash or a letter, so many cases use such characters to catch byte-wise handling. Most path
 * functions work on text alone; MakeRelativePath and MakeAbsolutePath also take the current
 * folder, which the fake platform supplies. The listing tests work on files made in a temporary
 * folder.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakePlatform.h"
#include "support/TestFiles.h"
#include "framework/DeleteAndNull.h"
#include "framework/FileList.h"
#include "framework/PathText.h"
#include "framework/SubStr.h"

namespace {

// 表 = 95 5C and ソ = 83 5C end in a byte that looks like '\'; 普 = 95 81 is
// followed by a real '\' that a backwards look would take for a trail byte.
struct sStripCase {
    const char* path;
    const char* name;
};

TEST(PathTextTest, StripFolderKeepsDoubleByteCharacters)
{
    // Both '\' and '/' end a folder, and a path that ends in a separator leaves an empty name. "表"
    // alone must stay whole: taking its second byte for a separator would leave nothing of it.
    const sStripCase cases[] = {
        {"data\\stg4\\a.stg4_533", "a.stg4_533"},
        {"data\\表", "表"},
        {"表", "表"},
        {"bmp\\ソ表\\表ソ.bmp", "表ソ.bmp"},
        {"普\\file", "file"},
        {"data/stg4/x.bmp", "x.bmp"},
        {"data\\", ""},
        {"plain", "plain"},
    };
    for (const sStripCase& c : cases) {
        std::string path = c.path;
        StripFolder(path);
        EXPECT_EQ(c.name, path) << c.path;
    }
}

TEST(PathTextTest, Extensions)
{
    std::string out;
    // Only the part after the last dot is replaced, and the new extension is passed without a dot.
    EXPECT_EQ(1, ChangeExtension(out, "a.b.c", "txt"));
    EXPECT_EQ("a.b.txt", out);
    // A null extension takes the old one away together with its dot.
    EXPECT_EQ(1, ChangeExtension(out, "data\\表.stg4_533", nullptr));
    EXPECT_EQ("data\\表", out);
    // 0 means there was no extension to change. The output still gets the name, unchanged, and
    // "txt" is not added.
    EXPECT_EQ(0, ChangeExtension(out, "noext", "txt"));
    EXPECT_EQ("noext", out);
    // A '.' in a folder name is not an extension.
    EXPECT_EQ(0, ChangeExtension(out, "data.old\\ソ", "txt"));
    EXPECT_EQ("data.old\\ソ", out);

    EXPECT_EQ(1, GetExtension(out, "bmp\\表.bmp"));
    EXPECT_EQ("bmp", out);
    EXPECT_EQ(0, GetExtension(out, "bmp\\表"));

    std::string path = "x\\ソ.mid";
    EXPECT_EQ(1, RemoveExtension(path));
    EXPECT_EQ("x\\ソ", path);
    // The path is changed in place; a second call finds no extension, answers 0 and leaves the
    // text alone.
    EXPECT_EQ(0, RemoveExtension(path));
    EXPECT_EQ("x\\ソ", path);

    EXPECT_EQ(1, HasExtension("a.ogg", "ogg"));
    // Unlike the file name matching further down, this comparison heeds upper and lower case.
    EXPECT_EQ(0, HasExtension("a.OGG", "ogg"));
    // A name without an extension does not count as having an empty one.
    EXPECT_EQ(0, HasExtension("a", ""));
}

struct sRelativeCase {
    const char* folder;
    const char* path;
    bool bOk;
    const char* relative;
};

TEST(PathTextTest, RelativePathFromFolder)
{
    // Whole folder names are compared, so C:\project does not lie inside C:\proj. ASCII case is
    // ignored. Each folder left over on the starting side gives one "..": from C:\proj\sub\deep to
    // C:\other that is three. Another drive or a network share cannot be reached by a relative
    // path.
    const sRelativeCase cases[] = {
        {"C:\\proj", "C:\\proj\\data\\a.dat", true, ".\\data\\a.dat"},
        {"C:\\proj", "C:\\proj\\a.dat", true, ".\\a.dat"},
        {"C:\\proj", "c:\\PROJ\\a.dat", true, ".\\a.dat"},
        {"C:\\proj\\sub", "C:\\proj\\a.dat", true, "..\\a.dat"},
        {"C:\\proj\\sub\\deep", "C:\\other\\a.dat", true, "..\\..\\..\\other\\a.dat"},
        {"C:\\proj", "C:\\project\\a.dat", true, "..\\project\\a.dat"},
        {"C:\\", "C:\\a.dat", true, ".\\a.dat"},
        {"C:\\表", "C:\\表\\ソ\\表.bmp", true, ".\\ソ\\表.bmp"},
        // ア = 83 41 and ヂ = 83 61 differ only by an ASCII case bit.
        {"C:\\ア", "C:\\ヂ\\a.dat", true, "..\\ヂ\\a.dat"},
        {"\\\\srv\\share\\proj", "\\\\srv\\share\\proj\\a.dat", true, ".\\a.dat"},
        {"C:\\proj", "D:\\proj\\a.dat", false, ""},
        {"C:\\proj", "\\\\srv\\share\\a.dat", false, ""},
    };
    for (const sRelativeCase& c : cases) {
        std::string out;
        EXPECT_EQ(c.bOk, RelativePathFrom(out, c.folder, c.path)) << c.path;
        // What is in the output after a failure is not laid down, so it is compared on success
        // alone.
        if (c.bOk) {
            EXPECT_EQ(c.relative, out) << c.path;
        }
    }
}

TEST(PathTextTest, FullPathInFolder)
{
    EXPECT_EQ("C:\\proj\\data\\a.dat", FullPathIn("C:\\proj", "data\\a.dat"));
    EXPECT_EQ("C:\\proj\\a.dat", FullPathIn("C:\\proj", ".\\data\\..\\a.dat"));
    // The first ".." leaves proj, and the second has nothing left to remove and stops at the
    // drive's root.
    EXPECT_EQ("C:\\a.dat", FullPathIn("C:\\proj", "..\\..\\a.dat"));
    // '/' becomes '\', and a separator at the end is kept.
    EXPECT_EQ("C:\\proj\\表\\ソ\\", FullPathIn("C:\\proj", "表/ソ\\"));
    EXPECT_EQ("C:\\a", FullPathIn("C:\\", "a"));
    // On a network path the root is the server with its share, so ".." cannot climb above
    // \\srv\share.
    EXPECT_EQ("\\\\srv\\share\\a", FullPathIn("\\\\srv\\share\\proj", "..\\..\\a"));
}

TEST(PathTextTest, MakeRelativeAndAbsoluteUseTheCurrentFolder)
{
    cFakePlatform platform;
    // The folder's last byte looks like a backslash. Code that tests it bytewise would think a
    // separator is already there.
    platform.m_CurrentFolder = "C:\\ゲーム\\表";

    // One form for a path inside the project, the one its files use:
    // "bmp\ソ.bmp", whether it came as a full path or as ".\bmp\ソ.bmp".
    std::string path = "C:\\ゲーム\\表\\bmp\\ソ.bmp";
    EXPECT_EQ(1, MakeRelativePath(path));
    EXPECT_EQ("bmp\\ソ.bmp", path);
    EXPECT_EQ(1, MakeRelativePath(path));  // relative paths stay
    EXPECT_EQ("bmp\\ソ.bmp", path);
    path = ".\\bmp\\ソ.bmp";
    EXPECT_EQ(1, MakeRelativePath(path));
    EXPECT_EQ("bmp\\ソ.bmp", path);
    path = ".\\\\bmp\\ソ.bmp";  // not the drive's root after the mark goes
    EXPECT_EQ(1, MakeRelativePath(path));
    EXPECT_EQ("bmp\\ソ.bmp", path);
    path = "C:\\ゲーム\\a.bmp";
    EXPECT_EQ(1, MakeRelativePath(path));
    // Outside the current folder but on the same drive, the ".." stays in the result.
    EXPECT_EQ("..\\a.bmp", path);

    path = "D:\\bmp\\a.bmp";
    // No relative path leads to another drive: the answer is 0 and the path stays as it was.
    EXPECT_EQ(0, MakeRelativePath(path));
    EXPECT_EQ("D:\\bmp\\a.bmp", path);

    path = "bmp\\ソ.bmp";
    EXPECT_EQ(1, MakeAbsolutePath(path));
    EXPECT_EQ("C:\\ゲーム\\表\\bmp\\ソ.bmp", path);
    path = "D:\\x";
    // A path that is absolute already counts as success and is not changed.
    EXPECT_EQ(1, MakeAbsolutePath(path));
    EXPECT_EQ("D:\\x", path);
}

TEST(SubStrTest, Cuts)
{
    struct sCase {
        const char* text;
        // Position and length count bytes. A negative position uses up part of the length: -2 with
        // 5 covers bytes -2 to 2, of which "abc" is left. A double-byte character cut at either
        // end is dropped whole, so no half character remains.
        int32_t position;
        int32_t length;
        const char* expected;
    } const cases[] = {
        {"abcdef", -2, 5, "abc"},
        {"abcdef", 2, 2, "cd"},
        {"abcdef", 4, 10, "ef"},
        {"abcdef", 6, 1, ""},
        {"abcdef", 9, 1, ""},
        {"abcdef", 1, 0, ""},
        {"abcdef", 1, -3, ""},
        {"a表ソ", 1, 4, "表ソ"},
        {"a表ソ", 0, 2, "a"},   // would end inside 表
        {"a表ソ", 2, 3, "ソ"},  // would start inside 表
    };
    for (const sCase& c : cases) {
        // Several cases expect an empty result, so leftover text in the output would be noticed.
        std::string out = "junk";
        SubStr(c.text, out, c.position, c.length);
        EXPECT_EQ(c.expected, out) << c.text << " " << c.position << " " << c.length;
    }
}

TEST(DeleteAndNullTest, DeletesOnceAndClears)
{
    int* p = new int(5);
    DeleteAndNull(p);
    EXPECT_EQ(nullptr, p);
    // The pointer is null by now, and a second call must do nothing.
    DeleteAndNull(p);
    EXPECT_EQ(nullptr, p);
}

TEST(FileListTest, WildcardMatch)
{
    EXPECT_TRUE(MatchFileName("*.bmp", "a.bmp"));
    EXPECT_TRUE(MatchFileName("*.bmp", "A.BMP"));
    EXPECT_TRUE(MatchFileName("*.bmp", "表.bmp"));
    // The pattern has to cover the whole name, not just its beginning.
    EXPECT_FALSE(MatchFileName("*.bmp", "a.bmpx"));
    EXPECT_FALSE(MatchFileName("*.bmp", "abmp"));
    EXPECT_TRUE(MatchFileName("*.stg4_*", "x.stg4_533"));
    EXPECT_TRUE(MatchFileName("?.dat", "表.dat"));  // one character, two bytes
    // The second bytes, 41 and 61, look like "A" and "a". Ignoring case must not reach into
    // double-byte characters.
    EXPECT_FALSE(MatchFileName("*.ア", "x.ヂ"));
    // As usual on Windows, "*.*" also matches a name without a dot.
    EXPECT_TRUE(MatchFileName("*.*", "noext"));
}

TEST(FileListTest, ListsMatchingFilesOnly)
{
    cTempDir dir;
    ASSERT_TRUE(WriteFileBytes(dir.File("表.bmp"), {1}));
    ASSERT_TRUE(WriteFileBytes(dir.File("ソ.BMP"), {1}));
    ASSERT_TRUE(WriteFileBytes(dir.File("a.txt"), {1}));
    // A folder whose name fits the pattern, which must not appear in the list.
    ASSERT_TRUE(Platform().CreateFolder(dir.File("folder.bmp")));

    std::vector<std::string> files = {"kept"};
    // The answer 1 means that something was found and is no count: two files match here. They are
    // added after the entries already in the list.
    ASSERT_EQ(1, ListFiles(files, dir.Path(), "bmp"));
    // The order of the files found is not relied on. Sorting starts after "kept", which has to
    // remain first.
    std::sort(files.begin() + 1, files.end());
    const std::vector<std::string> expected = {"kept", dir.Path() + "\\ソ.BMP", dir.Path() + "\\表.bmp"};
    EXPECT_EQ(expected, files);

    files = {"kept"};
    EXPECT_EQ(0, ListFiles(files, dir.Path(), "ogg"));
    // A missing folder is treated like one without matches: the answer is 0 and the list is left
    // as it was.
    EXPECT_EQ(0, ListFiles(files, dir.File("missing"), "bmp"));
    EXPECT_EQ(std::vector<std::string>{"kept"}, files);
}

TEST(FileListTest, EmptyFolderListsNothing)
{
    cTempDir dir;
    std::vector<std::string> files;
    EXPECT_EQ(0, ListFiles(files, dir.Path(), "bmp"));
    EXPECT_TRUE(files.empty());
}

}  // namespace
