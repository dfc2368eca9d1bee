#pragma once
// The name-entry dialog (game/shell/win32/NameEntry.rc).

#include "framework/DialogIds.h"

#define kNameEntryDialogId 102
#define kIdNameEntryPicture 1075
#define kIdNameEdit 1003
