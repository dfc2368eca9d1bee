#pragma once
// The pages of the database window that name a file (character-specific
// bitmaps, pictures, sound effects, music) and the sword type page with its
// position dialog: their controls and rules.

#include <cstdint>
#include <string>
#include <vector>

#include "data/database/DbFileRows.h"
#include "data/database/DbSword.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/Panel.h"
#include "editor/stage/EditorImages.h"
#include "framework/CheckedVector.h"

// The sword type page.
constexpr int32_t kSwordMaxPositions = 99;

// "×4" ... "×100": the giant sizes 2 to 10.
extern const char* const GiantSizeNames[];

// Character-specific bitmaps: the giant size only for a giant character.
void BuildCharaBmpPanel(cPanel& panel, cDbBmpCharaExc& row);
void UpdateCharaBmpCtrls(iPanelView& view);
// Whether the character-bitmap rows about to be stored bring a picture
// that could not be loaded (failures: of rows): a failed row that is new
// or names another file than the table's row of that number. Such rows
// are not stored.
bool EditsBringUnloadedBitmap(const cCheckedVector<cDbBmpCharaExc>& rows, const cCheckedVector<cDbBmpCharaExc>& table,
                              const std::vector<sCharaBitmapFailure>& failures);
// Pictures, sound effects and music (bPlay: with "再生").
void BuildFileRowPanel(cPanel& panel, cDbFileRow& row, bool bPlay);

// The sword type page's own controls (the lists apart).
void BuildSwordTypePanel(cPanel& panel, cDbSwordType& sword);
// "前(0,0) 横0 縦0 時間1".
void SwordPosText(std::string& text, int32_t index, const cDbSwordPos& pos);
void BuildSwordPosPanel(cPanel& panel, cDbSwordPos& pos);
