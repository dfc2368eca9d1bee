// Stages, stage palettes and common palettes with an entry and a cell of
// each kind, in every layout their writers have had; the first byte picks
// the kind (see StageFileFuzz.cpp).

#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"

namespace {

enum : int { kPickStage = 0, kPickStagePalette = 1, kPickCommonPalette = 2 };

sSeedFileKind StagePaletteKind(const cStage& stage)
{
    return {"stage-palette", kPickStagePalette,
            [stage](cDataFile& file) {
                cStage copy(stage);
                WriteRecordVector(file, copy.m_PaletteBlocks);
                WriteRecordVector(file, copy.m_PaletteCharas);
                WriteRecordVector(file, copy.m_PaletteItems);
            },
            [](const std::string& path) { return cStage().LoadPalette(path) == eLoadResult::Loaded; }};
}

}  // namespace

void WriteStageFileSeeds(cSeedSink& sink)
{
    const cStage stage = SampleStage();
    AddEveryLayout(sink, RecordFileKind("stage", stage, kPickStage));
    cStage fresh;
    fresh.SetDefaults();
    AddWrittenFile(sink, RecordFileKind("stage-new", fresh, kPickStage));
    AddEveryLayout(sink, StagePaletteKind(stage));

    cPalette palette;
    palette.m_BlockList.push_back(SampleBlock());
    palette.m_CharaList.push_back(SampleChara());
    palette.m_ItemList.push_back(SampleItem());
    AddEveryLayout(sink, RecordFileKind("common-palette", palette, kPickCommonPalette));
}
