// Conversion of System.dat files written by older releases. Each step applies
// to files older than the release named in it, oldest first, so a very old
// file passes through all of them.

#include "data/FormatVersions.h"
#include "data/project/SystemData.h"
#include "data/project/SystemDataLists.h"

namespace {

// Added entries are 0; a longer list is cut to size.
void Resize(cCheckedVector<uint8_t>& list, size_t size)
{
    list.resize(size, 0);
}

}  // namespace

// Gives settings that the file's version didn't store the value an old project gets, which is
// often not the one Reset gives a new project: retry is on after Reset but off here, and
// m_bTitlePictures likewise.
void cSystemData::ConvertOldSettings(int32_t version)
{
    if (version < kVersionTestFlowsSetting) m_bTestFlowsAlways = 0;
    if (version < kVersionTitlePictures) m_bTitlePictures = 0;
    if (version < kVersionModeScores) {
        m_bStoryHiScore = m_bStoryTotalScore = 1;
        m_bChallengeHiScore = m_bChallengeTotalScore = 1;
    }
    if (version < kVersionEvenSpacing) m_bEvenSpacing = 0;
    if (version < kVersionClearWaitReplayKeys) m_bReplayKeys = 1;
    if (version < kVersionClearOneUp) m_bClearOneUp = 1;
    if (version < kVersionBitmapDepth) {
        m_nBitmapDepth = 0;
        m_byKeyR = 0;
        m_byKeyG = 177;
        m_byKeyB = 0;
    }
    if (version < kVersionResetVars) m_bStoryResetVars = m_bChallengeResetVars = m_bFreeResetVars = 1;
    if (version < kVersionDeathToMap) m_bDeathToMap = m_bMapShowLives = 0;
    if (version < kVersionSingleResetVars) m_bSingleResetVars = 1;
    if (version < kVersionSystemFont) m_nFont = kDefaultSysFont;
    if (version < kVersionCompatAutoScroll) m_bCompatAutoScroll = 1;
    if (version < kVersionRetry) m_bStoryRetry = m_bChallengeRetry = 0;
    if (version < kVersionCompatGiantFlyer) m_bCompatGiantFlyer = 1;
    if (version < kVersionDeathEffectOnStatus) m_bDeathEffectOnStatus = 0;
    if (version < kVersionSystemInvincibleEffect) m_bInvincibleEffect = 1;
    // Depends on m_nBitmapDepth, so it must stay behind the bitmap step above. A file without a
    // stored depth has just been given 0 and so gets 1 here; a file that stored depth 1 gets 0.
    if (version < kVersionColourAnimation) m_bColourAnimation = m_nBitmapDepth == 0 ? 1 : 0;
    if (version < kVersionInvincibleSpeed) m_nInvincibleSpeed = 16;
    if (version < kVersionCompatFlowCheck) m_bCompatFlowCheck = 1;
}

// Stock targets added later: the insertions end at their current places
// ("防御力" at 18, "体当たりの当たり判定範囲" at 15, "オートスクロールとシンクロ" at 9).
void cSystemData::ConvertOldStock(int32_t version)
{
    // For a file older than all three insertions the entry goes in at 16, moves to 17 with the
    // insertion at 14 and to 18 with the one at 9. In the reverse order it would stay at 16.
    if (version < kVersionDefense) {
        // Padding first lets the insertion push out a filler instead of a real entry: a list of 22
        // grows to 25, and the three insertions use up the three fillers.
        Resize(m_bbStock, kStockTargetCount);
        InsertKeepingLength(m_bbStock, 16, uint8_t{1});
    }
    if (version < kVersionBodyHitArea) {
        Resize(m_bbStock, kStockTargetCount);
        InsertKeepingLength(m_bbStock, 14, uint8_t{0});
    }
    if (version < kVersionScrollSync) {
        Resize(m_bbStock, kStockTargetCount);
        InsertKeepingLength(m_bbStock, 9, uint8_t{0});
    }
    // All off, unlike Reset, which switches on entries 11 and 12.
    if (version < kVersionStockReset) {
        m_bbStockReset.assign(kStockTargetCount, 0);
    }
}

void cSystemData::ConvertOldTerms(int32_t version)
{
    if (version < kVersionAutoSave) {
        m_strlTerms.resize(kTermCount);
        // Inserted back to front at the same index, so the three end up as on, off and unknown
        // place at 12, 13 and 14. The two insertions of the next step move them to 14, 15 and 16,
        // their places in kDefaultTerms.
        InsertKeepingLength(m_strlTerms, 12, std::string("保存先が不明です！一度は「セーブ」して下さい！"));
        InsertKeepingLength(m_strlTerms, 12, std::string("オートセーブＯＦＦ"));
        InsertKeepingLength(m_strlTerms, 12, std::string("オートセーブＯＮ"));
    }
    if (version < kVersionRankingGenres) {
        m_strlTerms.resize(kTermCount);
        InsertKeepingLength(m_strlTerms, 8, std::string("残りHP"));
        InsertKeepingLength(m_strlTerms, 9, std::string("残りSP"));
    }
    // Inserted last and in rising order, so 22 and 23 are already the final places.
    if (version < kVersionRetryTerms) {
        m_strlTerms.resize(kTermCount);
        InsertKeepingLength(m_strlTerms, 22, std::string("リトライ"));
        InsertKeepingLength(m_strlTerms, 23, std::string("マップへ戻る"));
    }
}

void cSystemData::ConvertOldLists(int32_t version)
{
    ConvertOldStock(version);
    ConvertOldTerms(version);
    if (version < kVersionAutoSave) {
        // Three old entries become four with an empty one at the end, which the insertion at 1
        // pushes out again.
        m_cgMapMenu.resize(kMapMenuCount);
        cSysMenuItem autoSave;
        autoSave.m_strText = "オートセーブ";
        InsertKeepingLength(m_cgMapMenu, 1, autoSave);
    }
    if (version < kVersionRankingGenres) {
        for (cSysRankingSet& set : m_cgModes) {
            // Makes sure that entries 3 and 4 exist before they are switched off.
            Resize(set.m_bbGenres, kRankingGenreCount);
            set.m_bbGenres[3] = set.m_bbGenres[4] = 0;
        }
    }
    if (version < kVersionDeathToMap) {
        // Only replay mode has infinite lives here, whereas Reset sets all four modes to 1.
        m_nnInfinite = {0, 0, 0, 1};
    }
    if (version < kVersionSystemBgmLoop) {
        m_bbBgmLoop.assign(kSystemMusicCount, 1);
    }
    if (version < kVersionIniDirect3D) {
        m_cgIniKeys.resize(kIniKeyCount);
        cIniKey direct3D;
        // An old project gets 1, not the 2 that Reset gives.
        direct3D.SetInt("Direct3D", 1);
        InsertKeepingLength(m_cgIniKeys, 0, direct3D);
        // Has to follow the insertion, which moves the entry from index 2 to 3. The key is picked
        // by position, not by name.
        m_cgIniKeys[3].m_nDefault = 2;
    }
}
