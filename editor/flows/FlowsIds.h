#pragma once
// The flow editors' templates and controls (editor/flows/win32/Flows.rc): the
// condition and command choosers, the condition and key-condition dialogs
// and one dialog per command, whose template id is the command's code.
// Several dialogs share groups of controls (the execution, movement, target,
// formation and operand rows); those keep one id in every dialog.

#include "framework/DialogIds.h"

// The dialog base's decoration, hidden by the flow dialogs and the
// choosers where a template has one.
#define kIdFlowDecoration 1006

// The templates.
#define kCondChooserTemplate 170
#define kCommonVarCondTemplate 196
#define kStageVarCondTemplate 197
#define kCharaVarCondTemplate 218
#define kStatusCondTemplate 269
#define kStatusCond2Template 274
#define kStatusCond3Template 275
#define kDistanceCondTemplate 219
#define kKeyCondTemplate 204
#define kCommandChooserTemplate 205
#define kItemCommandChooserTemplate 216
#define kFlowOpTemplate 217
#define kWaitTemplate 207
#define kLinearMoveTemplate 208
#define kTurnMoveTemplate 259
#define kCircleMoveTemplate 260
#define kChargeMoveTemplate 261
#define kHomingMoveTemplate 214
#define kAvoidMoveTemplate 262
#define kMoveOffTemplate 273
#define kTurnTemplate 263
#define kJumpTemplate 243
#define kShotTemplate 209
#define kSwordTemplate 224
#define kBlockSummonTemplate 258
#define kCharaSummonTemplate 256
#define kItemSummonTemplate 257
#define kFlowControlTemplate 225
#define kStageClearTemplate 245
#define kGameWaitTemplate 244
#define kMessageTemplate 239
#define kWarpTemplate 264
#define kTargetTemplate 265
#define kStatusOpTemplate 215
#define kStatusOp2Template 266
#define kItemGetTemplate 268
#define kGraphicChangeTemplate 232
#define kBaseAnimeSetTemplate 230
#define kAnimeRunTemplate 227
#define kEffectRunTemplate 234
#define kCharaEffectRunTemplate 213
#define kScrEffectRunTemplate 231
#define kPictureTemplate 233
#define kScreenColorTemplate 238
#define kBackChangeTemplate 240
#define kSoundPlayTemplate 228
#define kBgmPlayTemplate 229
#define kCodeRunTemplate 252

// The choosers' buttons, one per kind in entry order (there is no 1299).
#define kIdChooserButton1 1267
#define kIdChooserButton2 1268
#define kIdChooserButton3 1269
#define kIdChooserButton4 1270
#define kIdChooserButton5 1271
#define kIdChooserButton6 1272
#define kIdChooserButton7 1273
#define kIdChooserButton8 1274
#define kIdChooserButton9 1275
#define kIdChooserButton10 1276
#define kIdChooserButton11 1277
#define kIdChooserButton12 1278
#define kIdChooserButton13 1279
#define kIdChooserButton14 1280
#define kIdChooserButton15 1281
#define kIdChooserButton16 1282
#define kIdChooserButton17 1283
#define kIdChooserButton18 1284
#define kIdChooserButton19 1285
#define kIdChooserButton20 1286
#define kIdChooserButton21 1287
#define kIdChooserButton22 1288
#define kIdChooserButton23 1289
#define kIdChooserButton24 1290
#define kIdChooserButton25 1291
#define kIdChooserButton26 1292
#define kIdChooserButton27 1293
#define kIdChooserButton28 1294
#define kIdChooserButton29 1295
#define kIdChooserButton30 1296
#define kIdChooserButton31 1297
#define kIdChooserButton32 1298
#define kIdChooserButton33 1300
#define kIdChooserButton34 1301
#define kIdChooserButton35 1302
#define kIdChooserButton36 1303
#define kIdChooserButton37 1304
#define kIdChooserButton38 1305
#define kIdChooserButton39 1306
#define kIdChooserButton40 1307
#define kIdChooserButton41 1308
#define kIdChooserButton42 1309
#define kIdChooserButton43 1310
#define kIdChooserButton44 1311
#define kIdChooserButton45 1312

// The variable conditions: the variable, the value it is compared with, the
// comparison, the rename button.
#define kIdCondCommonVar 1045
#define kIdCondStageVar 1049
#define kIdCondCharaVar 1429
#define kIdCondValue 1046
#define kIdCondValueSpin 1047
#define kIdCondCompare 1048
#define kIdCondRename 1050

// The two sides of the status condition and of the status operation.
#define kIdLeftKind 11175
#define kIdLeftOwner 1400
#define kIdLeftStatus 1401
#define kIdLeftScope 11176
#define kIdLeftVar 1402
#define kIdLeftRename 1405
#define kIdRightKind 11177
#define kIdRightValue 1403
#define kIdRightValueSpin 1404
#define kIdRightMin 1048
#define kIdRightMinSpin 1053
#define kIdRightMax 1054
#define kIdRightMaxSpin 1055
#define kIdRightOwner 11178
#define kIdRightStatus 1176
#define kIdRightScope 11179
#define kIdRightVar 1051
#define kIdRightRename 1052
#define kIdOperandPercent 1175

// The status condition's comparison.
#define kIdStatusCondCompare 1407

// The state rows of the state conditions and of the status operation 2.
#define kIdStateSubject 11174
#define kIdStateRow 1173
#define kIdStateValue 1397

// The distance condition.
#define kIdDistanceShape 1049
#define kIdDistanceValue 1183
#define kIdDistanceValueSpin 1184

// The key condition: a state combo per key, the press time and the judge.
#define kIdKeyNeutral 1089
#define kIdKeyLeft 1091
#define kIdKeyRight 1092
#define kIdKeyUp 1093
#define kIdKeyDown 1094
#define kIdKeyLeftUp 1095
#define kIdKeyLeftDown 1096
#define kIdKeyRightUp 1097
#define kIdKeyRightDown 1098
#define kIdKeyAnyDirection 1107
#define kIdKeyActionNeutral 1090
#define kIdKeyZ 1099
#define kIdKeyX 1100
#define kIdKeyC 1101
#define kIdKeyV 1102
#define kIdKeyA 1103
#define kIdKeyS 1104
#define kIdKeyD 1105
#define kIdKeyF 1106
#define kIdKeyFrontBack 1108
#define kIdKeyPressMin 1038
#define kIdKeyPressMinSpin 1039
#define kIdKeyPressMax 1109
#define kIdKeyPressMaxSpin 1110
#define kIdKeyPressEndless 1111
#define kIdKeyJudge 1112

// The execution rows of the commands: "並列実行", "実行時間(1/10s)" and its
// "＋分身値×"; the animation and sound effect, "使用者が画面外なら再生しない".
#define kIdCmdParallel 1117
#define kIdCmdTime 1113
#define kIdCmdTimeSpin 1114
#define kIdCmdTimePerClone 1115
#define kIdCmdTimePerCloneSpin 1116
#define kIdCmdAnime 1263
#define kIdCmdSound 1131
#define kIdCmdSkipOffscreen 1435
#define kIdDirection 1128

// The timing, inertia and animation groups of the straight-line style
// movements.
#define kIdMoveSetType 1126
#define kIdMoveSpeed 1118
#define kIdMoveSpeedSpin 1119
#define kIdMoveSpeedPerClone 1120
#define kIdMoveSpeedPerCloneSpin 1121
#define kIdMoveDistance 1122
#define kIdMoveDistanceSpin 1123
#define kIdMoveDistancePerClone 11240
#define kIdMoveDistancePerCloneSpin 11270
#define kIdMoveDistanceUnit 1131
#define kIdMoveRatio 1440
#define kIdMoveRatioNote 1441
#define kIdMoveInertia 1143
#define kIdMoveMaxSpeed 1139
#define kIdMoveMaxSpeedSpin 1140
#define kIdMoveTurnFactor 1141
#define kIdMoveTurnFactorSpin 1142
#define kIdMoveNoAnime 1400

// The movements' target rows: X and Y in blocks and dots, and their mirror
// boxes.
#define kIdMoveTargetX 1135
#define kIdMoveTargetXSpin 1136
#define kIdMoveTargetXDot 1137
#define kIdMoveTargetXDotSpin 1138
#define kIdMoveFlipX 1144
#define kIdMoveTargetY 1388
#define kIdMoveTargetYSpin 1389
#define kIdMoveTargetYDot 1390
#define kIdMoveTargetYDotSpin 1391
#define kIdMoveFlipY 1145

// What several movements share.
#define kIdMoveNoMoveX 1146
#define kIdMoveNoMoveY 1148
#define kIdMoveKeepFacing 1399
#define kIdMoveAntiJitter 1147
#define kIdMoveAngle 1130
#define kIdMoveAngleSpin 1132
#define kIdMoveAnglePerClone 1133
#define kIdMoveAnglePerCloneSpin 1134
#define kIdMoveMirrorTurn 1150

// "直線移動".
#define kIdLinearDirMode 1127
#define kIdLinearReverseOnTurn 1398
#define kIdLinearTargetType 1129
#define kIdLinearUseTargetX 1397
#define kIdLinearUseTargetY 1149
#define kIdLinearStopAtTarget 1146
#define kIdLinearNoMoveX 1396

// "誘導移動".
#define kIdHomingRadius 1169
#define kIdHomingRadiusSpin 1170
#define kIdHomingRadiusPerClone 1171
#define kIdHomingRadiusPerCloneSpin 1172

// "円移動".
#define kIdCircleRotation 1264
#define kIdCircleStartAngle 1382
#define kIdCircleStartAngleSpin 1383
#define kIdCircleStartAnglePerClone 1384
#define kIdCircleStartAnglePerCloneSpin 1385
#define kIdCircleEndAngle 1124
#define kIdCircleEndAngleSpin 1125
#define kIdCircleEndAnglePerClone 11241
#define kIdCircleEndAnglePerCloneSpin 11271
#define kIdCircleRadius 1183
#define kIdCircleRadiusSpin 1184
#define kIdCircleRadiusPerClone 1386
#define kIdCircleRadiusPerCloneSpin 1387

// "向き変更".
#define kIdTurnFacing 1127

// "ジャンプ".
#define kIdJumpType 1178
#define kIdJumpFastSpeed 1309
#define kIdJumpFastSpeedSpin 1310
#define kIdJumpHighHeight 1305
#define kIdJumpHighHeightSpin 1306
#define kIdJumpSlowSpeed 1311
#define kIdJumpSlowSpeedSpin 1312
#define kIdJumpLowHeight 1307
#define kIdJumpLowHeightSpin 1308

// The formation rows of the shot and the summons: the formation and its
// three parameters with their labels.
#define kIdFormation 12641
#define kIdFormationParam1 1041
#define kIdFormationParam2 1042
#define kIdFormationParam3 1043
#define kIdFormationParam1Spin 1051
#define kIdFormationParam2Spin 1052
#define kIdFormationParam3Spin 1056
#define kIdFormationLabel1 1151
#define kIdFormationLabel2 1152
#define kIdFormationLabel3 1153

// What the shot, the sword and the summons share: count, placement,
// faction, look, power, effect and gained item.
#define kIdShotCount 1069
#define kIdShotCountSpin 1071
#define kIdShotOffsetX 1040
#define kIdShotOffsetXSpin 1045
#define kIdShotFlipX 1053
#define kIdShotOffsetY 1048
#define kIdShotOffsetYSpin 1049
#define kIdShotFlipY 1055
#define kIdShotFaction 1261
#define kIdShotFactionSpin 1262
#define kIdShotSameFaction 1148
#define kIdShotEnlargement 1266
#define kIdShotPower 1065
#define kIdShotPowerSpin 1066
#define kIdShotImpact 1067
#define kIdShotImpactSpin 1068
#define kIdShotEffect 1230
#define kIdShotItemPalette 1270
#define kIdShotItem 12640
#define kIdShotTransparent 1147
#define kIdShotZ 1256
#define kIdShotZSpin 1257

// "ショット".
#define kIdShotGraphic 1036
#define kIdShotGraphicSpin 1037
#define kIdShotGraphicList 1446
#define kIdShotPreview 1070
#define kIdShotClones 1259
#define kIdShotClonesSpin 1260
#define kIdShotAimTarget 1063
#define kIdShotAngle 1130
#define kIdShotAngleSpin 1132
#define kIdShotAnglePerClone 1133
#define kIdShotAnglePerCloneSpin 1134
#define kIdShotMirrorTurn 1158
#define kIdShotSpread 11135
#define kIdShotSpreadSpin 11136
#define kIdShotPosByAngle 1062
#define kIdShotOffsetXPerClone 1046
#define kIdShotOffsetXPerCloneSpin 1047
#define kIdShotOffsetYPerClone 1050
#define kIdShotOffsetYPerCloneSpin 1054
#define kIdShotMoveType 1265
#define kIdShotMoveParam1 1044
#define kIdShotMoveParam2 1058
#define kIdShotMoveParam3 1060
#define kIdShotMoveParam1Spin 1057
#define kIdShotMoveParam2Spin 1059
#define kIdShotMoveParam3Spin 1061
#define kIdShotMoveLabel1 1154
#define kIdShotMoveLabel2 1155
#define kIdShotMoveLabel3 1156
#define kIdShotScrollSync 1064
#define kIdShotSpeed 1118
#define kIdShotSpeedSpin 1119
#define kIdShotSpeedPerClone 1120
#define kIdShotSpeedPerCloneSpin 1121
#define kIdShotUseAccel 1177
#define kIdShotAccel 1126
#define kIdShotAccelSpin 1127
#define kIdShotAccelPerClone 1129
#define kIdShotAccelPerCloneSpin 1135
#define kIdShotUseRange 1176
#define kIdShotRange 1122
#define kIdShotRangeSpin 1123
#define kIdShotRangePerClone 11240
#define kIdShotRangePerCloneSpin 11270
#define kIdShotNoVanishAtEnd 1157
#define kIdShotUseLife 1393
#define kIdShotLife 1394
#define kIdShotLifeSpin 1395
#define kIdShotLifePerClone 11241
#define kIdShotLifePerCloneSpin 11271
#define kIdShotVanishByShot 1146
#define kIdShotVanishValue 1124
#define kIdShotVanishValueSpin 1125
#define kIdShotPierceBlock 1149
#define kIdShotPierceChara 1150

// "ソード".
#define kIdSwordType 1221

// The summons: the summoned entry, how long it lives, the block summon's
// operation and failure boxes, the character's faction and reversal.
#define kIdSummonPalette 1379
#define kIdSummonEntry 1385
#define kIdSummonUseRange 1393
#define kIdSummonRange 1394
#define kIdSummonRangeSpin 1395
#define kIdSummonMode 1129
#define kIdSummonFailOnHero 1054
#define kIdSummonFailOnEnemy 1057
#define kIdSummonReverse 1382
#define kIdSummonZeroScore 1381

// "フローの操作" (the flow command and the item command): the operation,
// its target and ID, and "フローの設定".
#define kIdFlowOp 1178
#define kIdFlowOpTarget 11175
#define kIdFlowOpId 1096
#define kIdFlowOpFlows 1179

// "ステージクリア".
#define kIdClearMove 1313
#define kIdClearStage 1314
#define kIdClearStageSpin 1315
#define kIdClearWarp 1437
#define kIdClearWarpX 1316
#define kIdClearWarpXSpin 1317
#define kIdClearWarpY 1318
#define kIdClearWarpYSpin 1319

// The placement rows of the message, the effect and the picture: the place,
// the cell and the offset; their display time and pause.
#define kIdPlace 1232
#define kIdPlaceCellX 1206
#define kIdPlaceCellXSpin 1207
#define kIdPlaceCellY 1210
#define kIdPlaceCellYSpin 1211
#define kIdPlaceOffsetX 1040
#define kIdPlaceOffsetXSpin 1045
#define kIdPlaceOffsetY 1048
#define kIdPlaceOffsetYSpin 1049
#define kIdPlaceScale 1208
#define kIdPlaceScaleSpin 1209
#define kIdShowDuration 1233
#define kIdShowPause 1231

// "メッセージ": the text and the variable lists with their rename buttons.
#define kIdMessageText 1002
#define kIdMessageVariables 1235
#define kIdMessageKeepInside 1234
#define kIdMessageCommonVar 1046
#define kIdMessageStageVar 1050
#define kIdCommonVarRename 1378
#define kIdStageVarRename 1051

// "コードの実行": the line and the variable lists with their rename buttons.
#define kIdCodeText 1377
#define kIdCodeCommonVar 1045
#define kIdCodeStageVar 1049

// "ワープ".
#define kIdWarpDirMode 1127
#define kIdWarpTargetType 1129

// "ターゲットの設定".
#define kIdTargetWho 1390
#define kIdTargetRange 1391
#define kIdTargetFaction 1261
#define kIdTargetFactionSpin 1262
#define kIdTargetAllFactions 1397
#define kIdTargetUseCharaId 1395
#define kIdTargetCharaId 1263
#define kIdTargetCharaIdSpin 1264
#define kIdTargetNotSelf 1392
#define kIdTargetNotInvincible 1393
#define kIdTargetNotGhost 1396
#define kIdTargetNotBlock 1394

// "ステータスの操作".
#define kIdStatusOpShowBar 1398
#define kIdStatusOpIgnoreInvincible 1399
#define kIdStatusOpOperator 1174
#define kIdStatusOpCalcType 11180

// "アイテムの取得".
#define kIdItemGetPalette 1408
#define kIdItemGetEntry 1409
#define kIdItemGetNote 1450

// "グラフィックの変更".
#define kIdGraphicChangeKind 1254
#define kIdGraphicChangeNo 1036
#define kIdGraphicChangeNoSpin 1037
#define kIdGraphicChangeList 1446
#define kIdGraphicChangeShift 1038
#define kIdGraphicChangeShiftSpin 1039
#define kIdGraphicChangePreview 1070

// The database row of the animation set, the effects, the picture and the
// music; the effects' execution type and loop.
#define kIdAnimeSetRow 1223
#define kIdEffectRow 1230
#define kIdCharaEffectRow 1264
#define kIdScrEffectRow 1235
#define kIdPictureRow 1234
#define kIdBgmRow 11222
#define kIdEffectExecType 1178
#define kIdEffectLoop 1168
#define kIdBgmPlay 1309
#define kIdPictureFront 1181

// "画面の色を変更".
#define kIdColourRedSlider 1245
#define kIdColourRed 1242
#define kIdColourGreenSlider 1246
#define kIdColourGreen 1243
#define kIdColourBlueSlider 1247
#define kIdColourBlue 1244
#define kIdColourRateSlider 1251
#define kIdColourRate 1250
#define kIdColourPreview 1249
#define kIdColourRestore 1241
#define kIdColourFlash 1248
#define kIdColourFlashCount 1208
#define kIdColourFlashCountSpin 1209

// "背景の変更".
#define kIdBackNumber 1259
#define kIdBackNumberSpin 1260
#define kIdBackShow 1261
