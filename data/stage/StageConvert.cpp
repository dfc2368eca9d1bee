// Conversion of stages stored by older releases.

#include "data/FormatVersions.h"
#include "data/stage/SettingValues.h"
#include "data/stage/Stage.h"

// Each test stands alone, so a file older than several of these versions takes all their fixes in
// one pass. Read calls this once the whole stage is in and before Normalize, which then works on
// the filled-in values.
void cStage::ApplyOldFixes(int32_t version)
{
    if (version < kVersionFlyingCharaHit) {
        m_PlayerCharaHit[kHitFlyW] = m_PlayerCharaHit[kHitWalkW];
        m_PlayerCharaHit[kHitFlyH] = m_PlayerCharaHit[kHitWalkH];
        m_EnemyCharaHit[kHitFlyW] = m_EnemyCharaHit[kHitWalkW];
        m_EnemyCharaHit[kHitFlyH] = m_EnemyCharaHit[kHitWalkH];
        SetPair(m_PlayerCharaHitPos, 0, 0);
        SetPair(m_EnemyCharaHitPos, 0, 0);
    }
    if (version < kVersionBgmLoop) m_bBgmLoop = 1;
    // Resized first so that entries 3 and 4 exist when the file stored a shorter list; the two are
    // zeroed even if it did store them.
    if (version < kVersionRankingGenres) {
        m_Ranking.resize(kRankingCount, 0);
        m_Ranking[3] = 0;
        m_Ranking[4] = 0;
    }
    if (version < kVersionStageStatusWindow) m_bStatusWindow = 1;
    if (version < kVersionClearWaitReplayKeys) m_bNoClearWait = 0;
    if (version < kVersionKeepSameBgm) m_bKeepSameBgm = 0;
    if (version < kVersionBlockHitBoxes) {
        SetBox(m_PlayerBlockHit, 16, 24, 16, 16);
        SetPair(m_PlayerBlockHitPos, 1, 0);
        SetBox(m_EnemyBlockHit, 16, 30, 16, 30);
        SetPair(m_EnemyBlockHitPos, 1, 1);
        m_PlayerHitShow[0] = 0;
        m_PlayerHitColor[0] = 5;
    }
    if (version < kVersionShowReady) m_bShowReady = 0;
}
