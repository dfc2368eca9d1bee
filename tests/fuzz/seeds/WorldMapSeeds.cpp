// WorldMap.dat in every layout its writer has had: a map with chips, events
// of each type with several pages, and templates.

#include "data/project/WorldMap.h"
#include "seeds/SeedFiles.h"

void WriteWorldMapSeeds(cSeedSink& sink)
{
    cWorldMap map;
    map.SetSize(7, 3);
    map.m_strTitle = "ワールド";
    map.m_bUseBackPicture = 1;
    map.m_strBackPicture = "bmp\\back.bmp";
    for (int32_t x = 0; x < 7; ++x) {
        map.SetChipAt(x, x % 3, x % 10);
    }
    map.m_cgChips[1].m_bImpassable = 1;
    map.m_cgChips[1].m_strDescription = "岩";
    cWorldEvent event;
    event.m_strName = "入口";
    event.m_cgPages.resize(2);
    event.m_cgPages[0].m_nWorldNo = 1;
    event.m_cgPages[0].m_strWorldName = "最初";
    event.m_cgPages[0].m_strStartStage = "data\\stg4\\1.stg4_533";
    event.m_cgPages[1].m_nType = 1;
    event.m_cgPages[1].m_nCondVar = 3;
    event.m_cgPages[1].m_nCondValue = -7;
    event.m_cgPages[1].m_nTotalScore = 1000;
    map.SetEventAt(event, 2, 1);
    map.SetEventAt(event, 6, 2);
    map.m_cgTemplates.push_back(event);
    AddEveryLayout(sink, RecordFileKind("map", map));
    AddWrittenFile(sink, RecordFileKind("new", cWorldMap()));
}
