// Ranking files as the game's writer lays them out, in every layout it has
// had (older ones held fewer tables): entered names, an empty set, and a set
// of three tables.

#include "game/shell/Ranking.h"
#include "seeds/SeedFiles.h"

namespace {

sSeedFileKind RankingKind(const std::string& name, const cRankingSet& set)
{
    return {name, -1,
            [set](cDataFile& file) {
                cRankingSet copy(set);
                copy.Write(file);
            },
            [](const std::string& path) {
                DataFilePtr file = OpenDataRead(path);
                if (!file) {
                    return false;
                }
                cRankingSet read;
                read.Read(*file);
                return !file->Failed();
            }};
}

}  // namespace

void WriteRankingSeeds(cSeedSink& sink)
{
    cRankingSet set;
    set.m_Tables[0].Insert("\x83\x73\x83\x62\x83\x76", 12345);
    set.m_Tables[0].Insert("ab", 999);
    set.m_Tables[2].Insert("x", 6000);
    AddEveryLayout(sink, RankingKind("entered", set));
    AddWrittenFile(sink, RankingKind("empty", cRankingSet()));
    cRankingSet three = set;
    three.m_Tables.resize(3);
    three.m_Tables[1].m_Entries.resize(7);
    AddEveryLayout(sink, RankingKind("three-tables", three));
}
