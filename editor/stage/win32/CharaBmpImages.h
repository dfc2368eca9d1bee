#pragma once
// The editor's images of the character-specific bitmaps: for row r of the
// character-bitmap table, image 2r as drawn and image 2r + 1 with every
// character cell turned to face the other way.

#include <vector>

#include "data/database/DbFileRows.h"
#include "editor/stage/EditorImages.h"
#include "framework/CheckedVector.h"
#include "framework/win32/GdiSurface.h"

// Loads the images of every row with a path, the old images released
// first; a row whose picture can't be loaded keeps empty images. The rows
// that could not be loaded with what the loader said of each, in row
// order; empty when every picture loaded.
std::vector<sCharaBitmapFailure> LoadCharaBmpImages(std::vector<cGdiSurface>& images,
                                                    const cCheckedVector<cDbBmpCharaExc>& rows);
