#pragma once
// A project folder for the game's loaders: the database and the system
// settings reset around each test, a fresh game project for each, and a sample project written to data\ by the project's own
// writers.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "data/files/DefaultData.h"
#include "data/files/ProjectFileLoad.h"
#include "data/files/ProjectPaths.h"
#include "data/files/RecordFile.h"
#include "data/files/RecordTable.h"
#include "framework/DataVersion.h"
#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "data/stage/Stage.h"
#include "game/data/GameProject.h"
#include "native/data/ProjectFolderFixture.h"
#include "support/TestFiles.h"

inline const char* const kSampleStage = "data\\stg4\\sample.stg4_533";

// A flow that runs one wait command (a flow holding nothing is dropped).
inline cEdFlow SampleFlow(uint8_t id, bool bTestOnly)
{
    cEdFlow flow;
    flow.m_Id = id;
    flow.m_TestOnly = bTestOnly ? 1 : 0;
    flow.m_CmdList.resize(1);
    flow.m_CmdList[0].m_Kind = 1;  // ウエイト
    flow.m_CmdList[0].m_Time = 5;
    return flow;
}

inline cEdFlowVector FlowsOf(std::initializer_list<cEdFlow> flows)
{
    cEdFlowVector list;
    for (const cEdFlow& flow : flows) {
        list.push_back(flow);
    }
    return list;
}

inline cEdChara SampleChara(const std::string& name, uint8_t control)
{
    cEdChara chara;
    chara.m_Name = name;
    chara.m_GraphicNo = 3;
    chara.m_Control = control;
    chara.m_HP = 25;
    chara.m_FlowList = FlowsOf({SampleFlow(1, false), SampleFlow(2, false)});
    return chara;
}

inline cEdBlock SampleBlock(int16_t picture)
{
    cEdBlock block;
    block.m_Name = "ブロック";
    block.m_GraphicNo = picture;
    block.m_HitType = 2;
    return block;
}

inline cEdItem SampleItem()
{
    cEdItem item;
    item.m_Name = "アイテム";
    item.m_GraphicNo = 4;
    item.m_CmdList.resize(1);
    item.m_CmdList[0].m_Table = 1;
    item.m_CmdList[0].m_Kind = 1;  // フローの変更
    item.m_CmdList[0].m_Params = {1, 0};
    item.m_CmdList[0].m_FlowList = FlowsOf({SampleFlow(1, false)});
    return item;
}

// A 6 x 5 grid stage with a block floor, the player, a computer character
// holding an item, and a second item.
inline cStage SampleGridStage()
{
    cStage stage;
    stage.SetDefaults();
    stage.SetSize(6, 5, 0, 0);
    stage.m_Name = "見本";
    stage.m_HitLevel = 12;
    stage.m_bTimeLimit = 1;
    stage.m_PaletteBlocks.push_back(SampleBlock(7));
    stage.m_PaletteCharas.push_back(SampleChara("敵", 1));
    stage.m_PaletteItems.push_back(SampleItem());
    for (int32_t x = 0; x < 6; ++x) {
        stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, 4))] = SampleBlock(static_cast<int16_t>(1 + x));
    }
    stage.PutChara(stage.CellIndex(1, 3), SampleChara("主人公", 0));
    stage.PutChara(stage.CellIndex(4, 3), SampleChara("敵", 1));
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(4, 3))] = SampleItem();
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(2, 1))] = SampleItem();
    stage.m_BackList.push_back(cStageBack());
    stage.m_BackList.back().m_SpeedX = 0.5;
    stage.m_VarNames[0].m_Name = "変数";
    stage.m_AutoVanish[1].SetAll(1, 3);
    return stage;
}

class cGameDataTest : public cProjectFolderTest {
protected:
    void SetUp() override
    {
        cProjectFolderTest::SetUp();
        ResetGameData();
        CreateProjectFolders();
    }
    void TearDown() override
    {
        ResetGameData();
        cProjectFolderTest::TearDown();
    }

    static void ResetGameData()
    {
        Database().Reset();
        SystemData.Reset();
    }

    // Every file the game loads, written to data\ by the project's writers.
    static void WriteTestProject()
    {
        cDatabase db;
        db.m_cgAnime[1].m_cgFrame.resize(3);
        db.m_cgAnime[1].m_cgFrame[1].m_nCell = 7;
        db.m_cgSound[1].m_strName = "音";
        db.m_cgBgm.resize(4);
        db.m_cgBgm[3].m_strName = "曲";
        db.m_cgCharaEffect[1].m_nKind = 6;
        ASSERT_TRUE(db.Save());

        cSystemData system;
        system.m_strTitle = "見本のゲーム";
        system.m_nnBgm[0] = 3;
        ASSERT_TRUE(SaveRecordFile(system, ProjectPaths[kPathSystem]));

        cWorldMap map;
        map.m_nStartX = 4;
        ASSERT_TRUE(SaveRecordFile(map, ProjectPaths[kPathWorldMap]));

        cPalette palette;
        palette.m_BlockList.push_back(SampleBlock(2));
        palette.m_CharaList.push_back(SampleChara("共通", 1));
        palette.m_ItemList.push_back(SampleItem());
        ASSERT_TRUE(palette.Save(ProjectPaths[kPathCommonPalette]));

        cStage stage = SampleGridStage();
        ASSERT_TRUE(stage.Save(kSampleStage));
    }

    // Writes a record table (or anything SaveRecordTable takes) and returns
    // the bytes, to compare what two loads hold.
    template <class V>
    std::vector<uint8_t> TableBytes(V& table)
    {
        const std::string path = m_Dir.File("compare.dat");
        EXPECT_TRUE(SaveRecordTable(table, path));
        return ReadFileBytes(path);
    }
    std::vector<uint8_t> RecordBytes(cRecordBase& record)
    {
        const std::string path = m_Dir.File("compare.dat");
        EXPECT_TRUE(SaveRecordFile(record, path));
        return ReadFileBytes(path);
    }

    // What a stage load fills: the stage in play and its settings for
    // replays.
    cStage m_StageInPlay;
    cStage m_ReplaySettings;
    // What the loads fill.
    cGameProject m_Project;
};
