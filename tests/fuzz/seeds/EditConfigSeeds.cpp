// EditConfig.dat in every layout its writer has had, with paths inside and
// outside the project folder.

#include "editor/stage/EditConfig.h"
#include "seeds/SeedFiles.h"

void WriteEditConfigSeeds(cSeedSink& sink)
{
    cEditConfig config;
    config.m_strLastStage = "data\\stg4\\\x95\x5C.stg4_533";  // 表: its second byte is '\'
    config.m_strNewPaletteFile = "..\\outside.plt4";
    config.m_nBlockPage = 2;
    config.m_nResizeAnchorX = 1;
    config.m_WindowPlace[0].m_bValid = 1;
    config.m_WindowPlace[0].m_nX = -40;
    config.m_WindowPlace[0].m_nWidth = 640;
    config.m_WindowPlace[0].m_nHeight = 480;
    config.m_WindowPlace[1].m_bShown = 0;
    AddEveryLayout(sink, RecordFileKind("config", config));
    AddWrittenFile(sink, RecordFileKind("new", cEditConfig()));
}
