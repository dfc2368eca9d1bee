#pragma once
// The system settings sheet's pages apart from their windows: which control
// edits which field of the system settings, with its range or length, and
// each page's enabling rules.

#include <cstdint>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/SystemData.h"
#include "editor/database/Panel.h"
#include "editor/world/SettingsIds.h"

// The pages in the sheet's order: "1" to "6".
constexpr int32_t kSystemPageCount = 6;
extern const uint16_t SystemPageTemplates[kSystemPageCount];

// Page "1": general settings and compatibility switches.
constexpr int32_t kFontPreviewWidth = 430;
constexpr int32_t kFontPreviewHeight = 19;
extern const char kFontPreviewText[];
void BuildSystemPage1(cPanel& panel, cSystemData& data);
void ApplySystemPage1Rules(iPanelView& view);

// Page "2": the story, challenge and free modes.
// Lives edit and "∞" box by mode (story, challenge, free).
extern const uint16_t SysLivesIds[3][2];
// The ranking box, then its five genre boxes, by mode.
extern const uint16_t SysRankingIds[3][1 + kRankingGenreCount];
void BuildSystemPage2(cPanel& panel, cSystemData& data);
void ApplySystemPage2Rules(iPanelView& view);

// Page "3": stock targets, system sounds and music, bitmap format.
// Stock box and reset box by target.
extern const uint16_t SysStockIds[kStockTargetCount][2];
// Text, 参照 and 再生 by system sound.
extern const uint16_t SysSoundIds[kSystemSoundCount][3];
// Combo, 再生 and ループ再生 by scene.
extern const uint16_t SysBgmIds[kSystemMusicCount][3];
extern const uint16_t SysKeyColourIds[3];
// "なし", then "%03d %s" of every music entry from 1 on.
std::vector<std::string> MusicChoiceItems(const cDatabase& db);
// The music entry a scene's 再生 plays, or 0 for none.
int32_t MusicToPlay(int32_t position, const cDatabase& db);
void BuildSystemPage3(cPanel& panel, cSystemData& data, const std::vector<std::string>* pMusic);
void ApplySystemPage3Rules(iPanelView& view);

// Page "4": the status window and the menus.
// 表示, シンボルを表示, 文字 and (0 for none) 最大桁数 by status item.
extern const uint16_t SysStatusIds[kStatusItemCount][4];
// Check box and caption by menu item, of the title, world-map and option
// menus.
extern const uint16_t SysTitleMenuIds[kTitleMenuCount][2];
extern const uint16_t SysMapMenuIds[kMapMenuCount][2];
extern const uint16_t SysOptionMenuIds[kOptionMenuCount][2];
void BuildSystemPage4(cPanel& panel, cSystemData& data);
void ApplySystemPage4Rules(iPanelView& view);

// Page "5": the terms.
extern const uint16_t SysTermIds[kTermCount];
extern const int32_t SysTermLengths[kTermCount];
void BuildSystemPage5(cPanel& panel, cSystemData& data);

// Page "6": the System.ini keys: identifier, number edit and text by key.
extern const uint16_t SysIniIds[kIniKeyCount][3];
void BuildSystemPage6(cPanel& panel, cSystemData& data);

// Lists shorter than the pages need are lengthened with their defaults, so
// that every control has a field.
void FitSystemLists(cSystemData& data);
