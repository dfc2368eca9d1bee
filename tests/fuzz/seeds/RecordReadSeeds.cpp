// Vectors of the fuzz record in each of its layouts.

#include "FuzzRecord.h"
#include "framework/CheckedVector.h"
#include "seeds/SeedFiles.h"

// Writes three rows whose values grow with their index, then a table without rows, both in every
// layout.
void WriteRecordReadSeeds(cSeedSink& sink)
{
    cCheckedVector<cFuzzRecord> rows(3);
    for (int16_t i = 0; i < 3; ++i) {
        cFuzzRecord& row = rows[static_cast<size_t>(i)];
        // Row 2, for example, gets -2, 2000 at m_B[2], 3 at m_C[2], 0.5 and the name "nn".
        row.m_A = -i;
        row.m_B[i] = static_cast<int16_t>(1000 * i);
        row.m_C[i] = static_cast<uint8_t>(i + 1);
        row.m_D = 0.25 * i;
        row.m_Name = std::string(static_cast<size_t>(i), 'n');
        row.m_Text = i == 2 ? "\x95\x5C\\text\r\n" : "";
    }
    AddEveryLayout(sink, TableFileKind("rows", rows));
    AddEveryLayout(sink, TableFileKind("none", cCheckedVector<cFuzzRecord>()));
}
