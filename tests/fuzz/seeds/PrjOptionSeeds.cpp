// PrjOption.dat in every layout it has had, with default elements that have
// conditions, flows and commands.

#include "data/FormatVersions.h"
#include "data/project/PrjOption.h"
#include "data/project/WindowPlaceRecord.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"

namespace {

// The options as the file's data version lays them out (from version 130 on
// the layout SavePrjOption writes): the header record, the default elements,
// the window placements of versions 71 to 129, then the flag vectors of the
// uses the version held.
void WriteOptions(cPrjOption option, cDataFile& file)
{
    const int32_t version = file.Version();
    option.cRecordBase::Write(file);
    if (version >= kVersionOptionDefaults) {
        option.m_DefBlock.Write(file);
        option.m_DefChara.Write(file);
        option.m_DefItem.Write(file);
    }
    for (int32_t i = 0; i < 11 && version >= kVersionOptionWindowPlaces && version < kVersionConfigTemplate; ++i) {
        cWindowPlaceRecord place;
        place.m_bValid = 1;
        place.m_nX = 10 * i;
        place.m_nWidth = 300;
        place.m_nHeight = 200;
        place.Write(file);
    }
    for (int32_t use = 0; use < kPrjInheritUseCount && version >= kVersionOptionInheritFlags; ++use) {
        if (use == kInheritUsePlacedCommon && version < kVersionOptionPlacedCommon) {
            continue;
        }
        for (const cInheritFlags& flags : option.m_bbInherit[use]) {
            flags.Write(file);
        }
    }
}

}  // namespace

void WritePrjOptionSeeds(cSeedSink& sink)
{
    cPrjOption option;
    option.m_DefBlock = SampleBlock();
    option.m_DefChara = SampleChara();
    option.m_DefItem = SampleItem();
    option.m_strGamePath = "..\\ゲーム\\Game.exe";
    option.m_nOldVersionPolicy = kOldVersionDelete;
    option.m_nnParentKind[kInheritUseStageEntry][1] = 1;
    const sSeedFileKind kind = {"options", -1, [option](cDataFile& file) { WriteOptions(option, file); },
                                [](const std::string& path) { return cPrjOption().Load(path) == eLoadResult::Loaded; }};
    AddEveryLayout(sink, kind);
    AddWrittenFile(sink, RecordFileKind("new", cPrjOption()));
}
