#pragma once
// The game's own resources (game/shell/win32/Game.rc): the string that
// marks the program as a game, the icon and the start-up dialog.

#include "framework/DialogIds.h"

#define kGameMarkString 1  // "GAME", found by the editor's search
#define kGameIconId 101     // the program's icon; none is bundled

// The start-up dialog: Direct3D or DirectDraw, and whether to ask again.
#define kStartupDialogId 103
#define kIdStartupPicture 1075
#define kIdUseDirect3D 1002
#define kIdUseDirectDraw 1003
#define kIdSkipDialog 1004
