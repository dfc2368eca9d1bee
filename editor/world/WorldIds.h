#pragma once
// The world-map editor, its palettes, the event and settings dialogs and
// the bitmap conversion tool (editor/world/win32/World.rc).

#include "framework/DialogIds.h"

// The editor: the view between the toolbar and the status bar.
#define kWorldMapTemplate 152
#define kWorldViewId 1006

// Its menu, toolbar and the pop-up menu of a placed event.
#define kWorldMapMenu 155
#define kWmMenuSave 40015
#define kWmMenuExit 40055
#define kWmMenuUndo 40052
#define kWmMenuRedo 40053
#define kWmMenuClearChips 40066
#define kWmMenuClearEvents 40068
#define kWmMenuChipMode 40073
#define kWmMenuEventMode 40050
#define kWmMenuSettings 40056
#define kWmBtnChipMode 40071
#define kWmBtnEventMode 40072
#define kWorldPopupMenu 163
#define kWmPopupEdit 50059
#define kWmPopupCut 40038
#define kWmPopupCopy 40039
#define kWmPopupPaste 40040
#define kWmPopupNew 40028
#define kWmPopupDelete 40043

// The map chip palette.
#define kMapChipPaletteTemplate 154
#define kMapChipViewId 1006

// The event palette.
#define kEventPaletteTemplate 158
#define kIdPaletteEditPlaced 1037
#define kIdPaletteEditBefore 1035
#define kIdPaletteAutoNumbers 1036
#define kIdPaletteInsert 1066
#define kIdPaletteEdit 1226
#define kIdPaletteDelete 1067
#define kIdPaletteCount 11071
#define kIdTemplateList 1241

// The event dialog.
#define kWorldEventTemplate 161
#define kIdEventName 1002
#define kIdEventPages 1254
#define kIdEventInsert 1066
#define kIdEventDelete 1067
#define kIdEventIcon 1070
#define kIdEventType 1033
#define kIdEventGraphic 1032
#define kIdEventWorldNo 1245
#define kIdEventWorldNoSpin 1246
#define kIdEventWorldName 1255
#define kIdEventStage 1247
#define kIdEventBrowse 1248
#define kIdEventPassable 1036
#define kIdEventReplay 1037
#define kIdEventGameClear 1244
#define kIdEventAfterWorld 1242
#define kIdEventAfterWorldSpin 1243
#define kIdEventVar 1249
#define kIdEventVarName 1250
#define kIdEventValue 1251
#define kIdEventValueSpin 1252
#define kIdEventCompare 1253
#define kIdEventScore 1256
#define kIdEventScoreSpin 1257

// The settings dialog.
#define kWorldSettingsTemplate 153
#define kIdSettingsWidth 11210
#define kIdSettingsWidthSpin 11212
#define kIdSettingsHeight 11211
#define kIdSettingsHeightSpin 11166
#define kIdSettingsStartX 1213
#define kIdSettingsStartXSpin 1214
#define kIdSettingsStartY 1215
#define kIdSettingsStartYSpin 1216
#define kIdSettingsColour 1257
#define kIdSettingsColourSpin 1258
#define kIdSettingsSwatch 1259
#define kIdSettingsUseBackPicture 1035
#define kIdSettingsBackPicture 1255
#define kIdSettingsBrowse 1256

// The bitmap conversion tool: the input list, the transparent and line
// colours, the output folder.
#define kBitmapConvertTemplate 188
#define kIdConvertList 1328
#define kIdConvertAdd 1008
#define kIdConvertClear 1009
#define kIdConvertUseTransparent 1334
#define kIdConvertTransparent 1329
#define kIdConvertTransparentSpin 1330
#define kIdConvertReplaceLine 1338
#define kIdConvertLineIn 1339
#define kIdConvertLineInSpin 1340
#define kIdConvertLineOut 1341
#define kIdConvertLineOutSpin 1342
#define kIdConvertOverInput 1331
#define kIdConvertFolder 1332
#define kIdConvertBrowse 1333
#define kIdConvertRun 1007
