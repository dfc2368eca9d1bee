#include "editor/stage/ProjectData.h"

#include <utility>

#include "data/files/DataPrompt.h"
#include "editor/stage/ProjectDatabase.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "data/stage/StageRecovery.h"
#include "data/project/SystemData.h"
#include "framework/DataFile.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "framework/Platform.h"

namespace {

const char* DataPath(eProjectPath entry) { return ProjectPaths[entry]; }
const char* DefaultPath(eProjectPath entry) { return ProjectPaths[entry + 1]; }

void ReportDamaged(const std::string& path, cDataPrompt* pPrompt)
{
    std::string text;
    FormatString(text, "%s のロードに失敗！\nファイルが壊れています。", path.c_str());
    ReportLogText(text);
    if (pPrompt) {
        pPrompt->ShowError(text);
    }
}

// The data\ file, else the default\ file, else reset; what did not come from
// data\ is saved there unless data\ holds a file that could not be read. Every
// attempt reads into a copy, so a damaged file changes nothing.
template <class T, class Reset, class Save>
void LoadOrDefault(T& record, eProjectPath entry, cDataPrompt* pPrompt, Reset reset, Save save)
{
    bool bDamaged = false;
    T loaded(record);
    if (LoadRecordFile(loaded, DataPath(entry), &bDamaged, pPrompt)) {
        record = std::move(loaded);
        return;
    }
    loaded = record;
    if (LoadRecordFile(loaded, DefaultPath(entry), nullptr, pPrompt)) {
        record = std::move(loaded);
    } else {
        reset(record);
    }
    if (!bDamaged) {
        save(record, DataPath(entry));
    }
}

void LoadVarNames(cNameRecordVector& names, cDataPrompt* pPrompt)
{
    bool bDamaged = false;
    if (LoadRecordTable(names, DataPath(kPathGValInfo), &bDamaged)) {
        return;
    }
    if (bDamaged) {
        ReportDamaged(DataPath(kPathGValInfo), pPrompt);
    }
    if (!LoadRecordTable(names, DefaultPath(kPathGValInfo))) {
        names.clear();
        names.resize(kCommonVarCount);
    }
    if (!bDamaged) {
        SaveRecordTable(names, DataPath(kPathGValInfo));
    }
}

void LoadSystemData(const sDatabaseRows& rows, cDataPrompt* pPrompt)
{
    SystemData.SetMusicRowCount(rows.Bgm);
    LoadOrDefault(SystemData, kPathSystem, pPrompt, [](cSystemData& s) { s.Reset(); },
                  [](cSystemData& s, const char* path) { SaveRecordFile(s, path); });
}

void LoadCommonPalette(cPalette& palette, cDataPrompt* pPrompt)
{
    LoadOrDefault(palette, kPathCommonPalette, pPrompt, [](cPalette& p) { p.Reset(); },
                  [](cPalette& p, const char* path) { p.Save(path); });
}

void LoadWorldMap(cWorldMap& map, cDataPrompt* pPrompt)
{
    // Without either file the map keeps what it has (a new map).
    LoadOrDefault(map, kPathWorldMap, pPrompt, [](cWorldMap&) {},
                  [](cWorldMap& m, const char* path) { SaveRecordFile(m, path); });
}

// The template stage is copied as it is: it is converted when a stage is made
// from it.
void CopyTemplateStage()
{
    const std::string dataPath = DataPath(kPathTemplateStage);
    const std::string extension = FileExtensions[kExtStage];
    std::string found;
    if (FindLatestVersionFile(found, dataPath, extension)) {
        return;
    }
    if (!FindLatestVersionFile(found, DefaultPath(kPathTemplateStage), extension) || found.size() < 3) {
        return;
    }
    const std::string target = dataPath.substr(0, dataPath.size() - 3) + found.substr(found.size() - 3);
    Platform().CopyFileTo(found, target, false);
}

void SetRowCounts(cProjectContext& context, const sDatabaseRows& rows)
{
    context.SetRowCount(eDbTable::AnimeSet, rows.AnimeSet);
    context.SetRowCount(eDbTable::Anime, rows.Anime);
    context.SetRowCount(eDbTable::BmpCharaExc, rows.BmpCharaExc);
    context.SetRowCount(eDbTable::SwordType, rows.SwordType);
    context.SetRowCount(eDbTable::Effect, rows.Effect);
    context.SetRowCount(eDbTable::CharaEffect, rows.CharaEffect);
    context.SetRowCount(eDbTable::ScrEffect, rows.ScrEffect);
    context.SetRowCount(eDbTable::Picture, rows.Picture);
    context.SetRowCount(eDbTable::Sound, rows.Sound);
    context.SetRowCount(eDbTable::Bgm, rows.Bgm);
}

void SetOptionDefaults(cProjectContext& context, const cPrjOption& option)
{
    context.SetDefaultBlock(option.m_DefBlock);
    context.SetDefaultChara(option.m_DefChara);
    context.SetDefaultItem(option.m_DefItem);
    for (int32_t i = 0; i < kPaletteListCount; ++i) {
        const ePaletteList list = static_cast<ePaletteList>(i);
        cProjectContext::cStageEntryInherit inherit;
        inherit.Kind = static_cast<uint8_t>(option.ParentKind(kInheritUseStageEntry, list));
        inherit.Flags = option.InheritFlags(kInheritUseStageEntry, list);
        context.SetStageEntryInherit(list, std::move(inherit));
    }
}

template <class V>
const typename V::value_type* EntryOf(const V& list, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

template <class V>
int32_t CountOf(const V& list)
{
    return static_cast<int32_t>(list.size());
}

void SetPaletteCounts(cProjectContext& context, const cProjectData& project)
{
    const cPalette& common = project.m_Palette;
    const cStage& stage = project.m_Stage;
    context.SetPaletteCount(ePalette::Common, ePaletteList::Block, CountOf(common.m_BlockList));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Chara, CountOf(common.m_CharaList));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Item, CountOf(common.m_ItemList));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Block, CountOf(stage.m_PaletteBlocks));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Chara, CountOf(stage.m_PaletteCharas));
    context.SetPaletteCount(ePalette::Stage, ePaletteList::Item, CountOf(stage.m_PaletteItems));
}

void SetLookups(cProjectContext& context)
{
    context.SetBlockLookup([](ePalette palette, int32_t index) {
        const cProjectData& p = ProjectData();
        return EntryOf(palette == ePalette::Common ? p.m_Palette.m_BlockList : p.m_Stage.m_PaletteBlocks, index);
    });
    context.SetCharaLookup([](ePalette palette, int32_t index) {
        const cProjectData& p = ProjectData();
        return EntryOf(palette == ePalette::Common ? p.m_Palette.m_CharaList : p.m_Stage.m_PaletteCharas, index);
    });
    context.SetItemLookup([](ePalette palette, int32_t index) {
        const cProjectData& p = ProjectData();
        return EntryOf(palette == ePalette::Common ? p.m_Palette.m_ItemList : p.m_Stage.m_PaletteItems, index);
    });
}

void CloseStage(cProjectData& project)
{
    project.m_bStageOpen = 0;
    project.m_Current.m_FilePath.clear();
}

}  // namespace

cProjectData& ProjectData()
{
    static cProjectData project;
    return project;
}

void InstallProjectContext()
{
    static cProjectContextScope scope(ProjectData().m_Context);
}

void UpdateProjectContext()
{
    cProjectData& project = ProjectData();
    SetRowCounts(project.m_Context, ProjectDatabaseRows());
    SetOptionDefaults(project.m_Context, project.m_Option);
    SetPaletteCounts(project.m_Context, project);
    SetLookups(project.m_Context);
}

int LoadProjectData(cDataPrompt* pPrompt)
{
    cProjectData& project = ProjectData();
    cProjectContext& context = project.m_Context;
    cProjectContextScope scope(context);
    SetLookups(context);
    LoadVarNames(project.m_VarNames, pPrompt);
    const sDatabaseRows rows = LoadProjectDatabase(pPrompt);
    SetRowCounts(context, rows);
    LoadSystemData(rows, pPrompt);
    // The options come before the common palette: they give its default
    // entries.
    LoadPrjOption(project.m_Option, pPrompt);
    SetOptionDefaults(context, project.m_Option);
    LoadCommonPalette(project.m_Palette, pPrompt);
    LoadWorldMap(project.m_WorldMap, pPrompt);
    CopyTemplateStage();
    SetPaletteCounts(context, project);
    CloseStage(project);
    return 1;
}

int SaveProjectData()
{
    cProjectData& project = ProjectData();
    cProjectContextScope scope(project.m_Context);
    int bOk = SaveRecordTable(project.m_VarNames, DataPath(kPathGValInfo));
    bOk &= SaveProjectDatabase();
    bOk &= SaveRecordFile(SystemData, DataPath(kPathSystem));
    bOk &= SavePrjOption(project.m_Option, DataPath(kPathPrjOption));
    bOk &= project.m_Palette.Save(DataPath(kPathCommonPalette));
    bOk &= SaveRecordFile(project.m_WorldMap, DataPath(kPathWorldMap));
    return bOk;
}

int LoadStartupStageData(const std::string& path)
{
    cProjectData& project = ProjectData();
    cProjectContextScope scope(project.m_Context);
    int result = 0;
    if (!path.empty()) {
        RecoverBrokenStage(path);
    }
    if (!path.empty() && project.m_Current.LoadStage(project.m_Stage, path)) {
        project.m_bStageOpen = 1;
        result = 1;
    } else {
        project.m_Stage.SetDefaults();
        project.m_Stage.SetSize(kStartupStageSize, kStartupStageSize, 0, 0);
        CloseStage(project);
    }
    SetPaletteCounts(project.m_Context, project);
    return result;
}
