// Arbitrary bytes as GValInfo.dat, the names of the common variables: a table
// that loads saves and loads back to the same names.

#include "data/stage/StageRecords.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTableRoundTrip<cNameRecordVector>(data, size);
}
