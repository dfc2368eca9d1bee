/*
 * Builds filled-in records from the bottom up: conditions go into flows, blocks, characters and
 * items, flows into characters and item commands, and all of these end up in one stage. Commands
 * are looked up by name in a command table, which gives both their kind and their number of
 * parameters. Each function returns a new object with fixed values, so a caller can change its
 * copy without touching the other samples.
 */
#include "seeds/SampleRecords.h"

#include "data/vocabulary/FlowVocabulary.h"

namespace {

// Position of a command by its name in a command table.
uint8_t CommandKind(int32_t table, const char* szName)
{
    const auto& commands = CommandTable(table);
    for (int32_t i = 0; i < commands.Count(); ++i) {
        // Wrapping one side in std::string compares the text; two char pointers would compare
        // addresses.
        if (std::string(commands.Find(i)->szName) == szName) {
            return static_cast<uint8_t>(i);
        }
    }
    // A name that no entry has also gives 0, the same result as a match on the first entry.
    return 0;
}

cEdCommand Command(int32_t table, const char* szName)
{
    cEdCommand command;
    command.m_Table = static_cast<uint8_t>(table);
    command.m_Kind = CommandKind(table, szName);
    // m_Kind has to be set by now, as its table entry says how many parameters to fill with 1.
    command.m_Params.assign(static_cast<size_t>(CommandTable(table).Find(command.m_Kind)->ParamCount), 1);
    command.m_Time = 10;
    return command;
}

}  // namespace

cEdCond SampleCond()
{
    cEdCond cond;
    cond.m_Kind = 1;
    cond.m_LeftKind = 1;
    cond.m_LeftVarNo = 3;
    cond.m_RightKind = 1;
    cond.m_Value = 50;
    cond.m_RandMin = 1;
    cond.m_RandMax = 9;
    cond.m_Compare = 2;
    return cond;
}

cEdKeyCond SampleKeyCond()
{
    cEdKeyCond keys;
    if (!keys.m_Keys.empty()) {
        keys.m_Keys[0] = 1;
        // With a single key, this overwrites the 1 stored just above.
        keys.m_Keys.back() = 2;
    }
    keys.m_PressMin = 1;
    keys.m_PressMax = 30;
    return keys;
}

cEdFlow SampleFlow()
{
    cEdFlow flow;
    flow.m_Id = 1;
    flow.m_Trigger = 1;
    flow.m_CondList.push_back(SampleCond());
    flow.m_KeyCondList.push_back(SampleKeyCond());

    cEdCommand move = Command(0, "直線移動");
    cEdMove* pMove = move.CreateMove();
    pMove->m_Dir = 2;
    pMove->m_Angle = 450;
    pMove->m_Speed = 30;
    pMove->m_Distance = 64;
    pMove->m_TurnFactor = 1.5;
    flow.m_CmdList.push_back(move);

    cEdCommand shot = Command(0, "ショット");
    cEdShot* pShot = shot.CreateShot();
    pShot->m_Count = 3;
    pShot->m_Spread = 30;
    pShot->m_GraphicNo = 2;
    pShot->m_Speed = 40;
    // A shot command carries a movement as well, with a speed of its own beside the shot's 40.
    shot.CreateMove()->m_Speed = 20;
    flow.m_CmdList.push_back(shot);

    cEdCommand code = Command(0, "コードの実行");
    code.m_Text = "my.v1 = my.v1 + rand(1, 6) * 2";
    flow.m_CmdList.push_back(code);
    flow.m_CmdList.push_back(Command(0, "ウエイト"));
    return flow;
}

cEdCommandVector SampleItemCommands()
{
    cEdCommandVector commands;
    // The nested flow takes its commands from table 0 while the item's own come from table 1.
    // SampleFlow never calls back here, so the nesting ends after one level.
    cEdCommand flows = Command(1, "フローの変更");
    flows.m_FlowList.push_back(SampleFlow());
    commands.push_back(flows);
    commands.push_back(Command(1, "ステータスの操作"));
    commands.push_back(Command(1, "効果音の再生"));
    return commands;
}

cEdBlock SampleBlock()
{
    cEdBlock block;
    block.m_Name = "ブロック";
    block.m_GraphicNo = 3;
    block.m_HitType = 1;
    block.m_Action = 1;
    block.m_ActionX = 2;
    block.m_CondList.push_back(SampleCond());
    return block;
}

cEdChara SampleChara()
{
    cEdChara chara;
    chara.m_Name = "キャラ";
    chara.m_GraphicNo = 2;
    chara.m_Control = 1;
    chara.m_HP = 10;
    chara.m_CloneCount = 2;
    chara.m_CondList.push_back(SampleCond());
    chara.m_FlowList.push_back(SampleFlow());
    return chara;
}

cEdItem SampleItem()
{
    cEdItem item;
    item.m_Name = "アイテム";
    item.m_GraphicNo = 4;
    item.m_CondList.push_back(SampleCond());
    item.m_CmdList = SampleItemCommands();
    return item;
}

cStage SampleStage()
{
    cStage stage;
    stage.SetDefaults();
    // The size comes before any cell is filled, since the layers below are indexed through
    // CellIndex, up to column 5 and row 4.
    stage.SetSize(6, 5, 0, 0);
    stage.m_Name = "ステージ\r\n";
    stage.m_bTimeLimit = 1;
    stage.m_HitLevel = 12;
    stage.m_PaletteBlocks.push_back(SampleBlock());
    stage.m_PaletteCharas.push_back(SampleChara());
    stage.m_PaletteItems.push_back(SampleItem());
    for (int32_t x = 0; x < 6; ++x) {
        // Row 4 is the last of the five, so the floor fills it and the characters in row 3 stand
        // right above.
        stage.m_BlockLayer[static_cast<size_t>(stage.CellIndex(x, 4))] = SampleBlock();
    }
    cEdChara hero = SampleChara();
    hero.m_Control = 0;
    stage.PutChara(stage.CellIndex(1, 3), hero);
    cEdChara holder = SampleChara();
    holder.m_HoldItem = 1;
    // back() is the flow SampleChara added. Marking it gives readers that leave out test-only
    // flows something to drop.
    holder.m_FlowList.back().m_TestOnly = 1;
    stage.PutChara(stage.CellIndex(3, 3), holder);
    // This item shares its cell with the holder, the next one lies in a cell without a character.
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(3, 3))] = SampleItem();
    stage.m_ItemLayer[static_cast<size_t>(stage.CellIndex(4, 2))] = SampleItem();
    stage.m_BackList.push_back(cStageBack());
    stage.m_BackList.back().m_SpeedX = 0.5;
    stage.m_VarNames[0].m_Name = "変数";
    stage.m_AutoVanish[0].SetAll(1, 3);
    return stage;
}
