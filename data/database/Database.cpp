#include "data/database/Database.h"

#include "data/files/ProjectPaths.h"
#include "data/files/RecordTable.h"
#include "framework/FormatString.h"
#include "framework/Log.h"

namespace {

const int32_t kNewRows[kDbTableCount] = {1, 2, 2, 1, 2, 2, 2, 2, 2, 2};

void ReportUnreadable(cDataPrompt* pPrompt, const char* format, const char* path)
{
    std::string text;
    FormatString(text, format, path);
    ReportLogText(text);
    if (pPrompt) {
        pPrompt->ShowError(text);
    }
}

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

int32_t NewDatabaseRows(int32_t table)
{
    return table >= 0 && table < kDbTableCount ? kNewRows[table] : 0;
}

template <class F>
bool cDatabase::ForEachTable(F&& f)
{
    return f(m_cgAnimeSet, eDbTable::AnimeSet) && f(m_cgAnime, eDbTable::Anime) && f(m_cgBmpCharaExc, eDbTable::BmpCharaExc) &&
           f(m_cgSwordType, eDbTable::SwordType) && f(m_cgEffect, eDbTable::Effect) &&
           f(m_cgCharaEffect, eDbTable::CharaEffect) && f(m_cgScrEffect, eDbTable::ScrEffect) &&
           f(m_cgPicture, eDbTable::Picture) && f(m_cgSound, eDbTable::Sound) && f(m_cgBgm, eDbTable::Bgm);
}

void cDatabase::Reset()
{
    ForEachTable([](auto& table, eDbTable t) {
        table.clear();
        table.resize(NewDatabaseRows(t));
        return true;
    });
    m_cgAnime[0].m_strName = "なし";
    m_cgAnime[1].m_strName = "アクションA";
    m_cgCharaEffectRev.clear();
    m_cgScrEffectRev.clear();
}

int cDatabase::Load(cDataPrompt* pPrompt)
{
    bool bWriteBack[kDbTableCount] = {};
    ForEachTable([&](auto& table, eDbTable t) {
        bool bDamaged = false;
        if (LoadRecordTable(table, DatabaseDataPath(t), &bDamaged)) {
            return true;
        }
        if (bDamaged) {
            ReportUnreadable(pPrompt, "%s のロードに失敗！\nファイルが壊れています。", DatabaseDataPath(t));
        }
        bool bDefaultDamaged = false;
        if (!LoadRecordTable(table, DatabaseDefaultPath(t), &bDefaultDamaged)) {
            if (bDefaultDamaged) {
                ReportUnreadable(pPrompt, "%s のロードに失敗！\nファイルが壊れています。", DatabaseDefaultPath(t));
            }
            table.resize(NewDatabaseRows(t));
        }
        bWriteBack[DbTableIndex(t)] = !bDamaged;
        return true;
    });
    FixNoneRows();
    ForEachTable([&](auto& table, eDbTable t) {
        if (bWriteBack[DbTableIndex(t)]) {
            SaveRecordTable(table, DatabaseDataPath(t));
        }
        return true;
    });
    return 1;
}

int cDatabase::LoadForPlay(cDataPrompt* pPrompt)
{
    bool bOk = ForEachTable([&](auto& table, eDbTable t) {
        if (LoadRecordTable(table, DatabaseDataPath(t))) {
            return true;
        }
        ReportUnreadable(pPrompt, "%s のロードに失敗！", DatabaseDataPath(t));
        return false;
    });
    if (!bOk) {
        return 0;
    }
    AddMissingNoneRow(m_cgCharaEffect);
    AddMissingNoneRow(m_cgScrEffect);
    FixNoneRows();
    return 1;
}

int cDatabase::Save()
{
    FixNoneRows();
    int result = 1;
    ForEachTable([&](auto& table, eDbTable t) {
        if (!SaveRecordTable(table, DatabaseDataPath(t))) {
            result = 0;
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
    size_t rows = 0;
    const_cast<cDatabase*>(this)->ForEachTable([&](auto& rowsOf, eDbTable t) {
        if (t == table) {
            rows = rowsOf.size();
        }
        return true;
    });
    return static_cast<int32_t>(rows);
}
