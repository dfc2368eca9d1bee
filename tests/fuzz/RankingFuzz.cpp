// Arbitrary bytes as a ranking file (its data version first), read as the
// game reads one. A file read whole is written back and reads back to the
// same bytes; every genre then takes a result without growing its table.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FuzzData.h"
#include "game/shell/Ranking.h"

namespace {

std::vector<uint8_t> BytesOf(cRankingSet& set)
{
    return WrittenBytes([&set](cDataFile& file) { set.Write(file); });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<cDataFile> file = OpenFuzzData(data, size);
    if (!file) {
        return 0;
    }
    cRankingSet set;
    set.Read(*file);
    if (file->Failed()) {
        return 0;
    }
    const std::vector<uint8_t> written = BytesOf(set);
    cDataFile again(written, "again", kDataVersion);
    cRankingSet back;
    back.Read(again);
    if (again.Failed() || BytesOf(back) != written) {
        std::abort();
    }
    for (int32_t genre = -1; genre <= static_cast<int32_t>(set.m_Tables.size()); ++genre) {
        cRankingTable* table = set.Table(genre);
        const size_t before = table ? table->m_Entries.size() : 0;
        const int32_t place = set.FindRank(genre, 12345);
        if (table) {
            table->Insert("abc", 12345);
            if (table->m_Entries.size() != before || (place >= 0 && table->m_Entries[place].m_nValue != 12345)) {
                std::abort();
            }
        } else if (place != -1) {
            std::abort();
        }
    }
    return 0;
}
