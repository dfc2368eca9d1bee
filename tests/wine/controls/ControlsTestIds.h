#pragma once
// The control tests' dialogs (ControlsTest.rc): templates and controls.

#include "framework/DialogIds.h"

// The background layers of a stage: a record list and one control of each
// kind bound to the current layer.
#define kBackLayerTemplate 300
#define kLayerListId 1222
#define kColorLabelId 1100
#define kColorEditId 1003
#define kColorSpinId 1011
#define kSpeedLabelId 1101
#define kSpeedEditId 1004
#define kSpeedSpinId 1012
#define kAutoLabelId 1102
#define kAutoSliderId 1005
#define kAutoBuddyId 1006
#define kPictureLabelId 1103
#define kPictureEditId 1007
#define kAppendButtonId 1008

// One control of each simple kind.
#define kFieldsTemplate 301
#define kKindComboId 1010   // char, offset 1: A, B, C
#define kSpeedComboId 1011  // short, table 10, 20, 30
#define kSoundComboId 1012  // int, the sound rows' names
#define kFlag3CheckId 1020  // char, three states
#define kFlagCheckId 1021   // int
#define kUFlagCheckId 1022  // unsigned char
#define kNameTextId 1025
#define kPreviewButtonId 1030
#define kOtherButtonId 1031
#define kIconPictureId 1040  // sized to 32 x 32
#define kViewPictureId 1041  // keeps its size

// Two record lists and an edit box.
#define kListsTemplate 302
#define kTableListId 1160
#define kChildListId 1206
#define kOtherEditId 1003

// Background layers edited in a child dialog.
#define kLayerListTemplate 303
#define kLayersId 1222
#define kInsertButtonId 1219
#define kEditButtonId 1220
#define kLayerDialogTemplate 304
#define kLayerColorId 1003
#define kLayerPictureId 1007
