// Arbitrary bytes as System.dat: a damaged file leaves the settings as they were;
// a file that loads saves and loads back to the same values.

#include "data/project/SystemData.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecordRoundTrip<cSystemData>(data, size);
}
