/*
 * Passes loading and saving on to the one database that Database() returns and reports its table
 * sizes as plain numbers.
 */
#include "editor/stage/ProjectDatabase.h"

#include "data/database/Database.h"

sDatabaseRows LoadProjectDatabase(cDataPrompt* pPrompt)
{
    // The load comes first, so that the rows counted are those it left in the tables.
    Database().Load(pPrompt);
    return ProjectDatabaseRows();
}

sDatabaseRows ProjectDatabaseRows()
{
    const cDatabase& db = Database();
    // A snapshot: rows added later show up only in a new call.
    sDatabaseRows rows;
    rows.AnimeSet = static_cast<int32_t>(db.m_cgAnimeSet.size());
    rows.Anime = static_cast<int32_t>(db.m_cgAnime.size());
    rows.BmpCharaExc = static_cast<int32_t>(db.m_cgBmpCharaExc.size());
    rows.SwordType = static_cast<int32_t>(db.m_cgSwordType.size());
    rows.Effect = static_cast<int32_t>(db.m_cgEffect.size());
    rows.CharaEffect = static_cast<int32_t>(db.m_cgCharaEffect.size());
    rows.ScrEffect = static_cast<int32_t>(db.m_cgScrEffect.size());
    rows.Picture = static_cast<int32_t>(db.m_cgPicture.size());
    rows.Sound = static_cast<int32_t>(db.m_cgSound.size());
    rows.Bgm = static_cast<int32_t>(db.m_cgBgm.size());
    return rows;
}

int SaveProjectDatabase()
{
    return Database().Save();
}
