// Arbitrary bytes as user_data\Option.dat: options that read hold values
// within their ranges and a name of three characters at most; a damaged
// file leaves the options loaded into as they were; options that read
// write and read back to the same values.

#include <cstdlib>

#include "framework/Cp932Text.h"
#include "game/shell/OptionRecord.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    cOptionRecord options;
    if (!ReadRecordFrom(data, size, options)) {
        return 0;
    }
    if (options.m_nColour < 0 || options.m_nColour > kColourVariantMax || options.m_nSeVolume < 0 ||
        options.m_nSeVolume > kSeVolumeMax || options.m_nRankingMode < 0 ||
        options.m_nRankingMode >= kRankingModeCount || (options.m_bBgm != 0 && options.m_bBgm != 1) ||
        CountMbChars(options.m_strName) > kRankingNameChars) {
        std::abort();
    }
    return FuzzRecordRoundTrip<cOptionRecord>(data, size);
}
