#pragma once
// The record lists' accelerator tables, pop-up menus and command ids
// (controls/win32/ListCommands.rc). A list's commands come in four sets
// (command-set types 1 to 4), each in two modes: mode 0 appends and
// clears, mode 1 inserts and deletes.

// Accelerator tables and pop-up menus by mode and type.
#define kListAccelClear1 105
#define kListAccelClear2 106
#define kListAccelClear3 107
#define kListAccelClear4 111
#define kListAccelDelete1 108
#define kListAccelDelete2 110
#define kListAccelDelete3 109
#define kListAccelDelete4 112
#define kListPopupClear1 112
#define kListPopupClear2 113
#define kListPopupClear3 114
#define kListPopupClear4 176
#define kListPopupDelete1 115
#define kListPopupDelete2 116
#define kListPopupDelete3 117
#define kListPopupDelete4 177

// The keys' commands of type 1; the stage editor's keys share its tables.
#define kListCut1 40009
#define kListCopy1 40001
#define kListPaste1 40007
#define kListAppend1 40002
#define kListInsert1 40033
#define kListClear1 40008
#define kListDelete1 40032
#define kKeyNewStage 40003
#define kKeyOpen 40004
#define kKeySave 40005
#define kKeyTestPlay 40006
#define kKeyRedo 40010
#define kKeyUndo 40011
#define kKeyPlayAll 40133
#define kKeyCtrlD 40162
#define kKeySpace 40163
#define kKeyF5 40165

// Type 2.
#define kListCut2 40019
#define kListCopy2 40012
#define kListPaste2 40017
#define kListAppend2 40013
#define kListInsert2 40034
#define kListClear2 40018
#define kListDelete2 40035
#define kKeyNewStage2 40014
#define kKeyOpen2 40015
#define kKeySave2 40016
#define kKeyTestPlay2 40154
#define kKeyRedo2 40020
#define kKeyUndo2 40021
#define kKeyPlayAll2 40153

// Type 3.
#define kListCut3 40029
#define kListCopy3 40022
#define kListPaste3 40027
#define kListAppend3 40023
#define kListInsert3 40036
#define kListClear3 40028
#define kListDelete3 40037
#define kKeyNewStage3 40024
#define kKeyOpen3 40025
#define kKeySave3 40026
#define kKeyTestPlay3 40156
#define kKeyRedo3 40030
#define kKeyUndo3 40031
#define kKeyPlayAll3 40155

// Type 4.
#define kListCut4 40098
#define kListCopy4 40091
#define kListPaste4 40096
#define kListAppend4 40092
#define kListInsert4 40101
#define kListClear4 40097
#define kListDelete4 40102
#define kKeyNewStage4 40093
#define kKeyOpen4 40094
#define kKeySave4 40095
#define kKeyTestPlay4 40157
#define kKeyRedo4 40099
#define kKeyUndo4 40100
#define kKeyPlayAll4 40158

// The pop-up menus' items by type.
#define kListMenuCut1 40038
#define kListMenuCopy1 40039
#define kListMenuPaste1 40040
#define kListMenuClear1 40041
#define kListMenuInsert1 40042
#define kListMenuDelete1 40043
#define kListMenuCut2 40103
#define kListMenuCopy2 40104
#define kListMenuPaste2 40105
#define kListMenuClear2 40113
#define kListMenuInsert2 40106
#define kListMenuDelete2 40107
#define kListMenuCut3 40108
#define kListMenuCopy3 40109
#define kListMenuPaste3 40110
#define kListMenuClear3 40114
#define kListMenuInsert3 40111
#define kListMenuDelete3 40112
#define kListMenuCut4 40115
#define kListMenuCopy4 40116
#define kListMenuPaste4 40117
#define kListMenuClear4 40118
#define kListMenuInsert4 40119
#define kListMenuDelete4 40120
