/*
 * Checks that database rows survive being written and read back, and that files of older versions
 * load with sensible values for fields they lack. Bytes come from a byte builder or from the real
 * writer, pass through one temporary file, and return as a vector of rows for the tests to
 * compare. Each hand-built file starts with a version and a row count; a row is then a counted
 * group of numbers, a counted group of strings and, where the type owns children, a counted list
 * of child rows in the same form. The version selects the fallback, so the table-driven tests put
 * cases on both sides of a boundary.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/database/DbAnime.h"
#include "data/database/DbEffect.h"
#include "data/database/DbFileRows.h"
#include "data/database/DbKindEffect.h"
#include "data/database/DbSword.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"
#include "support/ByteBuilder.h"
#include "support/ReportLogFixture.h"

namespace {

// Both helpers use the same file name in the inherited temporary directory, so each call replaces
// the previous file. A test must finish with one set of rows before it starts the next, and
// nothing may keep the file open between calls.
class DbRecordsTest : public cReportLogTest {
protected:
    // Reads a vector of rows from a file holding the given bytes; false when
    // the file was damaged.
    template <class V>
    bool ReadRows(const cByteBuilder& bytes, V& rows)
    {
        const std::string path = m_Dir.File("rows.dat");
        // A non-fatal check, because gtest's ASSERT macros return without a value and this method
        // has to return bool.
        EXPECT_TRUE(WriteFileBytes(path, bytes.Bytes()));
        DataFilePtr file = OpenDataRead(path);
        if (!file) {
            return false;
        }
        // The result is kept until the file is closed, so a damaged file is closed as well and its
        // path can be reused.
        bool bOk = ReadRecordVector(*file, rows);
        CloseFile(file);
        return bOk;
    }

    // Writes the rows and reads them into back, which the callers pass in empty. It returns void
    // so that ASSERT can stop it early, but such a stop leaves only this method; the calling test
    // carries on.
    template <class V>
    void RoundTrip(V& rows, V& back)
    {
        const std::string path = m_Dir.File("rows.dat");
        DataFilePtr out = OpenDataWrite(path);
        ASSERT_TRUE(out);
        WriteRecordVector(*out, rows);
        // The writer has to be closed before the same path is opened for reading, or the reader
        // could meet a file whose last bytes are not yet on disk.
        ASSERT_TRUE(CloseFile(out));
        DataFilePtr in = OpenDataRead(path);
        ASSERT_TRUE(in);
        ASSERT_TRUE(ReadRecordVector(*in, back));
        // Leftover bytes would mean that the writer stores something the reader does not take,
        // which comparing the rows alone could miss.
        EXPECT_EQ(0u, in->Remaining());
    }
};

// Compares rows through their own IsEqual. Callers pass child lists separately, so the tests do
// not depend on whether a parent's IsEqual looks at its children.
template <class V>
void ExpectSameRows(const V& a, const V& b)
{
    // Fatal, because the loop indexes b by the size of a.
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_TRUE(a[i].IsEqual(b[i])) << "row " << i;
    }
}

// An animation in the layout of a version from 55 on.
cByteBuilder& AnimeBytes(cByteBuilder& b, const std::string& name, int32_t frames)
{
    // Three numbers of mixed width, one string, then the frame count. Each frame has three numbers
    // and no strings; the first number, 7, is the cell that the tests look for later.
    b.U32(3).I16(3).U8(2).I16(1).U32(1).Str(name).U32(frames);
    for (int32_t i = 0; i < frames; ++i) {
        b.U32(3).I32(7).I32(2).I32(1).U32(0);
    }
    return b;
}

// Builds a file with one animation set whose patterns are named p0, p1 and so on, with one frame
// each. The third number, 6, is present only from version 119, and the count in front of the
// numbers has to change with it, from 2 to 3.
cByteBuilder AnimeSetFile(int32_t version, int32_t patterns)
{
    cByteBuilder b;
    b.I32(version).U32(1);
    b.U32(version >= 119 ? 3 : 2).I32(5).I32(9);
    if (version >= 119) {
        b.I32(6);
    }
    b.U32(1).Str("set").U32(patterns);
    for (int32_t i = 0; i < patterns; ++i) {
        AnimeBytes(b, "p" + std::to_string(i), 1);
    }
    return b;
}

TEST_F(DbRecordsTest, NewRowsHoldTheirDefaults)
{
    cDbAnimeSet set;
    EXPECT_EQ(4, set.m_nInvincibleShift);
    EXPECT_EQ(8, set.m_nBlockShift);
    EXPECT_EQ(0, set.m_nFlyingShift);
    ASSERT_EQ(4u, set.m_cgPattern.size());
    const char* names[] = {"立ち", "立ち移動", "飛行", "飛行移動"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(names[i], set.m_cgPattern[i].m_strName);
        // The set creates its four patterns itself, so each one must already carry a usable
        // default animation with a single frame.
        EXPECT_EQ(1, set.m_cgPattern[i].m_nSampleKind);
        ASSERT_EQ(1u, set.m_cgPattern[i].m_cgFrame.size());
        EXPECT_EQ(1, set.m_cgPattern[i].m_cgFrame[0].m_nTime);
        EXPECT_EQ(0, set.m_cgPattern[i].m_cgFrame[0].m_nCell);
    }

    cDbEffect effect;
    EXPECT_TRUE(effect.m_cgFrame.empty());
    EXPECT_EQ(32, effect.m_nWidth);
    EXPECT_EQ(32, effect.m_nHeight);

    cDbSwordType sword;
    ASSERT_EQ(1u, sword.m_cgPos.size());
    EXPECT_EQ(1, sword.m_cgPos[0].m_bMirrorX);
    EXPECT_EQ(0, sword.m_cgPos[0].m_bMirrorY);
    EXPECT_EQ(1, sword.m_cgPos[0].m_nTime);
    // A position made on its own has time 0, so the 1 seen above is set by the sword type when it
    // creates its first position.
    EXPECT_EQ(0, cDbSwordPos().m_nTime);

    EXPECT_EQ(2, cDbBmpCharaExc().m_nGiantSize);
    EXPECT_EQ(1, cDbCharaEffect().m_nKind);
    EXPECT_EQ(1, cDbScrEffect().m_nKind);
    EXPECT_EQ(1, cDbEffectFrame().m_nTime);
    EXPECT_STREQ("前", SwordDirectionNames[0]);
    EXPECT_STREQ("", SwordDirectionNames[4]);
}

// Reset keeps an effect's frames but restores an animation's single frame.
TEST_F(DbRecordsTest, ResetTouchesOnlyTheChildrenItOwns)
{
    cDbEffect effect;
    effect.m_cgFrame.resize(3);
    effect.m_nWidth = 5;
    effect.Reset();
    EXPECT_EQ(3u, effect.m_cgFrame.size());
    EXPECT_EQ(32, effect.m_nWidth);

    cDbAnime anime;
    anime.m_cgFrame.resize(3);
    // Changing the first frame matters: if Reset merely cut the list from three frames to one, the
    // time would still be 9 and the check below would fail.
    anime.m_cgFrame[0].m_nTime = 9;
    anime.Reset();
    ASSERT_EQ(1u, anime.m_cgFrame.size());
    EXPECT_EQ(1, anime.m_cgFrame[0].m_nTime);
}

TEST_F(DbRecordsTest, EveryRowRoundTripsAtTheCurrentVersion)
{
    // Two rows with only the second changed: the first shows that defaults survive, and the second
    // is read correctly only if the reader consumed exactly the bytes of the first.
    cCheckedVector<cDbAnimeSet> sets(2), setsBack;
    sets[1].m_strName = "勇者";
    sets[1].m_nFlyingShift = 12;
    sets[1].m_cgPattern[3].m_nSampleNo = -7;
    sets[1].m_cgPattern[3].m_cgFrame.resize(3);
    sets[1].m_cgPattern[3].m_cgFrame[2].m_bCommand = 1;
    RoundTrip(sets, setsBack);
    ExpectSameRows(sets, setsBack);
    // Goes down one level at a time, from sets to patterns to frames, so a failure points to the
    // level that lost data.
    ExpectSameRows(sets[1].m_cgPattern, setsBack[1].m_cgPattern);
    EXPECT_EQ(-7, setsBack[1].m_cgPattern[3].m_nSampleNo);
    for (size_t p = 0; p < 4; ++p) {
        ExpectSameRows(sets[1].m_cgPattern[p].m_cgFrame, setsBack[1].m_cgPattern[p].m_cgFrame);
    }

    cCheckedVector<cDbSwordType> swords(1), swordsBack;
    swords[0].m_strRightBmp = "bmp\\sword\\右.bmp";
    swords[0].m_cgPos.resize(2);
    swords[0].m_cgPos[1].m_nShiftX = -320;
    swords[0].m_cgPos[1].m_bMirrorY = 1;
    RoundTrip(swords, swordsBack);
    ExpectSameRows(swords, swordsBack);
    ExpectSameRows(swords[0].m_cgPos, swordsBack[0].m_cgPos);

    cCheckedVector<cDbEffect> effects(2), effectsBack;
    effects[1].m_bNameIsFile = 1;
    effects[1].m_cgFrame.resize(2);
    effects[1].m_cgFrame[1].m_nCell = 640;
    RoundTrip(effects, effectsBack);
    ExpectSameRows(effects, effectsBack);
    ExpectSameRows(effects[1].m_cgFrame, effectsBack[1].m_cgFrame);

    cCheckedVector<cDbCharaEffect> charaEffects(1), charaEffectsBack;
    charaEffects[0].m_nKind = 12;
    charaEffects[0].m_nnParam[4] = -16;
    RoundTrip(charaEffects, charaEffectsBack);
    ExpectSameRows(charaEffects, charaEffectsBack);
    // Checked by value as well, so a negative parameter in the last slot is covered even without
    // relying on IsEqual.
    EXPECT_EQ(-16, charaEffectsBack[0].m_nnParam[4]);

    cCheckedVector<cDbScrEffect> scrEffects(1), scrEffectsBack;
    scrEffects[0].m_nnParam[2] = 6400;
    RoundTrip(scrEffects, scrEffectsBack);
    ExpectSameRows(scrEffects, scrEffectsBack);

    cCheckedVector<cDbBmpCharaExc> bitmaps(1), bitmapsBack;
    bitmaps[0].m_bGiant = 1;
    bitmaps[0].m_nGiantSize = 10;
    bitmaps[0].m_strPath = "bmp\\chara_sp\\ボス.bmp";
    RoundTrip(bitmaps, bitmapsBack);
    ExpectSameRows(bitmaps, bitmapsBack);

    cCheckedVector<cDbSound> sounds(1), soundsBack;
    sounds[0].m_bNameIsFile = 1;
    sounds[0].m_strPath = "wave\\a.wav";
    RoundTrip(sounds, soundsBack);
    ExpectSameRows(sounds, soundsBack);
    // The flag can come back as 1 only if the writer uses version 153 or later, since sounds from
    // earlier versions are read with the flag cleared.
    EXPECT_EQ(1, soundsBack[0].m_bNameIsFile);

    cCheckedVector<cDbPicture> pictures(1), picturesBack;
    pictures[0].m_strName = "p";
    RoundTrip(pictures, picturesBack);
    ExpectSameRows(pictures, picturesBack);

    cCheckedVector<cDbBgm> music(1), musicBack;
    music[0].m_strPath = "bgm\\a.ogg";
    RoundTrip(music, musicBack);
    ExpectSameRows(music, musicBack);
}

// Up to version 127 a set ends up with exactly four patterns: 118 stores two and gains two, while
// 120 stores five and loses the last. From 128 the stored count is kept, so five stay five.
TEST_F(DbRecordsTest, AnimeSetsOfOldFilesGetFourPatterns)
{
    struct sCase {
        int32_t Version;
        int32_t Stored;
        size_t Expected;
        // True where the third and fourth patterns must take the default names whatever the file
        // called them.
        bool bRenamed;
    } const cases[] = {
        {118, 2, 4, true},
        {120, 5, 4, true},
        {127, 4, 4, true},
        {128, 5, 5, false},
        {533, 4, 4, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.Version);
        cCheckedVector<cDbAnimeSet> sets;
        ASSERT_TRUE(ReadRows(AnimeSetFile(c.Version, c.Stored), sets));
        ASSERT_EQ(1u, sets.size());
        const cDbAnimeSet& set = sets[0];
        EXPECT_EQ("set", set.m_strName);
        EXPECT_EQ(5, set.m_nInvincibleShift);
        EXPECT_EQ(9, set.m_nBlockShift);
        EXPECT_EQ(c.Version >= 119 ? 6 : 0, set.m_nFlyingShift);
        ASSERT_EQ(c.Expected, set.m_cgPattern.size());
        EXPECT_EQ("p0", set.m_cgPattern[0].m_strName);
        // Version 127 shows that this is more than padding: all four patterns are stored, yet p2
        // and p3 are renamed.
        EXPECT_EQ(c.bRenamed ? "飛行" : "p2", set.m_cgPattern[2].m_strName);
        EXPECT_EQ(c.bRenamed ? "飛行移動" : "p3", set.m_cgPattern[3].m_strName);
        // Patterns the file did not hold are default animations.
        for (size_t p = c.Stored; p < c.Expected; ++p) {
            // Reached only for version 118, with p being 2 and 3; in the other cases the file
            // holds at least as many patterns as expected.
            ASSERT_EQ(1u, set.m_cgPattern[p].m_cgFrame.size());
            EXPECT_EQ(1, set.m_cgPattern[p].m_cgFrame[0].m_nTime);
            EXPECT_EQ(1, set.m_cgPattern[p].m_nSampleKind);
        }
        // The first pattern is stored in every case, so its cell shows that padding, cutting and
        // renaming leave stored frames alone.
        EXPECT_EQ(7, set.m_cgPattern[0].m_cgFrame[0].m_nCell);
    }
}

TEST_F(DbRecordsTest, OldRowsKeepDefaultsForFieldsTheyLack)
{
    {
        // Animations before 55 store only their name.
        cCheckedVector<cDbAnime> rows;
        cByteBuilder b;
        // One row with no numbers, the name as its only string, and one frame holding 4, 5 and 0.
        // The sample kind of 1 checked below therefore has to be the default.
        b.I32(54).U32(1).U32(0).U32(1).Str("古い").U32(1).U32(3).I32(4).I32(5).I32(0).U32(0);
        ASSERT_TRUE(ReadRows(b, rows));
        EXPECT_EQ("古い", rows[0].m_strName);
        EXPECT_EQ(1, rows[0].m_nSampleKind);
        EXPECT_EQ(4, rows[0].m_cgFrame[0].m_nCell);
    }
    {
        // Sword positions before 138 have no mirror flags.
        cCheckedVector<cDbSwordType> rows;
        cByteBuilder b;
        b.I32(137).U32(1).U32(0).U32(3).Str("s").Str("l").Str("r").U32(1);
        // The values 1 to 8 are all different, so a number landing in the wrong field shows up:
        // the third must become the direction and the eighth the time, with nothing taken for the
        // mirror flags.
        b.U32(8).I32(1).I32(2).I32(3).I32(4).I32(5).I32(6).I32(7).I32(8).U32(0);
        ASSERT_TRUE(ReadRows(b, rows));
        const cDbSwordPos& pos = rows[0].m_cgPos[0];
        EXPECT_EQ(1, pos.m_nShiftX);
        EXPECT_EQ(2, pos.m_nShiftY);
        EXPECT_EQ(1, pos.m_bMirrorX);
        EXPECT_EQ(0, pos.m_bMirrorY);
        EXPECT_EQ(3, pos.m_nDirection);
        EXPECT_EQ(8, pos.m_nTime);
        EXPECT_EQ("r", rows[0].m_strRightBmp);
    }
    {
        // Effects before 151 have no name flag.
        cCheckedVector<cDbEffect> rows;
        cByteBuilder b;
        // Three numbers, two strings and one frame of two numbers, of which the second, 4, is the
        // time.
        b.I32(150).U32(1).U32(3).I32(16).I32(24).I32(1).U32(2).Str("e").Str("p").U32(1);
        b.U32(2).I32(3).I32(4).U32(0);
        ASSERT_TRUE(ReadRows(b, rows));
        EXPECT_EQ(0, rows[0].m_bNameIsFile);
        EXPECT_EQ(16, rows[0].m_nWidth);
        EXPECT_EQ(24, rows[0].m_nHeight);
        EXPECT_EQ(1, rows[0].m_bEnlarge);
        ASSERT_EQ(1u, rows[0].m_cgFrame.size());
        EXPECT_EQ(4, rows[0].m_cgFrame[0].m_nTime);
    }
    {
        // Character bitmaps before 172 have no giant fields.
        cCheckedVector<cDbBmpCharaExc> rows;
        cByteBuilder b;
        // The name flag is the only number stored, so the giant size must stay at its default of
        // 2.
        b.I32(171).U32(1).U32(1).I32(1).U32(2).Str("b").Str("bmp\\b.bmp");
        ASSERT_TRUE(ReadRows(b, rows));
        EXPECT_EQ(1, rows[0].m_bNameIsFile);
        EXPECT_EQ(0, rows[0].m_bGiant);
        EXPECT_EQ(2, rows[0].m_nGiantSize);
        EXPECT_EQ("bmp\\b.bmp", rows[0].m_strPath);
    }
}

// Versions 151 and 152 store the flag but it is read as 0. The reader still has to step over its
// bytes, or the strings after it would be misread; the path check at the end covers that.
TEST_F(DbRecordsTest, NameFollowsFileFlagIsKeptOnlyFrom153)
{
    struct sCase {
        int32_t Version;
        bool bStored;
        int32_t Expected;
    } const cases[] = {{150, false, 0}, {151, true, 0}, {152, true, 0}, {153, true, 1}, {533, true, 1}};
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "version " << c.Version);
        cByteBuilder b;
        b.I32(c.Version).U32(1);
        if (c.bStored) {
            b.U32(1).I32(1);
        } else {
            b.U32(0);
        }
        b.U32(2).Str("se").Str("wave\\se.wav");
        cCheckedVector<cDbSound> rows;
        ASSERT_TRUE(ReadRows(b, rows));
        EXPECT_EQ(c.Expected, rows[0].m_bNameIsFile);
        EXPECT_EQ("wave\\se.wav", rows[0].m_strPath);
    }
}

cByteBuilder KindEffectFile(int32_t version, int32_t kind)
{
    cByteBuilder b;
    // The 2 in front is not the number of integers, since six follow: the kind and five
    // parameters. Character and screen effects share this layout, so one builder serves both.
    b.I32(version).U32(1).U32(2).I32(kind).I32(11).I32(22).I32(33).I32(44).I32(55).U32(1).Str("fx");
    return b;
}

// Before version 511 a single parameter is overwritten, depending on the kind, even though the
// file holds a value for it. For characters, kind 10 turns the fourth from 44 into 2, and kinds 4
// and 5 turn the fifth from 55 into 2. For screens, kind 6 sets the fifth to 8, kind 7 sets it to
// 10, and kind 10 sets the fourth to 8.
TEST_F(DbRecordsTest, EffectsBefore511GetTheirRoughnessDefaults)
{
    struct sCase {
        bool bScreen;
        int32_t Version;
        int32_t Kind;
        int32_t Expected[5];
    } const cases[] = {
        {false, 510, 10, {11, 22, 33, 2, 55}},
        {false, 511, 10, {11, 22, 33, 44, 55}},
        {false, 510, 4, {11, 22, 33, 44, 2}},
        {false, 300, 5, {11, 22, 33, 44, 2}},
        {false, 510, 6, {11, 22, 33, 44, 55}},
        {true, 400, 6, {11, 22, 33, 44, 8}},
        {true, 400, 7, {11, 22, 33, 44, 10}},
        {true, 400, 10, {11, 22, 33, 8, 55}},
        {true, 400, 2, {11, 22, 33, 44, 55}},
        {true, 400, 4, {11, 22, 33, 44, 55}},
        {true, 511, 6, {11, 22, 33, 44, 55}},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bScreen ? "screen" : "chara") << " version " << c.Version
                                        << " kind " << c.Kind);
        std::vector<int32_t> params;
        if (c.bScreen) {
            cCheckedVector<cDbScrEffect> rows;
            ASSERT_TRUE(ReadRows(KindEffectFile(c.Version, c.Kind), rows));
            // Copied out because rows ends with this block; comparing whole vectors also makes
            // gtest print all five values on a failure.
            params.assign(rows[0].m_nnParam, rows[0].m_nnParam + 5);
        } else {
            cCheckedVector<cDbCharaEffect> rows;
            ASSERT_TRUE(ReadRows(KindEffectFile(c.Version, c.Kind), rows));
            params.assign(rows[0].m_nnParam, rows[0].m_nnParam + 5);
        }
        EXPECT_EQ(std::vector<int32_t>(c.Expected, c.Expected + 5), params);
    }
}

TEST_F(DbRecordsTest, DamagedChildCountFailsTheFile)
{
    std::vector<uint8_t> bytes = AnimeSetFile(533, 4).Bytes();
    // The file ends with a frame's last number and its string count, four bytes each. Dropping six
    // bytes removes the count and half of the number, so the damage sits in the innermost child
    // and must still fail the whole read.
    bytes.resize(bytes.size() - 6);
    cByteBuilder cut;
    cut.Raw(bytes);
    cCheckedVector<cDbAnimeSet> rows;
    EXPECT_FALSE(ReadRows(cut, rows));

    cByteBuilder huge;
    // A valid animation up to its frame count, which claims 0x7FFFFFFF frames with no bytes behind
    // it. The read has to fail in an orderly way instead of trying to hold that many frames.
    huge.I32(533).U32(1).U32(3).I16(0).U8(1).I16(0).U32(1).Str("a").U32(0x7FFFFFFF);
    cCheckedVector<cDbAnime> anime;
    EXPECT_FALSE(ReadRows(huge, anime));
    EXPECT_FALSE(ReportLines().empty());
}

}  // namespace
