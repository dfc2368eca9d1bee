// Conversion of project options stored by older releases.

#include "data/FormatVersions.h"
#include "data/project/PrjOption.h"
#include "data/project/WindowPlaceRecord.h"

namespace {

// Indexed by ePaletteList, so the entries must stay in the order block, character, item.
// InsertGroup sizes a flag vector to these counts before it inserts.
constexpr size_t kInheritFlagCounts[kPaletteListCount] = {kBlockInheritCount, kCharaInheritCount, kItemInheritCount};
constexpr int32_t kOldWindowPlaceCount = 11;

size_t PaletteListIndex(ePaletteList list)
{
    return static_cast<size_t>(list);
}

}  // namespace

// The records have to be read even though nothing keeps them, or the next read would start in the
// middle of them. The range is half open: a file of version kVersionConfigTemplate itself no
// longer holds any.
void cPrjOption::SkipOldWindowPlaces(cDataFile& file)
{
    const int32_t version = file.Version();
    if (version < kVersionOptionWindowPlaces || version >= kVersionConfigTemplate) {
        return;
    }
    for (int32_t i = 0; i < kOldWindowPlaceCount && !file.Failed(); ++i) {
        cWindowPlaceRecord place;  // read and dropped
        place.Read(file);
    }
}

void cPrjOption::ConvertOld(int32_t version)
{
    // Replaces whatever the object held, so the result for an old file doesn't depend on its
    // earlier contents.
    if (version < kVersionOldVersionPolicy) m_nOldVersionPolicy = kOldVersionMove;
    ConvertOldFlags(version);
}

// Only the vectors the file held are in its version's order; the others
// keep the current defaults.
bool cPrjOption::IsFlagUseInFile(int32_t use, int32_t version)
{
    // A file between the two versions holds the vectors of uses 0 and 2 but not those of use 1.
    return version >= kVersionOptionInheritFlags && (use != kInheritUsePlacedCommon || version >= kVersionOptionPlacedCommon);
}

// The steps must stay in this order, because each index counts in the layout its step finds. The
// character group put in at 24 moves to 25 when the last step inserts at 21, and the one put in at
// 27 ends at 29.
void cPrjOption::ConvertOldFlags(int32_t version)
{
    if (version < kVersionOptionCharaFlags) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            if (IsFlagUseInFile(use, version)) {
                m_bbInherit[use][PaletteListIndex(ePaletteList::Chara)].resize(kCharaInheritCount, 0);
            }
        }
    }
    if (version < kVersionMarkInheritGroups) {
        InsertGroup(ePaletteList::Block, 5, version);
        InsertGroup(ePaletteList::Chara, 14, version);
        InsertGroup(ePaletteList::Item, 7, version);
    }
    if (version < kVersionOptionBlockFlags) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            if (IsFlagUseInFile(use, version)) {
                m_bbInherit[use][PaletteListIndex(ePaletteList::Block)].resize(kBlockInheritCount, 0);
            }
        }
    }
    if (version < kVersionCharaIdInheritGroup) InsertGroup(ePaletteList::Chara, 3, version);
    if (version < kVersionDefense) InsertGroup(ePaletteList::Chara, 27, version);
    if (version < kVersionBodyHitArea) InsertGroup(ePaletteList::Chara, 24, version);
    if (version < kVersionScrollSync) InsertGroup(ePaletteList::Chara, 21, version);
}

// A group added later: new stage palette entries keep their own, placed
// cells take it from their parent.
void cPrjOption::InsertGroup(ePaletteList list, size_t index, int32_t version)
{
    const size_t l = PaletteListIndex(list);
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        // A vector the file didn't hold is already in the current order, so an insertion would
        // push its flags out of place.
        if (!IsFlagUseInFile(use, version)) {
            continue;
        }
        cInheritFlags& flags = m_bbInherit[use][l];
        // Brings a short vector to the current length first, so that index lies inside it; the
        // added flags are 0.
        flags.resize(kInheritFlagCounts[l], 0);
        flags.InsertShifting(index, use == kInheritUseStageEntry ? 0 : 1);
    }
}
