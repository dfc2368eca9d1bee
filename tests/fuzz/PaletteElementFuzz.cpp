// Arbitrary bytes as a data file holding flows, commands, blocks,
// characters or items, each read and written back.

#include <cstdint>
#include <cstdio>

#include "data/EdBlock.h"
#include "data/EdChara.h"
#include "data/EdFlow.h"
#include "data/EdItem.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordVector.h"

namespace {

template <class R>
void ReadAndWrite(cDataFile& file)
{
    cCheckedVector<R> records;
    ReadRecordVector(file, records);
    FILE* out = std::tmpfile();
    if (out) {
        cDataFile sink(out, "sink", true);
        WriteRecordVector(sink, records);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) {
        return 0;
    }
    FILE* fp = fmemopen(const_cast<uint8_t*>(data + 1), size - 1, "rb");
    if (!fp) {
        return 0;
    }
    cDataFile file(fp, "fuzz", false);
    int32_t version = 0;
    if (!file.ReadI32(version)) {
        return 0;
    }
    ReadDataVersion = version;
    switch (data[0] % 5) {
    case 0: ReadAndWrite<cEdFlow>(file); break;
    case 1: ReadAndWrite<cEdCommand>(file); break;
    case 2: ReadAndWrite<cEdBlock>(file); break;
    case 3: ReadAndWrite<cEdChara>(file); break;
    default: ReadAndWrite<cEdItem>(file); break;
    }
    return 0;
}
