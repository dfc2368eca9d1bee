/*
 * Checks the path tables against each other, then how a missing data folder is made from the
 * default one. The path test only compares strings and touches no disk. The DefaultDataTest cases
 * build a small default tree in the scratch folder, call CreateDefaultData with a fake prompt that
 * holds the answer, and judge the outcome by the result, the questions asked and what is then on
 * the disk. Paths are relative, so each case depends on the current folder being set first.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/database/DbTable.h"
#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "framework/Platform.h"
#include "ProjectFolderFixture.h"
#include "support/TestFiles.h"

namespace {

TEST(ProjectPathsTest, EveryDataFileHasItsDefaultTwinNext)
{
    // The listed odd entries are data paths and the entry after each is its default path. The
    // ASSERT comes first because substr(5) cuts exactly the five characters of the data prefix:
    // "data\\x.dat" leaves "x.dat" and needs "default\\x.dat" next to it.
    for (int32_t k : {5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25, 27, 29, 31, 33, 35}) {
        const std::string data = ProjectPaths[k];
        ASSERT_EQ(0u, data.find("data\\")) << k;
        EXPECT_EQ("default\\" + data.substr(5), ProjectPaths[k + 1]) << k;
    }
    const char* tables[] = {"AnimeSet", "Anime", "Bmp_CharaExc", "SwordType", "Effect",
                            "CharaEffect", "ScrEffect", "Picture", "Sound", "Bgm"};
    // The names above are looked up by DbTableIndex, so they must stand in that order, and a table
    // added to kDbTables needs its name there or the lookup runs past the array.
    for (eDbTable t : kDbTables) {
        const char* table = tables[DbTableIndex(t)];
        EXPECT_EQ(std::string("data\\database\\") + table + ".dat", DatabaseDataPath(t));
        EXPECT_EQ(std::string("default\\database\\") + table + ".dat", DatabaseDefaultPath(t));
    }
    EXPECT_STREQ("data\\", ProjectPaths[kPathData]);
    EXPECT_STREQ("e_data\\EditConfig.dat", ProjectPaths[kPathEditConfig]);
    EXPECT_STREQ("data\\stg4\\Default.stg4_***", ProjectPaths[kPathTemplateStage]);
    EXPECT_STREQ("data\\System.dat", ProjectPaths[kPathSystem]);
    EXPECT_STREQ("data\\stg4\\c", ProjectPaths[kPathChallengeStage]);
    EXPECT_STREQ("user_data\\story\\Story", ProjectPaths[kPathStorySave]);
    EXPECT_STREQ("user_data\\Boot.dat", ProjectPaths[kPathBoot]);
    EXPECT_STREQ("rkg", FileExtensions[kExtRanking]);
    EXPECT_STREQ("4色", InvincibleColorNames[9]);
    EXPECT_STREQ("", InvincibleColorNames[10]);
}

class DefaultDataTest : public cProjectFolderTest {
protected:
    // Works in whatever folder is current, so call it after switching there. A failed ASSERT
    // leaves only this helper, and the calling test goes on.
    void MakeDefaultFolder()
    {
        cPlatform& p = Platform();
        ASSERT_TRUE(p.CreateFolder("default"));
        ASSERT_TRUE(p.CreateFolder("default\\database"));
        ASSERT_TRUE(p.CreateFolder("default\\stg4"));
        // Stays empty on purpose: a copy that only followed files would never create it.
        ASSERT_TRUE(p.CreateFolder("default\\stg4\\空"));
        ASSERT_TRUE(WriteFileBytes("default\\System.dat", {1, 2, 3}));
        ASSERT_TRUE(WriteFileBytes("default\\database\\Anime.dat", {4, 5}));
        ASSERT_TRUE(WriteFileBytes("default\\stg4\\Default.stg4_510", {6}));
    }
};

TEST_F(DefaultDataTest, AsksOnlyWhenDataIsMissingAndDefaultExists)
{
    // The third row answers yes but has no default folder, which shows that the answer counts only
    // once a question was asked.
    struct sCase {
        bool bData, bDefault, bAnswer;
        eDataFolder Result;
        size_t Questions;
        bool bDataAfter;
    } const cases[] = {
        {true, true, false, eDataFolder::Ready, 0, true},
        {true, false, false, eDataFolder::Ready, 0, true},
        {false, false, true, eDataFolder::NoDefault, 0, false},
        {false, true, false, eDataFolder::Refused, 1, false},
        {false, true, true, eDataFolder::Ready, 1, true},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "data " << c.bData << " default " << c.bDefault << " yes " << c.bAnswer);
        // A folder per case, since the data folder of one row would otherwise turn a later "data
        // is missing" row into Ready.
        cTempDir dir;
        std::filesystem::current_path(dir.Path());
        if (c.bData) {
            ASSERT_TRUE(Platform().CreateFolder("data"));
        }
        if (c.bDefault) {
            MakeDefaultFolder();
        }
        cFakePrompt prompt;
        prompt.m_bAnswer = c.bAnswer;
        EXPECT_EQ(c.Result, CreateDefaultData(prompt));
        // An ASSERT, because the first question is read below and an empty list has none.
        ASSERT_EQ(c.Questions, prompt.m_Questions.size());
        if (c.Questions) {
            EXPECT_EQ("データが存在しません！デフォルトデータを作成しますか？\n", prompt.m_Questions[0].first);
            EXPECT_EQ("デフォルトデータ作成の確認", prompt.m_Questions[0].second);
        }
        EXPECT_EQ(c.bDataAfter, Platform().IsFolder("data\\"));
        // Leaves the case's folder before dir goes out of scope; Windows does not remove a folder
        // that is a process's current one.
        std::filesystem::current_path(m_Dir.Path());
    }
}

TEST_F(DefaultDataTest, YesCopiesTheWholeDefaultFolder)
{
    MakeDefaultFolder();
    // m_Prompt is used as constructed, so this relies on its answer being yes by default.
    ASSERT_EQ(eDataFolder::Ready, CreateDefaultData(m_Prompt));
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), ReadFileBytes("data\\System.dat"));
    EXPECT_EQ((std::vector<uint8_t>{4, 5}), ReadFileBytes("data\\database\\Anime.dat"));
    EXPECT_EQ((std::vector<uint8_t>{6}), ReadFileBytes("data\\stg4\\Default.stg4_510"));
    EXPECT_TRUE(Platform().IsFolder("data\\stg4\\空"));
    EXPECT_EQ((std::vector<uint8_t>{4, 5}), ReadFileBytes("default\\database\\Anime.dat"));
}

// A platform whose copies fail once a number of files were copied.
class cFailingCopies : public cFakePlatform {
public:
    bool CopyFileTo(const std::string& from, const std::string& to, bool bReplace) override
    {
        // The old value is compared and then lowered: starting from 1, the first call sees 1 and
        // copies, the second sees 0 and fails, and later calls fail too.
        if (m_nLeft-- <= 0) {
            return false;
        }
        return cFakePlatform::CopyFileTo(from, to, bReplace);
    }
    int m_nLeft = 1;
};

TEST_F(DefaultDataTest, FailedCopyLeavesNoDataFolder)
{
    MakeDefaultFolder();
    {
        // Not passed to anything, so it takes effect by being alive; the block ends it before the
        // checks below.
        cFailingCopies failing;
        EXPECT_EQ(eDataFolder::CopyFailed, CreateDefaultData(m_Prompt));
    }
    // A half-copied data folder would count as Ready on the next call, and the missing files would
    // never be asked about again.
    EXPECT_FALSE(Platform().PathExists("data"));
    EXPECT_TRUE(Platform().IsFolder("default\\stg4\\空"));
}

TEST_F(DefaultDataTest, CreatesEveryFolderAndKeepsExistingOnes)
{
    ASSERT_TRUE(Platform().CreateFolder("data"));
    ASSERT_TRUE(WriteFileBytes("data\\keep.dat", {9}));
    CreateEditorFolders();
    CreateProjectFolders();
    // The second call meets folders that all exist already and must neither fail nor empty them.
    CreateProjectFolders();
    for (const char* folder : EditorFolders) {
        EXPECT_TRUE(Platform().IsFolder(folder)) << folder;
    }
    for (const char* folder : ProjectFolders) {
        EXPECT_TRUE(Platform().IsFolder(folder)) << folder;
    }
    EXPECT_EQ(std::vector<uint8_t>{9}, ReadFileBytes("data\\keep.dat"));
}

}  // namespace
