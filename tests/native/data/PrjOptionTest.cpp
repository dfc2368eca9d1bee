/*
 * Checks the project options file: its exact current layout, the conversion of older versions, the
 * refusal of damaged files and the choice between the data and default copies. Expected files are
 * put together from HeadBytes, then the default elements, window placements and flag vectors in
 * that order, with each part present only in the versions that hold it. Flags and parent kinds are
 * indexed by use (stage entry, placed common, placed stage) and then by list (block, character,
 * item). The tests work with relative paths inside the fixture's project folder, so its set-up has
 * to run first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/files/RecordTable.h"
#include "data/files/ProjectPaths.h"
#include "data/project/PrjOption.h"
#include "data/records/PaletteEntry.h"
#include "framework/Platform.h"
#include "ProjectFolderFixture.h"
#include "support/BlockedSave.h"
#include "support/ByteBuilder.h"
#include "support/TestFiles.h"

namespace {

const char* const kDataPath = "data\\PrjOption.dat";
const char* const kDefaultPath = "default\\PrjOption.dat";

// Flags of the two placing uses in a new project: all taken from the
// parent except the listed groups.
std::vector<uint8_t> PlacedFlags(size_t count, std::initializer_list<size_t> own)
{
    // Starts with everything inherited and clears the listed groups: a count of 11 with {1} gives
    // 1, 0 and then nine ones. Each listed group must be below count.
    std::vector<uint8_t> flags(count, 1);
    for (size_t group : own) {
        flags[group] = 0;
    }
    return flags;
}

// Adds a flag vector as a 32-bit count and one byte per flag, and returns the same builder so that
// calls can be chained.
cByteBuilder& Flags(cByteBuilder& b, const std::vector<uint8_t>& flags)
{
    return b.U32(static_cast<uint32_t>(flags.size())).Raw(flags);
}

// The header record of an options file of a version: the integers the
// version holds and the game path (with the three dropped texts of files
// before 130).
struct OptionHead {
    int32_t OldValue = 0;
    // Three uses of three lists each, so use u and list l are at 3 * u + l; index 4 is the
    // character list of the placed-common use.
    int32_t Kinds[9] = {0, 0, 0, 1, 1, 1, 2, 2, 2};
    int32_t FindGame = 1;
    int32_t Policy = 0;
    std::string Path;
};

// The integers are collected first because their count, which depends on the version, is written
// ahead of them: 8 for version 60, 11 for 87, 10 for 141 and 11 again for 533.
cByteBuilder HeadBytes(int32_t version, const OptionHead& h)
{
    cByteBuilder b;
    b.I32(version);
    std::vector<int32_t> ints;
    if (version < 130) ints.push_back(h.OldValue);
    if (version >= 51) {
        for (int32_t k = 0; k < 9; ++k) {
            // Indexes 3 to 5, the placed-common kinds, exist only from version 70 on; versions 51
            // to 69 hold the other six.
            if (k < 3 || k >= 6 || version >= 70) ints.push_back(h.Kinds[k]);
        }
    }
    ints.push_back(h.FindGame);
    if (version >= 142) ints.push_back(h.Policy);
    b.U32(static_cast<uint32_t>(ints.size()));
    for (int32_t v : ints) b.I32(v);
    b.U32(version < 130 ? 4 : 1);
    if (version < 130) b.Str("旧1").Str("").Str("旧3");
    b.Str(h.Path);
    return b;
}

// The window placements of files of versions 71 to 129.
void AddWindowPlaces(cByteBuilder& b, int32_t version)
{
    for (int32_t i = 0; i < 11; ++i) {
        // Each comparison adds one to the integer count when its field is present: 5 integers for
        // version 87, 6 for version 125. The conditions must match those of the optional fields
        // below, or the count would be wrong.
        b.U32(4 + (version >= 72) + (version >= 122));
        if (version >= 72) b.I32(1);
        b.I32(10 * i).I32(-5).I32(300).I32(200);
        if (version >= 122) b.I32(0);
        b.U32(0);
    }
}

class PrjOptionTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, as the two folders are created by relative path. A failed
        // assertion here keeps the test body from running.
        cProjectFolderTest::SetUp();
        ASSERT_TRUE(Platform().CreateFolder("data"));
        ASSERT_TRUE(Platform().CreateFolder("default"));
    }

    // A record's own bytes as its writer gives them in a file of version
    // (each element's layout has its own tests).
    template <class R>
    std::vector<uint8_t> Body(R record, int32_t version = kDataVersion)
    {
        DataFilePtr file = OpenDataWrite("body.dat", version);
        record.Write(*file);
        // The file has to be closed before it is read back, so that its contents are complete.
        EXPECT_TRUE(CloseFile(file));
        std::vector<uint8_t> bytes = ReadFileBytes("body.dat");
        // Drops the four-byte version at the start, which HeadBytes already supplies for the whole
        // options file.
        return std::vector<uint8_t>(bytes.begin() + 4, bytes.end());
    }

    // The three default elements of new options, each with picture 1 and otherwise as constructed,
    // in file order: block, character, item.
    std::vector<uint8_t> DefaultElementBytes()
    {
        cEdBlock block;
        block.m_GraphicNo = 1;
        cEdChara chara;
        chara.m_GraphicNo = 1;
        cEdItem item;
        item.m_GraphicNo = 1;
        cByteBuilder b;
        b.Raw(Body(block)).Raw(Body(chara)).Raw(Body(item));
        return b.Bytes();
    }
};

TEST_F(PrjOptionTest, FreshOptionsWriteTheirLayout)
{
    cPrjOption option;
    EXPECT_EQ(1, option.m_DefBlock.m_GraphicNo);
    EXPECT_EQ(1, option.m_DefChara.m_GraphicNo);
    EXPECT_EQ(1, option.m_DefItem.m_GraphicNo);
    ASSERT_TRUE(SavePrjOption(option, kDataPath));
    // Saving goes through a temporary file, which must be gone once the save has succeeded.
    EXPECT_FALSE(Platform().PathExists(TemporarySavePath("data\\PrjOption.dat")));

    cByteBuilder b = HeadBytes(533, OptionHead());
    // Version, integer count, eleven integers, text count and the length of an empty path: 60
    // bytes. This checks the helper itself before its output is used as the expected file.
    EXPECT_EQ(4u + 4 + 11 * 4 + 4 + 4, b.Size());
    b.Raw(DefaultElementBytes());
    // The stage-entry use comes first and inherits nothing; the two placed uses follow with
    // identical flags.
    Flags(b, std::vector<uint8_t>(11, 0));
    Flags(b, std::vector<uint8_t>(37, 0));
    Flags(b, std::vector<uint8_t>(13, 0));
    for (int use = 0; use < 2; ++use) {
        Flags(b, PlacedFlags(11, {1}));
        Flags(b, PlacedFlags(37, {4, 5, 33, 35}));
        Flags(b, PlacedFlags(13, {1}));
    }
    const std::vector<uint8_t> saved = ReadFileBytes(kDataPath);
    EXPECT_EQ(b.Bytes(), saved) << DescribeDifference(b.Bytes(), saved);
}

TEST_F(PrjOptionTest, RoundTripsAndComparesEveryPart)
{
    cPrjOption option;
    option.m_DefBlock.m_Name = "ブロック";
    option.m_DefChara.m_HP = 99;
    option.m_DefItem.m_SoundNo = 3;
    // Each value set here differs from that of new options, so a field that was not saved or
    // loaded would show up as a default. Flags 36 and 10 are the last of their vectors, which also
    // catches a vector cut short.
    option.m_nnParentKind[kInheritUseStageEntry][2] = 1;
    option.m_nnParentKind[kInheritUsePlacedStage][0] = 0;
    option.m_bbInherit[kInheritUsePlacedStage][1][36] = 0;
    option.m_bbInherit[kInheritUseStageEntry][0][10] = 1;
    option.m_bFindGame = 0;
    // Whatever the project names is kept as it is: the editor starts it.
    option.m_strGamePath = "..\\..\\ゲーム フォルダ\\Game.exe -x \"%s\"";
    option.m_nOldVersionPolicy = kOldVersionDelete;
    ASSERT_TRUE(SavePrjOption(option, kDataPath));
    cPrjOption loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(kDataPath));
    EXPECT_TRUE(loaded.IsEqual(option));
    EXPECT_EQ(option.m_strGamePath, loaded.m_strGamePath);
    EXPECT_FALSE(loaded.IsEqual(cPrjOption()));
    EXPECT_EQ(1, option.ParentKind(kInheritUseStageEntry, ePaletteList::Item));
    EXPECT_EQ(option.m_bbInherit[kInheritUsePlacedStage][1],
              option.InheritFlags(kInheritUsePlacedStage, ePaletteList::Chara));

    // One flag changed in any of the nine vectors makes them differ.
    for (int use = 0; use < kPrjInheritUseCount; ++use) {
        for (int list = 0; list < kPaletteListCount; ++list) {
            cPrjOption other = loaded;
            // Flips the first flag, whatever its value, so that the copy differs in just this one
            // vector.
            other.m_bbInherit[use][list].Set(0, other.m_bbInherit[use][list][0] == 0);
            EXPECT_FALSE(other.IsEqual(loaded)) << use << "," << list;
        }
    }
    cPrjOption other = loaded;
    // Changes only the length of a list nested inside a default element, which the comparison has
    // to reach too.
    other.m_DefChara.m_FlowList.resize(1);
    EXPECT_FALSE(other.IsEqual(loaded));
    // Default elements without a picture still compare whole.
    cPrjOption noPicture = loaded;
    noPicture.m_DefItem.m_GraphicNo = 0;
    other = noPicture;
    other.m_DefItem.m_Name = "別";
    EXPECT_FALSE(other.IsEqual(noPicture));
}

// Flags set on the default elements are gone after a save and a load. Only the reloaded object is
// checked, so the test does not settle which of the two steps clears them.
TEST_F(PrjOptionTest, DefaultElementsNeverInherit)
{
    cPrjOption option;
    option.m_DefChara.m_bbInherit.assign(37, 1);
    option.m_DefBlock.m_bbInherit[3] = 1;
    ASSERT_TRUE(SavePrjOption(option, kDataPath));
    cPrjOption loaded;
    ASSERT_EQ(eLoadResult::Loaded, loaded.Load(kDataPath));
    EXPECT_EQ(std::vector<uint8_t>(37, 0), loaded.m_DefChara.m_bbInherit);
    EXPECT_EQ(std::vector<uint8_t>(11, 0), loaded.m_DefBlock.m_bbInherit);
}

// Old files: the records and window placements each version holds, the
// flag vectors gaining the groups added since.
TEST_F(PrjOptionTest, OldFilesAreConverted)
{
    // The stored flags are distinct numbers instead of 0 and 1, so the expected vectors show where
    // each one moved and where a new group was put in.
    std::vector<uint8_t> block11 = {50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60};
    std::vector<uint8_t> chara32, chara32b, item12;
    for (uint8_t i = 0; i < 32; ++i) {
        chara32.push_back(static_cast<uint8_t>(100 + i));
        chara32b.push_back(static_cast<uint8_t>(200 + i));
    }
    for (uint8_t i = 0; i < 12; ++i) item12.push_back(static_cast<uint8_t>(70 + i));

    // Version 87: no default records, eleven placements without the shown
    // flag, then the flag vectors as they were then.
    OptionHead head;
    head.Kinds[4] = 0;
    head.Path = "Game.exe";
    cByteBuilder b = HeadBytes(87, head);
    AddWindowPlaces(b, 87);
    for (int use = 0; use < 3; ++use) {
        // The stage-entry use gets its own character values, 200 to 231, so that mixing up the
        // uses would be noticed.
        Flags(b, block11), Flags(b, use == 0 ? chara32b : chara32), Flags(b, item12);
    }
    ASSERT_TRUE(WriteFileBytes(kDataPath, b.Bytes()));
    cPrjOption option;
    // Version 87 stores no policy, so loading must replace this value with kOldVersionMove. The
    // block name set next has no record in the file either, but that one must be kept.
    option.m_nOldVersionPolicy = kOldVersionKeep;
    option.m_DefBlock.m_Name = "残る";
    ASSERT_EQ(eLoadResult::Loaded, option.Load(kDataPath));
    EXPECT_EQ("残る", option.m_DefBlock.m_Name);
    EXPECT_EQ(kOldVersionMove, option.m_nOldVersionPolicy);
    EXPECT_EQ(0, option.ParentKind(kInheritUsePlacedCommon, ePaletteList::Chara));
    EXPECT_EQ("Game.exe", option.m_strGamePath);
    // 32 stored flags become 37: new groups appear at 3, 15, 21, 25 and 29, and the old ones keep
    // their order around them. A new group is 1 for a placed use and 0 for a stage entry.
    const std::vector<uint8_t> placedChara = {100, 101, 102, 1,   103, 104, 105, 106, 107, 108, 109, 110, 111,
                                              112, 113, 1,   114, 115, 116, 117, 118, 1,   119, 120, 121, 1,
                                              122, 123, 124, 1,   125, 126, 127, 128, 129, 130, 131};
    const std::vector<uint8_t> stageChara = {200, 201, 202, 0,   203, 204, 205, 206, 207, 208, 209, 210, 211,
                                             212, 213, 0,   214, 215, 216, 217, 218, 0,   219, 220, 221, 0,
                                             222, 223, 224, 0,   225, 226, 227, 228, 229, 230, 231};
    for (int use = 0; use < 3; ++use) {
        const uint8_t added = use == 0 ? 0 : 1;
        // Eleven flags were stored and eleven remain: the group inserted at 5 pushes the later
        // ones up, and the last stored value, 60, falls off the end.
        EXPECT_EQ((std::vector<uint8_t>{50, 51, 52, 53, 54, added, 55, 56, 57, 58, 59}), option.m_bbInherit[use][0]);
        EXPECT_EQ(use == 0 ? stageChara : placedChara, option.m_bbInherit[use][1]);
        // Twelve stored flags become thirteen, with the new group at 7.
        EXPECT_EQ((std::vector<uint8_t>{70, 71, 72, 73, 74, 75, 76, added, 77, 78, 79, 80, 81}),
                  option.m_bbInherit[use][2]);
    }

    // Version 60 has no placed-common kinds nor flags: they keep the current
    // defaults as they are; the vectors it holds are converted.
    cByteBuilder v60 = HeadBytes(60, head);
    // Two sets only, for the stage-entry and placed-stage uses. The head still has Kinds[4] = 0,
    // but HeadBytes leaves it out at version 60, so the loaded kind stays at the default 1.
    for (int use = 0; use < 2; ++use) {
        Flags(v60, std::vector<uint8_t>(10, 1)), Flags(v60, std::vector<uint8_t>(30, 1)), Flags(v60, item12);
    }
    ASSERT_TRUE(WriteFileBytes(kDataPath, v60.Bytes()));
    cPrjOption fresh;
    ASSERT_EQ(eLoadResult::Loaded, fresh.Load(kDataPath));
    EXPECT_EQ(1, fresh.ParentKind(kInheritUsePlacedCommon, ePaletteList::Chara));
    for (int list = 0; list < kPaletteListCount; ++list) {
        EXPECT_EQ(cPrjOption().m_bbInherit[kInheritUsePlacedCommon][list], fresh.m_bbInherit[kInheritUsePlacedCommon][list]);
    }
    EXPECT_EQ(37u, fresh.m_bbInherit[kInheritUseStageEntry][1].size());
    // 30 groups, 7 new ones of which 5 were inserted and taken, 2 appended.
    std::vector<uint8_t> chara(37, 1);
    chara[35] = chara[36] = 0;
    EXPECT_EQ(chara, fresh.m_bbInherit[kInheritUsePlacedStage][1]);
    // Ten stored ones and one inserted one give eleven, as blocks are taken from the parent in a
    // new group as well.
    EXPECT_EQ(std::vector<uint8_t>(11, 1), fresh.m_bbInherit[kInheritUsePlacedStage][0]);

    // Version 119 keeps the default records of the object; version 125
    // holds them and then the placements with their shown flag; 141 has no
    // old-version policy.
    for (int32_t version : {119, 125, 141}) {
        SCOPED_TRACE(version);
        cPrjOption source;
        source.m_DefItem.m_Name = "アイテム";
        OptionHead h;
        // HeadBytes writes the policy only from version 142 on, so this value reaches none of the
        // three files. The loaded object starts with kOldVersionKeep, and finding kOldVersionMove
        // afterwards shows that loading set it.
        h.Policy = kOldVersionDelete;
        cByteBuilder file = HeadBytes(version, h);
        if (version >= 120) {
            // The elements as that version wrote them.
            file.Raw(Body(source.m_DefBlock, version))
                .Raw(Body(source.m_DefChara, version))
                .Raw(Body(source.m_DefItem, version));
        }
        if (version <= 129) AddWindowPlaces(file, version);
        for (int use = 0; use < 3; ++use) {
            // All stored flags are 0 and only 34 are given for characters, so a 1 found after
            // loading must come from an inserted group.
            Flags(file, std::vector<uint8_t>(11, 0)), Flags(file, std::vector<uint8_t>(34, 0));
            Flags(file, std::vector<uint8_t>(13, 0));
        }
        ASSERT_TRUE(WriteFileBytes(kDataPath, file.Bytes()));
        cPrjOption loaded;
        loaded.m_nOldVersionPolicy = kOldVersionKeep;
        ASSERT_EQ(eLoadResult::Loaded, loaded.Load(kDataPath));
        EXPECT_EQ(version >= 120 ? "アイテム" : "", loaded.m_DefItem.m_Name);
        EXPECT_EQ(kOldVersionMove, loaded.m_nOldVersionPolicy);
        // Groups inserted at 27, 24 and 21 in turn (each moving those
        // inserted before it) are new: placed cells take them.
        EXPECT_EQ(37u, loaded.m_bbInherit[kInheritUsePlacedStage][1].size());
        // Inserting at 27, then 24, then 21 moves the first to 28 and then 29 and the second to
        // 25, which gives 21, 25 and 29.
        for (size_t group : {21, 25, 29}) {
            EXPECT_EQ(1, loaded.m_bbInherit[kInheritUsePlacedStage][1][group]) << group;
            EXPECT_EQ(0, loaded.m_bbInherit[kInheritUseStageEntry][1][group]) << group;
        }
        EXPECT_EQ(0, loaded.m_bbInherit[kInheritUsePlacedStage][1][20]);
    }
}

TEST_F(PrjOptionTest, DamagedFilesAreRefusedAndChangeNothing)
{
    cPrjOption good;
    good.m_strGamePath = "game.exe";
    ASSERT_TRUE(SavePrjOption(good, kDataPath));
    const std::vector<uint8_t> bytes = ReadFileBytes(kDataPath);
    cPrjOption before;
    // The name differs from the saved file's, as does the empty path, so a load that copied part
    // of a file before failing would break the comparison.
    before.m_DefChara.m_Name = "前";
    // Tries each length from 0 to 79, which cuts the fixed fields of the head at every byte, and
    // then goes on in steps of 37 to keep the number of loads small. The full length is left out,
    // since that file is valid.
    for (size_t length = 0; length < bytes.size(); length += (length < 80 ? 1 : 37)) {
        ASSERT_TRUE(WriteFileBytes("cut.dat", std::vector<uint8_t>(bytes.begin(), bytes.begin() + length)));
        cPrjOption option = before;
        EXPECT_EQ(eLoadResult::Damaged, option.Load("cut.dat")) << length;
        EXPECT_TRUE(option.IsEqual(before)) << length;
    }
    // A flag count far beyond the file.
    std::vector<uint8_t> huge = bytes;
    // The file ends with the 13 item flags of the last use, and their four-byte count stands just
    // before them.
    const size_t lastCount = bytes.size() - 4 - 13;
    // Sets the highest byte of the little-endian count, turning 13 into 0x7f00000d. The load must
    // fail on the count and not try to read that many flags.
    huge[lastCount + 3] = 0x7f;
    ASSERT_TRUE(WriteFileBytes("huge.dat", huge));
    cPrjOption option = before;
    EXPECT_EQ(eLoadResult::Damaged, option.Load("huge.dat"));
    EXPECT_TRUE(option.IsEqual(before));
}

TEST_F(PrjOptionTest, ProjectLoadTakesDataThenDefaultAndKeepsADamagedFile)
{
    cPrjOption factory;
    factory.m_strGamePath = "factory.exe";
    ASSERT_TRUE(SavePrjOption(factory, kDefaultPath));

    // Nothing in data\: the factory copy, written to data\.
    cPrjOption option;
    sFallbackResult result = LoadPrjOption(option, {}, &m_Prompt);
    EXPECT_EQ(eLoadResult::Missing, result.Data);
    EXPECT_EQ(eFileSource::Default, result.Source);
    EXPECT_TRUE(result.bWritten);
    EXPECT_EQ("factory.exe", option.m_strGamePath);
    EXPECT_EQ(ReadFileBytes(kDefaultPath), ReadFileBytes(kDataPath));
    EXPECT_TRUE(m_Prompt.m_Errors.empty());

    // data\ is read first.
    cPrjOption mine;
    mine.m_strGamePath = "mine.exe";
    ASSERT_TRUE(SavePrjOption(mine, kDataPath));
    cPrjOption fromData;
    result = LoadPrjOption(fromData, {}, &m_Prompt);
    EXPECT_EQ(eFileSource::Data, result.Source);
    EXPECT_FALSE(result.bWritten);
    EXPECT_EQ("mine.exe", fromData.m_strGamePath);

    // A damaged data\ file is reported and left for the user to recover.
    std::vector<uint8_t> damaged = ReadFileBytes(kDataPath);
    // Half a file still starts with a valid version, so the damage is found further in.
    damaged.resize(damaged.size() / 2);
    ASSERT_TRUE(WriteFileBytes(kDataPath, damaged));
    cPrjOption fallback;
    result = LoadPrjOption(fallback, {}, &m_Prompt);
    EXPECT_EQ(eLoadResult::Damaged, result.Data);
    EXPECT_EQ(eFileSource::Default, result.Source);
    EXPECT_FALSE(result.bWritten);
    EXPECT_EQ("factory.exe", fallback.m_strGamePath);
    // The first error of the test: the missing data file and the successful loads before reported
    // nothing.
    ASSERT_EQ(1u, m_Prompt.m_Errors.size());
    EXPECT_EQ("data\\PrjOption.dat のロードに失敗！\n理由：ファイルが壊れています。", m_Prompt.m_Errors[0]);
    EXPECT_EQ(damaged, ReadFileBytes(kDataPath));

    // Neither file readable: the defaults, and data\ still untouched.
    ASSERT_TRUE(WriteFileBytes(kDefaultPath, {1, 2}));
    cPrjOption none;
    result = LoadPrjOption(none, {}, &m_Prompt);
    EXPECT_EQ(eLoadResult::Damaged, result.Data);
    EXPECT_EQ(eFileSource::BuiltIn, result.Source);
    EXPECT_FALSE(result.bWritten);
    EXPECT_TRUE(none.IsEqual(cPrjOption()));
    // One error from the load before and two from this one, for the data file and the default
    // file.
    EXPECT_EQ(3u, m_Prompt.m_Errors.size());
    EXPECT_EQ(damaged, ReadFileBytes(kDataPath));
}

TEST_F(PrjOptionTest, FailedWriteKeepsTheOldFile)
{
    cPrjOption option;
    ASSERT_TRUE(SavePrjOption(option, kDataPath));
    const std::vector<uint8_t> before = ReadFileBytes(kDataPath);
    // Blocked only after the first save, which has to succeed to leave an old file behind. The
    // block lasts to the end of the test.
    cBlockedSave blocked("data\\PrjOption.dat");
    ASSERT_TRUE(blocked.IsBlocked());
    // The changed path makes the new contents differ, so the old bytes cannot be mistaken for a
    // successful save.
    option.m_strGamePath = "new.exe";
    EXPECT_FALSE(SavePrjOption(option, kDataPath));
    EXPECT_EQ(before, ReadFileBytes(kDataPath));
}

}  // namespace
