/*
 * Computes where the world map's cells, event icons and numbers lie in the view, and sets up the
 * event and settings dialogs on the records they edit. Scroll offsets count cells, while mouse
 * positions and drawing positions are in pixels, 32 to a cell. The geometry functions keep no
 * state and depend on their arguments alone. The panel builders hand the panel addresses of the
 * caller's variables, so those must stay in place while the panel uses them.
 */
#include "editor/world/WorldMapRules.h"

#include <algorithm>

#include "controls/ComboNames.h"
#include "framework/FormatString.h"

namespace {

const char* const kEventTypeNames[] = {"ワールド", "道", "壁", ""};
const char* const kGameClearNames[] = {"しない", "2周目へ突入", "タイトルへ戻る", ""};
const char* const kCompareNames[] = {"である", "でない", "以上", "以下", "より上", "より下", ""};

constexpr int32_t kIconSize = 16;

}  // namespace

sWorldCursor WorldCursorAt(int32_t mouseX, int32_t mouseY, int32_t viewWidth, int32_t viewHeight,
                           int32_t scrollX, int32_t scrollY)
{
    // The inner max keeps the upper bound at 0 for an empty view, as std::clamp needs its bounds
    // in order. A mouse outside the view gives the nearest edge cell.
    const int32_t x = std::clamp(mouseX, 0, std::max(0, viewWidth - 1));
    const int32_t y = std::clamp(mouseY, 0, std::max(0, viewHeight - 1));
    sWorldCursor cursor;
    // With mouseX 70 and scrollX 3, x / 32 is 2, so CellX is 5 and PixelX is 64: the pixel origin
    // leaves the scroll out.
    cursor.CellX = scrollX + x / kWorldCell;
    cursor.CellY = scrollY + y / kWorldCell;
    cursor.PixelX = (x / kWorldCell) * kWorldCell;
    cursor.PixelY = (y / kWorldCell) * kWorldCell;
    return cursor;
}

std::string ChipStatusText(const cWorldMap& map, int32_t kind)
{
    std::string text;
    if (map.m_cgChips.IsValidIndex(kind)) {
        FormatString(text, "%d : %s", static_cast<int>(kind), map.m_cgChips.At(kind).m_strDescription.c_str());
    }
    return text;
}

bool EventIconOf(const cWorldEvent& event, int32_t scrollX, int32_t scrollY, sEventIcon& icon)
{
    if (event.m_cgPages.empty()) {
        return false;
    }
    const cWorldEventEntry& page = event.m_cgPages.front();
    // A page with a world number takes its icon from the left column of the picture, one without
    // from the column at 32.
    icon.SourceX = page.m_nWorldNo != 0 ? 0 : kWorldCell;
    icon.SourceY = page.m_nGraphic * kWorldCell;
    // The offset 15 leaves one free pixel to the right of the 16-pixel icon (32 - 16 - 1). An
    // event in column 7 with scrollX 5 gets X = 2 * 32 + 15 = 79; one left of the view gets a
    // negative X, as nothing is clipped here.
    icon.X = (event.m_nX - scrollX) * kWorldCell + 15;
    icon.Y = (event.m_nY - scrollY) * kWorldCell + 1;
    icon.bNumber = page.m_nType == kEventWorld && page.m_nWorldNo != 0;
    icon.Number = page.m_nWorldNo;
    icon.NumberX = icon.X + WorldNumberShift(page.m_nWorldNo);
    return true;
}

int32_t WorldNumberShift(int32_t number)
{
    // The minus sign counts as a character: 7 gives 4, 42 and -5 give 0, 100 and -10 give -8.
    if (number >= 100 || number <= -10) {
        return -8;
    }
    return number >= 10 || number < 0 ? 0 : 4;
}

void EventPageText(std::string& text, int32_t, const cWorldEventEntry& page)
{
    FormatString(text, "ワールド番号 %d", static_cast<int>(page.m_nWorldNo));
}

std::vector<std::string> EventGraphicNames(int32_t pictureHeight)
{
    std::vector<std::string> names;
    // Whole rows count: a height of 100 gives 100 / 32 = 3 names, and one below 32 gives an empty
    // list.
    for (int32_t i = 1; i <= pictureHeight / kWorldCell; ++i) {
        names.push_back(std::to_string(i));
    }
    return names;
}

std::vector<std::string> ConditionVariableNames(const cNameRecordVector& names)
{
    std::vector<std::string> out;
    MakeNumberedNames1(out, names);
    // Cut before the entry for no condition goes in front, so the list has at most 256 entries and
    // a position equals its variable's number, with 0 for none.
    if (out.size() > 255) {
        out.resize(255);
    }
    out.insert(out.begin(), "変数条件なし");
    return out;
}

void BuildWorldEventPanel(cPanel& panel, cWorldEvent& event, cWorldEventEntry& page,
                          const std::vector<std::string>* pGraphics, const std::vector<std::string>* pVariables)
{
    panel.AddText(kIdEventName, &event.m_strName, 20, true);
    panel.AddCombo(kIdEventType, &page.m_nType, kEventTypeNames);
    panel.AddComboList(kIdEventGraphic, &page.m_nGraphic, pGraphics);
    panel.AddEdit(kIdEventWorldNo, kIdEventWorldNoSpin, &page.m_nWorldNo, 0, kWorldNumberMax);
    panel.AddCheck(kIdEventPassable, &page.m_bPassUncleared);
    panel.AddCheck(kIdEventReplay, &page.m_bPlayAfterClear);
    panel.AddCombo(kIdEventGameClear, &page.m_nGameClear, kGameClearNames);
    panel.AddEdit(kIdEventAfterWorld, kIdEventAfterWorldSpin, &page.m_nCondWorld, 0, kWorldNumberMax);
    panel.AddComboList(kIdEventVar, &page.m_nCondVar, pVariables);
    panel.AddEdit(kIdEventValue, kIdEventValueSpin, &page.m_nCondValue, -999999, 999999);
    panel.AddCombo(kIdEventCompare, &page.m_nCondCompare, kCompareNames);
    panel.AddEdit(kIdEventScore, kIdEventScoreSpin, &page.m_nTotalScore, -999999, 999999);
    panel.AddText(kIdEventWorldName, &page.m_strWorldName, 20, true);
    panel.AddText(kIdEventStage, &page.m_strStartStage, 260, false);
    panel.AddPicture(kIdEventIcon, kWorldCell, kWorldCell);
    for (uint16_t id : {kIdEventInsert, kIdEventDelete, kIdEventBrowse, kIdEventVarName}) {
        panel.AddButton(id);
    }
}

void UpdateWorldEventCtrls(iPanelView& view)
{
    view.EnableAll({kIdEventValue, kIdEventCompare}, view.ComboValue(kIdEventVar) != 0);
    const bool bWorld = view.ComboValue(kIdEventType) == kEventWorld;
    view.EnableAll({kIdEventWorldNo, kIdEventWorldName, kIdEventStage, kIdEventPassable, kIdEventReplay,
                    kIdEventGameClear},
                   bWorld);
    // A page turned into a road or wall must not keep a world number; turning it back into a world
    // starts from 0 again.
    if (!bWorld) {
        view.SetEditValue(kIdEventWorldNo, 0);
    }
}

void BuildWorldSettingsPanel(cPanel& panel, cWorldMap& map, int32_t& width, int32_t& height)
{
    panel.AddEdit(kIdSettingsWidth, kIdSettingsWidthSpin, &width, 20, 200);
    panel.AddEdit(kIdSettingsHeight, kIdSettingsHeightSpin, &height, 15, 150);
    // The highest start cell is the last one of the largest map allowed above, 200 by 150, counted
    // from 0.
    panel.AddEdit(kIdSettingsStartX, kIdSettingsStartXSpin, &map.m_nStartX, 0, 199);
    panel.AddEdit(kIdSettingsStartY, kIdSettingsStartYSpin, &map.m_nStartY, 0, 149);
    panel.AddEdit(kIdSettingsColour, kIdSettingsColourSpin, &map.m_nBackColor, 16, 207);
    panel.AddPicture(kIdSettingsSwatch, kWorldCell, kWorldCell);
    panel.AddCheck(kIdSettingsUseBackPicture, &map.m_bUseBackPicture);
    panel.AddText(kIdSettingsBackPicture, &map.m_strBackPicture, 260, false);
}
