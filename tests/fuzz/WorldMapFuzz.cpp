// Arbitrary bytes as WorldMap.dat: a damaged file leaves the map as it was;
// a file that loads saves and loads back to the same values.

#include "data/project/WorldMap.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecordRoundTrip<cWorldMap>(data, size);
}
