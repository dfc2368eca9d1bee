/*
 * Runs the two animation pages and the dialog that edits the frames of one animation, and draws
 * their sample graphic. A page hands the dialog its animation through iPatternHost, and the dialog
 * finds the images and the set page through that page's sheet. After a command both pages load
 * their sequence into the sheet's one preview counter, which DrawPage() reads and advances only
 * for a nonzero step. The dialog does not use the counter: it shows the cell entered in its own
 * field.
 */
#include "editor/database/win32/DbAnimePages.h"

#include "editor/database/win32/DatabaseSheet.h"
#include "editor/database/win32/GraphicChooser.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

// Draws a character record's graphic still into a 32 x 32 picture.
void DrawSample(cCtrlBitmap* pPicture, const cEditorImages& images, int32_t kind, int32_t number, int32_t frame)
{
    // Drawing can be asked for before the picture control has a window or a surface; nothing is
    // drawn then.
    if (!pPicture || !pPicture->m_Surface.Dc() || !pPicture->m_hWnd) {
        return;
    }
    cEdChara chara;
    // DrawCharaGraphic takes a character, not loose numbers, so a temporary record carries the
    // values, narrowed to the sizes of its fields.
    chara.m_GraphicKind = static_cast<uint8_t>(kind);
    chara.m_GraphicNo = static_cast<int16_t>(number);
    chara.m_GraphicShift = static_cast<int16_t>(frame);
    chara.m_FaceRight = 0;
    chara.m_MarkMode = 0;
    // The surface is cleared first, or the previous frame would stay visible wherever the new one
    // leaves pixels untouched.
    pPicture->m_Surface.Fill(0);
    DrawCharaGraphic(pPicture->m_Surface, images, 0, 0, chara, false);
    pPicture->Present();
}

int32_t CharaBmpRows(cDatabaseSheet& sheet)
{
    return static_cast<int32_t>(sheet.Db().m_cgBmpCharaExc.size());
}

// "一覧": the chosen cell becomes the graphic number (within its range).
void ChooseSample(cPanelDialog& page, const sEditorParts& parts)
{
    int32_t cell = 0;
    // The number field changes only on IDOK; a cancelled choice leaves it as it was.
    if (ChooseGraphicOfType(&cell, page.ComboValue(kIdSampleKind), &page, parts,
                            page.m_PanelCtrls.Ctrl(kIdSampleChooser)) == IDOK) {
        page.SetEditValue(kIdSampleNumber, cell);
    }
}

// The pattern dialog's buttons that act on its frame list or end it.
bool IsPatternListButton(uint16_t id)
{
    return id == kIdPatternInsert || id == kIdPatternDelete || id == kIdOkButton || id == kIdCancelButton;
}

// The preview's current frame: one tick on with step 1.
int32_t PreviewTick(cAnimeCounter& preview, int32_t step)
{
    // Only zero or nonzero matters: a step of 3 still advances the counter by one tick, and 0 just
    // reads it, so redraws after messages do not speed up the animation.
    return step ? preview.Step() : preview.GetValue();
}

}  // namespace

cAnimeSetPage::cAnimeSetPage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cDbTablePage(kPageAnimeSet, sheet.Db().m_cgAnimeSet, sheet, pParent, pApp)
{
    BuildAnimeSetPanel(m_Panel, Target(), m_Sample);
    BuildPanel();
    // The list works directly on the vector inside Target(). Minimum and maximum are both
    // kPatternCount, so the number of animations is fixed and a row's index identifies its
    // animation, which IsFlyingPattern() relies on.
    m_Patterns.Init.Set(kIdSetPatterns, nullptr, &Target().m_cgPattern, nullptr, &SetPatternText,
                        {.MinCount = kPatternCount, .MaxCount = kPatternCount});
}

void cAnimeSetPage::AttachOwnLists()
{
    AttachList(this, m_Patterns);
    m_Patterns.Ctrl.List().SetCurIndex(0, false);
}

// Gives -1 while the page has no window. The pattern dialog needs this when the other page opens
// it before this page was ever shown.
int32_t cAnimeSetPage::SelectedPattern()
{
    return m_hWnd ? m_Patterns.Ctrl.List().GetCurIndex() : -1;
}

// Reads the field and not the record, so a newly typed offset shows at once in the previews;
// without a window it is 0.
int32_t cAnimeSetPage::ShownFlyingOffset()
{
    return m_hWnd ? static_cast<int32_t>(EditValue(kIdSetFlying)) : 0;
}

void cAnimeSetPage::UpdateCtrls()
{
    UpdateSampleCtrls(*this, CharaBmpRows(m_Sheet));
    DrawPage(0);
}

bool cAnimeSetPage::OnPageCommand(uint16_t id, uint16_t code)
{
    // A double click on an animation does the same as the edit button.
    if ((id == kIdSetEditPattern && code == BN_CLICKED) || (id == kIdSetPatterns && code == LBN_DBLCLK)) {
        EditPattern();
    } else if (id == kIdSetPatterns && code == LBN_SELCHANGE) {
        m_Patterns.Ctrl.List().ReadSelection();
    } else if (id == kIdSampleChooser && code == BN_CLICKED) {
        ChooseSample(*this, m_Sheet.Parts());
    } else {
        return false;
    }
    return true;
}

// The selected animation takes the set's sample graphic, then its frames
// are edited; OK brings the set back into its row.
void cAnimeSetPage::EditPattern()
{
    cRecordListModel<cDbAnime>& patterns = m_Patterns.Ctrl.List();
    const int32_t index = patterns.GetCurIndex();
    // Without a valid row there is no animation to point at, so no dialog opens.
    if (!Target().m_cgPattern.IsValidIndex(index)) {
        return;
    }
    CopySetSample(Target(), Target().m_cgPattern.At(index));
    // The dialog's constructor fetches this pointer through PatternAnime(), so it must be set
    // before EditByDialog. It points into Target() and is cleared afterwards so that it cannot
    // outlast the record it belongs to.
    m_pPatternAnime = &Target().m_cgPattern.At(index);
    if (m_Patterns.Ctrl.EditByDialog<cAnimePatternDialog>(m_pPatternDialog, kPatternTemplate, m_pApp, 0, true) ==
        IDOK) {
        List().List().CommitCurrent();
    }
    m_pPatternAnime = nullptr;
}

// The set's sample graphic is kept in its first animation, and m_Sample is the copy the panel
// works on. With no animations m_Sample stays unchanged.
void cAnimeSetPage::TargetToPage()
{
    if (!Target().m_cgPattern.empty()) {
        m_Sample.LoadFrom(Target().m_cgPattern.front());
    }
}

// The reverse of TargetToPage(): the sample goes back into the first animation. EditPattern()
// copies it to another one when that is opened.
void cAnimeSetPage::PageToTarget()
{
    if (!Target().m_cgPattern.empty()) {
        m_Sample.StoreTo(Target().m_cgPattern.front());
    }
}

// Keeps the preview in step with the selected row and its frames; without a valid row the counter
// keeps its previous sequence.
void cAnimeSetPage::AfterCommand()
{
    const int32_t index = SelectedPattern();
    if (Target().m_cgPattern.IsValidIndex(index)) {
        m_Sheet.Preview().SetTable(PreviewSequence(Target().m_cgPattern.At(index)));
    }
}

void cAnimeSetPage::DrawPage(int32_t step)
{
    if (!m_bShown) {
        return;
    }
    // Start cell and offset come from the fields, so edits show before they are applied. The
    // selected row decides whether the frame is worked out as a flying one.
    const int32_t frame =
        PreviewFrame(static_cast<int32_t>(EditValue(kIdSampleStart)), ShownFlyingOffset(),
                     IsFlyingPattern(SelectedPattern()), PreviewTick(m_Sheet.Preview(), step));
    DrawSample(m_PanelCtrls.Bitmap(kIdAnimePreview), m_Sheet.Parts().Images, ComboValue(kIdSampleKind),
               static_cast<int32_t>(EditValue(kIdSampleNumber)), frame);
}

// The window's last page: the music a page played stops, and the stage
// editor takes over again.
void cAnimeSetPage::OnDestroyPage()
{
    m_Sheet.Parts().Music.Stop();
    // The sheet may have been opened without anyone to notify.
    if (iEditorNotices* pNotices = m_Sheet.Notices()) {
        pNotices->OnDatabaseClosed();
    }
}

cAnimePage::cAnimePage(cDatabaseSheet& sheet, cWindow* pParent, cApp* pApp)
    : cDbTablePage(kPageAnime, sheet.Db().m_cgAnime, sheet, pParent, pApp)
{
    BuildAnimePanel(m_Panel, Target());
    BuildPanel();
}

void cAnimePage::UpdateCtrls()
{
    UpdateSampleCtrls(*this, CharaBmpRows(m_Sheet));
}

bool cAnimePage::OnPageCommand(uint16_t id, uint16_t code)
{
    if (code != BN_CLICKED) {
        return false;
    }
    if (id == kIdAnimeEditPattern) {
        // With no row selected the click still counts as handled, but no dialog opens.
        if (List().List().GetCurIndex() < 0) {
            return true;
        }
        // The application's windows are disabled while the modal dialog runs. Both outcomes below
        // must reach EnableAll(true), or the editor would stay locked.
        m_pApp->EnableAll(false);
        cDialog* pDialog = new (std::nothrow)
            cAnimePatternDialog(kPatternTemplate, this, m_pApp, m_PanelCtrls.Ctrl(kIdAnimeEditPattern), true);
        if (!pDialog) {
            OutOfMemory();
        } else {
            pDialog->DoModal(0);
            DeleteAndNull(pDialog);
        }
        m_pApp->EnableAll(true);
        // The dialog may have changed the animation, so the page's other controls are filled
        // again.
        RefreshControlsExcept(&List());
        return true;
    }
    if (id == kIdSampleChooser) {
        ChooseSample(*this, m_Sheet.Parts());
        return true;
    }
    return false;
}

// Here Target() is itself the animation, so no row has to be looked up first.
void cAnimePage::AfterCommand()
{
    m_Sheet.Preview().SetTable(PreviewSequence(Target()));
}

void cAnimePage::DrawPage(int32_t step)
{
    if (!m_bShown) {
        return;
    }
    // The animations of this page have no flying offset, hence 0 and false.
    const int32_t frame = PreviewFrame(static_cast<int32_t>(EditValue(kIdSampleStart)), 0, false,
                                       PreviewTick(m_Sheet.Preview(), step));
    DrawSample(m_PanelCtrls.Bitmap(kIdAnimePreview), m_Sheet.Parts().Images, ComboValue(kIdSampleKind),
               static_cast<int32_t>(EditValue(kIdSampleNumber)), frame);
}

cAnimePatternDialog::cAnimePatternDialog(uint16_t templateId, cWindow* pParent, cApp* pApp, cCtrl* pPlace,
                                         bool bCentre)
    : cPanelDialog(templateId, pParent, 1, pApp, pPlace, bCentre)
{
    // The parent is asked for its abilities by cast, so either animation page can open the dialog.
    // If a cast fails its pointers stay null, and Draw() then does nothing.
    if (auto* pHost = dynamic_cast<iPatternHost*>(pParent)) {
        m_pAnime = pHost->PatternAnime();
    }
    if (auto* pPage = dynamic_cast<cDbPage*>(pParent)) {
        m_pImages = &pPage->m_Sheet.Parts().Images;
        m_pSetPage = dynamic_cast<cAnimeSetPage*>(pPage->m_Sheet.Page(kPageAnimeSet));
        m_bFromSetPage = pPage->m_Spec.Page == kPageAnimeSet;
    }
    if (m_pSetPage) {
        m_SetRow = m_pSetPage->SelectedPattern();
    }
    // The list below requires at least one frame, so an empty animation gets a default one before
    // the list is set up.
    if (m_pAnime && m_pAnime->m_cgFrame.empty()) {
        m_pAnime->m_cgFrame.push_back(cDbAnimeFrame());
    }
    cCheckedVector<cDbAnimeFrame>* pFrames = m_pAnime ? &m_pAnime->m_cgFrame : nullptr;
    m_List.Init.Set(kIdPatternFrames, pFrames, &m_Working, &m_Frame, &PatternFrameText,
                    {.bExtended = true, .MinCount = 1, .MaxCount = kPatternMaxFrames, .bEndLine = true});
    BuildPatternPanel(m_Panel, m_Frame);
    BuildPanel();
}

void cAnimePatternDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    AttachList(this, m_List);
    m_List.Ctrl.SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    AttachPanel();
    Frames().SetCurIndex(0, true);
    UpdateControls();
    Enable(kIdPatternCommand, !m_bFromSetPage);
    // Set last: filling the controls above can itself send commands, and until this flag is set
    // OnCommand() stores nothing and Draw() returns at once.
    m_bReady = true;
    Draw();
}

void cAnimePatternDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnCommand(wParam, lParam);
    // Once the dialog has ended, its controls must no longer be read or stored.
    if (EndOnOkOrCancel(wParam)) {
        return;
    }
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    int bLoaded = 0;
    if (code == BN_CLICKED && id == kIdPatternInsert) {
        bLoaded = Frames().Insert();
    } else if (code == BN_CLICKED && id == kIdPatternDelete) {
        bLoaded = Frames().Delete(-1, false);
    } else if (id == kIdPatternFrames && code == LBN_SELCHANGE) {
        Frames().ReadSelection();
        bLoaded = 1;  // a frame, or the end line's blank one
    }
    if (m_List.Ctrl.OnAccelCommand(wParam) || m_List.Ctrl.OnMenuCommand(wParam)) {
        bLoaded = 1;
    }
    if (bLoaded) {
        // A different frame is now loaded. A negative index means the end line, which has no frame
        // behind it, so the fields are held except for the list and its buttons.
        HoldFields(Frames().GetCurIndex() < 0, m_List.Ctrl, &IsPatternListButton);
        RefreshControlsExcept(&m_List.Ctrl);
    }
    // A command from a control writes the fields into m_Frame and then into its row. This must
    // follow the refresh above, or the fields of the previous frame would overwrite the one just
    // selected.
    if (m_bReady && LOWORD(GetCommandCtrlId(wParam))) {
        StoreNonListControls();
        Frames().CommitCurrent();
    }
    SyncLists();
}

INT_PTR cAnimePatternDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cPanelDialog::DlgProc(hWnd, msg, wParam, lParam);
    // The base call may have closed the window, so the members are checked after it and nothing is
    // drawn during destruction.
    if (!m_bReady || !m_hWnd || msg == WM_DESTROY || msg == WM_NCDESTROY) {
        return result;
    }
    if (IsRightClick()) {
        OfferRightClick(*this, m_MenuPos, {&m_List.Ctrl});
    }
    Draw();
    return result;
}

void cAnimePatternDialog::Draw()
{
    if (!m_bReady || !m_pAnime || !m_pImages) {
        return;
    }
    const int32_t flying = m_pSetPage ? m_pSetPage->ShownFlyingOffset() : 0;
    // The cell comes from the field, so the picture follows typing; the graphic's kind and number
    // come from the animation, as the dialog does not edit them here.
    const int32_t frame = PreviewFrame(m_pAnime->m_nSampleCell, flying, IsFlyingPattern(m_SetRow),
                                       static_cast<int32_t>(EditValue(kIdPatternCell)));
    DrawSample(m_PanelCtrls.Bitmap(kIdAnimePreview), *m_pImages, m_pAnime->m_nSampleKind, m_pAnime->m_nSampleNo,
               frame);
}
