#pragma once
// Draws one graphic cell of the project's images, with its mark: the
// pictures of blocks, characters and items on the stage, in the palettes
// and in the data editors.

#include <cstdint>

#include "data/records/EdBlock.h"
#include "data/records/EdChara.h"
#include "data/records/EdItem.h"
#include "framework/win32/GdiSurface.h"

// The cell's graphic at (x, y): 32 x 32, or with bHalf 16 x 16 in the
// cell's top-right quarter. Nothing for graphic number 0.
void DrawBlockGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdBlock& block, bool bHalf);
void DrawCharaGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdChara& chara, bool bHalf);
void DrawItemGraphic(cGdiSurface& surface, int32_t x, int32_t y, const cEdItem& item, bool bHalf);
