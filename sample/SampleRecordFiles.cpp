// Of the sample's sources, this file and SampleDatabase.cpp are the ones
// that write the project's record files.

#include "sample/SampleRecordFiles.h"

#include "data/project/Palette.h"
#include "data/project/PrjOption.h"
#include "data/records/ProjectContext.h"
#include "data/project/ProjectContextSetup.h"
#include "editor/stage/ProjectData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "data/stage/Stage.h"
#include "data/stage/StageRecords.h"
#include "sample/HeavyStage.h"
#include "sample/SampleEntities.h"
#include "sample/SampleIds.h"
#include "sample/SampleSettings.h"
#include "sample/SampleStages.h"

namespace {

// Number of name records in the common-variable table; both folders get them as constructed, since
// neither writer fills them in.
constexpr int32_t kCommonVarCount = 256;

// Gives a pointer into the list itself, or null for an index outside it, so the result holds only
// until the list is resized or replaced.
template <class V>
const typename V::value_type* EntryOf(const V& list, int32_t index)
{
    return list.IsValidIndex(index) ? &list[static_cast<size_t>(index)] : nullptr;
}

// What the records see while they are written: the database's row counts,
// the options' default records and stage-entry inheritance, and the common
// palette (which must outlive the context).
cProjectContext ProjectContext(const cDatabase& database, const cPrjOption& option, const cPalette& common)
{
    cProjectContext context;
    SetContextRowCounts(context, database);
    SetContextOptionDefaults(context, option);
    // The counts are taken now, while the lookups below read the palette when called. The palette
    // must therefore be filled before this function runs, or the two would disagree.
    context.SetPaletteCount(ePalette::Common, ePaletteList::Block, static_cast<int32_t>(common.m_BlockList.size()));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Chara, static_cast<int32_t>(common.m_CharaList.size()));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Item, static_cast<int32_t>(common.m_ItemList.size()));
    // The capture refers to the caller's palette, so it stays good after the context is returned,
    // for as long as that palette lives. A palette other than the common one gives null.
    context.SetBlockLookup([&common](ePalette palette, int32_t index) {
        return palette == ePalette::Common ? EntryOf(common.m_BlockList, index) : nullptr;
    });
    context.SetCharaLookup([&common](ePalette palette, int32_t index) {
        return palette == ePalette::Common ? EntryOf(common.m_CharaList, index) : nullptr;
    });
    context.SetItemLookup([&common](ePalette palette, int32_t index) {
        return palette == ePalette::Common ? EntryOf(common.m_ItemList, index) : nullptr;
    });
    return context;
}

// The files both folders have; path(entry) names each in its folder.
struct sProjectRecords {
    cNameRecordVector VarNames = cNameRecordVector(kCommonVarCount);
    cSystemData System;
    cPrjOption Option;
    cPalette Palette;
    cWorldMap WorldMap;
};

// The path function picks the folder: DefaultPath for the factory files, DataPath for the sample
// game. Each path is used twice, to save the file and to name it if the save fails, and a failed
// save does not keep the next from being tried.
void SaveRecords(cSampleOutput& out, sProjectRecords& records, const char* (*path)(eProjectPath))
{
    out.Check(SaveRecordTable(records.VarNames, out.Path(path(kPathGValInfo))), path(kPathGValInfo));
    out.Check(SaveRecordFile(records.System, out.Path(path(kPathSystem))), path(kPathSystem));
    out.Check(SavePrjOption(records.Option, out.Path(path(kPathPrjOption))), path(kPathPrjOption));
    out.Check(records.Palette.Save(out.Path(path(kPathCommonPalette))), path(kPathCommonPalette));
    out.Check(SaveRecordFile(records.WorldMap, out.Path(path(kPathWorldMap))), path(kPathWorldMap));
}

void SaveStage(cSampleOutput& out, cStage& stage, const std::string& path)
{
    out.Check(stage.Save(out.Path(path)), path);
}

}  // namespace

void WriteDefaultFiles(cSampleOutput& out, const cDatabase& database)
{
    // Left as constructed: the default members are themselves the factory records.
    sProjectRecords records;
    const cProjectContext context = ProjectContext(database, records.Option, records.Palette);
    // Locals are destroyed in reverse order, so the scope ends before the context, and the context
    // before the records its lookups refer to. Keep this order of declaration.
    cProjectContextScope scope(context);
    SaveRecords(out, records, DefaultPath);
    cStage newStage;
    SaveStage(out, newStage, std::string("default\\stg4\\") + kTemplateStage);
}

void WriteSampleFiles(cSampleOutput& out, const cDatabase& database)
{
    sProjectRecords records;
    // The records are filled before the context is made, because ProjectContext takes the
    // palette's sizes at that moment. The options and variable names keep their defaults.
    records.System = SampleSystemData();
    records.Palette = SampleCommonPalette();
    records.WorldMap = SampleWorldMap();
    const cProjectContext context = ProjectContext(database, records.Option, records.Palette);
    cProjectContextScope scope(context);
    SaveRecords(out, records, DataPath);
    // Built from the same palette, options and context that the saves use, so block and character
    // numbers in the stages match the palette just written.
    for (sSampleStage& stage : SampleStages(records.Palette, records.Option, context)) {
        SaveStage(out, stage.Stage, stage.Path);
    }
    // Has the same file name as the template under default\stg4, but holds the sample's own stage
    // instead of a newly constructed one.
    cStage newStage = SampleTemplateStage();
    SaveStage(out, newStage, std::string("data\\stg4\\") + kTemplateStage);
    cEditConfig config = SampleEditConfig();
    // The editor configuration is not under data\, so its path comes straight from the table
    // instead of through DataPath.
    out.Check(SaveRecordFile(config, out.Path(ProjectPaths[kPathEditConfig])), ProjectPaths[kPathEditConfig]);
}

void WriteHeavyStage(cSampleOutput& out, const cDatabase& database)
{
    // Made anew only for the context's counts and lookups; nothing but the stage is saved here.
    const cPalette palette = SampleCommonPalette();
    const cPrjOption option;
    const cProjectContext context = ProjectContext(database, option, palette);
    cProjectContextScope scope(context);
    cStage stage = HeavyStage();
    SaveStage(out, stage, kHeavyStage);
}
