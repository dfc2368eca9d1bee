/*
 * Ties the controls of the block page to the fields of the working record m_Work and keeps
 * dependent controls in step with the choices made. The constructor registers controls with their
 * fields, ranges and texts. Loading through RunHandlers and user input through OnPageCommand then
 * meet in the same two handlers, OnAction and OnRewardPalette. m_PrevAction carries the last
 * action from one call to the next, which decides whether a stored X survives. Draw works on a
 * copy of the record, so the controls can show in the picture without being written to m_Work.
 */
#include "editor/entities/win32/BlockDataWnd.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

const char* const kHitTypes[] = {"当たらない", "当たる", "主人公が当たると即死", ""};

}  // namespace

cBlockPage::cBlockPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdBlock>* pSheet)
    : cEntityPage<cEdBlock>(kBlockPageTemplate, pParent, pApp, pSheet, BlockInheritGroups(), true),
      m_CondList(pSheet->Parts(), HeroSubjectSystemNames)
{
    BindInheritance();
    BindAppearance();
    BindLook(&cEdBlock::m_Frame);
    cEdBlock& w = m_Work;
    AddCombo(kIdBlockHitType, Byte(&w.m_HitType), kHitTypes);
    // Position 3, the text "2", is stored as 2, and position 0 as -1, so the field behind the cast
    // must be read as signed.
    AddCombo(kIdBlockFaction, reinterpret_cast<char*>(&w.m_NoHitFaction), FactionExclusionTexts(),
             kFactionExclusionOffset);
    AddCombo(kIdBlockAction, Byte(&w.m_Action), BlockActionTexts());
    // The combo entry keeps pointing at these texts, so they live in a member and not in a local
    // of the constructor.
    m_RewardTexts = RewardPaletteTexts(pSheet->Session().Context());
    m_CharCombos.push_back({});
    m_CharCombos.back().Init.Set(kIdBlockRewardPalette, Byte(&w.m_ItemPalette), nullptr, &m_RewardTexts, 0, nullptr);
    // m_ItemNames is still empty here; OnRewardPalette fills it once a palette is known.
    AddNameCombo(kIdBlockRewardEntry, &w.m_ItemNo, &m_ItemNames, 1);
    AddCheck(kIdBlockFront, &w.m_FrontOfChara);
    AddCheck(kIdBlockNoSummon, &w.m_NoSummon);
    // -999 to 999 is only the starting range; OnAction narrows it to that of the action shown.
    AddEdit<int>(m_IntEdits, kIdBlockActionX, &w.m_ActionX, -999, 999, kIdBlockActionXSpin);
    AddPictures({kIdGraphicPreview, kIdEntryPicture});
}

void cBlockPage::AttachControls()
{
    AttachAllControls();
    m_CondList.Attach(this);
}

void cBlockPage::OnBrowsed()
{
    // Must come before the next OnAction: otherwise a block whose action differs from the one
    // shown before could have its stored X replaced by the default.
    m_PrevAction = -1;
    m_CondList.SelectFirst();
}

void cBlockPage::OnDestroyPage()
{
    m_CondList.KeepClipboard();
    m_pSheet->OnClosed();
}

void cBlockPage::RunHandlers()
{
    ShowGraphicKind(2, false);
    ShowMarkMode(5);
    OnAction();
    OnRewardPalette();
}

// The parameter's range follows the action shown, a parent's too; a
// parent's action keeps the parent's X.
void cBlockPage::OnAction()
{
    auto* pAction = FindCtrlById(m_CharCombos, kIdBlockAction);
    auto* pX = FindCtrlById(m_IntEdits, kIdBlockActionX);
    if (!pAction || !pX) {
        return;
    }
    // Called ahead of the inheritance test so that m_PrevAction follows the shown action even
    // while group 8 is inherited.
    const sActionChange change = ChooseBlockAction(m_PrevAction, pAction->GetData());
    pX->SetRange(change.Min, change.Max);
    if (IsInherited(8)) {
        return;
    }
    EnableId(kIdBlockActionX, change.bEnableX);
    if (change.bSetDefault) {
        pX->SetValue(change.Default);
    }
}

// The entry combo offers the chosen palette's items, a parent's palette's
// too.
void cBlockPage::OnRewardPalette()
{
    auto* pPalette = FindCtrlById(m_CharCombos, kIdBlockRewardPalette);
    const int32_t palette = pPalette ? pPalette->GetData() : 0;
    // An inherited group's controls are already off, and enabling the entry here would open it for
    // editing again.
    if (!IsInherited(9)) {
        EnableId(kIdBlockRewardEntry, palette != 0);
    }
    // With no palette chosen the names are left as they were, since the entry combo has nothing to
    // offer.
    if (palette != 0) {
        sStageDocument& doc = m_pSheet->Document();
        SetComboNames(m_ShortCombos, kIdBlockRewardEntry, m_ItemNames,
                      palette == kInheritStage ? doc.Stage.m_PaletteItems : doc.Palette.m_ItemList);
    }
}

bool cBlockPage::OnPageCommand(uint16_t id, uint16_t code)
{
    if (m_CondList.OnCommand(this, id, code, MAKEWPARAM(id, code))) {
        return true;
    }
    if (OnLookCommand(id, code, 2, 5, false)) {
        return true;
    }
    switch (id) {
    case kIdBlockAction:
        if (code == CBN_SELCHANGE) {
            OnAction();
        }
        break;
    case kIdBlockRewardPalette:
        if (code == CBN_SELCHANGE) {
            OnRewardPalette();
        }
        break;
    default:
        break;
    }
    return true;
}

void cBlockPage::Draw()
{
    cEdBlock look = m_Work;
    LookFromControls(look, &cEdBlock::m_Frame);
    DrawPictures(look, &DrawBlockGraphic);
}

cBlockDataWnd::cBlockDataWnd(cWindow* pParent, const sEntityParts& parts)
    : cEntitySheet<cEdBlock>(pParent, parts, "ブロックデータ")
{
}

bool cBlockDataWnd::BuildPages()
{
    return BuildPagesOf<cBlockPage>();
}

cBlockDataWnd* OpenBlockDataWnd(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEntityParts& parts)
{
    // The lambda captures pParent by reference, so it has to run before this function returns and
    // must not be kept.
    return OpenEntitySheet<cBlockDataWnd>(holder, &parts.Editor.App,
                                          [&] { return std::make_unique<cBlockDataWnd>(pParent, parts); });
}
