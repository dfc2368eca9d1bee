#pragma once
// The project's database: the ten tables of rows that blocks, characters,
// items and commands refer to by row number, each kept in its own file
// data\database\<table>.dat with a factory copy under default\database\.

#include <cstdint>
#include <string>

#include "data/files/DataPrompt.h"
#include "data/database/DbAnime.h"
#include "data/database/DbEffect.h"
#include "data/database/DbFileRows.h"
#include "data/database/DbKindEffect.h"
#include "data/database/DbSword.h"
#include "framework/CheckedVector.h"
#include "framework/RecordBase.h"

// Table order: load and save order, and the order of the tables' paths.
enum eDbTable : int32_t {
    kDbAnimeSet, kDbAnime, kDbBmpCharaExc, kDbSwordType, kDbEffect,
    kDbCharaEffect, kDbScrEffect, kDbPicture, kDbSound, kDbBgm, kDbTableCount,
};

class cDatabase : public cRecordBase {
public:
    cDatabase() { Reset(); }
    // The database is never stored as one record.
    void RegisterFields(int32_t) override { ClearFieldTables(); }

    // Every table holds the rows of a new database.
    void Reset();
    // The editor's load: each table from data\, else from default\, else its
    // new-database rows; a table that did not come from data\ is written
    // there at once, unless data\ holds a damaged file, which is reported and
    // kept as it is. Always 1.
    int Load(cDataPrompt* pPrompt = nullptr);
    // The game's load: every table from data\ only, nothing written. 0 after
    // the first table that could not be read (reported; the later tables
    // keep their rows).
    int LoadForPlay(cDataPrompt* pPrompt = nullptr);
    // Writes the ten tables to data\; 1 when every file was written.
    int Save();
    // Row 0 of both effect tables is the no-effect row: kind 0.
    void FixNoneRows();
    // The game's reversed copies of the effect tables, taken from the loaded
    // ones.
    void MakeReverseCopies();

    cCheckedVector<cDbAnimeSet> m_cgAnimeSet;
    cCheckedVector<cDbAnime> m_cgAnime;
    cCheckedVector<cDbBmpCharaExc> m_cgBmpCharaExc;
    cCheckedVector<cDbSwordType> m_cgSwordType;
    cCheckedVector<cDbEffect> m_cgEffect;
    cCheckedVector<cDbCharaEffect> m_cgCharaEffect;
    cCheckedVector<cDbScrEffect> m_cgScrEffect;
    cCheckedVector<cDbPicture> m_cgPicture;
    cCheckedVector<cDbSound> m_cgSound;
    cCheckedVector<cDbBgm> m_cgBgm;
    // Game only: filled by MakeReverseCopies.
    cCheckedVector<cDbCharaEffect> m_cgCharaEffectRev;
    cCheckedVector<cDbScrEffect> m_cgScrEffectRev;

private:
    // Calls f(table, table number) in table order while f returns true.
    template <class F> bool ForEachTable(F&& f);
};

// Rows in each table of a new database.
int32_t NewDatabaseRows(int32_t table);

// The program's database.
cDatabase& Database();
