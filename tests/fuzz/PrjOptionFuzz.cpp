// Arbitrary bytes as PrjOption.dat: a damaged file leaves the options as they
// were; a file that loads saves and loads back to the same values.

#include "data/project/PrjOption.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecordRoundTrip<cPrjOption>(data, size);
}
