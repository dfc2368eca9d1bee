/*
 * Checks the order in which LoadWithFallback tries a data file, a default file and built-in
 * contents, and when it may write the data file. The fixture's Load supplies the actions for a
 * small name table, and each test prepares the files, loads and looks at the result, the names and
 * the prompt. The policy decides whether the fallbacks are used at all and whether carriage
 * returns are kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ProjectFolderFixture.h"
#include "data/files/ProjectFileLoad.h"
#include "data/stage/StageRecords.h"
#include "framework/Platform.h"
#include "support/TestFiles.h"

namespace {

const char* const kData = "names.dat";
const char* const kDefault = "names_default.dat";

// A table of names kept in data\ with a factory copy, loaded with the
// helper; the built-in contents are one name "built-in".
class ProjectFileLoadTest : public cProjectFolderTest {
protected:
    // Saves a table of one name. It returns void because the fatal gtest assertions can only be
    // used in such functions.
    static void SaveNames(const char* path, const std::string& name)
    {
        cNameRecordVector names(1);
        names[0].m_Name = name;
        ASSERT_TRUE(SaveRecordTable(names, path));
    }

    sFallbackResult Load(cNameRecordVector& names, const sFallbackPolicy& policy)
    {
        sFileActions actions = RecordTableActions(names);
        // Keeps the usual table actions and replaces only the built-in step. The lambda holds a
        // reference to names, which must outlive the call below.
        actions.BuiltIn = [&names] {
            names.assign(1, cNameRecord());
            names[0].m_Name = "built-in";
        };
        return LoadWithFallback(kData, kDefault, actions, policy, &m_Prompt);
    }
};

TEST_F(ProjectFileLoadTest, EachPolicyTakesTheFirstFileThatReadsAndWritesOnlyWhatItMay)
{
    // A readable version, 533 in little-endian order, followed by a single stray byte.
    const std::vector<uint8_t> damaged = {0x15, 0x02, 0, 0, 9};
    // With the default policy a missing data file is written from whichever source was used, but a
    // damaged one is left as it is. With the game policy a missing or damaged data file ends the
    // load: the source is None, nothing is written and the names stay as they were.
    const struct {
        const char* What;
        const char* DataName;       // null: no data\ file; "": damaged
        const char* DefaultName;    // null: no default\ file
        bool bGame;
        eLoadResult Data;
        eFileSource Source;
        bool bWritten;
        const char* Name;           // the name loaded
    } cases[] = {
        {"data\\ read", "data", "factory", false, eLoadResult::Loaded, eFileSource::Data, false, "data"},
        {"default\\ copied", nullptr, "factory", false, eLoadResult::Missing, eFileSource::Default, true, "factory"},
        {"built in", nullptr, nullptr, false, eLoadResult::Missing, eFileSource::BuiltIn, true, "built-in"},
        {"damaged data\\ kept", "", "factory", false, eLoadResult::Damaged, eFileSource::Default, false, "factory"},
        {"damaged, nothing else", "", nullptr, false, eLoadResult::Damaged, eFileSource::BuiltIn, false, "built-in"},
        {"game: data\\ read", "data", "factory", true, eLoadResult::Loaded, eFileSource::Data, false, "data"},
        {"game: no default\\", nullptr, "factory", true, eLoadResult::Missing, eFileSource::None, false, "before"},
        {"game: damaged", "", "factory", true, eLoadResult::Damaged, eFileSource::None, false, "before"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        // The cases share one folder, so both files of the previous case must go first.
        Platform().RemoveFile(kData);
        Platform().RemoveFile(kDefault);
        // The null test comes before the dereference: null leaves the file missing, while an empty
        // string asks for a damaged one.
        if (c.DataName && *c.DataName) {
            SaveNames(kData, c.DataName);
        } else if (c.DataName) {
            ASSERT_TRUE(WriteFileBytes(kData, damaged));
        }
        if (c.DefaultName) {
            SaveNames(kDefault, c.DefaultName);
        }
        const std::vector<uint8_t> dataBefore = ReadFileBytes(kData);
        cNameRecordVector names(1);
        // Still there after a load that takes no source, and replaced in the other cases.
        names[0].m_Name = "before";
        const sFallbackResult result = Load(names, c.bGame ? kGameFilePolicy : sFallbackPolicy{});
        EXPECT_EQ(c.Data, result.Data);
        EXPECT_EQ(c.Source, result.Source);
        EXPECT_EQ(c.bWritten, result.bWritten);
        ASSERT_EQ(1u, names.size());
        EXPECT_EQ(c.Name, names[0].m_Name);
        // Left out where writing is expected, as the data file then changes.
        if (!c.bWritten) {
            EXPECT_EQ(dataBefore, ReadFileBytes(kData));
        }
    }
}

TEST_F(ProjectFileLoadTest, TheGameReadsWithoutCarriageReturns)
{
    SaveNames(kData, "a\r\nb");
    cNameRecordVector names;
    ASSERT_EQ(eFileSource::Data, Load(names, kGameFilePolicy).Source);
    EXPECT_EQ("a\nb", names[0].m_Name);
    // The second load reads the same file under the default policy, which shows that the game's
    // load removed the carriage return in memory only.
    ASSERT_EQ(eFileSource::Data, Load(names, {}).Source);
    EXPECT_EQ("a\r\nb", names[0].m_Name);
}

TEST_F(ProjectFileLoadTest, ADamagedFileIsShownOnce)
{
    // No default file is written here, so the load goes on to the built-in names; only the damaged
    // file gives an error, not the missing one.
    ASSERT_TRUE(WriteFileBytes(kData, {0x15, 0x02, 0, 0, 9}));
    cNameRecordVector names;
    Load(names, {});
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ(std::string(kData) + " のロードに失敗！\n理由：ファイルが壊れています。", m_Prompt.m_Errors[0]);
}

}  // namespace
