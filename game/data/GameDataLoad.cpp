#include "game/data/GameDataLoad.h"

#include <string>

#include "data/files/DefaultData.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "framework/DataVersion.h"
#include "framework/FormatString.h"
#include "framework/Log.h"
#include "game/data/AnimeTables.h"
#include "game/data/GameGlobals.h"

namespace {

// A failed start-up step: both logs and an error box.
void ReportFailure(cDataPrompt* pPrompt, const std::string& text)
{
    LogBoth("%s", text.c_str());
    if (pPrompt) {
        pPrompt->ShowError(text);
    }
}

void ReportFailureF(cDataPrompt* pPrompt, const char* format, const char* path)
{
    std::string text;
    FormatString(text, format, path);
    ReportFailure(pPrompt, text);
}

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
    context.SetPaletteCount(ePalette::Common, ePaletteList::Block, static_cast<int32_t>(palette.m_BlockList.size()));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Chara, static_cast<int32_t>(palette.m_CharaList.size()));
    context.SetPaletteCount(ePalette::Common, ePaletteList::Item, static_cast<int32_t>(palette.m_ItemList.size()));
    context.SetBlockLookup([&palette](ePalette p, int32_t i) { return EntryOf(palette.m_BlockList, p, i); });
    context.SetCharaLookup([&palette](ePalette p, int32_t i) { return EntryOf(palette.m_CharaList, p, i); });
    context.SetItemLookup([&palette](ePalette p, int32_t i) { return EntryOf(palette.m_ItemList, p, i); });
}

}  // namespace

bool PrepareGameFolders(cDataPrompt& prompt)
{
    if (!CreateDefaultData(prompt)) {
        ReportFailure(&prompt, "「data」フォルダの作成に失敗…\n「default」フォルダに問題がある可能性があります。");
        return false;
    }
    CreateProjectFolders();
    return true;
}

bool LoadGameDatabase(const sGameLoadConfig& config)
{
    if (!Database.LoadForPlay(config.pPrompt)) {
        ReportFailure(config.pPrompt, "データベースの読み込みに失敗…");
        return false;
    }
    GameContext.SetRowCounts(Database);
    Database.MakeReverseCopies();
    BuildAnimeTable(Database.m_cgAnime, AnimeTable);
    BuildEffectAnimeTable(Database.m_cgEffect, EffectAnimeTable);
    return true;
}

bool LoadGameSystemData(const sGameLoadConfig& config)
{
    const char* path = ProjectPaths[kPathSystem];
    SystemData.SetMusicRowCount(Database.RowCount(eDbTable::Bgm));
    if (!LoadRecordFile(SystemData, path)) {
        ReportFailureF(config.pPrompt, "%s の読み込みに失敗…", path);
        return false;
    }
    SetTestOnlyFlowStripping(!config.bStartedByEditor && SystemData.m_bTestFlowsAlways == 0);
    return true;
}

bool LoadGameWorldMap(const sGameLoadConfig& config)
{
    const char* path = ProjectPaths[kPathWorldMap];
    if (!LoadRecordFile(WorldMap, path)) {
        ReportFailureF(config.pPrompt, "%s のロードに失敗！", path);
        return false;
    }
    return true;
}

bool LoadGameCommonPalette(const sGameLoadConfig& config)
{
    const char* path = ProjectPaths[kPathCommonPalette];
    bool bLoaded = false;
    {
        cProjectContextScope scope(GameContext);
        bLoaded = CommonPalette.Load(path) == 1;
    }
    if (!bLoaded) {
        ReportFailureF(config.pPrompt, "%s のロードに失敗！", path);
        return false;
    }
    SetCommonPalette(GameContext, CommonPalette);
    return true;
}
