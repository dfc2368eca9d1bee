/*
 * Loads and saves the project's data files and keeps the context in step with them. The
 * constructor hands the context lookups that read the live lists, whereas palette counts are
 * passed as plain numbers and have to be set again after a palette changes. LoadProjectData sends
 * most files through LoadWithFallback, with actions that say how to load, build and save each. It
 * ends by closing the stage, so LoadStartupStageData has to come after it. Loading and saving both
 * run with the project's context installed.
 */
#include "editor/stage/ProjectData.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "data/files/DataPrompt.h"
#include "data/files/ProjectFileLoad.h"
#include "data/files/ProjectPaths.h"
#include "data/project/ProjectContextSetup.h"
#include "data/stage/StageRecovery.h"
#include "framework/DataFile.h"
#include "framework/PathText.h"
#include "framework/Platform.h"
#include "framework/TemporaryFile.h"

namespace {

sFallbackResult LoadVarNames(cNameRecordVector& names, cDataPrompt* pPrompt)
{
    sFileActions actions = RecordTableActions(names);
    // The list is cleared before it is resized, so that names left by an earlier read cannot
    // survive among the new entries.
    actions.BuiltIn = [&names] {
        names.clear();
        names.resize(kCommonVarCount);
    };
    return LoadWithFallback(DataPath(kPathGValInfo), DefaultPath(kPathGValInfo), actions, {}, pPrompt);
}

sFallbackResult LoadSystemData(cProjectData& project, cDataPrompt* pPrompt)
{
    cSystemData& system = project.m_System;
    sFileActions actions = RecordFileActions(system);
    actions.BuiltIn = [&system] { system.Reset(); };
    return LoadWithFallback(DataPath(kPathSystem), DefaultPath(kPathSystem), actions, {}, pPrompt);
}

sFallbackResult LoadCommonPalette(cPalette& palette, cDataPrompt* pPrompt)
{
    // The palette brings its own Load and Save, so its actions are put together here instead of
    // coming from RecordFileActions.
    sFileActions actions;
    actions.Load = [&palette](const std::string& path, const sReadOptions& options) {
        return palette.Load(path, options);
    };
    actions.BuiltIn = [&palette] { palette.Reset(); };
    actions.Save = [&palette](const std::string& path) { return palette.Save(path); };
    return LoadWithFallback(DataPath(kPathCommonPalette), DefaultPath(kPathCommonPalette), actions, {}, pPrompt);
}

// Without either file the map keeps what it has (a new map).
sFallbackResult LoadWorldMap(cWorldMap& map, cDataPrompt* pPrompt)
{
    return LoadWithFallback(DataPath(kPathWorldMap), DefaultPath(kPathWorldMap), RecordFileActions(map), {}, pPrompt);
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
    // The last three characters of the name are the version, and the copy takes them from the file
    // found: a factory file ending in 105 gives a target ending in 105. The size test above keeps
    // substr within the found name.
    const std::string target = dataPath.substr(0, dataPath.size() - 3) + found.substr(found.size() - 3);
    Platform().CopyFileTo(found, target, false);
}

template <class V>
const typename V::value_type* EntryOf(const V& list, int32_t index)
{
    // The sign is tested before the cast, which would turn -1 into a huge index. The pointer
    // returned leads into the list itself, so it should not be kept across changes to the list.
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

// The counts are copies taken at this moment. Call this again after a palette or the stage has
// been replaced, or the context goes on with the old numbers.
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

// The database's tables are counted and the palettes looked up as they
// stand: rows and entries the user adds count at once.
void SetLookups(cProjectData& project)
{
    cProjectContext& context = project.m_Context;
    const cDatabase& db = project.m_Database;
    SetContextRowCounts(context, db);
    context.SetSwordTime([&db](int32_t swordType) { return db.SwordTime(swordType); });
    const cPalette& common = project.m_Palette;
    const cStage& stage = project.m_Stage;
    // The lambdas hold references to this project's own palette and stage, so they see later edits
    // without being set again. Any palette other than Common is looked up in the stage.
    context.SetBlockLookup([&common, &stage](ePalette palette, int32_t index) {
        return EntryOf(palette == ePalette::Common ? common.m_BlockList : stage.m_PaletteBlocks, index);
    });
    context.SetCharaLookup([&common, &stage](ePalette palette, int32_t index) {
        return EntryOf(palette == ePalette::Common ? common.m_CharaList : stage.m_PaletteCharas, index);
    });
    context.SetItemLookup([&common, &stage](ePalette palette, int32_t index) {
        return EntryOf(palette == ePalette::Common ? common.m_ItemList : stage.m_PaletteItems, index);
    });
}

// Only the open flag and the file path are reset; the contents of the stage document stay.
void CloseStage(cProjectData& project)
{
    project.m_bStageOpen = false;
    project.m_Current.m_FilePath.clear();
}

}  // namespace

cProjectData::cProjectData()
{
    // The members are all built by the time the body runs, so the lookups can bind to them.
    SetLookups(*this);
}

void UpdateProjectContext(cProjectData& project)
{
    SetContextOptionDefaults(project.m_Context, project.m_Option);
    SetPaletteCounts(project.m_Context, project);
}

sProjectLoad LoadProjectData(cProjectData& project, cDataPrompt* pPrompt)
{
    cProjectContext& context = project.m_Context;
    // Installed until the function returns, so it covers all the reads below.
    cProjectContextScope scope(context);
    sProjectLoad result;
    result.VarNames = LoadVarNames(project.m_VarNames, pPrompt);
    result.Database = project.m_Database.Load({}, pPrompt);
    result.System = LoadSystemData(project, pPrompt);
    // The options come before the common palette: they give its default
    // entries.
    result.Option = LoadPrjOption(project.m_Option, {}, pPrompt);
    SetContextOptionDefaults(context, project.m_Option);
    result.Palette = LoadCommonPalette(project.m_Palette, pPrompt);
    result.WorldMap = LoadWorldMap(project.m_WorldMap, pPrompt);
    CopyTemplateStage();
    // The counts can be taken only now that the common palette has been read.
    SetPaletteCounts(context, project);
    CloseStage(project);
    return result;
}

bool SaveProjectData(cProjectData& project)
{
    cProjectContextScope scope(project.m_Context);
    bool bOk = SaveRecordTable(project.m_VarNames, DataPath(kPathGValInfo)).Ok();
    // Each save stands to the left of && so that it runs even when an earlier one failed; with bOk
    // first, one failure would skip the remaining files.
    bOk = project.m_Database.Save() && bOk;
    bOk = SaveRecordFile(project.m_System, DataPath(kPathSystem)) && bOk;
    bOk = SavePrjOption(project.m_Option, DataPath(kPathPrjOption)) && bOk;
    bOk = project.m_Palette.Save(DataPath(kPathCommonPalette)) && bOk;
    bOk = SaveRecordFile(project.m_WorldMap, DataPath(kPathWorldMap)) && bOk;
    return bOk;
}

void RemoveSaveLeftovers(const std::string& lastStage)
{
    std::vector<std::string> folders = {"data", "data\\database", "data\\stg4", "data\\plt4", "e_data"};
    std::vector<std::string> stageFolders = {"data\\stg4\\"};
    std::string lastFolder = lastStage;
    const size_t separator = FindLastSeparator(lastFolder);
    // Cuts the path down to its folder, or to nothing when it has no separator. For
    // data\stg4\a.stg4 this leaves data\stg4, which is in the list already and is not added twice.
    lastFolder.resize(separator == std::string::npos ? 0 : separator);
    if (!lastFolder.empty() && std::find(folders.begin(), folders.end(), lastFolder) == folders.end()) {
        folders.push_back(lastFolder);
        stageFolders.push_back(lastFolder + "\\");
    }
    for (const std::string& folder : folders) {
        RemoveStaleTemporaries(folder);
    }
    RemoveStaleStageBackups(stageFolders);
}

eLoadResult LoadStartupStageData(cProjectData& project, const std::string& path)
{
    cProjectContextScope scope(project.m_Context);
    // Stays the result when the path is empty, in which case no file is touched.
    eLoadResult result = eLoadResult::Missing;
    if (!path.empty()) {
        // Recovery runs before the load, so that a stage put back from its backup is the one read.
        RecoverBrokenStage(path);
        result = project.m_Current.LoadStage(project.m_Stage, path);
    }
    if (result != eLoadResult::Loaded) {
        // A failed load may have left the document half filled, so it is reset and sized before
        // use. CloseStage then drops the path, so the new stage does not carry the name of the
        // file that could not be read.
        project.m_Stage.SetDefaults();
        project.m_Stage.SetSize(kStartupStageSize, kStartupStageSize, 0, 0);
        CloseStage(project);
    }
    // The stage that could not be read gives way to a new one, which the
    // user can work on at once (and save under a name of their choice).
    project.m_bStageOpen = !path.empty();
    // Either branch has replaced the stage's palettes, so their counts are taken again.
    SetPaletteCounts(project.m_Context, project);
    return result;
}
