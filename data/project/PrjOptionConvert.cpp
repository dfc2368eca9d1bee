// Conversion of project options stored by older releases.

#include "data/FormatVersions.h"
#include "data/project/PrjOption.h"

namespace {

constexpr size_t kFlagCounts[kPaletteListCount] = {kBlockInheritCount, kCharaInheritCount, kItemInheritCount};
constexpr int32_t kOldWindowPlaceCount = 11;

size_t ListIndex(ePaletteList list)
{
    return static_cast<size_t>(list);
}

// A window placement as the files that hold them store it; read and dropped.
class cOldWindowPlace : public cRecordBase {
public:
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {
            Num(m_bValid).From(kVersionWindowPlaceValid),
            Num(m_nX),
            Num(m_nY),
            Num(m_nWidth),
            Num(m_nHeight),
            Num(m_bShown).From(kVersionWindowPlaceShown),
        });
        return s_Fields;
    }

private:
    int32_t m_bValid = 0, m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0, m_bShown = 0;
};

}  // namespace

void cPrjOption::SkipOldWindowPlaces(cDataFile& file)
{
    const int32_t version = file.Version();
    if (version < kVersionOptionWindowPlaces || version >= kVersionConfigTemplate) {
        return;
    }
    for (int32_t i = 0; i < kOldWindowPlaceCount && !file.Failed(); ++i) {
        cOldWindowPlace place;
        place.Read(file);
    }
}

void cPrjOption::ConvertOld(int32_t version)
{
    if (version < kVersionOldVersionPolicy) m_nOldVersionPolicy = kOldVersionMove;
    ConvertOldFlags(version);
}

// Only the vectors the file held are in its version's order; the others
// keep the current defaults.
bool cPrjOption::IsFlagUseInFile(int32_t use, int32_t version)
{
    return version >= kVersionOptionInheritFlags && (use != kInheritUsePlacedCommon || version >= kVersionOptionPlacedCommon);
}

void cPrjOption::ConvertOldFlags(int32_t version)
{
    if (version < kVersionOptionCharaFlags) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            if (IsFlagUseInFile(use, version)) {
                m_bbInherit[use][ListIndex(ePaletteList::Chara)].resize(kCharaInheritCount, 0);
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
                m_bbInherit[use][ListIndex(ePaletteList::Block)].resize(kBlockInheritCount, 0);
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
    const size_t l = ListIndex(list);
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        if (!IsFlagUseInFile(use, version)) {
            continue;
        }
        cInheritFlags& flags = m_bbInherit[use][l];
        flags.resize(kFlagCounts[l], 0);
        flags.InsertShifting(index, use == kInheritUseStageEntry ? 0 : 1);
    }
}
