// PrjOption.dat in every layout it has had, with default elements that have
// conditions, flows and commands.

#include "data/records/PaletteElement.h"
#include "data/project/PrjOption.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"

namespace {

// A window placement of versions 71 to 129: its integers (the shown flag
// from 72, the last one from 122) and no strings.
void WriteOldPlacement(cDataFile& file, int32_t version, int32_t index)
{
    std::vector<int32_t> values;
    if (version >= 72) values.push_back(1);
    for (int32_t value : {10 * index, -5, 300, 200}) values.push_back(value);
    if (version >= 122) values.push_back(0);
    file.WriteU32(static_cast<uint32_t>(values.size()));
    for (int32_t value : values) file.WriteI32(value);
    file.WriteU32(0);
}

// The options as the data version being written laid them out (from 130 on
// the layout SavePrjOption writes): the header record, from 120 the default
// elements, from 71 to 129 eleven window placements, then the flag vectors
// of the uses the version held (from 50; placing from the common palette
// from 70).
int WriteOptionsAs(cPrjOption option, const std::string& path)
{
    const int32_t version = CurrentDataVersion;
    DataFilePtr file = OpenDataWrite(path);
    if (!file) {
        return 0;
    }
    option.cRecordBase::Write(*file);
    if (version >= 120) {
        option.m_DefBlock.Write(*file);
        option.m_DefChara.Write(*file);
        option.m_DefItem.Write(*file);
    }
    for (int32_t i = 0; i < 11 && version >= 71 && version <= 129; ++i) {
        WriteOldPlacement(*file, version, i);
    }
    for (int32_t use = 0; use < kPrjInheritUseCount && version >= 50; ++use) {
        if (use == kInheritUsePlacedCommon && version < 70) {
            continue;
        }
        for (const std::vector<uint8_t>& flags : option.m_bbInherit[use]) {
            WriteInheritFlags(*file, flags);
        }
    }
    return CloseFile(file) ? 1 : 0;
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
    const sSeedFileKind kind = {"options", -1, [option](const std::string& path) { return WriteOptionsAs(option, path); },
                                [](const std::string& path) { return cPrjOption().Load(path) == 1; }};
    AddEveryLayout(sink, kind);
    AddWrittenFile(sink, {"saved", -1,
                          [option](const std::string& path) {
                              cPrjOption copy(option);
                              return SavePrjOption(copy, path);
                          },
                          kind.Load});
    AddWrittenFile(sink, RecordFileKind("new", cPrjOption()));
}
