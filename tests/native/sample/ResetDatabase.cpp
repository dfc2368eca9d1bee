#include "data/database/Database.h"
#include "editor/stage/ProjectDatabase.h"
#include "SampleFixture.h"

void ResetDatabase()
{
    Database().Reset();
}
