// Boot.dat in every layout it has had: the default choice, and DirectDraw
// with the start-up dialog skipped.

#include "game/shell/BootData.h"
#include "seeds/SeedFiles.h"

void WriteBootDataSeeds(cSeedSink& sink)
{
    AddEveryLayout(sink, RecordFileKind("default", cBootData()));
    cBootData skipped;
    skipped.m_bUseDirect3D = 0;
    skipped.m_bSkipDialog = 1;
    AddWrittenFile(sink, RecordFileKind("directdraw-skipped", skipped));
}
