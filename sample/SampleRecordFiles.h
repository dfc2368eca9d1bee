#pragma once
// The record files of the sample project apart from its database: the
// factory defaults under default\ and the sample game under data\, with the
// editor configuration.

#include "editor/stage/ProjectDatabase.h"
#include "sample/SampleOutput.h"

// default\: what the editor writes when a project has none of its files:
// the common-variable names, system settings, options, common palette, world
// map, and a new stage as the template of new stages. rows: the factory
// database's row counts.
void WriteDefaultFiles(cSampleOutput& out, const sDatabaseRows& rows);

// data\: the sample game (rows: the sample database's row counts), and
// e_data\EditConfig.dat opening its first stage.
void WriteSampleFiles(cSampleOutput& out, const sDatabaseRows& rows);
