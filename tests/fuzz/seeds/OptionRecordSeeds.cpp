// The player's options as the game writes them: the defaults, and options a
// player set (a double-byte name, music off, the highest values).

#include "game/shell/OptionRecord.h"
#include "seeds/SeedFiles.h"

void WriteOptionRecordSeeds(cSeedSink& sink)
{
    cOptionRecord set;
    set.m_nColour = 23;
    set.m_bBgm = 0;
    set.m_nSeVolume = 10;
    set.m_nRankingMode = 3;
    set.m_strName = "ピプ";
    AddWrittenFile(sink, RecordFileKind("defaults", cOptionRecord()));
    AddWrittenFile(sink, RecordFileKind("set", set));
}
