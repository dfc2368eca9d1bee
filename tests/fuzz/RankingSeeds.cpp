// Writes the seed files of the ranking fuzz target into the folder given:
// ranking files as the game's writer lays them out, in this version and in
// the older one that held fewer tables.

#include <string>

#include "data/FormatVersions.h"
#include "framework/DataFile.h"
#include "game/shell/Ranking.h"

namespace {

bool WriteSeed(const std::string& path, int32_t version, cRankingSet set)
{
    DataFilePtr file = OpenDataWrite(path, version);
    if (!file) {
        return false;
    }
    set.Write(*file);
    return CloseFile(file);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    cRankingSet set;
    set.m_Tables[0].Insert("\x83\x73\x83\x62\x83\x76", 12345);
    set.m_Tables[0].Insert("ab", 999);
    set.m_Tables[2].Insert("x", 6000);
    bool bOk = WriteSeed(folder + "/entered", kDataVersion, set);
    bOk = WriteSeed(folder + "/empty", kDataVersion, cRankingSet()) && bOk;
    cRankingSet three = set;
    three.m_Tables.resize(3);
    three.m_Tables[1].m_Entries.resize(7);
    bOk = WriteSeed(folder + "/three-tables-old", kVersionRankingGenres - 1, three) && bOk;
    bOk = WriteSeed(folder + "/three-tables", kDataVersion, three) && bOk;
    return bOk ? 0 : 1;
}
