/*
 * Ties the character pages to the fields of a cEdChara and switches off the controls that the
 * character's own settings rule out. For that, a page's RuleInput gathers the stored record and
 * the choices its controls show, CharaOperationRule judges them, and ApplyRules disables what is
 * not allowed. Inheritance sets the enabled state first and the rules then only take away, so that
 * order must be kept. The previews are drawn from the working record or from a copy overlaid with
 * the controls, and drawing leaves the record itself unchanged.
 */
#include "editor/entities/win32/CharaDataSheet.h"

#include "editor/entities/win32/CharaFlowPage.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/stage/win32/GraphicDraw.h"

namespace {

// The position is the stored value, and the rules take anything but 0 as run by the computer, so
// "プレイヤー" must stay first.
const char* const kOperations[] = {"プレイヤー", "コンピューター", ""};
const char* const kPlayerNumbers[] = {"1", ""};
const char* const kFlying[] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)", "ON (ブロックに当たると即死)", ""};
const char* const kInvincible[] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
const char* const kInvincibleEffects[] = {"なし", "白", "黒", "赤", "緑", "青", "黄", "赤紫", "青紫", "4色", ""};
// The rule input counts position 0 as "画面内全て", so this text has to stay first; new shapes belong
// at the end, before the empty text.
const char* const kViewShapes[] = {"画面内全て", "キャラを中心とした円形", "キャラの前方に円形",
                                   "キャラを中心とした正方形", "キャラの前方に正方形", ""};
const char* const kBodyHitAreas[] = {"キャラ対キャラの当たり判定範囲（推奨）", "キャラ対ショットの当たり判定範囲",
                                     "ショット対キャラの当たり判定範囲", "32×32", ""};
// "全範囲" must stay at position 3, because OnActionArea compares the chosen position with
// kActionAreaAll.
const char* const kActionAreas[] = {"画面内", "X座標のみ画面内", "Y座標のみ画面内", "全範囲", ""};
const char* const kActionJudges[] = {"範囲かグループが真なら成立", "一度範囲かグループが真になると、以後無条件で成立",
                                     "範囲とグループが偽なら成立", ""};

// Reads the choice a combo shows now, which may differ from the record. A page without that combo
// gets 0, the same as a first choice, so callers need no null check.
template <class T>
int32_t ComboValue(cCtrlEntryVector<cCtrlCombo<T>>& combos, uint16_t id)
{
    auto* pCombo = FindCtrlById(combos, id);
    return pCombo ? static_cast<int32_t>(pCombo->GetData()) : 0;
}

}  // namespace

void cCharaPage::ApplyRules()
{
    for (const auto& [id, bAllowed] : CharaOperationRule(RuleInput())) {
        // An allowed control is not enabled here, since inheritance may have turned it off. It
        // also means that a control once ruled out comes back only through ApplyInheritEnabling,
        // not by calling this again.
        if (!bAllowed) {
            EnableId(id, false);
        }
    }
}

sCharaRuleInput cCharaPage::RuleInput()
{
    sCharaRuleInput input;
    input.Page = m_TemplateId;
    input.Context = m_pSheet->Session().Context();
    // The stored operation serves the pages that have no operation combo; the basic page replaces
    // it with what its combo shows.
    input.bComputer = m_Work.m_Control != 0;
    return input;
}

void cCharaPage::DrawPreviews(const cEdChara& chara)
{
    DrawPictures(chara, &DrawCharaGraphic);
}

cCharaBasicPage::cCharaBasicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet)
    : cCharaPage(kCharaBasicTemplate, pParent, pApp, pSheet, CharaBasicInheritGroups(), true),
      m_CondList(pSheet->Parts(), SubjectSystemNames)
{
    BindInheritance();
    BindAppearance();
    cEdChara& w = m_Work;
    AddCombo(kIdCharaControl, Byte(&w.m_Control), kOperations);
    AddCombo(kIdCharaPlayerNo, Byte(&w.m_PlayerNo), kPlayerNumbers);
    AddEdit<char>(m_CharEdits, kIdCharaForce, Byte(&w.m_Faction), 0, 7, kIdCharaForceSpin);
    AddEdit<char>(m_CharEdits, kIdCharaIdNumber, Byte(&w.m_CharaId), 0, 99, kIdCharaIdNumberSpin);
    AddEdit<char>(m_CharEdits, kIdCharaClones, Byte(&w.m_CloneCount), 0, 32, kIdCharaClonesSpin);
    AddEdit<short>(m_ShortEdits, kIdCharaOffsetX, &w.m_OffsetX, -640, 640, kIdCharaOffsetXSpin);
    AddEdit<short>(m_ShortEdits, kIdCharaOffsetXPerClone, &w.m_OffsetXPerClone, -640, 640, kIdCharaOffsetXPerCloneSpin);
    AddEdit<short>(m_ShortEdits, kIdCharaOffsetY, &w.m_OffsetY, -640, 640, kIdCharaOffsetYSpin);
    AddEdit<short>(m_ShortEdits, kIdCharaOffsetYPerClone, &w.m_OffsetYPerClone, -640, 640, kIdCharaOffsetYPerCloneSpin);
    AddCheck(kIdCharaFacingRight, &w.m_FaceRight);
    AddCheck(kIdCharaFlipOffsetX, &w.m_FlipOffsetX);
    AddCheck(kIdCharaFlipOffsetY, &w.m_FlipOffsetY);
    AddPictures({kIdEntryPicture});
}

void cCharaBasicPage::AttachControls()
{
    AttachAllControls();
    m_CondList.Attach(this);
}

void cCharaBasicPage::OnDestroyPage()
{
    m_CondList.KeepClipboard();
    m_pSheet->OnClosed();
}

sCharaRuleInput cCharaBasicPage::RuleInput()
{
    sCharaRuleInput input = cCharaPage::RuleInput();
    // Takes the live choice, so switching the operation changes the enabled controls before
    // anything is written to m_Work.
    input.bComputer = ComboValue(m_CharCombos, kIdCharaControl) != 0;
    return input;
}

bool cCharaBasicPage::OnPageCommand(uint16_t id, uint16_t code)
{
    if (m_CondList.OnCommand(this, id, code, MAKEWPARAM(id, code))) {
        return true;
    }
    if (id == kIdCharaControl && code == CBN_SELCHANGE) {
        // The enabled state is worked out afresh from inheritance, because the rules alone could
        // not give back a control that the former operation had ruled out.
        ApplyInheritEnabling();
    } else if (id == kIdCharaFacingRight && code == BN_CLICKED) {
        // Facing is the one control of this page that Draw reads, so no other change needs a new
        // picture.
        Draw();
    }
    return true;
}

void cCharaBasicPage::Draw()
{
    cEdChara look = m_Work;
    // Only the copy takes the box, so the picture turns at once while m_Work keeps its stored
    // facing.
    look.m_FaceRight = IsDlgButtonChecked(m_hWnd, kIdCharaFacingRight) == BST_CHECKED ? 1 : 0;
    DrawPreviews(look);
}

cCharaGraphicPage::cCharaGraphicPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet)
    : cCharaPage(kCharaGraphicTemplate, pParent, pApp, pSheet, CharaGraphicInheritGroups(), false)
{
    BindInheritance();
    BindLook(&cEdChara::m_GraphicShift);
    cEdChara& w = m_Work;
    const cDatabase& db = pSheet->Parts().Editor.Project.m_Database;
    // Both lists are members because the name combos below are given their addresses.
    MakeNumberedNames(m_AnimeSets, db.m_cgAnimeSet, nullptr, 0, 2, 1);
    MakeNumberedNames(m_CharaEffects, db.m_cgCharaEffect, "なし", 0, 3, 0);
    AddCombo(kIdCharaStartEffectMode, Byte(&w.m_StartEffectMode), ExecTypeNames.Names());
    AddCombo(kIdCharaDeathEffectMode, Byte(&w.m_DeathEffectMode), ExecTypeNames.Names());
    AddCombo(kIdCharaFlight, Byte(&w.m_Fly), kFlying);
    AddCombo(kIdCharaInvincible, Byte(&w.m_Invincible), kInvincible);
    AddCombo(kIdCharaInvincibleEffect, Byte(&w.m_InvincibleEffect), kInvincibleEffects);
    AddCombo(kIdCharaBlock, Byte(&w.m_IsBlock), OffOnTexts());
    // Position 1, "×4", is stored as 2 and position 9, "×100", as 10: the picture's area grows
    // with the square of the stored factor.
    AddCombo(kIdCharaEnlargement, reinterpret_cast<char*>(&w.m_Giant), EnlargementTexts(), kEnlargementOffset);
    AddCombo(kIdCharaSight, Byte(&w.m_ViewMode), kViewShapes);
    AddNameCombo(kIdCharaAnimeSet, &w.m_AnimeSet, &m_AnimeSets, 0);
    // The start and death effect combos share one list of names, so changing m_CharaEffects
    // changes the choices of both.
    AddNameCombo(kIdCharaStartEffect, &w.m_StartEffect, &m_CharaEffects, 0);
    AddNameCombo(kIdCharaDeathEffect, &w.m_DeathEffect, &m_CharaEffects, 0);
    AddEdit<char>(m_CharEdits, kIdCharaZ, Byte(&w.m_Z), 0, 7, kIdCharaZSpin);
    AddEdit<char>(m_CharEdits, kIdCharaSightRange, Byte(&w.m_ViewRange), 0, 40, kIdCharaSightRangeSpin);
    AddCheck(kIdCharaStartEffectLoop, &w.m_StartEffectLoop);
    AddCheck(kIdCharaFixedFacing, &w.m_FixDir);
    AddCheck(kIdCharaScrollSync, &w.m_ScrollSync);
    AddPictures({kIdEntryPicture, kIdGraphicPreview});
}

sCharaRuleInput cCharaGraphicPage::RuleInput()
{
    sCharaRuleInput input = cCharaPage::RuleInput();
    input.ViewShape = ComboValue(m_CharCombos, kIdCharaSight);
    return input;
}

void cCharaGraphicPage::RunHandlers()
{
    // The same 9, 15 and true are passed to OnLookCommand in OnPageCommand; keep the two places in
    // step, or loading a record and changing a control will act on different groups.
    ShowGraphicKind(9, true);
    ShowMarkMode(15);
}

bool cCharaGraphicPage::OnPageCommand(uint16_t id, uint16_t code)
{
    if (OnLookCommand(id, code, 9, 15, true)) {
        return true;
    }
    // Choosing a sight shape changes which controls are allowed but nothing Draw reads, so it
    // renews the enabled state and skips the picture.
    if (id == kIdCharaSight && code == CBN_SELCHANGE) {
        ApplyInheritEnabling();
    } else {
        // Any other notification redraws, which is why the flight, invincible, block and anime set
        // combos need no cases of their own.
        Draw();
    }
    return true;
}

void cCharaGraphicPage::Draw()
{
    // OnPageCommand redraws on nearly any notification, and controls can send some while they are
    // still being filled, so drawing waits for m_bReady.
    if (!m_bReady) {
        return;
    }
    cEdChara look = m_Work;
    LookFromControls(look, &cEdChara::m_GraphicShift);
    // These four choices are laid over the copy after the common look, so the preview follows the
    // combos while m_Work keeps its values.
    look.m_Fly = static_cast<uint8_t>(ComboValue(m_CharCombos, kIdCharaFlight));
    look.m_Invincible = static_cast<uint8_t>(ComboValue(m_CharCombos, kIdCharaInvincible));
    look.m_IsBlock = static_cast<uint8_t>(ComboValue(m_CharCombos, kIdCharaBlock));
    look.m_AnimeSet = static_cast<int16_t>(ComboValue(m_ShortCombos, kIdCharaAnimeSet));
    DrawPreviews(look);
}

cCharaAbilityPage::cCharaAbilityPage(cWindow* pParent, cApp* pApp, cEntitySheet<cEdChara>* pSheet)
    : cCharaPage(kCharaAbilityTemplate, pParent, pApp, pSheet, CharaAbilityInheritGroups(), false)
{
    BindInheritance();
    cEdChara& w = m_Work;
    MakeNumberedNames(m_Effects, pSheet->Parts().Editor.Project.m_Database.m_cgEffect, "なし", 0, 2, 0);
    // HP starts at 1 while SP may be 0, so this page cannot give a character zero HP.
    AddEdit<int>(m_IntEdits, kIdCharaHp, &w.m_HP, 1, 999999, kIdCharaHpSpin);
    AddEdit<int>(m_IntEdits, kIdCharaSp, &w.m_SP, 0, 999999, kIdCharaSpSpin);
    AddEdit<int>(m_IntEdits, kIdCharaBodyPower, &w.m_BodyPower, -999999, 999999, kIdCharaBodyPowerSpin);
    AddEdit<int>(m_IntEdits, kIdCharaDefence, &w.m_Defense, 0, 999999, kIdCharaDefenceSpin);
    AddEdit<int>(m_IntEdits, kIdCharaScore, &w.m_Score, -999999, 999999, kIdCharaScoreSpin);
    // The range goes below zero, so the byte must be read as signed: -20 is stored as 0xEC, which
    // would read as 236 if unsigned.
    AddEdit<char>(m_CharEdits, kIdCharaBodyImpact, reinterpret_cast<char*>(&w.m_BodyImpact), -20, 20,
                  kIdCharaBodyImpactSpin);
    AddEdit<char>(m_CharEdits, kIdCharaImpactResistance, Byte(&w.m_ImpactResist), 0, 20, kIdCharaImpactResistanceSpin);
    AddEdit<short>(m_ShortEdits, kIdCharaBraking, &w.m_Brake, 0, 200, kIdCharaBrakingSpin);
    // The upper limit is kCharaGroupCount - 1; a change to the number of groups has to be made in
    // both places.
    AddEdit<short>(m_ShortEdits, kIdCharaGroupNo, &w.m_GroupNo, 0, 59, kIdCharaGroupNoSpin);
    AddCombo(kIdCharaBodyHit, Byte(&w.m_BodyHitArea), kBodyHitAreas);
    AddCombo(kIdCharaActionRange, Byte(&w.m_ActRange), kActionAreas);
    AddCombo(kIdCharaActionJudge, Byte(&w.m_ActJudge), kActionJudges);
    AddNameCombo(kIdCharaBodyEffect, &w.m_BodyEffect, &m_Effects, 0);
    AddCheck(kIdCharaHasGroup, &w.m_HasGroup);
    AddCheck(kIdCharaHoldsItem, &w.m_HoldItem);
    AddPictures({kIdEntryPicture});
}

sCharaRuleInput cCharaAbilityPage::RuleInput()
{
    sCharaRuleInput input = cCharaPage::RuleInput();
    // Area and group box are both read from the controls, so OnActionArea has to finish changing
    // the box before the rules are applied.
    input.ActionArea = ComboValue(m_CharCombos, kIdCharaActionRange);
    input.bGroup = IsDlgButtonChecked(m_hWnd, kIdCharaHasGroup) == BST_CHECKED;
    return input;
}

void cCharaAbilityPage::RunHandlers()
{
    OnActionArea();
}

// "全範囲" takes the character out of its group.
void cCharaAbilityPage::OnActionArea()
{
    // The box is cleared only if the record owns both groups: an inherited area (flag 32) was not
    // chosen here, and an inherited membership (flag 33) belongs to the parent. The change goes to
    // the control, not to m_Work.
    if (!IsInherited(32) && ComboValue(m_CharCombos, kIdCharaActionRange) == kActionAreaAll && !IsInherited(33)) {
        if (auto* pGroup = FindCtrlById(m_Checks, kIdCharaHasGroup)) {
            pGroup->SetCheck(0);
        }
    }
    // Comes after the clearing because RuleInput reads the box; the other way round, the rules
    // would still see the character in a group.
    ApplyRules();
}

bool cCharaAbilityPage::OnPageCommand(uint16_t id, uint16_t code)
{
    if ((id == kIdCharaActionRange && code == CBN_SELCHANGE) || (id == kIdCharaHasGroup && code == BN_CLICKED)) {
        // Enabling comes first and the rules inside OnActionArea last, or controls just ruled out
        // would be opened again. Ticking the group box while the area is 3 also passes here, and
        // the tick is taken away at once when neither group is inherited.
        ApplyInheritEnabling();
        OnActionArea();
    }
    return true;
}

void cCharaAbilityPage::Draw()
{
    DrawPreviews(m_Work);
}

cCharaDataSheet::cCharaDataSheet(cWindow* pParent, const sEntityParts& parts)
    : cEntitySheet<cEdChara>(pParent, parts, "キャラデータ")
{
}

bool cCharaDataSheet::BuildPages()
{
    return BuildPagesOf<cCharaBasicPage, cCharaGraphicPage, cCharaAbilityPage, cCharaFlowPage>();
}

cCharaDataSheet* OpenCharaDataSheet(std::unique_ptr<cPropSheet>& holder, cWindow* pParent, const sEntityParts& parts)
{
    // Works on the edited character itself, not on a page's working copy, and so has to come
    // before the sheet is built. With no character being edited the step is skipped, and the sheet
    // is still asked for.
    if (cEdChara* pTarget = parts.Editor.Doc().Current.m_pEditChara) {
        GiveFirstFlow(*pTarget);
    }
    return OpenEntitySheet<cCharaDataSheet>(holder, &parts.Editor.App,
                                            [&] { return std::make_unique<cCharaDataSheet>(pParent, parts); });
}
