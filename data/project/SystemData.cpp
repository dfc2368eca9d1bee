/*
 * Supplies the built-in defaults of the system settings, moves them to and from a data file and
 * compares them. Single values go through the field table, while the lists are handled by hand, so
 * a new list needs its own line in the reset, read, write and compare code. Reading takes the
 * fields, then the lists, then converts old contents and last checks the music numbers; a failure
 * on the way brings back the earlier state. Writing checks the music numbers first and then stores
 * everything in the order in which reading expects it.
 */
#include "data/project/SystemData.h"
#include "data/FormatVersions.h"

#include "data/project/SystemDataLists.h"
#include "data/records/ProjectContext.h"
#include "data/records/RecordListCompare.h"
#include "framework/RecordVector.h"

// Constructed during static initialisation, so Reset must not depend on global objects of other
// source files that need a constructor themselves.
cSystemData SystemData;

namespace {

// The position is the term's meaning, and ConvertOldTerms inserts at fixed positions of this
// table: 8 and 9, 14 to 16, and 22 and 23 in the final order. Moving a term here means changing
// the conversion too.
const char* const kDefaultTerms[kTermCount] = {
    "ワールド", "ステージ", "スコア", "ハイスコア", "トータルスコア",
    "スコア", "残り時間", "クリア時間", "残りHP", "残りSP",
    "ステージに挑む", "やっぱりやめる",
    "セーブする", "やっぱりやめる",
    "オートセーブＯＮ", "オートセーブＯＦＦ", "保存先が不明です！一度は「セーブ」して下さい！",
    "タイトルへ戻る", "やっぱりやめる",
    "しゅうりょう", "つづける", "リトライ",
    "リトライ", "マップへ戻る",
    "Vキーでジャンルの切り替え", "スペースキーでタイトルへ戻る", "スペースキーで終了",
    "F3キーでランキングへ登録",
};

const char* const kTitleMenuTexts[kTitleMenuCount] = {
    "はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう",
};
// The second entry is the one ConvertOldLists inserts at index 1 for files that lack it.
const char* const kMapMenuTexts[kMapMenuCount] = {"セーブ", "オートセーブ", "もどる", "タイトルへ"};
const char* const kOptionMenuTexts[kOptionMenuCount] = {
    "カラー", "BGM", "SE", "ランキング登録", "ランキング登録名", "もどる",
};

struct sStatusDefault {
    const char* szText;
    int32_t nDigits;
};
// By status item, in the order of m_cgStatus; ResetLists reads one entry for each item.
const sStatusDefault kStatusDefaults[kStatusItemCount] = {
    {"スコア", 4}, {"スコア", 3}, {"HP", 0}, {"SP", 0}, {"人", 2},
};

// Indices into m_bbStock that start switched on; each must be below kStockTargetCount.
const int kStockOn[] = {0, 1, 13, 14, 16, 17, 19, 20, 21};

// N is taken from the array, so the menu is as long as its table. The items are enabled, since
// their constructor sets that and only the text is changed here.
template <size_t N>
cCheckedVector<cSysMenuItem> MenuOf(const char* const (&texts)[N])
{
    cCheckedVector<cSysMenuItem> menu(N);
    for (size_t i = 0; i < N; ++i) {
        menu[i].m_strText = texts[i];
    }
    return menu;
}

}  // namespace

cSystemData::cSystemData()
{
    Reset();
}

const cFieldTable& cSystemData::Fields() const
{
    // Built once, at the first call, and then returned for every object. The order is the order in
    // the file and must not change. From names the first version that holds a field and Until the
    // last one, hence the minus one for m_nObsolete: it is still read from the versions that
    // stored it, so that the fields behind it are found at the right place.
    static const cFieldTable s_Fields(*this, {
        Num(m_bClearOneUp).From(kVersionClearOneUp),
        Num(m_nOneUpScore),
        Num(m_bPauseHidesObjects),
        Num(m_bSymbols),
        Num(m_nFont).From(kVersionSystemFont),
        Num(m_bEvenSpacing).From(kVersionEvenSpacing),
        Num(m_bTestFlowsAlways).From(kVersionTestFlowsSetting),
        Num(m_bReplayKeys).From(kVersionClearWaitReplayKeys),
        Num(m_bTitlePictures).From(kVersionTitlePictures),
        Num(m_bStoryShareLives),
        Num(m_bDeathToMap).From(kVersionDeathToMap),
        Num(m_bMapShowLives).From(kVersionDeathToMap),
        Num(m_nChallengeWorlds),
        Num(m_bChallengeAllWorlds),
        Num(m_bStoryHiScore).From(kVersionModeScores),
        Num(m_bStoryTotalScore).From(kVersionModeScores),
        Num(m_bStoryResetVars).From(kVersionResetVars),
        Num(m_bStoryRetry).From(kVersionRetry),
        Num(m_bChallengeHiScore).From(kVersionModeScores),
        Num(m_bChallengeTotalScore).From(kVersionModeScores),
        Num(m_bChallengeResetVars).From(kVersionResetVars),
        Num(m_bChallengeRetry).From(kVersionRetry),
        Num(m_bFreeResetVars).From(kVersionResetVars),
        Num(m_bSingleResetVars).From(kVersionSingleResetVars),
        Num(m_nBitmapDepth).From(kVersionBitmapDepth),
        Num(m_byKeyR).From(kVersionBitmapDepth),
        Num(m_byKeyG).From(kVersionBitmapDepth),
        Num(m_byKeyB).From(kVersionBitmapDepth),
        Num(m_bCompatAutoScroll).From(kVersionCompatAutoScroll),
        Num(m_nObsolete).From(kVersionSystemObsoleteValue).Until(kVersionSystemObsoleteDropped - 1),
        Num(m_bCompatGiantFlyer).From(kVersionCompatGiantFlyer),
        Num(m_bDeathEffectOnStatus).From(kVersionDeathEffectOnStatus),
        Num(m_bInvincibleEffect).From(kVersionSystemInvincibleEffect),
        Num(m_nInvincibleSpeed).From(kVersionInvincibleSpeed),
        Num(m_bColourAnimation).From(kVersionColourAnimation),
        Num(m_bCompatFlowCheck).From(kVersionCompatFlowCheck),
        Str(m_strTitle),
    });
    return s_Fields;
}

void cSystemData::Reset()
{
    // Must come first, as it would wipe the defaults set below. A member not set here or in
    // ResetLists keeps the value Clear gives it, as m_bSymbols does.
    Clear();
    m_nOneUpScore = 100;
    m_bPauseHidesObjects = 1;
    m_nFont = kDefaultSysFont;
    m_bReplayKeys = 1;
    m_bTitlePictures = 1;
    m_nInvincibleSpeed = 16;
    m_bStoryShareLives = 1;
    m_bDeathToMap = 1;
    m_bMapShowLives = 1;
    m_nChallengeWorlds = 40;
    m_bChallengeAllWorlds = 1;
    m_bStoryHiScore = m_bStoryTotalScore = 1;
    m_bChallengeHiScore = m_bChallengeTotalScore = 1;
    m_bStoryResetVars = m_bChallengeResetVars = m_bFreeResetVars = 1;
    m_bStoryRetry = m_bChallengeRetry = 1;
    ResetLists();
}

// Each list is replaced as a whole, so lengths that came from a file don't survive a reset.
void cSystemData::ResetLists()
{
    m_bbStock.assign(kStockTargetCount, 0);
    for (int index : kStockOn) {
        m_bbStock[static_cast<size_t>(index)] = 1;
    }
    m_bbStockReset.assign(kStockTargetCount, 0);
    m_bbStockReset[11] = m_bbStockReset[12] = 1;

    m_cgStatus.assign(kStatusItemCount, cSysStatusItem());
    for (size_t i = 0; i < m_cgStatus.size(); ++i) {
        m_cgStatus[i].m_bShow = 1;
        m_cgStatus[i].m_bSymbol = 1;
        m_cgStatus[i].m_strText = kStatusDefaults[i].szText;
        m_cgStatus[i].m_nDigits = kStatusDefaults[i].nDigits;
    }

    // Replay mode is left out of the loop, so its ranking stays off and its genres stay 0, as the
    // constructor of cSysRankingSet sets them.
    m_cgModes.assign(kPlayModeCount, cSysRankingSet());
    for (int32_t mode : {kModeStory, kModeChallenge, kModeFree}) {
        m_cgModes[static_cast<size_t>(mode)].m_bRanking = 1;
        m_cgModes[static_cast<size_t>(mode)].m_bbGenres.assign(kRankingGenreCount, 1);
    }

    m_cgTitleMenu = MenuOf(kTitleMenuTexts);
    m_cgMapMenu = MenuOf(kMapMenuTexts);
    m_cgOptionMenu = MenuOf(kOptionMenuTexts);

    // In play mode order: story, challenge and free start with 5 lives, replay with 99.
    m_nnLives = {5, 5, 5, 99};
    m_nnInfinite = {1, 1, 1, 1};
    m_strlTerms.assign(std::begin(kDefaultTerms), std::end(kDefaultTerms));
    m_strlSound.assign(kSystemSoundCount, std::string());
    m_nnBgm.assign(kSystemMusicCount, 0);
    m_bbBgmLoop.assign(kSystemMusicCount, 1);

    // The order matters to ConvertOldLists, which puts Direct3D at index 0 and then changes the
    // entry at index 3, VSync in this order.
    m_cgIniKeys.assign(kIniKeyCount, cIniKey());
    m_cgIniKeys[0].SetInt("Direct3D", 2);
    m_cgIniKeys[1].SetInt("WindowMode", 0);
    m_cgIniKeys[2].SetInt("Bpp", 0);
    m_cgIniKeys[3].SetInt("VSync", 2);
    m_cgIniKeys[4].SetInt("ShowFps", 1);
    m_cgIniKeys[5].SetString("FreeStage", "");
}

void cSystemData::Read(cDataFile& file)
{
    if (file.Failed()) {
        return;
    }
    // A full copy, because the fields and lists are read straight into the members and a failure
    // may show only after many of them have changed.
    const cSystemData before(*this);
    const int32_t version = file.Version();
    cRecordBase::Read(file);
    ReadLists(file, version);
    if (file.Failed()) {
        *this = before;
        return;
    }
    // Runs only after a complete read. The conversions overwrite members by version alone, without
    // looking at whether the file delivered them.
    ConvertOldSettings(version);
    ConvertOldLists(version);
    // Last, so that the numbers are checked in the list as it finally stands.
    ClampBgmNumbers();
}

// Reads the lists in the order Write stores them, leaving out those the file's version doesn't
// have. Stock resets, infinite lives and music loops that are left out get their values from the
// conversion afterwards.
void cSystemData::ReadLists(cDataFile& file, int32_t version)
{
    if (file.Failed()) {
        return;
    }
    ReadByteList(file, m_bbStock);
    if (version >= kVersionStockReset) ReadByteList(file, m_bbStockReset);
    ReadRecordVector(file, m_cgStatus);
    ReadIntList(file, m_nnLives);
    if (version >= kVersionDeathToMap) ReadIntList(file, m_nnInfinite);
    if (version >= kVersionPlayModes) ReadRecordVector(file, m_cgModes);
    ReadStringList(file, m_strlTerms);
    ReadStringList(file, m_strlSound);
    ReadIntList(file, m_nnBgm);
    if (version >= kVersionSystemBgmLoop) ReadByteList(file, m_bbBgmLoop);
    ReadRecordVector(file, m_cgTitleMenu);
    ReadRecordVector(file, m_cgMapMenu);
    ReadRecordVector(file, m_cgOptionMenu);
    ReadRecordVector(file, m_cgIniKeys);
}

// Stores every list without a version check, so the order has to match ReadLists for the current
// version. The music check changes the object itself, not just what is written.
void cSystemData::Write(cDataFile& file)
{
    ClampBgmNumbers();
    cRecordBase::Write(file);
    WriteByteList(file, m_bbStock);
    WriteByteList(file, m_bbStockReset);
    WriteRecordVector(file, m_cgStatus);
    WriteIntList(file, m_nnLives);
    WriteIntList(file, m_nnInfinite);
    WriteRecordVector(file, m_cgModes);
    WriteStringList(file, m_strlTerms);
    WriteStringList(file, m_strlSound);
    WriteIntList(file, m_nnBgm);
    WriteByteList(file, m_bbBgmLoop);
    WriteRecordVector(file, m_cgTitleMenu);
    WriteRecordVector(file, m_cgMapMenu);
    WriteRecordVector(file, m_cgOptionMenu);
    WriteRecordVector(file, m_cgIniKeys);
}

void cSystemData::ClampBgmNumbers()
{
    const cProjectContext& context = CurrentProjectContext();
    for (int32_t& number : m_nnBgm) {
        // The cast turns a negative number into a very large row number: -1 is tested as
        // 4294967295.
        if (!context.IsRow(eDbTable::Bgm, static_cast<uint32_t>(number))) {
            number = 0;
        }
    }
}

// Counts flags that are not 0, so a stored byte of 2 still counts as one genre. Flags 1, 0, 1 give
// 2 while the ranking is on and 0 while it is off, whatever the genres say.
int cSystemData::CountEnabled(int32_t mode) const
{
    const cSysRankingSet& set = m_cgModes.At(mode);
    if (!set.m_bRanking) {
        return 0;
    }
    int count = 0;
    for (uint8_t genre : set.m_bbGenres) {
        count += genre != 0 ? 1 : 0;
    }
    return count;
}

// The base class compares what the field table lists, so each list is added here by hand. Lists of
// plain values use ==, lists of records go through RecordFieldListsDiffer, which reports a
// difference and is therefore negated.
int cSystemData::IsEqual(const cSystemData& other) const
{
    bool bSame = cRecordBase::IsEqual(other) && m_bbStock == other.m_bbStock &&
                 m_bbStockReset == other.m_bbStockReset && !RecordFieldListsDiffer(m_cgStatus, other.m_cgStatus) &&
                 m_nnLives == other.m_nnLives && m_nnInfinite == other.m_nnInfinite &&
                 !RecordFieldListsDiffer(m_cgModes, other.m_cgModes) && m_strlTerms == other.m_strlTerms &&
                 m_strlSound == other.m_strlSound && m_nnBgm == other.m_nnBgm &&
                 m_bbBgmLoop == other.m_bbBgmLoop && !RecordFieldListsDiffer(m_cgTitleMenu, other.m_cgTitleMenu) &&
                 !RecordFieldListsDiffer(m_cgMapMenu, other.m_cgMapMenu) &&
                 !RecordFieldListsDiffer(m_cgOptionMenu, other.m_cgOptionMenu) &&
                 !RecordFieldListsDiffer(m_cgIniKeys, other.m_cgIniKeys);
    return bSame ? 1 : 0;
}
