#include "data/Database.h"
#include "SampleFixture.h"

void ResetDatabase()
{
    Database().Reset();
}
