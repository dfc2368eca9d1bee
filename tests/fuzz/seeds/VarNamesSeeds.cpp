// Common-variable name tables (GValInfo.dat).

#include "editor/stage/ProjectData.h"
#include "data/stage/StageRecords.h"
#include "seeds/SeedFiles.h"

void WriteVarNamesSeeds(cSeedSink& sink)
{
    cNameRecordVector names(kCommonVarCount);
    names[0].m_Name = "スコア倍率";
    names[1].m_Name = "\x95\x5C";  // a CP932 character whose second byte is '\'
    names[2].m_Name = "line\r\nbreak";
    AddEveryLayout(sink, TableFileKind("names", names));
    AddWrittenFile(sink, TableFileKind("new", cNameRecordVector(kCommonVarCount)));
    AddWrittenFile(sink, TableFileKind("short", cNameRecordVector(3)));
}
