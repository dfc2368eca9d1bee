// Arbitrary bytes as a story save or Challenge.dat: a save that reads holds
// lists of the sizes the game indexes (stock flags, world flags, variables,
// one to eight statuses, one record per challenge world), numbers that
// choose entries within their lists and a position on the map or before
// it; written again it reads back to the same bytes.

#include <cstdlib>
#include <vector>

#include "data/project/SystemData.h"
#include "data/project/WorldMap.h"
#include "game/shell/SaveData.h"
#include "FuzzData.h"

namespace {

struct sProject {
    sProject()
    {
        map.SetSize(20, 15);
        system.m_nChallengeWorlds = 3;
        project.pWorldMap = &map;
        project.pSystem = &system;
    }
    cWorldMap map;
    cSystemData system;
    sSaveProject project;
};

std::vector<uint8_t> Written(cSaveData& save)
{
    std::vector<uint8_t> bytes(1 << 22);
    FILE* fp = fmemopen(bytes.data(), bytes.size(), "wb");
    if (!fp) {
        std::abort();
    }
    long length = 0;
    {
        cDataFile file(fp, "fuzz-out", true);
        file.WriteI32(kDataVersion);
        save.Write(file);
        file.FlushBuffer();
        std::fflush(fp);
        length = std::ftell(fp);
    }
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

void Check(bool bHolds)
{
    if (!bHolds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static sProject s_Project;
    cSaveData save(s_Project.project);
    if (!ReadRecordFrom(data, size, save)) {
        return 0;
    }
    Check(save.m_nnStockFlags.size() == kStockItemCount);
    Check(save.m_nnWorldFlags.size() == kWorldFlagCount);
    Check(save.m_nnVars.size() == kSaveVariableCount);
    Check(!save.m_cgStatus.empty() && save.m_cgStatus.size() <= kMaxSavedPlayers);
    Check(save.m_cgChallenge.size() == 3);
    Check(save.m_nChallengeUnlocked >= 0 && save.m_nChallengeUnlocked <= 3);
    Check(save.m_nMapX < 20 && save.m_nMapY < 15);
    Check(save.m_nRankingGenre >= 0 && save.m_nRankingGenre < kRankingGenreCount);
    Check(save.m_nStorySlot >= kNoStorySlot && save.m_nStorySlot < kStorySlotCount);
    const std::vector<uint8_t> first = Written(save);
    cSaveData again(s_Project.project);
    Check(ReadRecordFrom(first.data(), first.size(), again));
    Check(Written(again) == first);
    return 0;
}
