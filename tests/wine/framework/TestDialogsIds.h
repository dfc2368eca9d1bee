#pragma once
// The framework tests' dialogs (TestDialogs.rc): templates, controls and
// the accelerator table.

#include "framework/DialogIds.h"

// A dialog with a multi-line edit.
#define kTestDialogTemplate 200
#define kTestLabelId 1100
#define kTestEditId 1003

// Property-sheet pages: two of a size, and one taller with a text at its
// foot.
#define kTestPage1Template 201
#define kTestPage2Template 202
#define kTestTallPageTemplate 203
#define kTestFootTextId 1101

// Names in a list box and an edit box.
#define kTestNamesTemplate 204
#define kTestListId 1102

// F5 gives one command.
#define kTestAccelerators 300
#define kTestF5Command 5001
