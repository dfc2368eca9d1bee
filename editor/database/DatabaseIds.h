#pragma once
// The database window's pages and dialogs and the graphic chooser
// (editor/database/win32/Database.rc).

#include "framework/DialogIds.h"

// What every table page has: its record list with 新規, クリア and データ数,
// the dialog base's picture (hidden on a page) and the name; the file
// pages' path with "ファイル名と同じ" and 参照, the sound pages' 再生; the
// sample graphic of the animation pages; the effect pages' five parameters.
#define kIdDbBasePicture 1006
#define kIdDbNew 1066
#define kIdDbClear 1056
#define kIdDbCount 11071
#define kIdDbName 1002
#define kIdDbNameFromFile 14390
#define kIdDbPath 1003
#define kIdDbBrowse 1055
#define kIdDbPlay 1309
#define kIdSampleKind 1254
#define kIdSampleNumber 1036
#define kIdSampleNumberSpin 1037
#define kIdSampleChooser 1446
#define kIdSampleStart 1038
#define kIdSampleStartSpin 1039
#define kIdAnimePreview 1070
#define kIdKindType 1040
#define kIdKindNote 1455
#define kIdKindParam1 1160
#define kIdKindParam1Spin 1163
#define kIdKindParam1Label 1165
#define kIdKindParam2 1161
#define kIdKindParam2Spin 1164
#define kIdKindParam2Label 1166
#define kIdKindParam3 1162
#define kIdKindParam3Spin 1057
#define kIdKindParam3Label 1167
#define kIdKindParam4 1169
#define kIdKindParam4Spin 1058
#define kIdKindParam4Label 1168
#define kIdKindParam5 1171
#define kIdKindParam5Spin 1059
#define kIdKindParam5Label 1170

// "基本アニメセット": the frame offsets and the animation patterns.
#define kAnimeSetPageTemplate 212
#define kIdAnimeSetList 1159
#define kIdSetFlying 1201
#define kIdSetFlyingSpin 1202
#define kIdSetInvincible 1199
#define kIdSetInvincibleSpin 1200
#define kIdSetBlock 1263
#define kIdSetBlockSpin 1264
#define kIdSetPatterns 1160
#define kIdSetEditPattern 1067

// "アニメ".
#define kAnimePageTemplate 226
#define kIdAnimeList 1160
#define kIdAnimeEditPattern 1226

// "アニメパターン": a pattern's frames.
#define kPatternTemplate 221
#define kIdPatternFrames 1206
#define kIdPatternInsert 1066
#define kIdPatternDelete 1067
#define kIdPatternCommand 1201
#define kIdPatternCell 1202
#define kIdPatternCellSpin 1203
#define kIdPatternTime 1204
#define kIdPatternTimeSpin 1205
#define kIdPatternPreview 1070

// "キャラの専用bmp".
#define kCharaBmpPageTemplate 141
#define kIdCharaBmpList 1054
#define kIdBmpGiant 14391
#define kIdBmpGiantSize 1266

// "ソードタイプ": the two bitmaps and the sword's positions.
#define kSwordTypePageTemplate 222
#define kIdSwordTypeList 1207
#define kIdSwordLeft 1208
#define kIdSwordLeftBrowse 1209
#define kIdSwordRight 1210
#define kIdSwordRightBrowse 1211
#define kIdSwordInsert 1214
#define kIdSwordEdit 1212
#define kIdSwordDelete 1213
#define kIdSwordPositions 1215

// "ソードの位置".
#define kSwordPosTemplate 223
#define kIdSwordPosDir 1128
#define kIdSwordPosX 1040
#define kIdSwordPosXSpin 1045
#define kIdSwordPosMirrorX 1053
#define kIdSwordPosY 1048
#define kIdSwordPosYSpin 1049
#define kIdSwordPosMirrorY 1055
#define kIdSwordPosWidth 11210
#define kIdSwordPosWidthSpin 11212
#define kIdSwordPosHeight 11211
#define kIdSwordPosHeightSpin 11166
#define kIdSwordPosSourceX 1216
#define kIdSwordPosSourceXSpin 1217
#define kIdSwordPosSourceY 1218
#define kIdSwordPosSourceYSpin 1219
#define kIdSwordPosTime 1113
#define kIdSwordPosTimeSpin 1114

// "エフェクト": the frame size and the animation.
#define kEffectPageTemplate 211
#define kIdEffectList 1158
#define kIdEffectWidth 11210
#define kIdEffectWidthSpin 11212
#define kIdEffectHeight 11211
#define kIdEffectHeightSpin 11166
#define kIdEffectEnlarge 1225
#define kIdEffectInsert 1227
#define kIdEffectEdit 1228
#define kIdEffectDelete 1229
#define kIdEffectFrames 1206

// An effect's frame.
#define kEffectFrameTemplate 236
#define kIdFrameCell 1202
#define kIdFrameCellSpin 1203
#define kIdFrameTime 1204
#define kIdFrameTimeSpin 1205

// "キャラエフェクト" and "画面エフェクト": the kind and its parameters, and
// the character effect's colour.
#define kCharaEffectPageTemplate 210
#define kIdCharaEffectList 1157
#define kIdKindColour 1185
#define kScrEffectPageTemplate 235
#define kIdScrEffectList 1224

// "ピクチャー", "効果音", "BGM".
#define kPicturePageTemplate 237
#define kIdPictureList 1232
#define kSoundPageTemplate 199
#define kIdSoundList 1057
#define kBgmPageTemplate 220
#define kIdBgmList 1198

// The graphic chooser: its picture takes the whole client area.
#define kGraphicChooserTemplate 276
#define kIdChooserPicture 1006
