#pragma once
// The player's options, user_data\Option.dat: the colour variant of an
// 8-bit display, music on or off, the sound-effect volume, and how results
// are entered into the rankings, with the name they are entered under. The
// file is the data version and the record: four numbers, then the name.
// Read at start-up (a missing file keeps the defaults); written when the
// options scene ends, through a temporary file.

#include <cstdint>
#include <string>

#include "framework/RecordBase.h"

constexpr int32_t kColourVariantMax = 23;
constexpr int32_t kSeVolumeMax = 10;
constexpr int32_t kRankingModeCount = 4;
// Characters of the registration name (a double-byte one counts once).
constexpr int32_t kRankingNameChars = 3;

// How results are entered into the rankings.
enum : int32_t {
    kRankingManualEntered = 0,  // "手動登録（登録名入力）"
    kRankingManualFixed = 1,    // "手動登録（登録名固定）"
    kRankingAutoEntered = 2,    // "自動登録（登録名入力）"
    kRankingAutoFixed = 3,      // "自動登録（登録名固定）"
};
extern const char* const RankingModeNames[kRankingModeCount];

class cOptionRecord : public cRecordBase {
public:
    cOptionRecord();

    const cFieldTable& Fields() const override;
    // The record; values from outside their ranges are brought into them and
    // a longer name is cut to its first three characters.
    void Read(cDataFile& file) override;
    // The defaults: colour 0, music on, volume 7, manual entry, "aaa".
    void Reset();

    int32_t m_nColour;
    int32_t m_bBgm;
    int32_t m_nSeVolume;
    int32_t m_nRankingMode;
    std::string m_strName;
};

// Loaded, Missing (defaults kept) or Damaged (defaults kept; the caller
// tells the player).
eLoadResult LoadOptions(cOptionRecord& options, const std::string& path);
// Ok when the file was written whole, else why not; a failed write leaves
// the file there as it was.
sFileResult SaveOptions(cOptionRecord& options, const std::string& path);

// The player's options.
