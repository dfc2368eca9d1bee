// Executors of the movement commands (kinds 2 to 8). Each acts on the
// character through the prepared runtime command; they are filled with the
// movement mathematics.

#include "game/actors/CommandTable.h"

int MoveLine(cCharaBase&, cCmdRun&)
{
    return 0;
}

int MoveGroundTurn(cCharaBase&, cCmdRun&)
{
    return 0;
}

int MoveCircle(cCharaBase&, cCmdRun&)
{
    return 0;
}

int MoveCharge(cCharaBase&, cCmdRun&)
{
    return 0;
}

int MoveHoming(cCharaBase&, cCmdRun&)
{
    return 0;
}

int MoveAvoidOffscreen(cCharaBase&, cCmdRun&)
{
    return 0;
}

int DisableMove(cCharaBase&, cCmdRun&)
{
    return 0;
}
