// The temporary a save writes first: beside the file, named so that no file
// chooser lists it (a stage's "<name>.stg4_533.tmp" matched "*.stg4_*") and
// no user's file has its name, and known again when a save that did not
// finish left it.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/Platform.h"
#include "framework/TemporaryFile.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"

namespace {

TEST(TemporarySaveTest, SitsBesideTheFileWithoutItsExtensionAndNamesItsWriter)
{
    const std::pair<const char*, const char*> cases[] = {
        {"data\\stg4\\World1-1.stg4_533", "data\\stg4\\~World1-1_stg4_533.mqsave1234.tmp"},
        {"user_data\\rpl4\\a.b.rpl4_533", "user_data\\rpl4\\~a_b_rpl4_533.mqsave1234.tmp"},
        {"data\\plt4\\p.plt4", "data\\plt4\\~p_plt4.mqsave1234.tmp"},
        // ソ and 表 end in the byte of a backslash: still one name.
        {"data\\stg4\\ソ表.stg4_533", "data\\stg4\\~ソ表_stg4_533.mqsave1234.tmp"},
        {"Option.dat", "~Option_dat.mqsave1234.tmp"},
    };
    for (const auto& [path, temporary] : cases) {
        EXPECT_EQ(temporary, TemporarySavePath(path, 1234)) << path;
    }
    EXPECT_EQ(TemporarySavePath("data\\Memo.dat", Platform().ProcessId()), TemporarySavePath("data\\Memo.dat"));
}

TEST(TemporarySaveTest, KnowsTheTemporariesOfSavesAndNothingElse)
{
    for (const char* name : {"~World1-1_stg4_533.mqsave1234.tmp", "~Option_dat.mqsave0.tmp", "~ソ表_stg4_533.mqsave4294967295.tmp"}) {
        EXPECT_TRUE(IsTemporarySaveName(name)) << name;
    }
    // The names earlier saves wrote, and names a user may give a file.
    for (const char* name : {"World1-1.stg4_533", "~World1-1_stg4_533.mqtmp", "World1-1.stg4_533.tmp", "Anime.dat.tmp",
                             "~keep_this.mqtmp", "notes.tmp", "~plan.txt", ".mqsave1.tmp", "~.mqsave1.tmp",
                             "~a.mqsave.tmp", "~a.mqsave1x.tmp", "~a.mqsave12345678901.tmp", "~a.mqsave-1.tmp",
                             "~a.mqsave1.TMP", "a.mqsave1.tmp", "~a.mqsave1.tmp.bak", "~a_mqsave1.tmp"}) {
        EXPECT_FALSE(IsTemporarySaveName(name)) << name;
    }
}

// What a save that did not finish left beside its file goes; a user's files
// stay, whatever they look like, and so does a temporary whose file is not
// there (it may be all that is left of the file).
class TemporaryCleanUpTest : public cReportLogTest {};

TEST_F(TemporaryCleanUpTest, OnlyTheTemporariesOfFilesBesideThemGo)
{
    const std::string folder = m_Dir.File("stg4");
    ASSERT_TRUE(Platform().CreateFolder(folder));
    auto in = [&folder](const std::string& name) { return folder + "\\" + name; };
    auto name = [](const std::string& path) { return path.substr(path.find_last_of('\\') + 1); };
    const std::vector<std::string> files = {"World1-1.stg4_533", "Memo.dat", "Sound.dat"};
    const std::vector<std::string> users = {
        "Memo.dat.tmp", "World1-1.stg4_533.tmp", "~keep_this.mqtmp", "~World1-1_stg4_533.mqtmp",
        "~World1-1_stg4_533.mqsave.tmp", "~World1-1_stg4_533.mqsave12x.tmp", "~World1-1_stg4_533.mqsave12.tmp.txt",
        "~World1-1_stg4_533.mqsave12.TMP", "World1-1_stg4_533.mqsave12.tmp", "~Memo_dat.mqsave12345678901.tmp",
    };
    // Letters are folded as Windows folds them in names.
    const std::vector<std::string> leftovers = {name(TemporarySavePath(in("World1-1.stg4_533"), 4321)),
                                                name(TemporarySavePath(in("memo.DAT"), 8)),
                                                name(TemporarySavePath(in("Sound.dat"), Platform().ProcessId()))};
    const std::string orphan = name(TemporarySavePath(in("Gone.stg4_533"), 4321));
    for (const std::vector<std::string>* names : {&files, &users, &leftovers}) {
        for (const std::string& n : *names) {
            ASSERT_TRUE(WriteFileBytes(in(n), {'x'})) << n;
        }
    }
    ASSERT_TRUE(WriteFileBytes(in(orphan), {'x'}));
    ASSERT_TRUE(Platform().CreateFolder(in(name(TemporarySavePath(in("Memo.dat"), 99)))));

    EXPECT_EQ(3, RemoveStaleTemporaries(folder));

    std::vector<std::string> expected = files;
    expected.insert(expected.end(), users.begin(), users.end());
    expected.push_back(orphan);
    expected.push_back(name(TemporarySavePath(in("Memo.dat"), 99)));
    std::sort(expected.begin(), expected.end());
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        found.push_back(entry.path().filename().string());
    }
    std::sort(found.begin(), found.end());
    EXPECT_EQ(expected, found);

    const std::vector<std::string> lines = ReportLines();
    for (const std::string& n : leftovers) {
        EXPECT_NE(lines.end(),
                  std::find(lines.begin(), lines.end(), "前回の保存で残った一時ファイル " + in(n) + " を削除しました"))
            << n;
    }
    EXPECT_NE(lines.end(), std::find(lines.begin(), lines.end(),
                                     "前回の保存で残った一時ファイル " + in(orphan) +
                                         " は、保存先のファイルが見当たらないので残しました"));
}

}  // namespace
