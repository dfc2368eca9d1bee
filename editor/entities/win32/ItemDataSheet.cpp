#include "editor/entities/win32/ItemDataSheet.h"

#include "data/database/Database.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

const char* const kTakeTypes[] = {"1回だけ取れる", "何回でも取れる", "取れない", ""};

enum : uint16_t {
    kName = 1002,
    kJudge = 1255,
    kLatch = 1051,
    kOffsetX = 1040,
    kOffsetXSpin = 1045,
    kOffsetY = 1048,
    kOffsetYSpin = 1049,
    kGraphicKind = 1254,
    kGraphicNo = 1036,
    kGraphicSpin = 1037,
    kGraphicList = 1446,
    kFrame = 1038,
    kFrameSpin = 1039,
    kZ = 1256,
    kZSpin = 1257,
    kTransparent = 1258,
    kMarkMode = 1260,
    kMarkNo = 11040,
    kMarkSpin = 1047,
    kMarkList = 1445,
    kPreviewSmall = 1070,
    kPreviewLarge = 1060,
    kGiant = 1266,
    kTakeType = 1265,
    kOverHead = 1177,
    kSound = 1131,
    kInsert = 1068,
    kEdit = 1070,
    kDelete = 1069,
    kInsertMenu = 40042,
};

void CommandLine(std::string& text, int32_t, const cEdCommand& command)
{
    text = CommandRowText(command, true);
}

void MakeItemCommand(cEdCommand& command)
{
    command.m_Table = 1;
}

}  // namespace

cItemBasicPage::cItemBasicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdItem>* pSheet)
    : cEntityPage<cEdItem>(kItemBasicTemplate, pParent, pApp, pSheet, ItemBasicInheritGroups(), true)
{
    BindInheritance();
    BindAppearance();
    BindLook(&cEdItem::m_Frame);
    cEdItem& w = m_Work;
    AddEdit<short>(m_ShortEdits, kOffsetX, &w.m_OffsetX, -640, 640, kOffsetXSpin);
    AddEdit<short>(m_ShortEdits, kOffsetY, &w.m_OffsetY, -640, 640, kOffsetYSpin);
    AddEdit<char>(m_CharEdits, kZ, Byte(&w.m_Z), 0, 7, kZSpin);
    AddPictures({kPreviewSmall, kPreviewLarge});
}

void cItemBasicPage::AttachControls()
{
    AttachAllControls();
    m_CondList.Attach(this);
}

void cItemBasicPage::OnDestroyPage()
{
    m_CondList.KeepClipboard();
    m_pSheet->OnClosed();
}

void cItemBasicPage::RunHandlers()
{
    ShowGraphicKind(4, false);
    ShowMarkMode(7);
}

bool cItemBasicPage::OnPageCommand(uint16_t id, uint16_t code)
{
    if (m_CondList.OnCommand(this, id, code, MAKEWPARAM(id, code))) {
        return true;
    }
    OnLookCommand(id, code, 4, 7, false);
    return true;
}

void cItemBasicPage::Draw()
{
    cEdItem look = m_Work;
    LookFromControls(look, &cEdItem::m_Frame);
    DrawPictures(look, &DrawItemGraphic);
}

cItemEffectPage::cItemEffectPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdItem>* pSheet)
    : cEntityPage<cEdItem>(kItemEffectTemplate, pParent, pApp, pSheet, ItemEffectInheritGroups(), false)
{
    BindInheritance();
    cEdItem& w = m_Work;
    AddCombo(kGiant, reinterpret_cast<char*>(&w.m_Giant), EnlargementTexts(), kEnlargementOffset);
    AddCombo(kTakeType, Byte(&w.m_TakeType), kTakeTypes);
    MakeNumberedNames(m_SoundNames, Database().m_cgSound, "なし", 0, 2, 0);
    AddNameCombo(kSound, &w.m_SoundNo, &m_SoundNames, 0);
    AddCheck(kOverHead, &w.m_ShowOverHead);
    AddButtons({kInsert, kEdit, kDelete});
    AddPictures({kPreviewLarge});
    m_Commands.Init.Set(kListId, nullptr, &m_CommandRows, nullptr, true, &CommandLine, false, 0, 999, 0, true, false);
    m_Preview.pSounds = &Database().m_cgSound;
}

void cItemEffectPage::AttachControls()
{
    AttachAllControls();
    AttachList(this, m_Commands);
    m_Commands.Ctrl.SetAccelIds(108, {40009, 40001, 40007, 0, 0, 0, 40032});
    m_Commands.Ctrl.SetMenuIds(115, {40038, 40039, 40040, 0, 0, 0, 40043});
    m_Commands.Ctrl.List().SetClipboard(DataEditorMemory().ItemCommandClipboard);
}

void cItemEffectPage::OnDestroyPage()
{
    DataEditorMemory().ItemCommandClipboard = m_Commands.Ctrl.List().Clipboard();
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
    if (id == kListId) {
        if (code == LBN_SELCHANGE) {
            m_Commands.Ctrl.List().ReadSelection();
        } else if (code == LBN_DBLCLK) {
            EditListRecord(m_Commands.Ctrl, EntityHooks().ItemCommand, this, false, false, 0);
        }
    } else if ((id == kInsert && code == BN_CLICKED) || (id == kInsertMenu && code == 0)) {
        EditListRecord(m_Commands.Ctrl, EntityHooks().ItemCommand, this, true, true, 0, &MakeItemCommand);
    } else if (id == kEdit && code == BN_CLICKED) {
        EditListRecord(m_Commands.Ctrl, EntityHooks().ItemCommand, this, false, false, 0);
    } else if (id == kDelete && code == BN_CLICKED) {
        m_Commands.Ctrl.List().Delete(-1, true);
    } else if (id == kSound && code == CBN_SELCHANGE) {
        m_SoundsPlayed += PreviewSoundById(m_hWnd, m_ShortCombos, kSound, m_Preview);
    } else if (!m_Commands.Ctrl.OnAccelCommand(wParam)) {
        m_Commands.Ctrl.OnMenuCommand(wParam);
    }
    return true;
}

void cItemEffectPage::Draw()
{
    DrawPictures(m_Work, &DrawItemGraphic);
}

cItemDataSheet::cItemDataSheet(cWindow* pParent, cApp* pApp, sStageDocument& doc)
    : cEntitySheet<cEdItem>(pParent, pApp, doc, "アイテムデータ")
{
}

bool cItemDataSheet::BuildPages()
{
    return BuildPagesOf<cItemBasicPage, cItemEffectPage>();
}

cItemDataSheet* OpenItemDataSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, cApp* pApp,
                                  sStageDocument& doc)
{
    return OpenEntitySheet<cItemDataSheet>(holder, pApp,
                                           [&] { return std::make_unique<cItemDataSheet>(pParent, pApp, doc); });
}
