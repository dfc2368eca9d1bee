#pragma once
// The project's database: the ten tables of rows that blocks, characters,
// items and commands refer to by row number, each kept in its own file
// data\database\<table>.dat with a factory copy under default\database\.

#include <array>
#include <cstdint>
#include <string>

#include "data/database/DbAnime.h"
#include "data/database/DbEffect.h"
#include "data/database/DbFileRows.h"
#include "data/database/DbKindEffect.h"
#include "data/database/DbSword.h"
#include "data/database/DbTable.h"
#include "data/files/DataPrompt.h"
#include "data/files/ProjectFileLoad.h"
#include "framework/CheckedVector.h"

class cDatabase {
public:
    cDatabase() { Reset(); }

    // Every table holds the rows of a new database.
    void Reset();
    // Loads every table as the policy says (see LoadWithFallback), each by
    // itself; a table that gets nothing keeps its rows. The result of each
    // table, in table order.
    std::array<sFallbackResult, kDbTableCount> Load(const sFallbackPolicy& policy = {},
                                                    cDataPrompt* pPrompt = nullptr);
    // The game's load: every table from data\ only, carriage returns
    // dropped, nothing written. Stops at the first table that could not be
    // read, with "%s のロードに失敗！" and why (the later tables keep their rows),
    // and returns what that table's file was; Loaded when every table was.
    eLoadResult LoadForPlay(cDataPrompt* pPrompt = nullptr);
    // Writes the ten tables to data\; Ok when every file was written, else
    // why the first that was not failed (the others are written all the
    // same), whose path goes to pFailedPath when given.
    sFileResult Save(std::string* pFailedPath = nullptr);
    // Row 0 of both effect tables is the no-effect row: kind 0.
    void FixNoneRows();
    // The game's reversed copies of the effect tables, taken from the loaded
    // ones.
    void MakeReverseCopies();
    // The number of rows of a table.
    int32_t RowCount(eDbTable table) const;
    // The total time of a sword type's positions, at most 9999; 0 for a
    // number that is no row.
    int32_t SwordTime(int32_t swordType) const;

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
    // Calls f(rows, table) in table order while f returns true.
    template <class F> bool ForEachTable(F&& f);
    template <class F> bool ForEachTable(F&& f) const;
};

// Rows in each table of a new database.
int32_t NewDatabaseRows(eDbTable table);

// The program's database.
cDatabase& Database();
