#pragma once
// The editor's own templates, menu and commands (editor/stage/win32/Editor.rc),
// and the ids of the stage editor's run-time controls.

#include "framework/DialogIds.h"

#define kEditorIconId 103  // the program's icon; none is bundled

// The stage editor: the view between the toolbar and the status bar, and
// the page scroll bars every long page gets.
#define kStageEditorTemplate 104
#define kStageViewId 1006
#define kPageBarHId 1008
#define kPageBarVId 1009

// The stage editor's menu.
#define kEditorMenu 128
#define kMenuNewStage 40079
#define kMenuOpen 40074
#define kMenuClose 40130
#define kMenuSave 40077
#define kMenuSaveAs 40076
#define kMenuSavePalette 40129
#define kMenuLoadStagePalette 40083
#define kMenuSaveStagePalette 40084
#define kMenuUndo 40052
#define kMenuRedo 40053
#define kMenuBlocks 40054
#define kMenuCharas 40055
#define kMenuItems 40056
#define kMenuClearAll 40161
#define kMenuClearBlocks 40057
#define kMenuClearCharas 40058
#define kMenuClearItems 40059
#define kMenuShowCommon 40148
#define kMenuShowStage 40149
#define kMenuShowGroup 40150
#define kMenuStageSettings 40013
#define kMenuStageOptions 40085
#define kMenuDatabase 40063
#define kMenuWorldMap 40064
#define kMenuSystemSettings 40122
#define kMenuProjectOptions 40062
#define kMenuBitmapConvert 40061
#define kMenuTestPlay 40060
#define kMenuPlayAll 40131

// The stage editor's toolbar buttons beside the menu's own.
#define kBtnBlocks 40048
#define kBtnCharas 40049
#define kBtnItems 40050
#define kBtnTestPlay 40081
#define kBtnPlayAll 40134

// The stage options: the undo depth and the mouse wheel's direction.
#define kStageOptionTemplate 195
#define kIdOptionHeader 1006
#define kIdOptionDepth 1036
#define kIdOptionDepthSpin 1037
#define kIdOptionWheel 1288

// A new stage: the template stage and where its stage palette comes from.
#define kNewStageTemplate 247
#define kIdNewStagePath 1247
#define kIdNewStageBrowse 1248
#define kIdNewStagePalette 1310
#define kIdNewStagePaletteFile 1311
#define kIdNewStagePaletteBrowse 1312
