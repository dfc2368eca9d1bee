// Arbitrary bytes as a data file holding conditions, key conditions and
// movement and shot parameters, each read and written back.

#include <cstdint>
#include <cstdio>

#include "data/records/EdCond.h"
#include "data/records/EdKeyCond.h"
#include "data/records/EdMove.h"
#include "data/records/EdShot.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"
#include "FuzzData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    std::unique_ptr<cDataFile> pFile = OpenFuzzData(data + 1, size - 1);
    if (!pFile) {
        return 0;
    }
    cDataFile& file = *pFile;
    switch (data[0] % 4) {
    case 0: ReadAndWriteRecords<cEdCond>(file); break;
    case 1: ReadAndWriteRecords<cEdKeyCond>(file); break;
    case 2: ReadAndWriteRecords<cEdMove>(file); break;
    default: ReadAndWriteRecords<cEdShot>(file); break;
    }
    return 0;
}
