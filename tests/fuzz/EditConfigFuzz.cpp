// Arbitrary bytes as EditConfig.dat: a damaged file leaves the configuration as it was;
// a file that loads saves and loads back to the same values.

#include "editor/stage/EditConfig.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzRecordRoundTrip<cEditConfig>(data, size);
}
