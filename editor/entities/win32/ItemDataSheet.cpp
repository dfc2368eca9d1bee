/*
 * Builds the two-page property sheet that edits one item record. Each page hands the addresses of
 * fields in its working copy m_Work to its controls in the constructor, and attaches the real
 * windows later in AttachControls. The condition and command lists are edited in row containers of
 * their own, which LoadLists fills from m_Work and StoreLists writes back. List clipboards are
 * kept outside the pages when these are destroyed, so copied rows outlast the sheet.
 */
#include "editor/entities/win32/ItemDataSheet.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

const char* const kTakeTypes[] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};

// Prepares a record that is about to be inserted. Table 1 holds the item commands, so the kind is
// later checked against the item kinds and not the flow kinds.
void MakeItemCommand(cEdCommand& command)
{
    command.m_Table = 1;
}

}  // namespace

cItemBasicPage::cItemBasicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdItem>* pSheet)
    : cEntityPage<cEdItem>(kItemBasicTemplate, pParent, pApp, pSheet, ItemBasicInheritGroups(), true),
      m_CondList(pSheet->Parts(), HeroSubjectSystemNames)
{
    BindInheritance();
    BindAppearance();
    BindLook(&cEdItem::m_Frame);
    cEdItem& w = m_Work;
    AddEdit<short>(m_ShortEdits, kIdItemOffsetX, &w.m_OffsetX, -640, 640, kIdItemOffsetXSpin);
    AddEdit<short>(m_ShortEdits, kIdItemOffsetY, &w.m_OffsetY, -640, 640, kIdItemOffsetYSpin);
    AddEdit<char>(m_CharEdits, kIdItemZ, Byte(&w.m_Z), 0, 7, kIdItemZSpin);
    AddPictures({kIdGraphicPreview, kIdEntryPicture});
}

void cItemBasicPage::AttachControls()
{
    // The condition list is a part of its own, so it is attached separately from the controls
    // bound in the constructor.
    AttachAllControls();
    m_CondList.Attach(this);
}

void cItemBasicPage::OnDestroyPage()
{
    m_CondList.KeepClipboard();
    // Of the two pages only this one reports the closing to the sheet; the effect page just saves
    // its clipboard.
    m_pSheet->OnClosed();
}

void cItemBasicPage::RunHandlers()
{
    // The 4 and 7 are the same pair that OnPageCommand passes to OnLookCommand; keep them in step.
    ShowGraphicKind(4, false);
    ShowMarkMode(7);
}

bool cItemBasicPage::OnPageCommand(uint16_t id, uint16_t code)
{
    // The condition list gets the first chance; a command it takes does not reach the look
    // controls.
    if (m_CondList.OnCommand(this, id, code, MAKEWPARAM(id, code))) {
        return true;
    }
    OnLookCommand(id, code, 4, 7, false);
    return true;
}

void cItemBasicPage::Draw()
{
    // Works on a copy, so the preview follows the current controls while m_Work stays unchanged by
    // drawing.
    cEdItem look = m_Work;
    LookFromControls(look, &cEdItem::m_Frame);
    DrawPictures(look, &DrawItemGraphic);
}

cItemEffectPage::cItemEffectPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdItem>* pSheet)
    : cEntityPage<cEdItem>(kItemEffectTemplate, pParent, pApp, pSheet, ItemEffectInheritGroups(), false)
{
    BindInheritance();
    cEdItem& w = m_Work;
    AddCombo(kIdItemEnlargement, reinterpret_cast<char*>(&w.m_Giant), EnlargementTexts(), kEnlargementOffset);
    AddCombo(kIdItemGainType, Byte(&w.m_TakeType), kTakeTypes);
    const sEntityParts& parts = pSheet->Parts();
    const cDatabase& db = parts.Editor.Project.m_Database;
    // The combo is given a pointer to m_SoundNames, which is why the names are a member and are
    // filled first.
    MakeNumberedNames(m_SoundNames, db.m_cgSound, "なし", 0, 2, 0);
    AddNameCombo(kIdItemSound, &w.m_SoundNo, &m_SoundNames, 0);
    AddCheck(kIdItemShowOverChara, &w.m_ShowOverHead);
    AddButtons({kIdItemEffectInsert, kIdItemEffectEdit, kIdItemEffectDelete});
    AddPictures({kIdEntryPicture});
    // The lambda keeps a pointer to the hooks, so these must outlive the command list.
    auto line = [pHooks = &parts.Hooks](std::string& text, int32_t, const cEdCommand& command) {
        text = CommandRowText(*pHooks, command, true);
    };
    m_Commands.Init.Set(kIdItemEffectList, nullptr, &m_CommandRows, nullptr, line,
                        {.bExtended = true, .MaxCount = 999, .bEndLine = true});
    // The preview keeps pointers to the project's sound table and to the sound device; both must
    // outlive the page.
    m_Preview.pSounds = &db.m_cgSound;
    m_Preview.pDevice = &parts.Editor.Sounds;
}

void cItemEffectPage::AttachControls()
{
    AttachAllControls();
    AttachList(this, m_Commands);
    m_Commands.Ctrl.SetAccelIds(kListAccelDelete1, {kListCut1, kListCopy1, kListPaste1, 0, 0, 0, kListDelete1});
    m_Commands.Ctrl.SetMenuIds(kListPopupDelete1,
                               {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, 0, 0, kListMenuDelete1});
    // Takes up the commands copied in an earlier sheet; OnDestroyPage saves them again.
    m_Commands.Ctrl.List().SetClipboard(m_pSheet->Parts().Memory.ItemCommandClipboard);
}

void cItemEffectPage::OnDestroyPage()
{
    m_pSheet->Parts().Memory.ItemCommandClipboard = m_Commands.Ctrl.List().Clipboard();
}

void cItemEffectPage::StoreLists()
{
    m_Work.m_CmdList.clear();
    for (const cEdCommand& command : m_CommandRows) {
        m_Work.m_CmdList.push_back(command);
    }
}

void cItemEffectPage::LoadLists()
{
    // The rows are filled even when the list has no window yet; only the refresh needs one.
    m_CommandRows.assign(m_Work.m_CmdList.begin(), m_Work.m_CmdList.end());
    if (m_Commands.Ctrl.m_hWnd) {
        m_Commands.Ctrl.List().Refresh();
    }
}

void cItemEffectPage::OnBrowsed()
{
    if (m_Commands.Ctrl.m_hWnd) {
        m_Commands.Ctrl.List().SetCurIndex(0, true);
    }
}

bool cItemEffectPage::OnPageCommand(uint16_t id, uint16_t code)
{
    const WPARAM wParam = MAKEWPARAM(id, code);
    if (id == kIdItemEffectList) {
        if (code == LBN_SELCHANGE) {
            m_Commands.Ctrl.List().ReadSelection();
        } else if (code == LBN_DBLCLK) {
            EditListRecord(m_Commands.Ctrl, m_pSheet->Parts().Hooks.ItemCommand, this, false, false, 0);
        }
    } else if ((id == kIdItemEffectInsert && code == BN_CLICKED) || (id == kListMenuInsert1 && code == 0)) {
        // The menu entry and the button end up here alike. Only this path passes MakeItemCommand,
        // since an edited record already has its table.
        EditListRecord(m_Commands.Ctrl, m_pSheet->Parts().Hooks.ItemCommand, this, true, true, 0, &MakeItemCommand);
    } else if (id == kIdItemEffectEdit && code == BN_CLICKED) {
        EditListRecord(m_Commands.Ctrl, m_pSheet->Parts().Hooks.ItemCommand, this, false, false, 0);
    } else if (id == kIdItemEffectDelete && code == BN_CLICKED) {
        m_Commands.Ctrl.List().Delete(-1, true);
    } else if (id == kIdItemSound && code == CBN_SELCHANGE) {
        m_SoundsPlayed += PreviewSoundById(m_hWnd, m_ShortCombos, kIdItemSound, m_Preview);
    } else if (!m_Commands.Ctrl.OnAccelCommand(wParam)) {
        // Reached only if the id is neither one handled above nor an accelerator of the list.
        m_Commands.Ctrl.OnMenuCommand(wParam);
    }
    return true;
}

void cItemEffectPage::Draw()
{
    DrawPictures(m_Work, &DrawItemGraphic);
}

cItemDataSheet::cItemDataSheet(cWindow* pParent, const sEntityParts& parts)
    : cEntitySheet<cEdItem>(pParent, parts, "アイテムデータ")
{
}

bool cItemDataSheet::BuildPages()
{
    return BuildPagesOf<cItemBasicPage, cItemEffectPage>();
}

cItemDataSheet* OpenItemDataSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEntityParts& parts)
{
    // The lambda captures pParent and parts by reference, so it may run only before this function
    // returns.
    return OpenEntitySheet<cItemDataSheet>(holder, &parts.Editor.App,
                                           [&] { return std::make_unique<cItemDataSheet>(pParent, parts); });
}
