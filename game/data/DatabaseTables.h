#pragma once
// The database tables play reads. This header keeps the database's own
// header out of the files that also see the record classes.

#include "data/database/DbAnime.h"
#include "data/database/DbSword.h"
#include "framework/CheckedVector.h"

class cDatabase;

const cCheckedVector<cDbAnimeSet>& AnimeSetTable(const cDatabase& database);
const cCheckedVector<cDbAnime>& AnimeRows(const cDatabase& database);
const cCheckedVector<cDbSwordType>& SwordTypeTable(const cDatabase& database);
// A database of new-database rows, for a running stage given none.
const cDatabase& EmptyDatabase();
