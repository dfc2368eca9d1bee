/*
 * Searches a stage, then the common palette, for the first database row number that names no row,
 * and words the refusal for it. One cRowSearch goes through both passes, so the order of the calls
 * decides which miss is reported: layers before palettes, and characters before items within each.
 * Characters lead to flows, flows to commands and commands to further flows, so the walk is
 * recursive. FindMissingRow returns an empty result when no number missed.
 */
#include "game/data/PlayReferences.h"

#include "data/files/ProjectPaths.h"
#include "data/records/EdChara.h"
#include "data/records/EdFlow.h"
#include "data/records/EdItem.h"
#include "data/stage/Stage.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/FormatString.h"

namespace {

// The row a command looks up whatever its number, and in which table;
// false for a command that looks up none.
bool RowLookedUp(const cEdCommand& cmd, eDbTable& table, int32_t& row)
{
    // A kind not listed here leaves table and row as the caller set them, and so does a sword
    // command without a shot record, which has no type to look up.
    switch (cmd.CharaKind()) {
    case kCmdAnimeSet: table = eDbTable::AnimeSet; break;
    case kCmdAnime: table = eDbTable::Anime; break;
    case kCmdSword:
        if (!cmd.m_Shot) {
            return false;
        }
        table = eDbTable::SwordType;
        row = cmd.m_Shot->m_MoveType;
        return true;
    default: return false;
    }
    // Both animation kinds keep their row in the first parameter. A command stored without
    // parameters counts as row 0 and is still checked.
    row = cmd.m_Params.empty() ? 0 : cmd.m_Params[0];
    return true;
}

// Walks records in order and keeps the first number that names no row. A
// record's name (what NameFn gives) is made only for the one found.
class cRowSearch {
public:
    explicit cRowSearch(const cProjectContext& context) : m_Context(context) {}

    bool Found() const { return m_Missing.has_value(); }
    const std::optional<sMissingRow>& Missing() const { return m_Missing; }

    template <class NameFn>
    void Chara(const std::string& file, const NameFn& name, const cEdChara& chara)
    {
        // Graphic 0 skips the whole record, flows included, so a bad number left in such a record
        // does not refuse the stage.
        if (chara.m_GraphicNo == 0) {
            return;
        }
        // The cast makes a negative number a huge index, -1 becoming 4294967295, so it cannot pass
        // for a small row.
        if (!m_Context.IsRow(eDbTable::AnimeSet, static_cast<uint32_t>(chara.m_AnimeSet))) {
            Keep(file, name() + "のアニメセット", eDbTable::AnimeSet, chara.m_AnimeSet);
        }
        Flows(file, name, chara.m_FlowList);
    }

    template <class NameFn>
    void Item(const std::string& file, const NameFn& name, const cEdItem& item)
    {
        // An item holds a command list directly, so its walk enters at Commands and not at Flows.
        if (item.m_GraphicNo != 0) {
            Commands(file, name, item.m_CmdList);
        }
    }

private:
    template <class NameFn>
    void Flows(const std::string& file, const NameFn& name, const cEdFlowVector& flows)
    {
        for (const cEdFlow& flow : flows) {
            Commands(file, name, flow.m_CmdList);
        }
    }

    template <class NameFn>
    void Commands(const std::string& file, const NameFn& name, const cEdCommandVector& commands)
    {
        for (const cEdCommand& cmd : commands) {
            eDbTable table = eDbTable::AnimeSet;
            int32_t row = 0;
            // RowLookedUp has to run first: it fills the table and row that IsRow then tests.
            if (RowLookedUp(cmd, table, row) && !m_Context.IsRow(table, static_cast<uint32_t>(row))) {
                Keep(file, name() + "のコマンド「" + CommandName(cmd.m_Table, cmd.m_Kind) + "」", table, row);
            }
            // Nested flows are searched even when the command itself looks up no row. The name is
            // handed down unchanged, so a miss deep inside is reported under the character or item
            // that holds it.
            Flows(file, name, cmd.m_FlowList);
        }
    }

    void Keep(const std::string& file, const std::string& what, eDbTable table, int32_t row)
    {
        // The walk goes on after a miss, so this test is what keeps the first one from being
        // overwritten by later ones.
        if (!Found()) {
            m_Missing = sMissingRow{file, what, table, row};
        }
    }

    // Held by reference: the context must outlive the search.
    const cProjectContext& m_Context;
    std::optional<sMissingRow> m_Missing;
};

std::string CellName(int32_t x, int32_t y, const char* kind, const std::string& name)
{
    std::string text;
    FormatString(text, "座標 (%d,%d) の%s「%s」", static_cast<int>(x), static_cast<int>(y), kind, name.c_str());
    return text;
}

// The index is printed as it stands, counted from 0, while MissingRowReason counts database rows
// from 1.
std::string EntryName(const char* palette, const char* kind, size_t index, const std::string& name)
{
    std::string text;
    FormatString(text, "%sの%s %d「%s」", palette, kind, static_cast<int>(index), name.c_str());
    return text;
}

// The cells of a layer in row order, each with its column and row.
template <class Layer, class F>
void ForEachCell(const cStage& stage, const Layer& layer, F f)
{
    // A layer is one flat array whose row width is a power of two, so the low bits of an index are
    // the column and the rest the row. With a shift of 8 the mask is 255, and index 515 gives
    // column 3, row 2.
    const size_t columnMask = (size_t{1} << stage.m_Shift) - 1;
    for (size_t i = 0; i < layer.size(); ++i) {
        f(static_cast<int32_t>(i & columnMask), static_cast<int32_t>(i >> stage.m_Shift), layer[i]);
    }
}

void SearchStage(cRowSearch& search, const cStage& stage, const std::string& path)
{
    ForEachCell(stage, stage.m_CharaLayer, [&](int32_t x, int32_t y, const cEdChara& chara) {
        search.Chara(path, [&] { return CellName(x, y, "キャラ", chara.m_Name); }, chara);
    });
    ForEachCell(stage, stage.m_ItemLayer, [&](int32_t x, int32_t y, const cEdItem& item) {
        search.Item(path, [&] { return CellName(x, y, "アイテム", item.m_Name); }, item);
    });
    for (size_t i = 0; i < stage.m_PaletteCharas.size(); ++i) {
        const cEdChara& chara = stage.m_PaletteCharas[i];
        search.Chara(path, [&] { return EntryName("ステージパレット", "キャラ", i, chara.m_Name); }, chara);
    }
    for (size_t i = 0; i < stage.m_PaletteItems.size(); ++i) {
        const cEdItem& item = stage.m_PaletteItems[i];
        search.Item(path, [&] { return EntryName("ステージパレット", "アイテム", i, item.m_Name); }, item);
    }
}

void SearchCommonPalette(cRowSearch& search, const cProjectContext& context)
{
    // Misses found here carry the palette's own path, so the message points at the file that holds
    // the record and not at the stage.
    const std::string path = ProjectPaths[kPathCommonPalette];
    for (int32_t i = 0; i < context.PaletteCount(ePalette::Common, ePaletteList::Chara); ++i) {
        if (const cEdChara* pChara = context.LookupChara(ePalette::Common, i)) {
            search.Chara(path, [&] { return EntryName("コモンパレット", "キャラ", static_cast<size_t>(i), pChara->m_Name); },
                         *pChara);
        }
    }
    for (int32_t i = 0; i < context.PaletteCount(ePalette::Common, ePaletteList::Item); ++i) {
        if (const cEdItem* pItem = context.LookupItem(ePalette::Common, i)) {
            search.Item(path, [&] { return EntryName("コモンパレット", "アイテム", static_cast<size_t>(i), pItem->m_Name); },
                        *pItem);
        }
    }
}

}  // namespace

std::optional<sMissingRow> FindMissingRow(const cStage& stage, const std::string& stagePath,
                                          const cProjectContext& context)
{
    cRowSearch search(context);
    SearchStage(search, stage, stagePath);
    SearchCommonPalette(search, context);
    // The result is copied out, as the search that holds it ends with this function.
    return search.Missing();
}

std::string MissingRowReason(const sMissingRow& missing, const cProjectContext& context)
{
    std::string text;
    // Rows are counted from 0 in the code and from 1 in the text: a lookup of row 0 in an empty
    // table is told as row 1 of a table with 0 rows.
    FormatString(text, "%s の%sが指す %d 行目が %s にありません（%d 行）。", missing.File.c_str(),
                 missing.Record.c_str(), static_cast<int>(missing.Row) + 1, DatabaseDataPath(missing.Table),
                 static_cast<int>(context.RowCount(missing.Table)));
    return text;
}
