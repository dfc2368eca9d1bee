// Arbitrary bytes as a data file holding a vector of records.

#include <cstdint>
#include <cstdio>
#include <string>

#include "framework/CheckedVector.h"
#include "framework/DataFile.h"
#include "framework/DataVersion.h"
#include "framework/RecordBase.h"
#include "framework/RecordVector.h"

namespace {

class cFuzzRecord : public cRecordBase {
public:
    cFuzzRecord() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {
            Num(m_A),
            Num(m_B),
            Num(m_C).From(200),
            Num(m_D),
            Str(m_Name),
            Str(m_Text).From(300),
        });
        return s_Fields;
    }
    int32_t m_A;
    int16_t m_B[3];
    uint8_t m_C[5];
    double m_D;
    std::string m_Name, m_Text;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* fp = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!fp) {
        return 0;
    }
    cDataFile file(fp, "fuzz", false);
    int32_t version = 0;
    if (file.ReadI32(version)) {
        file.SetVersion(version);
        cCheckedVector<cFuzzRecord> rows;
        ReadRecordVector(file, rows);
    }
    return 0;
}
