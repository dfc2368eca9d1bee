/*
 * Loads, saves and resets the database tables through one visitor, ForEachTable, which hands each
 * table to a callback together with its eDbTable value. The callback's return value steers the
 * walk: the editor's Load and Save go on after a failure, while LoadForPlay stops at the first.
 * After loading and before saving, row 0 of both effect tables is forced to kind 0.
 * MakeReverseCopies has to follow a load, since it copies what the tables hold at that moment.
 */
#include "data/database/Database.h"

#include <algorithm>

#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "framework/FormatString.h"
#include "framework/Log.h"

namespace {

const int32_t kNewRows[kDbTableCount] = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};
constexpr int64_t kMaxSwordTime = 9999;

// Changes only the kind, so a name or other value stored in row 0 survives. An empty table stays
// empty.
template <class V>
void FixNoneRow(V& table)
{
    if (!table.empty()) {
        table[0].m_nKind = 0;
    }
}

// The game indexes row 0 of an effect table: a table without rows gets the
// no-effect row.
template <class V>
void AddMissingNoneRow(V& table)
{
    if (table.empty()) {
        table.resize(1);
        table[0].m_nKind = 0;
    }
}

}  // namespace

int32_t NewDatabaseRows(eDbTable table)
{
    return kNewRows[DbTableIndex(table)];
}

template <class F>
bool cDatabase::ForEachTable(F&& f)
{
    // The && chain ends the walk at the first false, so the order here decides which table
    // LoadForPlay reports. The tables differ in type, so the callback must be generic. A table
    // left out here would be neither loaded, saved nor counted.
    return f(m_cgAnimeSet, eDbTable::AnimeSet) && f(m_cgAnime, eDbTable::Anime) &&
           f(m_cgBmpCharaExc, eDbTable::BmpCharaExc) && f(m_cgSwordType, eDbTable::SwordType) &&
           f(m_cgEffect, eDbTable::Effect) && f(m_cgCharaEffect, eDbTable::CharaEffect) &&
           f(m_cgScrEffect, eDbTable::ScrEffect) && f(m_cgPicture, eDbTable::Picture) &&
           f(m_cgSound, eDbTable::Sound) && f(m_cgBgm, eDbTable::Bgm);
}

template <class F>
bool cDatabase::ForEachTable(F&& f) const
{
    // The cast lets both versions share one list of tables. The wrapper passes the rows on as
    // const, so the callback still cannot change them.
    return const_cast<cDatabase*>(this)->ForEachTable(
        [&f](const auto& rows, eDbTable table) { return f(rows, table); });
}

void cDatabase::Reset()
{
    ForEachTable([](auto& rows, eDbTable table) {
        // Resizing alone would keep the contents of existing rows; emptying first makes each one
        // start from its class defaults.
        rows.clear();
        rows.resize(NewDatabaseRows(table));
        return true;
    });
    m_cgAnime[0].m_strName = "なし";
    m_cgAnime[1].m_strName = "アクションA";
    m_cgCharaEffectRev.clear();
    m_cgScrEffectRev.clear();
}

std::array<sFallbackResult, kDbTableCount> cDatabase::Load(const sFallbackPolicy& policy, cDataPrompt* pPrompt)
{
    std::array<sFallbackResult, kDbTableCount> results;
    ForEachTable([&](auto& rows, eDbTable table) {
        sFileActions actions = RecordTableActions(rows);
        actions.BuiltIn = [&rows, table] { rows.resize(NewDatabaseRows(table)); };
        // A table is written as the database saves it.
        actions.Save = [this, &rows](const std::string& path) {
            // Runs whichever table is being written, though it touches only the two effect tables.
            FixNoneRows();
            return SaveRecordTable(rows, path);
        };
        results[DbTableIndex(table)] =
            LoadWithFallback(DatabaseDataPath(table), DatabaseDefaultPath(table), actions, policy, pPrompt);
        return true;
    });
    // A row 0 just read from a file may carry another kind, so this comes after the whole walk.
    FixNoneRows();
    return results;
}

eLoadResult cDatabase::LoadForPlay(cDataPrompt* pPrompt)
{
    eLoadResult result = eLoadResult::Loaded;
    ForEachTable([&](auto& rows, eDbTable table) {
        result = LoadRecordTable(rows, DatabaseDataPath(table), kGameFilePolicy.Read);
        if (result == eLoadResult::Loaded) {
            return true;
        }
        std::string text;
        FormatString(text, "%s のロードに失敗！", DatabaseDataPath(table));
        const sFileResult why = WhyNotLoaded(result, DatabaseDataPath(table));
        ReportLogText(FailureLine(text, why));
        if (pPrompt) {
            pPrompt->ShowError(FailureText(text, why));
        }
        return false;
    });
    if (result != eLoadResult::Loaded) {
        return result;
    }
    // Needed before FixNoneRows, which skips empty tables. The other tables may stay without rows.
    AddMissingNoneRow(m_cgCharaEffect);
    AddMissingNoneRow(m_cgScrEffect);
    FixNoneRows();
    return eLoadResult::Loaded;
}

sFileResult cDatabase::Save(std::string* pFailedPath)
{
    FixNoneRows();
    sFileResult result;
    ForEachTable([&](auto& rows, eDbTable table) {
        const sFileResult saved = SaveRecordTable(rows, DatabaseDataPath(table));
        // Only the first failure is kept: if the third and seventh tables fail, the caller gets
        // the third's reason and path, and the remaining tables are still written.
        if (result && !saved) {
            result = saved;
            if (pFailedPath) {
                *pFailedPath = DatabaseDataPath(table);
            }
        }
        return true;
    });
    return result;
}

void cDatabase::FixNoneRows()
{
    FixNoneRow(m_cgCharaEffect);
    FixNoneRow(m_cgScrEffect);
}

void cDatabase::MakeReverseCopies()
{
    m_cgCharaEffectRev = m_cgCharaEffect;
    m_cgScrEffectRev = m_cgScrEffect;
}

int32_t cDatabase::RowCount(eDbTable table) const
{
    int32_t count = 0;
    // Goes through the whole list because the tables have no common type to index; a value
    // matching none of them gives 0.
    ForEachTable([&](const auto& rows, eDbTable t) {
        if (t == table) {
            count = static_cast<int32_t>(rows.size());
        }
        return true;
    });
    return count;
}

int32_t cDatabase::SwordTime(int32_t swordType) const
{
    if (!m_cgSwordType.IsValidIndex(swordType)) {
        return 0;
    }
    // Summed in 64 bits so that large times cannot overflow before the clamp. Times of 6000 and
    // 5000 make 11000 and return 9999; a negative total returns 0.
    int64_t total = 0;
    for (const cDbSwordPos& pos : m_cgSwordType[static_cast<size_t>(swordType)].m_cgPos) {
        total += pos.m_nTime;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(total, 0, kMaxSwordTime));
}

cDatabase& Database()
{
    static cDatabase s_Database;
    return s_Database;
}
