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
    return f(m_cgAnimeSet, kDbAnimeSet) && f(m_cgAnime, kDbAnime) && f(m_cgBmpCharaExc, kDbBmpCharaExc) &&
           f(m_cgSwordType, kDbSwordType) && f(m_cgEffect, kDbEffect) &&
           f(m_cgCharaEffect, kDbCharaEffect) && f(m_cgScrEffect, kDbScrEffect) &&
           f(m_cgPicture, kDbPicture) && f(m_cgSound, kDbSound) && f(m_cgBgm, kDbBgm);
}

void cDatabase::Reset()
{
    ForEachTable([](auto& table, int32_t t) {
        table.clear();
        table.resize(kNewRows[t]);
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
    ForEachTable([&](auto& table, int32_t t) {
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
            table.resize(kNewRows[t]);
        }
        bWriteBack[t] = !bDamaged;
        return true;
    });
    FixNoneRows();
    ForEachTable([&](auto& table, int32_t t) {
        if (bWriteBack[t]) {
            SaveRecordTable(table, DatabaseDataPath(t));
        }
        return true;
    });
    return 1;
}

int cDatabase::LoadForPlay(cDataPrompt* pPrompt)
{
    bool bOk = ForEachTable([&](auto& table, int32_t t) {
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
    ForEachTable([&](auto& table, int32_t t) {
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

cDatabase& Database()
{
    static cDatabase s_Database;
    return s_Database;
}
