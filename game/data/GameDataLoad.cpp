/*
 * Runs the game's start-up loads into one cGameProject. The database comes first because its row
 * counts go into the project's context, which is put in scope while the system data and the common
 * palette are read. The system data then settles the read options used for the world map and the
 * palette. File loads go through LoadGameFile, and each failing step reports through ReportFailure
 * and returns false.
 */
#include "game/data/GameDataLoad.h"

#include <string>

#include "data/database/Database.h"
#include "data/files/DefaultData.h"
#include "data/files/ProjectFileLoad.h"
#include "data/files/ProjectPaths.h"
#include "data/project/ProjectContextSetup.h"
#include "data/project/SystemData.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "game/data/AnimeTables.h"
#include "game/data/GameProject.h"

namespace {

// A failed start-up step: both logs (on one line) and an error box.
void ReportFailure(cDataPrompt* pPrompt, const std::string& text)
{
    // The text is passed as an argument because it can contain a file path, and a percent sign
    // there would otherwise be taken as a format.
    LogBoth("%s", FailureLine(text, {}).c_str());
    if (pPrompt) {
        pPrompt->ShowError(text);
    }
}

// A project file that could not be read: the message and why.
void ReportFileFailure(cDataPrompt* pPrompt, const char* format, const char* path, eLoadResult result)
{
    std::string text;
    FormatString(text, format, path);
    ReportFailure(pPrompt, FailureText(text, WhyNotLoaded(result, path)));
}

// One project file read as the game reads them (data\ alone, nothing
// written); a damaged file is noted in the report log. What data\ held:
// Loaded when it was read.
eLoadResult LoadGameFile(const cGameProject& project, eProjectPath path, const sFileActions& actions)
{
    // The shared policy is copied and only its read options replaced, so a change
    // LoadGameSystemData makes to them reaches the files loaded after it.
    sFallbackPolicy policy = kGameFilePolicy;
    policy.Read = project.m_ReadOptions;
    const sFallbackResult result = LoadWithFallback(ProjectPaths[path], ProjectPaths[path + 1], actions, policy);
    // When the data did not come from data\, the result for that folder is handed on, so the
    // failure message can give the reason.
    return result.Source == eFileSource::Data ? eLoadResult::Loaded : result.Data;
}

// Gives null for any palette but the common one and for an index outside the list, so lookups need
// no check beforehand. The pointer goes into the list itself and lasts only while the list is not
// resized.
template <class V>
const typename V::value_type* EntryOf(const V& list, ePalette palette, int32_t index)
{
    if (palette != ePalette::Common || index < 0 || static_cast<size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(index)];
}

// The common palette's sizes and entries; stages add their own palette
// while they are read.
void SetCommonPalette(cProjectContext& context, const cPalette& palette)
{
    // The counts are copied now while the lookups below read the live lists, so a palette changed
    // later needs this call again.
    context.SetPaletteCount(ePalette::Common, ePaletteList::Block, static_cast<int32_t>(palette.m_BlockList.size()));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Chara, static_cast<int32_t>(palette.m_CharaList.size()));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Item, static_cast<int32_t>(palette.m_ItemList.size()));
    // The lookups hold the palette by reference, so it must outlive the context's use of them and
    // stay at the same address.
    context.SetBlockLookup([&palette](ePalette p, int32_t i) { return EntryOf(palette.m_BlockList, p, i); });
    context.SetCharaLookup([&palette](ePalette p, int32_t i) { return EntryOf(palette.m_CharaList, p, i); });
    context.SetItemLookup([&palette](ePalette p, int32_t i) { return EntryOf(palette.m_ItemList, p, i); });
}

}  // namespace

bool PrepareGameFolders(cDataPrompt& prompt)
{
    if (CreateDefaultData(prompt) != eDataFolder::Ready) {
        ReportFailure(&prompt, "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
        return false;
    }
    CreateProjectFolders();
    return true;
}

bool LoadGameDatabase(cGameProject& project, const sGameLoadConfig& config)
{
    cDatabase& database = Database();
    if (database.LoadForPlay(config.pPrompt) != eLoadResult::Loaded) {
        ReportFailure(config.pPrompt, "データベースの読み込みに失敗…");
        return false;
    }
    // The counts are taken from the loaded tables, so this has to follow the load and come before
    // any file that is checked against them.
    SetContextRowCounts(project.m_Context, database);
    // Sword commands take their time from their sword type, as the editor's.
    project.m_Context.SetSwordTime([](int32_t swordType) { return Database().SwordTime(swordType); });
    database.MakeReverseCopies();
    // Both step tables are computed from the rows as they are now; later changes to the rows would
    // not show in them.
    BuildAnimeTable(database.m_cgAnime, project.m_AnimeTable);
    BuildEffectAnimeTable(database.m_cgEffect, project.m_EffectAnimeTable);
    return true;
}

bool LoadGameSystemData(cGameProject& project, const sGameLoadConfig& config)
{
    eLoadResult result = eLoadResult::Missing;
    {
        // Its music numbers are checked against the database's music table.
        cProjectContextScope scope(project.m_Context);
        result = LoadGameFile(project, kPathSystem, RecordFileActions(SystemData));
    }
    if (result != eLoadResult::Loaded) {
        ReportFileFailure(config.pPrompt, "%s の読み込みに失敗…", ProjectPaths[kPathSystem], result);
        return false;
    }
    // Test-only flows are dropped only when the editor did not start the game and the setting is
    // 0; either one alone keeps them. It is set after a successful read, so System.dat itself is
    // read with the earlier options.
    project.m_ReadOptions.bStripTestOnlyFlows = !config.bStartedByEditor && SystemData.m_bTestFlowsAlways == 0;
    return true;
}

bool LoadGameWorldMap(cGameProject& project, const sGameLoadConfig& config)
{
    const eLoadResult result = LoadGameFile(project, kPathWorldMap, RecordFileActions(project.m_WorldMap));
    if (result != eLoadResult::Loaded) {
        ReportFileFailure(config.pPrompt, "%s のロードに失敗！", ProjectPaths[kPathWorldMap], result);
        return false;
    }
    return true;
}

bool LoadGameCommonPalette(cGameProject& project, const sGameLoadConfig& config)
{
    cPalette& palette = project.m_CommonPalette;
    eLoadResult result = eLoadResult::Missing;
    {
        // The scope ends with the block, so the context serves the palette's records while they
        // are read and is released before the palette is registered in it.
        cProjectContextScope scope(project.m_Context);
        const sFileActions actions = {
            [&palette](const std::string& path, const sReadOptions& options) { return palette.Load(path, options); },
            {}, [&palette](const std::string& path) { return palette.Save(path); }};
        result = LoadGameFile(project, kPathCommonPalette, actions);
    }
    if (result != eLoadResult::Loaded) {
        ReportFileFailure(config.pPrompt, "%s のロードに失敗！", ProjectPaths[kPathCommonPalette], result);
        return false;
    }
    // Reached only after a successful load, so a palette that failed to load is never registered.
    SetCommonPalette(project.m_Context, palette);
    return true;
}
