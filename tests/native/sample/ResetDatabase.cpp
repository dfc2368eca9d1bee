/*
 * Calls Reset on the object that Database() hands out.
 */
#include "data/database/Database.h"
#include "SampleFixture.h"

void ResetDatabase()
{
    Database().Reset();
}
