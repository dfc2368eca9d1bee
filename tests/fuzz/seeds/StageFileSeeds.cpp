// Stages, stage palettes and common palettes with an entry and a cell of
// each kind, in every layout their writers have had; the first byte picks
// the kind (see StageFileFuzz.cpp).

#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "seeds/SampleRecords.h"
#include "seeds/SeedFiles.h"

namespace {

enum : int { kPickStage = 0, kPickStagePalette = 1, kPickCommonPalette = 2 };

cStage SampleStage()
{
    cStage stage;
    stage.SetDefaults();
    stage.SetSize(6, 5, 0, 0);
    stage.m_Name = "ステージ";
    stage.m_bTimeLimit = 1;
    stage.m_HitLevel = 12;
    stage.m_PaletteBlocks.push_back(SampleBlock());
    stage.m_PaletteCharas.push_back(SampleChara());
    stage.m_PaletteItems.push_back(SampleItem());
    stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(0, 4))] = SampleBlock();
    stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(5, 4))] = SampleBlock();
    cEdChara hero = SampleChara();
    hero.m_Control = 0;
    stage.PutChara(stage.CellIndex(1, 3), hero);
    cEdChara holder = SampleChara();
    holder.m_HoldItem = 1;
    stage.PutChara(stage.CellIndex(3, 3), holder);
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(3, 3))] = SampleItem();
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(4, 2))] = SampleItem();
    stage.m_BackList.push_back(cStageBack());
    stage.m_BackList.back().m_SpeedX = 0.5;
    stage.m_VarNames[0].m_Name = "変数";
    stage.m_AutoVanish[0].SetAll(1, 3);
    return stage;
}

sSeedFileKind StagePaletteKind(const cStage& stage)
{
    return {"stage-palette", kPickStagePalette,
            [stage](const std::string& path) { return cStage(stage).SavePalette(path); },
            [](const std::string& path) { return cStage().LoadPalette(path, 0) == 1; }};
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
