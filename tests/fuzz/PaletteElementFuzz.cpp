// Arbitrary bytes as a data file holding flows, commands, blocks,
// characters or items, each read and written back.

#include <cstdint>
#include <cstdio>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdFlow.h"
#include "data/records/EdItem.h"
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
    switch (data[0] % 5) {
    case 0: ReadAndWriteRecords<cEdFlow>(file); break;
    case 1: ReadAndWriteRecords<cEdCommand>(file); break;
    case 2: ReadAndWriteRecords<cEdBlock>(file); break;
    case 3: ReadAndWriteRecords<cEdChara>(file); break;
    default: ReadAndWriteRecords<cEdItem>(file); break;
    }
    return 0;
}
