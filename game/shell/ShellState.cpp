/*
 * Holds the one shared sGameParts, constructed on the first call.
 */
#include "game/shell/GameParts.h"
#include "game/shell/ShellState.h"

sGameParts& GameParts()
{
    static sGameParts s_Parts;
    return s_Parts;
}
