#pragma once
// The prompts' templates and controls (controls/win32/Prompts.rc).

#include "framework/DialogIds.h"

#define kValuePromptTemplate 101
#define kStringPromptTemplate 102
#define kMessageWndTemplate 132

#define kPromptIconId 1075
#define kPromptEditId 1003
#define kPromptSpinId 1011
#define kMessageTextId 1017
