// Arbitrary bytes as a data file holding a vector of records.

#include <cstdint>
#include <cstdio>

#include "framework/CheckedVector.h"
#include "framework/DataFile.h"
#include "framework/RecordVector.h"
#include "FuzzRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The cast is only for fmemopen's signature: mode "rb" never writes to the fuzzer's bytes.
    FILE* fp = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!fp) {
        return 0;
    }
    cDataFile file(fp, "fuzz", false);
    int32_t version = 0;
    // The leading four bytes give the version, set before any record is read; shorter input ends
    // here.
    if (file.ReadI32(version)) {
        file.SetVersion(version);
        cCheckedVector<cFuzzRecord> rows;
        ReadRecordVector(file, rows);
    }
    return 0;
}
