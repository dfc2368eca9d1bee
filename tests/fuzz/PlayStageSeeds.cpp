// Writes the seed files of the play-stage fuzz target into the folder given:
// stage images as the game's writer lays them out, as the current data
// version and as older ones, each after the target's option byte and the
// version (see PlayStageFuzz.cpp).

#include <cstdio>
#include <string>
#include <vector>

#include "data/FormatVersions.h"
#include "data/stage/Stage.h"
#include "framework/DataFile.h"

namespace {

cEdFlow WaitFlow(bool bTestOnly)
{
    cEdFlow flow;
    flow.m_TestOnly = bTestOnly ? 1 : 0;
    flow.m_CmdList.resize(1);
    flow.m_CmdList[0].m_Kind = 1;  // ウエイト
    return flow;
}

// A small stage with a floor, a player, a character holding an item with
// a flow for test play only, and a line break in its name.
cStage SampleStage()
{
    cStage stage;
    stage.SetDefaults();
    stage.SetSize(6, 5, 0, 0);
    stage.m_Name = "見本\r\n";
    cEdBlock floor;
    floor.m_GraphicNo = 2;
    for (int32_t x = 0; x < 6; ++x) {
        stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, 4))] = floor;
    }
    cEdChara hero;
    hero.m_GraphicNo = 3;
    hero.m_Control = 0;
    stage.PutChara(stage.CellIndex(1, 3), hero);
    cEdChara enemy = hero;
    enemy.m_Control = 1;
    enemy.m_FlowList.push_back(WaitFlow(false));
    enemy.m_FlowList.push_back(WaitFlow(true));
    stage.PutChara(stage.CellIndex(4, 3), enemy);
    cEdItem item;
    item.m_GraphicNo = 4;
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(4, 3))] = item;
    stage.m_PaletteCharas.push_back(enemy);
    return stage;
}

// The option byte, the version, then the stage as written for it.
bool WriteSeed(const std::string& path, cStage stage, int32_t version, uint8_t options)
{
    const std::string body = path + ".body";
    DataFilePtr file = OpenDataWrite(body, version);
    if (!file) {
        return false;
    }
    stage.Write(*file);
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
    const cStage sample = SampleStage();
    bool bOk = WriteSeed(folder + "/sample", sample, kDataVersion, 0);
    bOk = WriteSeed(folder + "/sample-game-options", sample, kDataVersion, 3) && bOk;
    bOk = WriteSeed(folder + "/end-mark-untested", sample, kVersionStageEndMark, 3) && bOk;
    bOk = WriteSeed(folder + "/old-areas", sample, kVersionAutoVanishEdges - 1, 0) && bOk;
    cStage fresh;
    fresh.SetDefaults();
    bOk = WriteSeed(folder + "/new-stage", fresh, kDataVersion, 1) && bOk;
    return bOk ? 0 : 1;
}
