/*
 * Edits a sword type together with its list of positions, which are rows inside the page's edit
 * target. Position commands change the target's list first, and CommitPositions then carries the
 * whole target into its row of the working copy. The position dialog binds its controls straight
 * to the list's current record, so it has to be constructed while that record is selected.
 */
#include "editor/database/win32/DbSwordPage.h"

#include "editor/database/win32/DatabaseSheet.h"

namespace {

const sDbFilePicker kSwordPicker = {"bmp\\sword\\", "ビットマップの選択", "BitmapFile ( *.bmp )", "*.bmp", "bmp"};

}  // namespace

cSwordTypePage::cSwordTypePage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cDbTablePage(kPageSwordType, sheet.Db().m_cgSwordType, sheet, pParent, pApp)
{
    // The panel and the position list keep pointers into Target(). Loading another record
    // therefore assigns into the same object and never replaces it.
    BuildSwordTypePanel(m_Panel, Target());
    BuildPanel();
    m_Positions.Init.Set(kIdSwordPositions, nullptr, &Target().m_cgPos, nullptr, &SwordPosText,
                         {.bExtended = true, .MinCount = 1, .MaxCount = kSwordMaxPositions, .bEndLine = true});
}

void cSwordTypePage::AttachOwnLists()
{
    AttachList(this, m_Positions);
    // The list must be attached before its commands are set up and its first row is made current.
    Positions().SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    Positions().List().SetCurIndex(0, false);
}

void cSwordTypePage::UpdateCtrls()
{
    ApplyNameFromFile(*this, kIdDbNameFromFile, kIdSwordLeft);
}

bool cSwordTypePage::OnPageCommand(uint16_t id, uint16_t code)
{
    const bool bClick = code == BN_CLICKED;
    cRecordListModel<cDbSwordPos>& positions = Positions().List();
    if (bClick && (id == kIdSwordLeftBrowse || id == kIdSwordRightBrowse)) {
        BrowseInto(id == kIdSwordLeftBrowse ? kIdSwordLeft : kIdSwordRight, kSwordPicker);
    } else if (bClick && id == kIdSwordInsert) {
        // The result goes to CommitPositions as a change flag, where 0 means nothing to commit.
        CommitPositions(Positions().InsertByDialog<cSwordPosDialog>(m_pPosDialog, kSwordPosTemplate, m_pApp, 0, true));
    } else if ((bClick && id == kIdSwordEdit) || (id == kIdSwordPositions && code == LBN_DBLCLK)) {
        CommitPositions(Positions().EditByDialog<cSwordPosDialog>(m_pPosDialog, kSwordPosTemplate, m_pApp, 0,
                                                                  true) == IDOK);
    } else if (bClick && id == kIdSwordDelete) {
        CommitPositions(positions.Delete(-1, false));
    } else if (id == kIdSwordPositions && code == LBN_SELCHANGE) {
        // Selecting another position changes no data, so nothing is committed.
        positions.ReadSelection();
    } else if (Positions().OnAccelCommand(MAKEWPARAM(id, code)) || Positions().OnMenuCommand(MAKEWPARAM(id, code))) {
        CommitPositions(1);
    } else {
        return false;
    }
    return true;
}

void cSwordTypePage::CommitPositions(int bChanged)
{
    // Without this the change would stay in the edit target and be lost when another record is
    // loaded.
    if (bChanged) {
        List().List().CommitCurrent();
    }
}

cSwordPosDialog::cSwordPosDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace, bool bCentre)
    : cPanelDialog(templateId, pParent, 1, pApp, pPlace, bCentre)
{
    cDbSwordPos* pPos = nullptr;
    if (auto* pPage = dynamic_cast<cSwordTypePage*>(pParent)) {
        // With no current record, or a parent that is not the sword type page, the controls are
        // bound to m_None, the dialog's own blank record.
        pPos = pPage->Positions().List().CurrentRecord();
    }
    BuildSwordPosPanel(m_Panel, pPos ? *pPos : m_None);
    BuildPanel();
}

void cSwordPosDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    HideBasePicture();
    AttachPanel();
    UpdateControls();
    m_bReady = true;
}

void cSwordPosDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The base handles the command first, because EndOnOkOrCancel may end the dialog.
    cPanelDialog::OnCommand(wParam, lParam);
    EndOnOkOrCancel(wParam);
}
