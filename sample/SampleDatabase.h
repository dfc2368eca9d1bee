#pragma once
// The database tables of the sample project: the factory tables of a new
// database under default\database, and the sample's own under data\database.

#include "data/database/Database.h"
#include "sample/SampleOutput.h"

// The sample's tables.
cDatabase SampleDatabase();
// The ten tables of a new database, as the editor writes them when it makes
// them up; returns the database written.
cDatabase WriteDefaultDatabase(cSampleOutput& out);
// The sample's tables; returns the database written.
cDatabase WriteSampleDatabase(cSampleOutput& out);
// The heavy stage's screen-effect table (EveryScreenEffect) in place of
// the sample's, in db and in data\database.
void WriteEveryScreenEffect(cSampleOutput& out, cDatabase& db);
