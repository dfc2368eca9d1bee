#pragma once
// The editor's images of the character-specific bitmaps: for row r of the
// character-bitmap table, image 2r as drawn and image 2r + 1 with every
// character cell turned to face the other way.

#include <vector>

#include "data/database/DbFileRows.h"
#include "framework/CheckedVector.h"
#include "framework/win32/GdiSurface.h"

class cDataPrompt;

// True when every row with a path loaded; false after "%s の読み込みに失敗！".
bool LoadCharaBmpImages(std::vector<cGdiSurface>& images, const cCheckedVector<cDbBmpCharaExc>& rows,
                       cDataPrompt& prompt);

