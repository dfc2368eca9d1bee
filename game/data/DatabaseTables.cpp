/*
 * Forwards to the database's members, so callers need only the forward declaration of cDatabase.
 */
#include "game/data/DatabaseTables.h"

#include "data/database/Database.h"

const cCheckedVector<cDbAnimeSet>& AnimeSetTable(const cDatabase& database)
{
    return database.m_cgAnimeSet;
}

const cCheckedVector<cDbAnime>& AnimeRows(const cDatabase& database)
{
    return database.m_cgAnime;
}

const cCheckedVector<cDbSwordType>& SwordTypeTable(const cDatabase& database)
{
    return database.m_cgSwordType;
}

const cDatabase& EmptyDatabase()
{
    // Built on the first call and kept until exit, so the returned reference stays valid.
    static const cDatabase s_Empty;
    return s_Empty;
}
