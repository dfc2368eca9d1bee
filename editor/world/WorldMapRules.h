#pragma once
// The world-map editor's geometry and its dialogs' rules, apart from their
// windows: the cell under the mouse, where chips and event icons are drawn
// from and to, the map-chip palette's cells, the event dialog's controls
// and enabling, and the settings dialog's controls and OK.

#include <cstdint>
#include <string>
#include <vector>

#include "data/project/WorldMap.h"
#include "data/stage/StageRecords.h"
#include "editor/database/Panel.h"
#include "editor/world/WorldIds.h"

constexpr int32_t kWorldCell = 32;
constexpr int32_t kChipsPerRow = 5;

// The cell under a mouse position of the view (clamped into the view) and
// the pixel origin of that cell in the view.
struct sWorldCursor {
    int32_t CellX = 0;
    int32_t CellY = 0;
    int32_t PixelX = 0;
    int32_t PixelY = 0;
};
sWorldCursor WorldCursorAt(int32_t mouseX, int32_t mouseY, int32_t viewWidth, int32_t viewHeight,
                           int32_t scrollX, int32_t scrollY);

// The cell of a chip graphic in bmp\WorldMapChip.bmp (five to a row).
inline int32_t ChipSourceX(int32_t graphic) { return (graphic % kChipsPerRow) * kWorldCell; }
inline int32_t ChipSourceY(int32_t graphic) { return (graphic / kChipsPerRow) * kWorldCell; }
// The chip kind under a point of the map-chip palette.
inline int32_t PaletteKindAt(int32_t x, int32_t y) { return x / kWorldCell + kChipsPerRow * (y / kWorldCell); }
// "%d : %s" of a valid kind, else empty.
std::string ChipStatusText(const cWorldMap& map, int32_t kind);

// An event on the view: the icon of its first page, shrunk to 16 x 16 at
// the cell's top right, and the world number over it.
struct sEventIcon {
    int32_t SourceX = 0;  // in bmp\WorldEvent.bmp
    int32_t SourceY = 0;
    int32_t X = 0;        // in the view
    int32_t Y = 0;
    bool bNumber = false;
    int32_t Number = 0;
    int32_t NumberX = 0;
};
// False for an event without pages.
bool EventIconOf(const cWorldEvent& event, int32_t scrollX, int32_t scrollY, sEventIcon& icon);
// The shift of a world number's text by its digits: +4, 0, -8.
int32_t WorldNumberShift(int32_t number);

// The event dialog.
constexpr int32_t kEventMaxPages = 99;

// "ワールド番号 %d".
void EventPageText(std::string& text, int32_t index, const cWorldEventEntry& page);
// "1" ... "N": the rows of bmp\WorldEvent.bmp of that height.
std::vector<std::string> EventGraphicNames(int32_t pictureHeight);
// "変数条件なし", then "001 name" ... of the common variables 1 to 255.
std::vector<std::string> ConditionVariableNames(const cNameRecordVector& names);
// The page controls bound to the page being edited (the lists of items
// kept by the dialog), and the event's name.
void BuildWorldEventPanel(cPanel& panel, cWorldEvent& event, cWorldEventEntry& page,
                          const std::vector<std::string>* pGraphics, const std::vector<std::string>* pVariables);
// The value and comparison only with a variable; the world's own controls
// only for a world page (a road or wall has no world number).
void UpdateWorldEventCtrls(iPanelView& view);

// The settings dialog. The size is edited in copies, the rest on the map.
void BuildWorldSettingsPanel(cPanel& panel, cWorldMap& map, int32_t& width, int32_t& height);
