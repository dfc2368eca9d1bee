#pragma once
// Seed files of the fuzz targets that read a whole data file after an
// option byte: the byte, then the file as a writer lays it out in the
// given data version (its version stamp first); and the small stage they
// hold.

#include <cstdint>
#include <cstdio>
#include <string>

#include "data/stage/Stage.h"
#include "framework/DataFile.h"

template <class Fn>
bool WriteSeedWithOptions(const std::string& path, int32_t version, uint8_t options, Fn write)
{
    const std::string body = path + ".body";
    DataFilePtr file = OpenDataWrite(body, version);
    if (!file) {
        return false;
    }
    write(*file);
    if (!CloseFile(file)) {
        return false;
    }
    FILE* in = std::fopen(body.c_str(), "rb");
    FILE* out = std::fopen(path.c_str(), "wb");
    bool bOk = in && out && std::fputc(options, out) != EOF;
    int c;
    while (bOk && (c = std::fgetc(in)) != EOF) {
        bOk = std::fputc(c, out) != EOF;
    }
    if (in) std::fclose(in);
    if (out) bOk = std::fclose(out) == 0 && bOk;
    std::remove(body.c_str());
    return bOk;
}

inline cEdFlow SeedWaitFlow(bool bTestOnly)
{
    cEdFlow flow;
    flow.m_TestOnly = bTestOnly ? 1 : 0;
    flow.m_CmdList.resize(1);
    flow.m_CmdList[0].m_Kind = 1;  // ウエイト
    return flow;
}

// A small stage with a floor, a player, a character holding an item with
// a flow for test play only, and a line break in its name.
inline cStage SeedSampleStage()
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
    enemy.m_FlowList.push_back(SeedWaitFlow(false));
    enemy.m_FlowList.push_back(SeedWaitFlow(true));
    stage.PutChara(stage.CellIndex(4, 3), enemy);
    cEdItem item;
    item.m_GraphicNo = 4;
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(4, 3))] = item;
    stage.m_PaletteCharas.push_back(enemy);
    return stage;
}
