#include "game/shell/GameParts.h"
#include "game/shell/ShellState.h"

sShellState& ShellState()
{
    static sShellState s_State;
    return s_State;
}

sGameParts& GameParts()
{
    static sGameParts s_Parts;
    return s_Parts;
}
