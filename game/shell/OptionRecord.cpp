/*
 * Keeps the player's options as a record that sets its own defaults and checks what it reads, with
 * two thin functions to load and save it.
 */
#include "game/shell/OptionRecord.h"

#include <algorithm>

#include "data/files/RecordFile.h"
#include "framework/Cp932Text.h"


// Indexed by the ranking mode, so the order must follow kRankingManualEntered to
// kRankingAutoFixed.
const char* const RankingModeNames[kRankingModeCount] = {
    "手動登録（登録名入力）",
    "手動登録（登録名固定）",
    "自動登録（登録名入力）",
    "自動登録（登録名固定）",
};

cOptionRecord::cOptionRecord()
{
    Reset();
}

const cFieldTable& cOptionRecord::Fields() const
{
    static const cFieldTable s_Fields(*this, {
        Num(m_nColour),
        Num(m_bBgm),
        Num(m_nSeVolume),
        Num(m_nRankingMode),
        Str(m_strName),
    });
    return s_Fields;
}

void cOptionRecord::Reset()
{
    m_nColour = 0;
    m_bBgm = 1;
    m_nSeVolume = 7;
    m_nRankingMode = kRankingManualEntered;
    m_strName = "aaa";
}

void cOptionRecord::Read(cDataFile& file)
{
    cRecordBase::Read(file);
    if (file.Failed()) {
        return;
    }
    m_nColour = std::clamp(m_nColour, 0, kColourVariantMax);
    m_bBgm = m_bBgm ? 1 : 0;
    m_nSeVolume = std::clamp(m_nSeVolume, 0, kSeVolumeMax);
    // The mode picks a row of RankingModeNames: a 7 in the file becomes 3.
    m_nRankingMode = std::clamp(m_nRankingMode, 0, kRankingModeCount - 1);
    // The limit counts characters while resize takes bytes: three double-byte characters keep six
    // bytes.
    m_strName.resize(MbPrefixBytes(m_strName, kRankingNameChars, true));
}

eLoadResult LoadOptions(cOptionRecord& options, const std::string& path)
{
    return LoadRecordFile(options, path);
}

sFileResult SaveOptions(cOptionRecord& options, const std::string& path)
{
    return SaveRecordFile(options, path);
}
