// Saves as the game writes them: a fresh save, and one in the middle of a
// game (stock kept, best scores, challenge results, worlds cleared) in every
// layout the writer has had (before the stock flags, before the facing,
// before the music loop flag).

#include <memory>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "game/shell/SaveData.h"
#include "seeds/SeedFiles.h"

namespace {

struct sSeedProject {
    cWorldMap Map;
    cSystemData System;
    sSaveProject Project;
};

std::shared_ptr<sSeedProject> MakeProject()
{
    auto seed = std::make_shared<sSeedProject>();
    seed->Map.SetSize(20, 15);
    seed->System.m_nChallengeWorlds = 3;
    seed->Project.pWorldMap = &seed->Map;
    seed->Project.pSystem = &seed->System;
    return seed;
}

sSeedFileKind SaveKind(const std::string& name, const std::shared_ptr<sSeedProject>& seed,
                       const std::shared_ptr<cSaveData>& save)
{
    return {name, -1, [save](cDataFile& file) { save->Write(file); },
            [seed](const std::string& path) { return cSaveData(seed->Project).LoadFile(path) == eSaveLoad::Loaded; }};
}

}  // namespace

void WriteSaveDataSeeds(cSeedSink& sink)
{
    const std::shared_ptr<sSeedProject> seed = MakeProject();
    auto fresh = std::make_shared<cSaveData>(seed->Project);
    auto playing = std::make_shared<cSaveData>(seed->Project);
    playing->m_nMapX = 13;
    playing->m_nMapY = 7;
    playing->m_nLives = 4;
    playing->m_bStockStored = 1;
    playing->m_nnStockFlags.assign(kStockItemCount, 1);
    playing->m_cgStatus[0].m_nValues[0] = 3;
    playing->m_cgStatus[0].m_Chara.m_Name = "ピップ";
    playing->m_cgStatus[0].m_Chara.m_HP = 3;
    playing->RecordBestScore("data\\stg4\\World1.", 1200);
    playing->SetWorldCleared(1, true);
    playing->m_nnVars[5] = -3;
    playing->m_nStorySlot = 2;
    playing->m_bAutoSave = 1;
    playing->m_Time.Year = 2026;
    playing->Normalize();
    playing->m_cgChallenge[1].m_nFirst = 1;
    playing->m_cgChallenge[1].m_nSecond = 800;
    AddWrittenFile(sink, SaveKind("fresh", seed, fresh));
    AddEveryLayout(sink, SaveKind("playing", seed, playing));
}
