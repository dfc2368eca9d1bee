#include "editor/stage/ProjectDatabase.h"

#include "data/database/Database.h"

cDatabase& Database()
{
    static cDatabase s_Database;
    return s_Database;
}

void LoadProjectDatabase(cDataPrompt* pPrompt)
{
    Database().Load(pPrompt);
}

int SaveProjectDatabase()
{
    return Database().Save();
}
