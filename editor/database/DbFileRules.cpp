/*
 * Sets up the controls of the pages that name files and of the sword type page, and decides
 * whether edited character bitmaps may be stored. The page builders share two helpers for the
 * name, path and table buttons, and bind each control to a field of the row passed in, which must
 * outlive the panel's use. The sword position dialog and its list text read the same direction
 * numbering, so both depend on the order of SwordDirectionNames.
 */
#include "editor/database/DbFileRules.h"

#include "editor/database/DbTablePage.h"
#include "framework/FormatString.h"

// The empty text ends the list for the combo and must stay last. Each name is the square of its
// size: with the first item standing for 2, a stored 3 shows "×9".
const char* const GiantSizeNames[] = {"×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};

namespace {

constexpr int32_t kSmallestGiant = 2;
constexpr int32_t kSwordDirections = 4;

void AddFileCtrls(cPanel& panel, std::string* pName, int32_t* pNameFromFile, std::string* pPath)
{
    panel.AddText(kIdDbName, pName, kDbNameChars, true);
    panel.AddCheck(kIdDbNameFromFile, pNameFromFile);
    panel.AddText(kIdDbPath, pPath, kDbPathChars, false);
    panel.AddButton(kIdDbBrowse);
}

void AddTableButtons(cPanel& panel)
{
    for (uint16_t id : {kIdDbCount, kIdDbNew, kIdDbClear}) {
        panel.AddButton(id);
    }
}

}  // namespace

void BuildCharaBmpPanel(cPanel& panel, cDbBmpCharaExc& row)
{
    AddFileCtrls(panel, &row.m_strName, &row.m_bNameIsFile, &row.m_strPath);
    panel.AddCheck(kIdBmpGiant, &row.m_bGiant);
    panel.AddCombo(kIdBmpGiantSize, &row.m_nGiantSize, GiantSizeNames, kSmallestGiant);
    AddTableButtons(panel);
}

void UpdateCharaBmpCtrls(iPanelView& view)
{
    // Reads the box as shown, not the record's field, so this has to run again whenever the box
    // changes.
    view.Enable(kIdBmpGiantSize, view.IsChecked(kIdBmpGiant));
}

bool EditsBringUnloadedBitmap(const cCheckedVector<cDbBmpCharaExc>& rows, const cCheckedVector<cDbBmpCharaExc>& table,
                              const std::vector<sCharaBitmapFailure>& failures)
{
    for (const sCharaBitmapFailure& failure : failures) {
        const size_t r = failure.Row;
        // With 5 table rows, a failure at row 5 is a new row and returns true. A failure at row 2
        // counts only when its path differs from the table's, so a picture that was already
        // missing does not hold back other edits. A failed row past the end of rows but inside the
        // table is passed over, there being no edited path to compare.
        if (r >= table.size() || (r < rows.size() && rows[r].m_strPath != table[r].m_strPath)) {
            return true;
        }
    }
    return false;
}

void BuildFileRowPanel(cPanel& panel, cDbFileRow& row, bool bPlay)
{
    AddFileCtrls(panel, &row.m_strName, &row.m_bNameIsFile, &row.m_strPath);
    if (bPlay) {
        panel.AddButton(kIdDbPlay);
    }
    AddTableButtons(panel);
}

void BuildSwordTypePanel(cPanel& panel, cDbSwordType& sword)
{
    panel.AddText(kIdDbName, &sword.m_strName, kDbNameChars, true);
    panel.AddText(kIdSwordLeft, &sword.m_strLeftBmp, kDbPathChars, false);
    panel.AddText(kIdSwordRight, &sword.m_strRightBmp, kDbPathChars, false);
    panel.AddCheck(kIdDbNameFromFile, &sword.m_bNameIsFile);
    for (uint16_t id : {kIdDbCount, kIdSwordLeftBrowse, kIdSwordRightBrowse}) {
        panel.AddButton(id);
    }
}

void SwordPosText(std::string& text, int32_t, const cDbSwordPos& pos)
{
    // The names are indexed for 0 to 3 only; a record with another direction shows "?" instead of
    // reading outside them.
    const bool bNamed = pos.m_nDirection >= 0 && pos.m_nDirection < kSwordDirections;
    FormatString(text, "%s(%d,%d) 横%d 縦%d 時間%d", bNamed ? SwordDirectionNames[pos.m_nDirection] : "?",
                 static_cast<int>(pos.m_nShiftX), static_cast<int>(pos.m_nShiftY), static_cast<int>(pos.m_nWidth),
                 static_cast<int>(pos.m_nHeight), static_cast<int>(pos.m_nTime));
}

void BuildSwordPosPanel(cPanel& panel, cDbSwordPos& pos)
{
    panel.AddCombo(kIdSwordPosDir, &pos.m_nDirection, SwordDirectionNames);
    panel.AddEdit(kIdSwordPosX, kIdSwordPosXSpin, &pos.m_nShiftX, -320, 320);
    panel.AddCheck(kIdSwordPosMirrorX, &pos.m_bMirrorX);
    panel.AddEdit(kIdSwordPosY, kIdSwordPosYSpin, &pos.m_nShiftY, -240, 240);
    panel.AddCheck(kIdSwordPosMirrorY, &pos.m_bMirrorY);
    panel.AddEdit(kIdSwordPosWidth, kIdSwordPosWidthSpin, &pos.m_nWidth, 0, 640);
    panel.AddEdit(kIdSwordPosHeight, kIdSwordPosHeightSpin, &pos.m_nHeight, 0, 480);
    panel.AddEdit(kIdSwordPosSourceX, kIdSwordPosSourceXSpin, &pos.m_nSrcX, 0, 639);
    panel.AddEdit(kIdSwordPosSourceY, kIdSwordPosSourceYSpin, &pos.m_nSrcY, 0, 479);
    panel.AddEdit(kIdSwordPosTime, kIdSwordPosTimeSpin, &pos.m_nTime, 0, 999);
}
