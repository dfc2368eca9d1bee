#pragma once
// The record files of the sample project apart from its database: the
// factory defaults under default\ and the sample game under data\, with the
// editor configuration.

#include "data/database/Database.h"
#include "sample/SampleOutput.h"

// default\: what the editor writes when a project has none of its files:
// the common-variable names, system settings, options, common palette, world
// map, and a new stage as the template of new stages, checked against the
// factory database.
void WriteDefaultFiles(cSampleOutput& out, const cDatabase& database);

// data\: the sample game, checked against the sample database, and
// e_data\EditConfig.dat opening its first stage.
void WriteSampleFiles(cSampleOutput& out, const cDatabase& database);

// data\stg4\Heavy.stg4_533, the heavy stage (HeavyStage.h), checked
// against a database with its screen effects.
void WriteHeavyStage(cSampleOutput& out, const cDatabase& database);
