/*
 * Turns stored numbers into names and fills the item lists of combos. Single lookups pass through
 * NameAt or VariableRecord, which check the bounds, while the Make functions fill a vector owned
 * by the caller. WithTable and WithPaletteList pick a container by enum value and hand it to a
 * generic callable, so one lambda serves differing record types. Names come back by reference, so
 * copy one before changing the records it came from.
 */
#include "editor/flows/FlowNames.h"

#include "controls/ComboNames.h"
#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/FormatString.h"

namespace {

// Lookups that return a reference need an object that outlives the call, even when nothing was
// found.
const std::string kNoName;

template <class V>
const std::string& NameAt(const V& table, int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= table.size()) {
        return kNoName;
    }
    return RowName(table[static_cast<size_t>(row)]);
}

template <class V>
void NumberedItems(std::vector<std::string>& out, const V& table, const char* leading, int32_t first, int32_t digits,
                   int32_t numberBase)
{
    MakeNumberedNames(out, table, leading, first, digits, numberBase);
}

// Calls f with the database table (a record vector).
template <class F>
decltype(auto) WithTable(const cDatabase& db, eDbTable table, F&& f)
{
    switch (table) {
    case eDbTable::AnimeSet: return f(db.m_cgAnimeSet);
    case eDbTable::Anime: return f(db.m_cgAnime);
    case eDbTable::BmpCharaExc: return f(db.m_cgBmpCharaExc);
    case eDbTable::SwordType: return f(db.m_cgSwordType);
    case eDbTable::Effect: return f(db.m_cgEffect);
    case eDbTable::CharaEffect: return f(db.m_cgCharaEffect);
    case eDbTable::ScrEffect: return f(db.m_cgScrEffect);
    case eDbTable::Picture: return f(db.m_cgPicture);
    case eDbTable::Sound: return f(db.m_cgSound);
    // Bgm leaves the switch for the final return, which gives the function a result on every path.
    // All calls of f must return the same type, because decltype(auto) deduces a single one.
    case eDbTable::Bgm: break;
    }
    return f(db.m_cgBgm);
}

template <class F>
decltype(auto) WithPaletteList(const sFlowEnv& env, ePaletteList list, int32_t palette, F&& f)
{
    // These empty lists stand in when palette is neither 0 nor 1, or when its pointer is null, so
    // f always receives a list.
    static const cEdBlockVector s_NoBlocks;
    static const cEdCharaVector s_NoCharas;
    static const cEdItemVector s_NoItems;
    const bool bCommon = palette == 0 && env.pCommon;
    const bool bStage = palette == 1 && env.pStage;
    switch (list) {
    case ePaletteList::Block:
        return f(bCommon ? env.pCommon->m_BlockList : bStage ? env.pStage->m_PaletteBlocks : s_NoBlocks);
    case ePaletteList::Chara:
        return f(bCommon ? env.pCommon->m_CharaList : bStage ? env.pStage->m_PaletteCharas : s_NoCharas);
    case ePaletteList::Item: break;
    }
    return f(bCommon ? env.pCommon->m_ItemList : bStage ? env.pStage->m_PaletteItems : s_NoItems);
}

}  // namespace

cNameRecord* VariableRecord(const sFlowEnv& env, int32_t scope, int32_t n)
{
    if (n < 1 || n > kVariableCount) {
        return nullptr;
    }
    cNameRecordVector* pNames = scope == kScopeCommon ? env.pCommonNames : scope == kScopeStage ? env.pStageNames : nullptr;
    // Variable 5 is record 5 of the common names but record 4 of the stage names. Reaching common
    // variable 255 therefore takes 256 records, where the stage needs 255.
    const int32_t index = scope == kScopeCommon ? n : n - 1;
    if (!pNames || static_cast<size_t>(index) >= pNames->size()) {
        return nullptr;
    }
    return &(*pNames)[static_cast<size_t>(index)];
}

const std::string& VariableName(const sFlowEnv& env, int32_t scope, int32_t n)
{
    const cNameRecord* pRecord = VariableRecord(env, scope, n);
    return pRecord ? pRecord->m_Name : kNoName;
}

void MakeVariableItems(std::vector<std::string>& out, const sFlowEnv& env, int32_t scope)
{
    out.clear();
    // Unnamed variables get an item too; skipping one would shift the positions from which the
    // variable number is derived.
    for (int32_t n = 1; n <= kVariableCount; ++n) {
        out.push_back(NumberedName(n, 3, VariableName(env, scope, n)));
    }
}

bool RenameVariable(const sFlowEnv& env, int32_t scope, int32_t n, uint16_t buttonId, bool bSave)
{
    cNameRecord* pRecord = VariableRecord(env, scope, n);
    if (!env.pServices) {
        return false;
    }
    if (!pRecord) {
        env.pServices->Beep();
        return false;
    }
    // The prompt works on a copy, so cancelling leaves the record as it was.
    std::string name = pRecord->m_Name;
    if (!env.pServices->PromptName(name, buttonId)) {
        return false;
    }
    pRecord->m_Name = name;
    if (bSave && scope == kScopeCommon && env.pCommonNames) {
        const sFileResult saved = SaveNameList(*env.pCommonNames, env.CommonNamesPath);
        // A failed write is only reported: the new name stays in memory and the result is still
        // true.
        if (!saved) {
            std::string text;
            FormatString(text, "%s の書き込みに失敗！", env.CommonNamesPath.c_str());
            env.pServices->ShowError(FailureText(text, saved));
        }
    }
    return true;
}

const std::string& PaletteEntryName(const sFlowEnv& env, ePaletteList list, int32_t palette, int32_t entry)
{
    // The lambda must spell out its reference return type. Without it the name would be returned
    // as a copy, and this function would pass on a reference to a destroyed temporary. DbRowName
    // relies on the same thing.
    return WithPaletteList(env, list, palette,
                           [entry](const auto& entries) -> const std::string& { return NameAt(entries, entry); });
}

void MakePaletteItems(std::vector<std::string>& out, const sFlowEnv& env, ePaletteList list, int32_t palette)
{
    WithPaletteList(env, list, palette, [&out](const auto& entries) { MakeNumberedNames1(out, entries); });
}

const cEntryTable<StatusEntry>& StatusTableOf(int32_t subject)
{
    return subject == 2 ? SystemValueTable : StatusTable;
}

void MakeStatusItems(std::vector<std::string>& out, const cEntryTable<StatusEntry>& table)
{
    out.clear();
    for (const StatusEntry& entry : table) {
        out.push_back(entry.szName);
    }
}

const cEntryTable<StateEntry>& StateTableOf(int32_t subject)
{
    return subject == 2 ? ScrollStateTable : CharaStateTable;
}

void MakeStateItems(std::vector<std::string>& out, const cEntryTable<StateEntry>& table, int32_t first)
{
    out.clear();
    // Item 0 is state first, so a combo showing this list needs first as its offset. Find's result
    // is used without a null check, which requires first to be 0 or more; from Count() on the list
    // is empty.
    for (int32_t i = first; i < table.Count(); ++i) {
        out.push_back(table.Find(i)->szName);
    }
}

void MakeNameItems(std::vector<std::string>& out, const cNameList& names)
{
    out.clear();
    for (int32_t i = 0; i < names.Count(); ++i) {
        out.push_back(names.Name(i));
    }
}

const std::string& DbRowName(const sFlowEnv& env, eDbTable table, int32_t row)
{
    if (!env.pDatabase) {
        return kNoName;
    }
    return WithTable(*env.pDatabase, table, [row](const auto& rows) -> const std::string& { return NameAt(rows, row); });
}

void MakeDbItems(std::vector<std::string>& out, const sFlowEnv& env, eDbTable table, const char* leading,
                 int32_t first, int32_t digits, int32_t numberBase)
{
    // Clearing comes before the database test, so that without a database the caller gets an empty
    // list and not the previous items.
    out.clear();
    if (env.pDatabase) {
        WithTable(*env.pDatabase, table,
                  [&](const auto& rows) { NumberedItems(out, rows, leading, first, digits, numberBase); });
    }
}

int32_t DbRowCount(const sFlowEnv& env, eDbTable table)
{
    return env.pDatabase ? env.pDatabase->RowCount(table) : 0;
}
