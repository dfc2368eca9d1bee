#pragma once
// The palette windows' template, menus and commands
// (editor/stage/win32/Palette.rc).

// The grid between the toolbar and the status bar.
#define kPaletteTemplate 103
#define kPaletteViewId 1006

// The window menu and the pop-up menu of list edits.
#define kPaletteWindowMenu 168
#define kMenuDataCount 40088
#define kMenuDataMove 40089
#define kPalettePopupMenu 179
#define kPopEdit 40141
#define kPopCut 40142
#define kPopCopy 40143
#define kPopPaste 40144
#define kPopDelete 40145
#define kPopInsertNew 40146
#define kPopInsertCopy 40147
#define kPopAppendCopy 40151
#define kPopAppendNew 40152

// The toolbar: 普通, 直線, 矩形, 塗り潰し, パラメーターの編集, and what the
// right button does.
#define kBtnPen 40044
#define kBtnLine 40045
#define kBtnRect 40046
#define kBtnFill 40047
#define kBtnEdit 40087
#define kBtnRightEdit 40139
#define kBtnRightMenu 40140
