#pragma once
// The data versions at which the project's file formats changed, each the
// first version with the change. Stored members name the range of versions
// that store them (see framework/FieldTable.h) and conversions test the
// version of the file being read against these constants. The current
// version is kDataVersion (framework/DataVersion.h).

#include <cstdint>

#include "framework/DataVersion.h"

// Conditions: the percentage member.
constexpr int32_t kVersionCondPercent = 43;
// Project options: the inheritance flags of new stage palette entries and placed stage cells.
constexpr int32_t kVersionOptionInheritFlags = 50;
// Project options: the parent kinds of new stage palette entries and placed stage cells.
constexpr int32_t kVersionOptionParentKinds = 51;
// Animations: the sample picture (number, sheet, cell).
constexpr int32_t kVersionAnimeSample = 55;
// Stage background layers: scroll speeds and auto-scroll flags in place of two older values.
constexpr int32_t kVersionBackScroll = 61;
// Stage background layers: the shown-at-start flag and two reals in place of version 61's two values.
constexpr int32_t kVersionBackShowAtStart = 62;
// Project options: the inheritance of cells placed from the common palette.
constexpr int32_t kVersionOptionPlacedCommon = 70;
// Project options: the editor's window placements (stored up to version 129).
constexpr int32_t kVersionOptionWindowPlaces = 71;
// Window placements: the valid flag.
constexpr int32_t kVersionWindowPlaceValid = 72;
// Editor configuration: the stage open at the last shut-down.
constexpr int32_t kVersionConfigLastStage = 73;
// Project options: character inheritance flags stored in full (older files hold fewer).
constexpr int32_t kVersionOptionCharaFlags = 81;
// Editor configuration: the bitmap tool's line colour replacement.
constexpr int32_t kVersionConfigLineColors = 87;
// Inheritance groups inserted: block mark (5), character death effect (14), item mark (7).
constexpr int32_t kVersionMarkInheritGroups = 88;
// Project options: block inheritance flags stored in full (older files hold fewer).
constexpr int32_t kVersionOptionBlockFlags = 92;
// Editor configuration: the entity editors' last pages.
constexpr int32_t kVersionConfigEditorPages = 95;
// Inheritance group inserted: character ID (3).
constexpr int32_t kVersionCharaIdInheritGroup = 105;
// Conditions: random range, operand targets, kinds, scopes and variables in place of two older values.
constexpr int32_t kVersionCondOperands = 110;
// System settings: test-play-only flows run outside test play.
constexpr int32_t kVersionTestFlowsSetting = 113;
// Animation sets: the flying shift and the two flying patterns.
constexpr int32_t kVersionFlyingPatterns = 119;
// Project options: the default block, character and item.
constexpr int32_t kVersionOptionDefaults = 120;
// Window placements: the shown flag.
constexpr int32_t kVersionWindowPlaceShown = 122;
// Auto-vanish areas: the right, top and bottom edge flags.
constexpr int32_t kVersionAutoVanishEdges = 125;
// Animation sets: the flying patterns named.
constexpr int32_t kVersionFlyingPatternNames = 128;
// Editor configuration: its first, unused text dropped.
constexpr int32_t kVersionConfigDropsOldText = 129;
// Editor configuration: template stage, new-stage palette, window placements; project options drop older members.
constexpr int32_t kVersionConfigTemplate = 130;
// Flows: a trigger inserted at 11.
constexpr int32_t kVersionTriggerAt11 = 132;
// Sword positions: the mirror flags.
constexpr int32_t kVersionSwordMirror = 138;
// Project options: what saving over an older stage file does with it.
constexpr int32_t kVersionOldVersionPolicy = 142;
// Commands: stage clear takes five parameters.
constexpr int32_t kVersionStageClearParams = 145;
// Effects, sword types, pictures, sounds and music: the "name is the file" flag.
constexpr int32_t kVersionNameIsFile = 151;
// Character-specific bitmaps: the "name is the file" flag.
constexpr int32_t kVersionCharaBmpNameIsFile = 152;
// The "name is the file" flag is trusted (older files' flag reads as 0).
constexpr int32_t kVersionNameIsFileTrusted = 153;
// Stage: the characters' flying hit boxes and hit positions.
constexpr int32_t kVersionFlyingCharaHit = 155;
// System settings: pictures on the title screen.
constexpr int32_t kVersionTitlePictures = 157;
// Movements and shots: turning with the mirror.
constexpr int32_t kVersionMirrorTurn = 158;
// Movements: the distance unit.
constexpr int32_t kVersionDistanceUnit = 159;
// Conditions: kinds 5 and 6 inserted.
constexpr int32_t kVersionCondKinds5And6 = 160;
// Conditions: the third state condition compares the other way round.
constexpr int32_t kVersionState3Compare = 161;
// Movements: keeping the facing and the no-move animation.
constexpr int32_t kVersionMoveFacing = 162;
// Flows: a flow with a trigger keeps its group.
constexpr int32_t kVersionTriggeredFlowGroups = 163;
// Flows: two triggers inserted at 5.
constexpr int32_t kVersionTriggersAt5 = 164;
// Stage and music command: looping the music.
constexpr int32_t kVersionBgmLoop = 166;
// System settings: high and total scores of the story and challenge modes.
constexpr int32_t kVersionModeScores = 167;
// Characters: defence and its inheritance group (27); a status inserted at 10; a stock target.
constexpr int32_t kVersionDefense = 168;
// System settings: the auto-save terms and map menu entry.
constexpr int32_t kVersionAutoSave = 169;
// System settings: even letter spacing.
constexpr int32_t kVersionEvenSpacing = 170;
// Character-specific bitmaps: the giant flag and size.
constexpr int32_t kVersionGiantBitmaps = 172;
// Stage files end with the end mark.
constexpr int32_t kVersionStageEndMark = 173;
// Replays: the player's progress at the start of the attempt follows the input.
constexpr int32_t kVersionReplayProgress = 173;
// Stage files checked for damage by their end mark: from one version after the mark came (173 never is).
constexpr int32_t kVersionStageEndMarkChecked = 174;
// Stage: five ranking values; system settings: the HP and SP terms, ranking genres 3 and 4; ranking
// files keep the number of tables they store (older ones are brought to five).
constexpr int32_t kVersionRankingGenres = 181;
// Stage: the status window.
constexpr int32_t kVersionStageStatusWindow = 183;
// Stage: no wait after clearing; system settings: replays keep the keys.
constexpr int32_t kVersionClearWaitReplayKeys = 184;
// System settings: the extra life on clearing.
constexpr int32_t kVersionClearOneUp = 185;
// System settings: the play modes' ranking settings.
constexpr int32_t kVersionPlayModes = 186;
// System settings: the bitmap format and its transparent colour.
constexpr int32_t kVersionBitmapDepth = 187;
// System settings: resetting the variables per play mode.
constexpr int32_t kVersionResetVars = 188;
// Commands: setting the target gains a parameter.
constexpr int32_t kVersionSetTargetParam = 189;
// System settings: death returns to the map, the map shows the lives, infinite lives per mode.
constexpr int32_t kVersionDeathToMap = 191;
// System settings: resetting the variables of single-stage play.
constexpr int32_t kVersionSingleResetVars = 192;
// System settings: the retry and back-to-map terms.
constexpr int32_t kVersionRetryTerms = 193;
// Commands: the picture command gains a parameter.
constexpr int32_t kVersionPictureParam = 194;
// Commands: the character and screen effect commands gain a parameter.
constexpr int32_t kVersionEffectCommandParam = 195;
// Characters: how the start and death effects run.
constexpr int32_t kVersionEffectModes = 196;
// Shots: failing on an enemy apart from failing on the hero.
constexpr int32_t kVersionShotFailOnEnemy = 197;
// Editor configuration: the stage resize anchors.
constexpr int32_t kVersionResizeAnchors = 198;
// Stage: keeping the same music.
constexpr int32_t kVersionKeepSameBgm = 199;
// Stage: hit boxes against blocks, and the block entry of the hit displays.
constexpr int32_t kVersionBlockHitBoxes = 200;
// Characters: the body hit area and its inheritance group (24); a stock target.
constexpr int32_t kVersionBodyHitArea = 201;
// System settings: looping of the system music.
constexpr int32_t kVersionSystemBgmLoop = 202;
// Conditions and commands: a status inserted at 5; the summon and flow commands' parameters renewed.
constexpr int32_t kVersionStatusAt5 = 203;
// Status-window items: showing the value.
constexpr int32_t kVersionStatusShowValue = 204;
// System settings: the font.
constexpr int32_t kVersionSystemFont = 205;
// Characters: a body hit area inserted at 2.
constexpr int32_t kVersionShotHitArea = 206;
// World-map events: the total score condition.
constexpr int32_t kVersionEventTotalScore = 209;
// Characters: scroll sync and its inheritance group (21); a state inserted at 6; a stock target.
constexpr int32_t kVersionScrollSync = 210;
// Shots: the scroll sync member.
constexpr int32_t kVersionShotScrollSync = 211;
// Shots: the stored scroll sync is used (older files take it from the movement type).
constexpr int32_t kVersionShotScrollSyncKept = 212;
// Shots: acceleration.
constexpr int32_t kVersionShotAccel = 213;
// System settings: the old auto-scroll behaviour switch.
constexpr int32_t kVersionCompatAutoScroll = 214;
// The shot picture sheet gains a first picture: shot picture numbers move up one.
constexpr int32_t kVersionShotSheetShift = 219;
// Commands: the shot's picture number moves up one.
constexpr int32_t kVersionShotCommandPicture = 220;
// System settings: a value stored from this version to 259 only.
constexpr int32_t kVersionSystemObsoleteValue = 221;
// System settings: retrying in the story and challenge modes.
constexpr int32_t kVersionRetry = 224;
// Stage: the ready display.
constexpr int32_t kVersionShowReady = 225;
// System settings: version 221's value dropped.
constexpr int32_t kVersionSystemObsoleteDropped = 260;
// System settings: the old giant flyer behaviour switch.
constexpr int32_t kVersionCompatGiantFlyer = 261;
// System settings: the death effect on the status window.
constexpr int32_t kVersionDeathEffectOnStatus = 272;
// Characters: the invincibility effect.
constexpr int32_t kVersionInvincibleEffect = 285;
// System settings: the System.ini key Direct3D inserted first.
constexpr int32_t kVersionIniDirect3D = 286;
// System settings: the invincibility effect switch.
constexpr int32_t kVersionSystemInvincibleEffect = 287;
// Editor configuration: the heights of the two bars.
constexpr int32_t kVersionBarHeights = 288;
// System settings: colour animation.
constexpr int32_t kVersionColourAnimation = 289;
// System settings: the stock reset list.
constexpr int32_t kVersionStockReset = 501;
// Character and screen effects: the roughness parameters of the wave and circle kinds.
constexpr int32_t kVersionEffectRoughness = 511;
// Commands: the charge move's movement takes no angle and turns with the mirror.
constexpr int32_t kVersionChargeMove = 514;
// System settings: the invincibility blink speed.
constexpr int32_t kVersionInvincibleSpeed = 515;
// System settings: the old flow check behaviour switch.
constexpr int32_t kVersionCompatFlowCheck = 525;

// The player's story saves and challenge record (the game's own files).
// Saves: the stage music's loop flag.
constexpr int32_t kVersionSaveMusicLoop = 166;
// Saves: the auto-save switch.
constexpr int32_t kVersionSaveAutoSave = 169;
// Saves: the run's remaining-HP and remaining-SP totals.
constexpr int32_t kVersionSaveHpSpTotals = 182;
// Saves: the back-to-map flag.
constexpr int32_t kVersionSaveBackToMap = 190;
// Saves: the map position before the last step.
constexpr int32_t kVersionSavePrevPosition = 191;
// Saves: the hero's facing on the map.
constexpr int32_t kVersionSaveFacing = 194;
// Saves: which stock items hold a stored value.
constexpr int32_t kVersionSaveStockFlags = 501;
