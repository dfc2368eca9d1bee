/*
 * Edits one world-map event and its pages on a copy, so that cancelling leaves the event as it
 * was. Data passes through four stages: the controls, the current page m_Page, the page list, and
 * m_Working; OnCommand keeps the first three in step and Confirm carries them through to the
 * original event. The dialog opens either from the map editor or from the event palette, and the
 * two differ in how the editor is found and how undo is pushed.
 */
#include "editor/world/win32/WorldEventDialog.h"

#include "controls/ComboNames.h"
#include "controls/ListCommandsIds.h"
#include "controls/win32/Prompts.h"
#include "data/files/ProjectPaths.h"
#include "editor/database/SaveReport.h"
#include "editor/world/WorldMapRules.h"
#include "editor/world/win32/WorldMapEditor.h"
#include "editor/world/win32/WorldPalettes.h"
#include "framework/PathText.h"
#include "framework/win32/FileDialogs.h"

namespace {

constexpr int32_t kVarNameChars = 12;

// What stays with the event while no page is current: its name and the
// buttons that act on the page list or end the dialog.
bool IsEventOwnCtrl(uint16_t id)
{
    return id == kIdEventName || id == kIdEventInsert || id == kIdEventDelete || id == kIdOkButton ||
           id == kIdCancelButton;
}

// The world-map editor the event palette belongs to.
cWorldMapEditor& EditorOfPalette(cWindow* pParent)
{
    // The cast is unchecked: the template constructor must be given a cEventPalette as its parent.
    return *static_cast<cEventPalette*>(pParent)->Editor();
}

}  // namespace

cWorldEventDialog::cWorldEventDialog(cWorldMapEditor* pEditor, cWorldEvent& event, bool)
    : cPanelDialog(kWorldEventTemplate, pEditor, 1, &pEditor->Parts().App, pEditor, true), m_Editor(*pEditor)
{
    Setup(&event);
}

cWorldEventDialog::cWorldEventDialog(uint16_t templateId, cWindow* pParent, sEditContext* pContext, cApp* pApp,
                                     cCtrl* pPlace, bool bCentre)
    : cPanelDialog(templateId, pParent, 1, pApp, pPlace, bCentre), m_Editor(EditorOfPalette(pParent))
{
    // Without a context the working event stays as default-built, and Confirm has no event to
    // write back to.
    Setup(pContext ? static_cast<cWorldEvent*>(pContext->pRecord) : nullptr);
}

void cWorldEventDialog::Setup(cWorldEvent* pEvent)
{
    m_pEvent = pEvent;
    if (m_pEvent) {
        m_Working = *m_pEvent;
    }
    // The sheet's height decides the names, since Draw takes one row of it for each graphic.
    m_Graphics = EventGraphicNames(m_Editor.Parts().Images[kImageWorldEvent].Height());
    m_Variables = ConditionVariableNames(m_Editor.Parts().Project.m_VarNames);
    // The list works on m_PageCopy and reaches m_Working only through CtrlToData. MinCount keeps
    // at least one page; the end line is the row after the last page, where the current index is
    // negative.
    m_Pages.Init.Set(
        kIdEventPages, &m_Working.m_cgPages, &m_PageCopy, &m_Page, &EventPageText,
        {.bExtended = true, .bNumbered = true, .MinCount = 1, .MaxCount = kEventMaxPages, .bEndLine = true});
    // The name lists are passed by address, so RenameVariable can refill m_Variables and just
    // reload the combo.
    BuildWorldEventPanel(m_Panel, m_Working, m_Page, &m_Graphics, &m_Variables);
    BuildPanel();
}

void cWorldEventDialog::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnInitDialog(wParam, lParam);
    AttachList(this, m_Pages);
    m_Pages.Ctrl.SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    AttachPanel();
    Pages().SetCurIndex(0, true);
    UpdateControls();
    UpdateWorldEventCtrls(*this);
    // Set last: until now OnCommand stores nothing and DlgProc draws nothing, so messages sent
    // during set-up cannot write half-filled controls into a page.
    m_bReady = true;
    Draw();
}

void cWorldEventDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cPanelDialog::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    const bool bClick = code == BN_CLICKED;
    if (bClick && id == kIdOkButton) {
        Confirm();
        return;
    }
    if (bClick && id == kIdCancelButton) {
        End(0);
        return;
    }
    // Set when m_Page may hold another page than the controls show. The controls must then be
    // refreshed before the store further down, or the old page's text would be written into the
    // new one.
    int bLoaded = 0;
    if (bClick && id == kIdEventInsert) {
        bLoaded = Pages().Insert();
    } else if (bClick && id == kIdEventDelete) {
        bLoaded = Pages().Delete(-1, false);
    } else if (id == kIdEventPages && code == LBN_SELCHANGE) {
        Pages().ReadSelection();
        bLoaded = 1;  // a page, or the end line's blank one
    } else if (bClick && id == kIdEventBrowse) {
        std::string path;
        if (ChooseOpenFile(m_hWnd, path, 260, FileFilter("StageFile ( *.stg4_* )", "*.stg4_*"), "data\\stg4",
                           "ステージファイルの選択", "stg4_*", false, nullptr) &&
            MakeRelativePath(path)) {
            SetText(kIdEventStage, path);
        }
    } else if (bClick && id == kIdEventVarName) {
        RenameVariable();
    }
    // The list's own keys and pop-up menu can change the current page too.
    if (m_Pages.Ctrl.OnAccelCommand(wParam) || m_Pages.Ctrl.OnMenuCommand(wParam)) {
        bLoaded = 1;
    }
    if (bLoaded) {
        // On the end line there is no page to edit, so the page's fields are held while the
        // event's name and the list buttons stay usable.
        HoldFields(Pages().GetCurIndex() < 0, m_Pages.Ctrl, &IsEventOwnCtrl);
        RefreshControlsExcept(&m_Pages.Ctrl);
    }
    if (m_bReady) {
        if (id != kIdEventWorldNo && !AreFieldsHeld()) {
            UpdateWorldEventCtrls(*this);
        }
        // A control's change goes into m_Page and on into the list at once, so the list text
        // follows the editing.
        if (LOWORD(GetCommandCtrlId(wParam))) {
            StoreNonListControls();
            Pages().CommitCurrent();
        }
    }
    SyncLists();
}

// The page being edited into the list, the list into the working event,
// the working event over the given one, with an undo snapshot of the map.
void cWorldEventDialog::Confirm()
{
    StoreNonListControls();
    Pages().CommitCurrent();
    Pages().CtrlToData();
    cWorldMapDoc& doc = m_Editor.Doc();
    // The snapshot must be taken before the event is overwritten, or undo would bring back the new
    // state. The editor's own PushUndo also refreshes its undo menu and button; the palette path
    // calls the doc directly.
    if (m_pParentWnd == &m_Editor) {
        m_Editor.PushUndo();
    } else {
        doc.PushUndo();
    }
    if (m_pEvent) {
        *m_pEvent = m_Working;
    }
    doc.m_bModified = true;
    End(IDOK);
}

// "_": the chosen common variable's name, written to data\GValInfo.dat.
void cWorldEventDialog::RenameVariable()
{
    cNameRecordVector& names = m_Editor.Parts().Project.m_VarNames;
    const int32_t variable = ComboValue(kIdEventVar);
    // Value 0 is refused along with negative ones, even if index 0 is valid in the list.
    if (variable <= 0 || !names.IsValidIndex(variable)) {
        MessageBeep(MB_OK);
        return;
    }
    // Edits the project's name in place, not the working event, so cancelling the event dialog
    // later does not take it back.
    if (PromptString(this, m_pApp, &names.At(variable).m_Name, kVarNameChars, true, "変数名の入力",
                     sPromptPlace::By(m_PanelCtrls.Ctrl(kIdEventVarName), false)) != IDOK) {
        return;
    }
    m_Variables = ConditionVariableNames(names);
    m_PanelCtrls.ReloadItems(kIdEventVar);
    ReportIfNotSaved(SaveNameList(names, ProjectPaths[kPathGValInfo]), ProjectPaths[kPathGValInfo]);
}

INT_PTR cWorldEventDialog::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    INT_PTR result = cPanelDialog::DlgProc(hWnd, msg, wParam, lParam);
    // The base call may have ended the window, so nothing below may touch its controls then.
    if (!m_bReady || !m_hWnd || msg == WM_DESTROY || msg == WM_NCDESTROY) {
        return result;
    }
    if (IsRightClick()) {
        OfferRightClick(*this, m_MenuPos, {&m_Pages.Ctrl});
    }
    // Redrawing after each message lets the icon follow the world number and graphic without
    // handlers of their own.
    Draw();
    return result;
}

// The page's icon: a cleared world (number 0) from the second column.
void cWorldEventDialog::Draw()
{
    cCtrlBitmap* pIcon = m_bReady ? m_PanelCtrls.Bitmap(kIdEventIcon) : nullptr;
    if (!pIcon || !pIcon->m_Surface.Dc()) {
        return;
    }
    const cGdiSurface& icons = m_Editor.Parts().Images[kImageWorldEvent];
    const int32_t sourceX = EditValue(kIdEventWorldNo) == 0 ? kWorldCell : 0;
    pIcon->m_Surface.Fill(0);
    if (icons.Dc()) {
        pIcon->m_Surface.Blt(0, 0, kWorldCell, kWorldCell, icons, sourceX, ComboValue(kIdEventGraphic) * kWorldCell);
    }
    pIcon->Present();
}
