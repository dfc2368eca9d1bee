#pragma once
// The editor's database: the program's one cDatabase, loaded and saved with
// the project.

class cDatabase;
class cDataPrompt;

// The program's database.
cDatabase& Database();
// cDatabase::Load of the program's database (data\, else default\, else a
// new database, written back).
void LoadProjectDatabase(cDataPrompt* pPrompt);
// Writes the ten tables to data\; 1 when every file was written.
int SaveProjectDatabase();
