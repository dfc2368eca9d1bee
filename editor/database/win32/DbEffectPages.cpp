/*
 * Runs the effect page with its frame dialog, and one page template that serves both character and
 * screen effects. On the effect page, changes to the frame list alter the effect being edited, and
 * CommitFrames() then puts that effect back into its row. The template leaves the parameter fields
 * to m_Type, which is applied again whenever the type or the selected record changes.
 */
#include "editor/database/win32/DbEffectPages.h"

#include <new>

#include "editor/database/win32/DatabaseSheet.h"
#include "framework/GdiPalette.h"

cEffectPage::cEffectPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cDbTablePage(kPageEffect, sheet.Db().m_cgEffect, sheet, pParent, pApp)
{
    BuildEffectPanel(m_Panel, Target());
    BuildPanel();
    // The frames belong to the effect in Target(), so the list works directly on that vector. An
    // effect keeps between 1 and kEffectMaxFrames frames; the end line gives a place to insert
    // after the last one.
    m_Frames.Init.Set(kIdEffectFrames, nullptr, &Target().m_cgFrame, nullptr, &EffectFrameText,
                      {.bExtended = true, .MinCount = 1, .MaxCount = kEffectMaxFrames, .bEndLine = true});
}

void cEffectPage::AttachOwnLists()
{
    AttachList(this, m_Frames);
    Frames().SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    Frames().List().SetCurIndex(0, false);
}

void cEffectPage::UpdateCtrls()
{
    // Unlike the other pages with a file, not at initialisation: the name
    // edit stays enabled until the first command on the page.
    if (m_bShown) {
        ApplyNameFromFile(*this, kIdDbNameFromFile, kIdDbPath);
    }
}

bool cEffectPage::OnPageCommand(uint16_t id, uint16_t code)
{
    cRecordListModel<cDbEffectFrame>& frames = Frames().List();
    if (id == kIdEffectInsert && code == BN_CLICKED) {
        CommitFrames(Frames().InsertByDialog<cEffectFrameDialog>(m_pFrameDialog, kEffectFrameTemplate, m_pApp, 0,
                                                                 true));
    } else if ((id == kIdEffectEdit && code == BN_CLICKED) || (id == kIdEffectFrames && code == LBN_DBLCLK)) {
        // Only OK counts as a change; a cancelled dialog leaves the effect's row alone.
        CommitFrames(Frames().EditByDialog<cEffectFrameDialog>(m_pFrameDialog, kEffectFrameTemplate, m_pApp, 0,
                                                               true) == IDOK);
    } else if (id == kIdEffectDelete && code == BN_CLICKED) {
        CommitFrames(frames.Delete(-1, false));
    } else if (id == kIdEffectFrames && code == LBN_SELCHANGE) {
        // Selecting another frame changes nothing in the effect, so there is no commit.
        frames.ReadSelection();
    } else if (Frames().OnAccelCommand(MAKEWPARAM(id, code)) || Frames().OnMenuCommand(MAKEWPARAM(id, code))) {
        // The list's key and menu handlers take a whole WPARAM, so it was put together again from
        // id and code. A command they handled is treated as a change.
        CommitFrames(1);
    } else {
        return false;
    }
    return true;
}

// The frame list edits only the copy in Target(); without this commit the effect's row would keep
// its old frames.
void cEffectPage::CommitFrames(int bChanged)
{
    if (bChanged) {
        List().List().CommitCurrent();
    }
}

cEffectFrameDialog::cEffectFrameDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace,
                                       bool bCentre)
    : cPanelDialog(templateId, pParent, 1, pApp, pPlace, bCentre)
{
    // The panel needs a record to bind to. It is the list's current frame, or the empty m_None if
    // the parent is another window or no frame is current.
    cDbEffectFrame* pFrame = nullptr;
    if (auto* pPage = dynamic_cast<cEffectPage*>(pParent)) {
        pFrame = pPage->Frames().List().CurrentRecord();
    }
    BuildEffectFramePanel(m_Panel, pFrame ? *pFrame : m_None);
    BuildPanel();
}

void cEffectFrameDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    AttachPanel();
    UpdateControls();
    // Set only after the controls are attached and filled.
    m_bReady = true;
}

void cEffectFrameDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnCommand(wParam, lParam);
    EndOnOkOrCancel(wParam);
}

// Both the colour sample and the matching mode of m_Type are switched on for the character effect
// page only. Members of the base are reached through this-> because the base depends on T.
template <class T>
cKindEffectPage<T>::cKindEffectPage(eDbPage page, cCheckedVector<T>& table, const cEffectKindTable& kinds,
                                    cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cDbTablePage<T>(page, table, sheet, pParent, pApp),
      m_bColour(page == kPageCharaEffect),
      m_Type(kinds, page == kPageCharaEffect)
{
    BuildKindEffectPanel(this->m_Panel, this->Target(), kinds, m_bColour);
    this->BuildPanel();
}

template <class T>
void cKindEffectPage<T>::AfterInit()
{
    // The first layout for the record's type is made here, because OnPageCommand() ignores the
    // type control until the page is shown.
    m_Type.Apply(*this, true, true);
    DrawPage(0);
}

template <class T>
bool cKindEffectPage<T>::OnPageCommand(uint16_t id, uint16_t)
{
    if (id == kIdKindType && this->m_bShown) {
        m_Type.Apply(*this, true, true);
        return true;
    }
    return false;
}

// The order matters: the fields may still be set up for the previous record's type, so they are
// widened first, then the stored values are shown, and only then is the panel of the new type
// applied.
template <class T>
void cKindEffectPage<T>::ReloadCurrent()
{
    m_Type.Widen(*this);
    this->ShowTarget();
    if (this->m_bShown) {
        m_Type.Apply(*this, true, false);
    }
}

// Page 5 fills its sample with the colour of parameter 4, whatever the
// type (the sample is only visible for 色変化).
template <class T>
void cKindEffectPage<T>::DrawPage(int32_t)
{
    if (!m_bColour || !this->m_bShown) {
        return;
    }
    cCtrlBitmap* pSample = this->m_PanelCtrls.Bitmap(kIdKindColour);
    if (!pSample || !pSample->m_Surface.Dc()) {
        return;
    }
    // The mask keeps the index inside the 256 palette entries: 300 becomes 44 and -1 becomes 255.
    const int32_t colour = static_cast<int32_t>(this->EditValue(kKindParamIds[3])) & 0xFF;
    const sPaletteEntry& entry = GdiPalette().Entries[colour];
    pSample->m_Surface.FillRGB(entry.Red, entry.Green, entry.Blue);
    pSample->Present();
}

// The member definitions are only visible here, so both versions must be instantiated here for
// other sources to link against them.
template class cKindEffectPage<cDbCharaEffect>;
template class cKindEffectPage<cDbScrEffect>;

// Returns null when memory runs out; the sheet checks for that before adding the page.
cDbPage* MakeCharaEffectPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
{
    return new (std::nothrow) cKindEffectPage<cDbCharaEffect>(kPageCharaEffect, sheet.Db().m_cgCharaEffect,
                                                              CharaEffectKinds, sheet, pParent, pApp);
}

cDbPage* MakeScrEffectPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
{
    return new (std::nothrow) cKindEffectPage<cDbScrEffect>(kPageScrEffect, sheet.Db().m_cgScrEffect,
                                                            ScrEffectKinds, sheet, pParent, pApp);
}
