// Writes the seed files of the save fuzz target into the folder given, with
// the game's own writer: a fresh save, one in the middle of a game (stock
// kept, best scores, challenge results, worlds cleared), and the same in
// older versions (before the stock flags, before the facing, before the
// music loop flag). Each seed is read back first: one the reader refuses
// stops the build.

#include <cstdio>
#include <string>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "framework/DataFile.h"
#include "game/shell/SaveData.h"

namespace {

bool WriteSeed(cSaveData& save, const std::string& path, int32_t version, const sSaveProject& project)
{
    DataFilePtr file = OpenDataWrite(path, version);
    if (!file) {
        return false;
    }
    save.Write(*file);
    if (!CloseFile(file)) {
        return false;
    }
    cSaveData read(project);
    if (read.LoadFile(path) != eSaveLoad::Loaded) {
        std::fprintf(stderr, "seed %s is not read\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    cWorldMap map;
    map.SetSize(20, 15);
    cSystemData system;
    system.m_nChallengeWorlds = 3;
    sSaveProject project;
    project.pWorldMap = &map;
    project.pSystem = &system;

    cSaveData fresh(project);
    cSaveData playing(project);
    playing.m_nMapX = 13;
    playing.m_nMapY = 7;
    playing.m_nLives = 4;
    playing.m_bStockStored = 1;
    playing.m_nnStockFlags.assign(kStockItemCount, 1);
    playing.m_cgStatus[0].m_nValues[0] = 3;
    playing.m_cgStatus[0].m_Chara.m_Name = "ピップ";
    playing.m_cgStatus[0].m_Chara.m_HP = 3;
    playing.RecordBestScore("data\\stg4\\World1.", 1200);
    playing.SetWorldCleared(1, true);
    playing.m_nnVars[5] = -3;
    playing.m_nStorySlot = 2;
    playing.m_bAutoSave = 1;
    playing.m_Time.Year = 2026;
    playing.Normalize();
    playing.m_cgChallenge[1].m_nFirst = 1;
    playing.m_cgChallenge[1].m_nSecond = 800;

    bool bOk = WriteSeed(fresh, folder + "/fresh", kDataVersion, project);
    for (int32_t version : {kDataVersion, 500, 193, 165}) {
        bOk = WriteSeed(playing, folder + "/playing-" + std::to_string(version), version, project) && bOk;
    }
    return bOk ? 0 : 1;
}
