// Writes the seed files of the replay fuzz target into the folder given:
// replays as the game's writer lays them out, after the target's option
// byte (see ReplayFuzz.cpp): a recorded attempt on a small stage with its
// progress, one without frames, and one of an older version.

#include <cstdio>
#include <string>
#include <vector>

#include "data/FormatVersions.h"
#include "data/stage/Stage.h"
#include "game/shell/ReplayFile.h"

namespace {

class cSeedProgress : public cRecordBase {
public:
    cSeedProgress() { Clear(); }
    const cFieldTable& Fields() const override
    {
        static const cFieldTable s_Fields(*this, {Num(m_Lives), Num(m_Flags), Num(m_Music).From(166), Str(m_Stem),
                                                  Str(m_Name)});
        return s_Fields;
    }
    int32_t m_Lives;
    uint8_t m_Flags[6];
    int16_t m_Music;
    std::string m_Stem;
    std::string m_Name;
};

// A floor, the hero and a character holding an item.
cStage SeedStage()
{
    cStage stage;
    stage.SetDefaults();
    stage.SetSize(8, 5, 0, 0);
    stage.m_Name = "見本\r\n";
    cEdBlock floor;
    floor.m_GraphicNo = 2;
    for (int32_t x = 0; x < 8; ++x) {
        stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, 4))] = floor;
    }
    cEdChara hero;
    hero.m_GraphicNo = 3;
    hero.m_Control = 0;
    stage.PutChara(stage.CellIndex(1, 3), hero);
    cEdChara enemy = hero;
    enemy.m_Control = 1;
    enemy.m_HoldItem = 1;
    stage.PutChara(stage.CellIndex(5, 3), enemy);
    cEdItem item;
    item.m_GraphicNo = 4;
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(5, 3))] = item;
    return stage;
}

bool WriteSeed(const std::string& path, int32_t version, const cInputLog& frames, uint8_t options)
{
    const std::string body = path + ".body";
    DataFilePtr file = OpenDataWrite(body, version);
    if (!file) {
        return false;
    }
    cStage stage = SeedStage();
    cInputLog log = frames;
    cSeedProgress progress;
    progress.m_Lives = 3;
    progress.m_Music = 2;
    progress.m_Stem = "data\\stg4\\World1.";
    progress.m_Name = "aaa";
    WriteReplayTo(*file, log, stage, stage, progress);
    if (!CloseFile(file)) {
        return false;
    }
    FILE* in = std::fopen(body.c_str(), "rb");
    FILE* out = std::fopen(path.c_str(), "wb");
    bool bOk = in && out && std::fputc(options, out) != EOF;
    int c;
    while (bOk && in && (c = std::fgetc(in)) != EOF) {
        bOk = std::fputc(c, out) != EOF;
    }
    if (in) std::fclose(in);
    if (out) bOk = std::fclose(out) == 0 && bOk;
    std::remove(body.c_str());
    return bOk;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    const std::string folder = argv[1];
    cInputLog recorded;
    recorded.m_Seed = 0x2468ACE1;
    for (int32_t frame = 0; frame < 300; ++frame) {
        recorded.Append(static_cast<uint16_t>(frame % 40 < 25 ? 2 : frame % 7 == 0 ? 1 : 0),
                        static_cast<uint16_t>(frame % 30 == 0 ? 1 : 0));
    }
    bool bOk = WriteSeed(folder + "/recorded", kDataVersion, recorded, 0);
    bOk = WriteSeed(folder + "/recorded-game-options", kDataVersion, recorded, 3) && bOk;
    bOk = WriteSeed(folder + "/empty", kDataVersion, cInputLog(), 0) && bOk;
    bOk = WriteSeed(folder + "/before-five-genres", kVersionRankingGenres - 1, recorded, 0) && bOk;
    return bOk ? 0 : 1;
}
