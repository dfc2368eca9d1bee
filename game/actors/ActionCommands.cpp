// Executors of the action and summon commands (kinds 9 to 16): facing,
// jump, shot, sword, the three summons and the flow operation. They are
// filled with the shots and summons; the jump hands the runtime command to
// the character's jump operation.

#include "game/actors/CharaBase.h"
#include "game/actors/CommandTable.h"

int ChangeFacing(cCharaBase&, cCmdRun&)
{
    return 0;
}

int JumpCommand(cCharaBase& chara, cCmdRun& cmd)
{
    chara.StartJump(cmd);
    return 0;
}

int ShotCommand(cCharaBase&, cCmdRun&)
{
    return 0;
}

int SwordCommand(cCharaBase&, cCmdRun&)
{
    return 0;
}

int SummonBlockCommand(cCharaBase&, cCmdRun&)
{
    return 0;
}

int SummonCharaCommand(cCharaBase&, cCmdRun&)
{
    return 0;
}

int SummonItemCommand(cCharaBase&, cCmdRun&)
{
    return 0;
}

int FlowOperation(cCharaBase&, cCmdRun&)
{
    return 0;
}
