/*
 * Checks that a System.dat of an older version loads as today's settings, with missing fields and
 * list entries filled in and stored ones kept at their new places. OldSysDat makes a file in the
 * shape its version had, SysDatBytes encodes it, LoadBytes loads it through cSystemData, and
 * ExpectFields and ExpectLists compare the result. The Added tables serve both ends: they shorten
 * the list that is written and tell Merge what the loaded list must hold. The later tests pin
 * single versions with values written out by hand, and the last one checks that a current file is
 * not converted.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/project/SystemData.h"
#include "framework/DataVersion.h"
#include "framework/FormatString.h"
#include "support/ReportLogFixture.h"
#include "support/TestFiles.h"
#include "SystemDatLayout.h"

namespace {

// Value a file older than a field's first version ends with; -1 where the
// field is stored by every version, -2 for the colour animation (on exactly
// when the bitmap format is 8-bit).
constexpr int32_t kOldFileValue[kSysFieldCount] = {
    1, -1, -1, -1, 60, 0, 0, 1, 0, -1, 0, 0, -1, -1, 1, 1, 1, 0,
    1, 1, 1, 0, 1, 1, 0, 0, 177, 0, 1, 1, 0, 1, 16, -2, 1,
};

// Entries that later versions added to a list, at their current index, with
// the value a converted file gets there.
template <class T>
std::map<int, T> Added(std::initializer_list<std::tuple<bool, int, T>> entries)
{
    std::map<int, T> added;
    // Only entries whose condition holds are kept. For version 180 AddedStock skips index 18 and
    // returns 9 and 15, both with value 0.
    for (const auto& [bAdded, index, value] : entries) {
        if (bAdded) added[index] = value;
    }
    return added;
}

// The size of the result is also how far the old list falls short of 25, which OldSysDat uses:
// version 150 lacks all three entries and stores 22.
std::map<int, uint8_t> AddedStock(int32_t v)
{
    return Added<uint8_t>({{v < 168, 18, 1}, {v < 201, 15, 0}, {v < 210, 9, 0}});
}

// Indexes are positions in the current list of 28 terms. Version 180 lacks 8, 9, 22 and 23 and
// stores 24; below version 169 all seven are missing and 21 are stored.
std::map<int, std::string> AddedTerms(int32_t v)
{
    return Added<std::string>({{v < 169, 14, "オートセーブＯＮ"},
                               {v < 169, 15, "オートセーブＯＦＦ"},
                               {v < 169, 16, "保存先が不明です！一度は「セーブ」して下さい！"},
                               {v < 181, 8, "残りHP"},
                               {v < 181, 9, "残りSP"},
                               {v < 193, 22, "リトライ"},
                               {v < 193, 23, "マップへ戻る"}});
}

// Gives an entry a text that tells its list and stored position, so a misplaced one is recognised:
// s4 is the fifth status text.
std::string Numbered(const char* prefix, int k)
{
    std::string s;
    FormatString(s, "%s%d", prefix, k);
    return s;
}

// A file of version v with recognisable values everywhere and each list as
// long as that version had it.
sSysDat OldSysDat(int32_t v, int32_t nDepth)
{
    sSysDat f;
    f.version = v;
    // Neighbouring fields differ, so a value read from the wrong place shows. The colour bytes
    // become 225 to 227, which still fit in a byte.
    for (int i = 0; i < kSysFieldCount; ++i) f.fields[i] = IsByteField(i) ? 200 + i : 100 + i;
    // The bitmap format needs a real value, because the expected colour animation is derived from
    // it.
    f.fields[24] = nDepth;
    f.obsolete = 0x12345678;
    f.title = "古いタイトル";
    for (size_t k = 0; k < 25 - AddedStock(v).size(); ++k) f.stock.push_back(static_cast<uint8_t>(100 + k));
    for (int k = 0; k < 25; ++k) f.stockReset.push_back(static_cast<uint8_t>(50 + k));
    // nShowValue is 0 so that a stored value differs from the 1 expected for files before version
    // 204.
    for (int k = 0; k < 5; ++k) f.status.push_back({1, 0, Numbered("s", k), k, 0});
    f.lives = {7, 8, 9, 10};
    f.infinite = {1, 0, 1, 0};
    for (int k = 0; k < 4; ++k) f.modes.push_back({k % 2, {1, 1, 0, 1, 1}});
    for (size_t k = 0; k < 28 - AddedTerms(v).size(); ++k) f.terms.push_back(Numbered("t", static_cast<int>(k)));
    for (int k = 0; k < 17; ++k) f.sounds.push_back(Numbered("w", k));
    f.bgm = {0, 0, 0, 0};
    f.bgmLoop = {0, 1, 0, 1};
    for (int k = 0; k < 7; ++k) f.titleMenu.push_back({k % 2, Numbered("m", k)});
    for (int k = 0; k < (v < 169 ? 3 : 4); ++k) f.mapMenu.push_back({0, Numbered("p", k)});
    for (int k = 0; k < 6; ++k) f.optionMenu.push_back({0, Numbered("o", k)});
    // The third key has default 0, which is expected to become 2 in files before version 286 and
    // to stay 0 in newer ones.
    for (int k = 0; k < (v < 286 ? 5 : 6); ++k) f.keys.push_back({0, Numbered("K", k), k == 2 ? 0 : 10 + k, ""});
    return f;
}

// The file's entries in order, with the added entries put at their places.
template <class T>
std::vector<T> Merge(const std::vector<T>& stored, const std::map<int, T>& added, size_t size)
{
    std::vector<T> out;
    // Advances only when a stored entry is used. With the stock of version 150, index 9 is the
    // added 0 and index 10 takes stored entry 9, which is 109. The stored list must have an entry
    // for each index that is not in added, or this runs past its end.
    auto next = stored.begin();
    for (size_t i = 0; i < size; ++i) {
        auto it = added.find(static_cast<int>(i));
        if (it != added.end()) {
            out.push_back(it->second);
        } else {
            out.push_back(*next++);
        }
    }
    return out;
}

// Copies into a std::vector, the type of the expected lists, so that the two can be compared.
template <class T>
std::vector<T> Plain(const cCheckedVector<T>& list)
{
    return std::vector<T>(list.begin(), list.end());
}

int32_t FieldValue(const cSystemData& s, int index)
{
    // The order is the field order of the file and has to stay in step with kSysFieldSince and
    // kOldFileValue, which are read with the same index.
    const int32_t values[kSysFieldCount] = {
        s.m_bClearOneUp, s.m_nOneUpScore, s.m_bPauseHidesObjects, s.m_bSymbols, s.m_nFont,
        s.m_bEvenSpacing, s.m_bTestFlowsAlways, s.m_bReplayKeys, s.m_bTitlePictures,
        s.m_bStoryShareLives, s.m_bDeathToMap, s.m_bMapShowLives, s.m_nChallengeWorlds,
        s.m_bChallengeAllWorlds, s.m_bStoryHiScore, s.m_bStoryTotalScore, s.m_bStoryResetVars,
        s.m_bStoryRetry, s.m_bChallengeHiScore, s.m_bChallengeTotalScore, s.m_bChallengeResetVars,
        s.m_bChallengeRetry, s.m_bFreeResetVars, s.m_bSingleResetVars, s.m_nBitmapDepth,
        s.m_byKeyR, s.m_byKeyG, s.m_byKeyB, s.m_bCompatAutoScroll, s.m_bCompatGiantFlyer,
        s.m_bDeathEffectOnStatus, s.m_bInvincibleEffect, s.m_nInvincibleSpeed, s.m_bColourAnimation,
        s.m_bCompatFlowCheck,
    };
    return values[index];
}

void ExpectFields(const cSystemData& s, const sSysDat& f)
{
    for (int i = 0; i < kSysFieldCount; ++i) {
        int32_t expected = f.fields[i];
        if (f.version < kSysFieldSince[i]) {
            // The colour animation follows the format the object ended with, not the one OldSysDat
            // was given. Version 150 stores no format, so it ends with 0 even for nDepth 1 and the
            // animation is expected on; version 250 with format 1 expects it off.
            expected = kOldFileValue[i] == -2 ? (s.m_nBitmapDepth == 0 ? 1 : 0) : kOldFileValue[i];
        }
        EXPECT_EQ(expected, FieldValue(s, i)) << "field " << i + 1;
    }
    EXPECT_EQ(f.title, s.m_strTitle);
}

void ExpectLists(const cSystemData& s, const sSysDat& f)
{
    const int32_t v = f.version;
    EXPECT_EQ(Merge(f.stock, AddedStock(v), 25), Plain(s.m_bbStock));
    // Lists the version does not store are compared with fixed values, though f still holds
    // others: SysDatBytes never wrote those.
    EXPECT_EQ(v >= 501 ? f.stockReset : std::vector<uint8_t>(25, 0),
              Plain(s.m_bbStockReset));
    EXPECT_EQ(Merge(f.terms, AddedTerms(v), 28), Plain(s.m_strlTerms));
    EXPECT_EQ((v >= 191 ? f.infinite : std::vector<int32_t>{0, 0, 0, 1}),
              Plain(s.m_nnInfinite));
    EXPECT_EQ((v >= 202 ? f.bgmLoop : std::vector<uint8_t>{1, 1, 1, 1}),
              Plain(s.m_bbBgmLoop));
    // The size is asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(5u, s.m_cgStatus.size());
    for (const cSysStatusItem& item : s.m_cgStatus) EXPECT_EQ(v >= 204 ? 0 : 1, item.m_bShowValue);
    EXPECT_EQ("s4", s.m_cgStatus[4].m_strText);
    EXPECT_EQ(4, s.m_cgStatus[4].m_nDigits);

    ASSERT_EQ(4u, s.m_cgModes.size());
    for (size_t k = 0; k < 4; ++k) {
        const cSysRankingSet& mode = s.m_cgModes[k];
        std::vector<uint8_t> genres(mode.m_bbGenres.begin(), mode.m_bbGenres.end());
        if (v >= 186) {
            EXPECT_EQ(f.modes[k].nRanking, mode.m_bRanking);
            EXPECT_EQ(f.modes[k].genres, genres);
        } else {
            // Before version 186 the modes are not in the file. The first three are expected on,
            // but their last two genres only from version 181: version 180 gives 1, 1, 1, 0, 0 and
            // version 185 five ones. The fourth mode is 0 throughout.
            const uint8_t on = k < 3 ? 1 : 0, added = v < 181 ? 0 : on;
            EXPECT_EQ(on, mode.m_bRanking);
            EXPECT_EQ((std::vector<uint8_t>{on, on, on, added, added}), genres);
        }
    }

    ASSERT_EQ(4u, s.m_cgMapMenu.size());
    // Below version 169 an enabled entry is inserted at index 1, which moves p1 to index 2 and p2
    // to index 3.
    EXPECT_EQ(v < 169 ? "オートセーブ" : "p1", s.m_cgMapMenu[1].m_strText);
    EXPECT_EQ(v < 169 ? 1 : 0, s.m_cgMapMenu[1].m_bEnabled);
    EXPECT_EQ("p2", s.m_cgMapMenu[v < 169 ? 3 : 2].m_strText);

    ASSERT_EQ(6u, s.m_cgIniKeys.size());
    // Before version 286 a key is inserted at the front, so stored key k - 1 is found at index k.
    const size_t shift = v < 286 ? 1 : 0;
    if (shift) {
        EXPECT_EQ("Direct3D", s.m_cgIniKeys[0].m_strKey);
        EXPECT_EQ(cIniKey::kInteger, s.m_cgIniKeys[0].m_nKind);
        EXPECT_EQ(1, s.m_cgIniKeys[0].m_nDefault);
    }
    for (size_t k = shift; k < 6; ++k) {
        const sSysKey& stored = f.keys[k - shift];
        EXPECT_EQ(stored.strKey, s.m_cgIniKeys[k].m_strKey);
        // Index 3 is stored key 2 after the shift. Its default of 0 must have become 2, while the
        // other stored defaults are kept.
        EXPECT_EQ(k == 3 && shift ? 2 : stored.nDefault, s.m_cgIniKeys[k].m_nDefault) << "key " << k;
    }
}

class SystemDataConvertTest : public cReportLogTest {
protected:
    cSystemData LoadBytes(const std::vector<uint8_t>& bytes)
    {
        // The checks here are EXPECT because gtest's ASSERT macros need a function that returns
        // void; a failed load is recorded and the test goes on.
        EXPECT_TRUE(WriteFileBytes(Path(), bytes));
        cSystemData s;
        EXPECT_EQ(eLoadResult::Loaded, s.Load(Path()));
        return s;
    }
    std::string Path(const char* name = "System.dat") const { return m_Dir.File(name); }
};

TEST_F(SystemDataConvertTest, EveryOlderVersionLoadsConverted)
{
    // Many neighbours lie on both sides of a change, such as 203 and 204 or 286 and 287, so a
    // condition that is off by one version fails.
    const int32_t versions[] = {0,   100, 112, 113, 150, 156, 157, 166, 167, 168, 169, 170, 180, 181,
                                184, 185, 186, 187, 190, 191, 192, 193, 200, 201, 202, 203, 204, 205,
                                209, 210, 213, 214, 220, 221, 250, 259, 260, 261, 271, 272, 285, 286,
                                287, 288, 289, 500, 501, 514, 515, 524, 525, 532, 533};
    for (int32_t v : versions) {
        for (int32_t nDepth : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "version " << v << ", bitmap format " << nDepth);
            const sSysDat f = OldSysDat(v, nDepth);
            const cSystemData s = LoadBytes(SysDatBytes(f));
            ExpectFields(s, f);
            ExpectLists(s, f);
        }
    }
    // Converting an old file is normal work and must leave no line in the report log.
    EXPECT_TRUE(ReportLines().empty());
}

TEST_F(SystemDataConvertTest, Version180GainsTheNewTermsAndSwitchesTheNewRankingsOff)
{
    sSysDat f = DefaultSysDat();
    f.version = 180;
    // 25 entries less indexes 9 and 15, which version 180 does not have yet.
    f.stock.resize(23);
    f.terms = {"ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア", "スコア", "残り時間",
               "クリア時間", "ステージに挑む", "やっぱりやめる", "セーブする", "やっぱりやめる",
               "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
               "タイトルへ戻る", "やっぱりやめる", "しゅうりょう", "つづける", "リトライ",
               "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
               "F3キーでランキングへ登録"};
    const cSystemData s = LoadBytes(SysDatBytes(f));
    EXPECT_EQ("残りHP", s.m_strlTerms[8]);
    EXPECT_EQ("残りSP", s.m_strlTerms[9]);
    EXPECT_EQ("リトライ", s.m_strlTerms[22]);
    EXPECT_EQ("マップへ戻る", s.m_strlTerms[23]);
    // Version 180 stores no modes, so the values of DefaultSysDat never reach the file and these
    // genres come from the conversion.
    for (const cSysRankingSet& mode : s.m_cgModes) {
        EXPECT_EQ(0, mode.m_bbGenres[3]);
        EXPECT_EQ(0, mode.m_bbGenres[4]);
    }
    // A file of the defaults of its time ends with today's terms.
    EXPECT_EQ(DefaultSysDat().terms, Plain(s.m_strlTerms));
}

TEST_F(SystemDataConvertTest, Version280GainsTheDirect3DKey)
{
    sSysDat f = DefaultSysDat();
    f.version = 280;
    // VSync is stored as 1 here and 0 in OldSysDat; both must end as 2. FreeStage moves from index
    // 4 to 5 and has to take its string default along.
    f.keys = {{0, "WindowMode", 0, ""}, {0, "Bpp", 0, ""}, {0, "VSync", 1, ""}, {0, "ShowFps", 1, ""},
              {1, "FreeStage", 0, "a.stg4_280"}};
    const cSystemData s = LoadBytes(SysDatBytes(f));
    ASSERT_EQ(6u, s.m_cgIniKeys.size());
    const char* const names[] = {"Direct3D", "WindowMode", "Bpp", "VSync", "ShowFps", "FreeStage"};
    const int32_t defaults[] = {1, 0, 0, 2, 1, 0};
    for (size_t k = 0; k < 6; ++k) {
        EXPECT_EQ(names[k], s.m_cgIniKeys[k].m_strKey);
        EXPECT_EQ(defaults[k], s.m_cgIniKeys[k].m_nDefault) << names[k];
    }
    EXPECT_EQ("a.stg4_280", s.m_cgIniKeys[5].m_strDefault);
}

TEST_F(SystemDataConvertTest, Version150StockListEndsInTodaysOrder)
{
    sSysDat f = OldSysDat(150, 0);
    f.stock.assign(22, 1);
    const cSystemData s = LoadBytes(SysDatBytes(f));
    ASSERT_EQ(25u, s.m_bbStock.size());
    for (size_t i = 0; i < 25; ++i) {
        // The 22 stored entries are all 1, so the zeros mark the places where entries were
        // inserted. Index 18 is inserted too, but with value 1.
        EXPECT_EQ(i == 9 || i == 15 ? 0 : 1, s.m_bbStock[i]) << "stock " << i;
    }
}

TEST_F(SystemDataConvertTest, Version250IntegerIsReadAndDroppedOnSave)
{
    const sSysDat f = OldSysDat(250, 1);
    cSystemData s = LoadBytes(SysDatBytes(f));
    // Field 28 stands just before the obsolete integer and the title just after it, so both being
    // right shows that the reader consumed exactly that integer.
    EXPECT_EQ(f.fields[28], FieldValue(s, 28));
    EXPECT_EQ(f.title, s.m_strTitle);
    ASSERT_TRUE(s.Save(Path("saved.dat")));
    const std::vector<uint8_t> saved = ReadFileBytes(Path("saved.dat"));
    ASSERT_GT(saved.size(), 8u);
    // Bytes 0 to 3 are the version and byte 4 is the low byte of the numeric count. The old file
    // had 30 there, the saved one has the 35 fields of today.
    EXPECT_EQ(35, saved[4]);
    // The obsolete value 0x12345678 in the little-endian order of the file.
    const std::vector<uint8_t> obsolete = {0x78, 0x56, 0x34, 0x12};
    EXPECT_EQ(std::search(saved.begin(), saved.end(), obsolete.begin(), obsolete.end()), saved.end());
    cSystemData again;
    ASSERT_EQ(eLoadResult::Loaded, again.Load(Path("saved.dat")));
    EXPECT_TRUE(again.IsEqual(s));
}

TEST_F(SystemDataConvertTest, CurrentVersionKeepsWhatTheFileHolds)
{
    sSysDat f = OldSysDat(533, 0);
    // A converted file with bitmap format 0 would get 1 here, so a 0 that survives shows that the
    // rule is for old files only.
    f.fields[33] = 0;  // colour animation off on an 8-bit project
    // The short lists must stay short: nothing is filled up to the usual length at the current
    // version.
    f.terms.resize(3);
    f.keys.resize(2);
    f.stock.resize(10);
    f.infinite = {0};
    const cSystemData s = LoadBytes(SysDatBytes(f));
    EXPECT_EQ(0, s.m_bColourAnimation);
    EXPECT_EQ(3u, s.m_strlTerms.size());
    EXPECT_EQ(2u, s.m_cgIniKeys.size());
    EXPECT_EQ(10u, s.m_bbStock.size());
    EXPECT_EQ(1u, s.m_nnInfinite.size());
    EXPECT_EQ("K1", s.m_cgIniKeys[1].m_strKey);
}

}  // namespace
