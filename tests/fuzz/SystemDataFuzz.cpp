// Arbitrary bytes as System.dat: a damaged file leaves the settings as they were;
// a file that loads saves and loads back to the same values. Its music
// numbers are read against a music table of three rows.

#include "data/project/SystemData.h"
#include "data/records/ProjectContext.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const cProjectContext s_Context = [] {
        cProjectContext context;
        context.SetRowCount(eDbTable::Bgm, 3);
        return context;
    }();
    cProjectContextScope scope(s_Context);
    return FuzzRecordRoundTrip<cSystemData>(data, size);
}
