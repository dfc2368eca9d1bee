#pragma once
// The project loader's access to the program's database, kept apart so that
// the database's table numbering and the project context's stay out of each
// other's way.

#include <cstdint>

class cDataPrompt;

// Rows of each database table.
struct sDatabaseRows {
    int32_t AnimeSet = 0;
    int32_t Anime = 0;
    int32_t BmpCharaExc = 0;
    int32_t SwordType = 0;
    int32_t Effect = 0;
    int32_t CharaEffect = 0;
    int32_t ScrEffect = 0;
    int32_t Picture = 0;
    int32_t Sound = 0;
    int32_t Bgm = 0;
};

// cDatabase::Load of the program's database (data\, else default\, else a
// new database, written back), then its row counts.
sDatabaseRows LoadProjectDatabase(cDataPrompt* pPrompt);
sDatabaseRows ProjectDatabaseRows();
// Writes the ten tables to data\; 1 when every file was written.
int SaveProjectDatabase();
