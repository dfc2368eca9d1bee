#pragma once
// The pages of the database window that name a file (character-specific
// bitmaps, pictures, sound effects, music) and the sword type page with its
// position dialog: their controls and rules.

#include <cstdint>
#include <string>

#include "data/database/DbFileRows.h"
#include "data/database/DbSword.h"
#include "editor/database/Panel.h"

// The character-bitmap page.
constexpr uint16_t kIdBmpGiant = 14391;
constexpr uint16_t kIdBmpGiantSize = 1266;
// The sword type page.
constexpr uint16_t kIdSwordPositions = 1215;
constexpr uint16_t kIdSwordLeft = 1208;
constexpr uint16_t kIdSwordLeftBrowse = 1209;
constexpr uint16_t kIdSwordRight = 1210;
constexpr uint16_t kIdSwordRightBrowse = 1211;
constexpr uint16_t kIdSwordInsert = 1214;
constexpr uint16_t kIdSwordEdit = 1212;
constexpr uint16_t kIdSwordDelete = 1213;
constexpr int32_t kSwordMaxPositions = 99;
// The position dialog.
constexpr uint16_t kSwordPosTemplate = 223;

// "×4" ... "×100": the giant sizes 2 to 10.
extern const char* const GiantSizeNames[];

// Character-specific bitmaps: the giant size only for a giant character.
void BuildCharaBmpPanel(cPanel& panel, cDbBmpCharaExc& row);
void UpdateCharaBmpCtrls(iPanelView& view);
// Pictures, sound effects and music (bPlay: with "再生").
void BuildFileRowPanel(cPanel& panel, cDbFileRow& row, bool bPlay);

// The sword type page's own controls (the lists apart).
void BuildSwordTypePanel(cPanel& panel, cDbSwordType& sword);
// "前(0,0) 横0 縦0 時間1".
void SwordPosText(std::string& text, int32_t index, const cDbSwordPos& pos);
void BuildSwordPosPanel(cPanel& panel, cDbSwordPos& pos);
