/*
 * Three property pages edit the open stage through pointers to its fields: a page's constructor
 * binds control entries to them, OnInitDialog attaches and fills the controls, and Apply stores
 * the controls back. The tables at the top drive most of that binding, so an ordinary setting is a
 * row of ids, field and range. The first page also acts for the whole sheet: it answers PSN_APPLY
 * and PSN_RESET, and its WM_DESTROY stops the music and tells the stage editor. Width and height
 * go through copies, so the stage keeps its old size until the resize. Command handling waits for
 * m_bReady, which is set once the controls are filled.
 */
#include "editor/stage/win32/StageSettingSheet.h"

#include <prsht.h>

#include "framework/DialogRules.h"
#include "editor/stage/EditorSettings.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/stage/StageBackRules.h"
#include "editor/stage/win32/StageBackDlg.h"
#include "editor/stage/StageSetup.h"
#include "editor/stage/win32/StageEditor.h"
#include "framework/FormatString.h"
#include "framework/MessageBoxes.h"
#include "framework/win32/MessageBoxes.h"
#include "framework/win32/WideText.h"

const char* const ScrollModeNames[] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};
const char* const WidthResizeNames[] = {"右方向へ拡張（または右を削除）", "左方向へ拡張（または左を削除）", ""};
const char* const HeightResizeNames[] = {"下方向へ拡張（または下を削除）", "上方向へ拡張（または上を削除）", ""};
// Rows 1 to 10 pair level n with a speed limit of 60 * n, so level 4 has 240. The nine rows after
// them repeat levels 1 to 9 with the limit held at 600, so a level's number alone does not
// identify its row.
const char* const HitLevelNames[] = {
    "レベル1 (速度制限=60)",  "レベル2 (速度制限=120)", "レベル3 (速度制限=180)", "レベル4 (速度制限=240)",
    "レベル5 (速度制限=300)", "レベル6 (速度制限=360)", "レベル7 (速度制限=420)", "レベル8 (速度制限=480)",
    "レベル9 (速度制限=540)", "レベル10 (速度制限=600)", "レベル1 (速度制限=600)", "レベル2 (速度制限=600)",
    "レベル3 (速度制限=600)", "レベル4 (速度制限=600)", "レベル5 (速度制限=600)", "レベル6 (速度制限=600)",
    "レベル7 (速度制限=600)", "レベル8 (速度制限=600)", "レベル9 (速度制限=600)", ""};
const char* const ShotPrecisionNames[] = {"最大 (当たり判定レベルと同じ)", "1 (対応速度=60)", "2 (対応速度=最大120)",
                                          "3 (対応速度=最大180)", "4 (対応速度=最大240)", "5 (対応速度=最大300)", ""};

// Both position lists must keep the same order. The long names fill the combos bound to the
// position fields, while the short ones are indexed by a box's DefaultPos for its label: 0 gives
// "中", 1 gives "下".
const char* const HitPosNames[] = {"中央", "下", ""};
const char* const HitPosShortNames[] = {"中", "下", ""};
const char* const HitShowNames[] = {"表示しない", "表示する", "枠のみ表示", ""};
const char* const HitColourNames[] = {"赤", "緑", "青", "黄", "赤紫", "青紫", "黒", "虹", ""};

namespace {

// Gives the background list the text of one layer. The number the list passes is ignored; the text
// depends on the layer alone.
void BackLayerLine(std::string& text, int32_t, const cStageBack& layer)
{
    text = BackLayerText(layer);
}
// The scroll limits' edits, in the order of their checks.
const uint16_t kLimitEdits[4] = {kIdStageLimitLeftEdit, kIdStageLimitRightEdit, kIdStageLimitTopEdit,
                                 kIdStageLimitBottomEdit};

// The automatic removal on "高度な設定": the k-th check, edit and spin after the
// first are those of record k / 4, edge k % 4 (left, right, top, bottom).
constexpr int32_t kVanishEdges = kAutoVanishCount * 4;

// One row of a whole-number setting. The field is a pointer to member, so the table can be
// constant and is joined to a particular stage when the page is constructed.
struct sIntEdit {
    uint16_t Id, SpinId;
    int32_t cStage::*Field;
    int32_t Min, Max;
};

// The limits' ranges mirror each other: the largest left limit is 511 - 19 = 492 and the smallest
// right limit 19, and likewise 511 - 14 = 497 goes with 14 for top and bottom. A change to one end
// of such a pair needs the matching change to the other.
const sIntEdit kBasicEdits[] = {
    {kIdStageLimitLeftEdit, kIdStageLimitLeftSpin, &cStage::m_LimitLeft, 0, 492},
    {kIdStageLimitRightEdit, kIdStageLimitRightSpin, &cStage::m_LimitRight, 19, 511},
    {kIdStageLimitTopEdit, kIdStageLimitTopSpin, &cStage::m_LimitTop, 0, 497},
    {kIdStageLimitBottomEdit, kIdStageLimitBottomSpin, &cStage::m_LimitBottom, 14, 511},
    {kIdStageAutoScrollX, kIdStageAutoScrollXSpin, &cStage::m_AutoScrollX, -480, 480},
    {kIdStageAutoScrollY, kIdStageAutoScrollYSpin, &cStage::m_AutoScrollY, -480, 480},
    {kIdStageTimeLimit, kIdStageTimeLimitSpin, &cStage::m_TimeLimit, 1, 999},
    {kIdStageWarnTime, kIdStageWarnTimeSpin, &cStage::m_WarnTime, 0, 999},
    {kIdStagePlayerGuard, kIdStagePlayerGuardSpin, &cStage::m_PlayerDamageGuard, 0, 9999},
    {kIdStagePlayerSameGuard, kIdStagePlayerSameGuardSpin, &cStage::m_PlayerSameCharaGuard, 1, 9999},
    {kIdStageEnemyGuard, kIdStageEnemyGuardSpin, &cStage::m_EnemyDamageGuard, 0, 9999},
    {kIdStageEnemySameGuard, kIdStageEnemySameGuardSpin, &cStage::m_EnemySameCharaGuard, 1, 9999},
};

// The flags are int32_t fields, not bool, because the pages' check entries are cCtrlCheck<int32_t>
// and write through a pointer of that type.
struct sCheck {
    uint16_t Id;
    int32_t cStage::*Field;
};

const sCheck kBasicChecks[] = {
    {kIdStageLimitLeft, &cStage::m_bLimitLeft},
    {kIdStageLimitRight, &cStage::m_bLimitRight},
    {kIdStageLimitTop, &cStage::m_bLimitTop},
    {kIdStageLimitBottom, &cStage::m_bLimitBottom},
    {kIdStageTimeLimitCheck, &cStage::m_bTimeLimit},
    {kIdStageStatusWindow, &cStage::m_bStatusWindow},
    {kIdStageMusicLoop, &cStage::m_bBgmLoop},
    {kIdStageKeepSameMusic, &cStage::m_bKeepSameBgm},
    {kIdStageNoClearWait, &cStage::m_bNoClearWait},
    {kIdStageTakeStatus, &cStage::m_bTakeStatus},
    {kIdStageStoreStatus, &cStage::m_bStoreStatus},
    {kIdStageShowStage, &cStage::m_bShowStage},
    {kIdStageShowReady, &cStage::m_bShowReady},
    {kIdStageShowClear, &cStage::m_bShowClear},
    {kIdStageShowGameOver, &cStage::m_bShowGameOver},
};

const sCheck kAdvChecks[] = {{kIdStageUseZ, &cStage::m_bUseZ},
                             {kIdStageNoDamageOffScreen, &cStage::m_bNoDamageOffScreen}};

// A collision box of "高度な設定2": its label (which gets the default appended),
// width and height edits with their spins, the position combo (0: none)
// and the fields.
struct sHitBox {
    // PosId 0 goes together with a null Pos and a DefaultPos of -1; the constructor tests Pos and
    // the label code tests DefaultPos, so a row must set all three alike.
    uint16_t LabelId, WidthId, WidthSpin, HeightId, HeightSpin, PosId;
    // Upper bound for the width and the height alike; the lower bound is 1, given where the edits
    // are bound.
    int32_t Max;
    // These are functions because the fields are elements of arrays in the stage, and a pointer to
    // member cannot name a single array element.
    int32_t* (*Width)(cStage&);
    int32_t* (*Height)(cStage&);
    int32_t* (*Pos)(cStage&);
    // Used for the label text alone. Changing a default here changes what the user is told, not
    // the value of any stage.
    int32_t DefaultWidth, DefaultHeight, DefaultPos;
};

// A lambda without captures converts to the plain function pointer that sHitBox holds. The macro
// is undefined right after the table.
#define MQ_FIELD(expr) [](cStage& s) -> int32_t* { return &s.expr; }
// Walking boxes take position element 0 and flying boxes element 1, next to their own width and
// height elements. The last four rows stop at 16, the others at 32. A new row is bound and
// labelled by the page without further code, provided its ids exist in the template.
const sHitBox kHitBoxes[] = {
    {kIdHitHeroBlockWalkLabel, kIdHitHeroBlockWalkWidth, kIdHitHeroBlockWalkWidthSpin, kIdHitHeroBlockWalkHeight,
     kIdHitHeroBlockWalkHeightSpin, kIdHitHeroBlockWalkPos, 32, MQ_FIELD(m_PlayerBlockHit[kHitWalkW]),
     MQ_FIELD(m_PlayerBlockHit[kHitWalkH]), MQ_FIELD(m_PlayerBlockHitPos[0]), 16, 24, 1},
    {kIdHitHeroBlockFlyLabel, kIdHitHeroBlockFlyWidth, kIdHitHeroBlockFlyWidthSpin, kIdHitHeroBlockFlyHeight,
     kIdHitHeroBlockFlyHeightSpin, kIdHitHeroBlockFlyPos, 32, MQ_FIELD(m_PlayerBlockHit[kHitFlyW]),
     MQ_FIELD(m_PlayerBlockHit[kHitFlyH]), MQ_FIELD(m_PlayerBlockHitPos[1]), 16, 16, 0},
    {kIdHitHeroCharaWalkLabel, kIdHitHeroCharaWalkWidth, kIdHitHeroCharaWalkWidthSpin, kIdHitHeroCharaWalkHeight,
     kIdHitHeroCharaWalkHeightSpin, kIdHitHeroCharaWalkPos, 32, MQ_FIELD(m_PlayerCharaHit[kHitWalkW]),
     MQ_FIELD(m_PlayerCharaHit[kHitWalkH]), MQ_FIELD(m_PlayerCharaHitPos[0]), 16, 24, 1},
    {kIdHitHeroCharaFlyLabel, kIdHitHeroCharaFlyWidth, kIdHitHeroCharaFlyWidthSpin, kIdHitHeroCharaFlyHeight,
     kIdHitHeroCharaFlyHeightSpin, kIdHitHeroCharaFlyPos, 32, MQ_FIELD(m_PlayerCharaHit[kHitFlyW]),
     MQ_FIELD(m_PlayerCharaHit[kHitFlyH]), MQ_FIELD(m_PlayerCharaHitPos[1]), 16, 16, 0},
    {kIdHitHeroItemLabel, kIdHitHeroItemWidth, kIdHitHeroItemWidthSpin, kIdHitHeroItemHeight, kIdHitHeroItemHeightSpin,
     0, 32, MQ_FIELD(m_PlayerItemHit[0]), MQ_FIELD(m_PlayerItemHit[1]), nullptr, 16, 16, -1},
    {kIdHitHeroShotLabel, kIdHitHeroShotWidth, kIdHitHeroShotWidthSpin, kIdHitHeroShotHeight, kIdHitHeroShotHeightSpin,
     0, 32, MQ_FIELD(m_PlayerShotHit[0]), MQ_FIELD(m_PlayerShotHit[1]), nullptr, 12, 8, -1},
    {kIdHitEnemyBlockWalkLabel, kIdHitEnemyBlockWalkWidth, kIdHitEnemyBlockWalkWidthSpin, kIdHitEnemyBlockWalkHeight,
     kIdHitEnemyBlockWalkHeightSpin, kIdHitEnemyBlockWalkPos, 32, MQ_FIELD(m_EnemyBlockHit[kHitWalkW]),
     MQ_FIELD(m_EnemyBlockHit[kHitWalkH]), MQ_FIELD(m_EnemyBlockHitPos[0]), 16, 24, 1},
    {kIdHitEnemyBlockFlyLabel, kIdHitEnemyBlockFlyWidth, kIdHitEnemyBlockFlyWidthSpin, kIdHitEnemyBlockFlyHeight,
     kIdHitEnemyBlockFlyHeightSpin, kIdHitEnemyBlockFlyPos, 32, MQ_FIELD(m_EnemyBlockHit[kHitFlyW]),
     MQ_FIELD(m_EnemyBlockHit[kHitFlyH]), MQ_FIELD(m_EnemyBlockHitPos[1]), 16, 16, 0},
    {kIdHitEnemyCharaWalkLabel, kIdHitEnemyCharaWalkWidth, kIdHitEnemyCharaWalkWidthSpin, kIdHitEnemyCharaWalkHeight,
     kIdHitEnemyCharaWalkHeightSpin, kIdHitEnemyCharaWalkPos, 32, MQ_FIELD(m_EnemyCharaHit[kHitWalkW]),
     MQ_FIELD(m_EnemyCharaHit[kHitWalkH]), MQ_FIELD(m_EnemyCharaHitPos[0]), 12, 24, 1},
    {kIdHitEnemyCharaFlyLabel, kIdHitEnemyCharaFlyWidth, kIdHitEnemyCharaFlyWidthSpin, kIdHitEnemyCharaFlyHeight,
     kIdHitEnemyCharaFlyHeightSpin, kIdHitEnemyCharaFlyPos, 32, MQ_FIELD(m_EnemyCharaHit[kHitFlyW]),
     MQ_FIELD(m_EnemyCharaHit[kHitFlyH]), MQ_FIELD(m_EnemyCharaHitPos[1]), 12, 16, 0},
    {kIdHitEnemyShotLabel, kIdHitEnemyShotWidth, kIdHitEnemyShotWidthSpin, kIdHitEnemyShotHeight,
     kIdHitEnemyShotHeightSpin, 0, 32, MQ_FIELD(m_EnemyShotHit[0]), MQ_FIELD(m_EnemyShotHit[1]), nullptr, 30, 30, -1},
    {kIdHitItemCharaLabel, kIdHitItemCharaWidth, kIdHitItemCharaWidthSpin, kIdHitItemCharaHeight,
     kIdHitItemCharaHeightSpin, 0, 32, MQ_FIELD(m_ItemCharaHit[0]), MQ_FIELD(m_ItemCharaHit[1]), nullptr, 28, 28, -1},
    {kIdHitHeroShotCharaLabel, kIdHitHeroShotCharaWidth, kIdHitHeroShotCharaWidthSpin, kIdHitHeroShotCharaHeight,
     kIdHitHeroShotCharaHeightSpin, 0, 16, MQ_FIELD(m_PlayerShotCharaHit[0]), MQ_FIELD(m_PlayerShotCharaHit[1]),
     nullptr, 16, 16, -1},
    {kIdHitHeroShotShotLabel, kIdHitHeroShotShotWidth, kIdHitHeroShotShotWidthSpin, kIdHitHeroShotShotHeight,
     kIdHitHeroShotShotHeightSpin, 0, 16, MQ_FIELD(m_PlayerShotShotHit[0]), MQ_FIELD(m_PlayerShotShotHit[1]), nullptr,
     16, 16, -1},
    {kIdHitEnemyShotCharaLabel, kIdHitEnemyShotCharaWidth, kIdHitEnemyShotCharaWidthSpin, kIdHitEnemyShotCharaHeight,
     kIdHitEnemyShotCharaHeightSpin, 0, 16, MQ_FIELD(m_EnemyShotCharaHit[0]), MQ_FIELD(m_EnemyShotCharaHit[1]), nullptr,
     16, 16, -1},
    {kIdHitEnemyShotShotLabel, kIdHitEnemyShotShotWidth, kIdHitEnemyShotShotWidthSpin, kIdHitEnemyShotShotHeight,
     kIdHitEnemyShotShotHeightSpin, 0, 16, MQ_FIELD(m_EnemyShotShotHit[0]), MQ_FIELD(m_EnemyShotShotHit[1]), nullptr,
     16, 16, -1},
};
#undef MQ_FIELD

// How the hero's boxes are shown: display combo, colour combo, and the
// index of their fields (block, character, shot, item).
struct sHitShow {
    // ColourId is enabled according to ShowId's value, so the two combos of a row belong together.
    uint16_t ShowId, ColourId;
    int32_t Index;
};
// The rows follow the dialog, not the arrays: item comes before shot here, but its index is 3 and
// that of shot is 2. Numbering the rows in sequence would swap those two settings.
const sHitShow kHitShows[] = {{kIdHitShowBlock, kIdHitColourBlock, 0},
                              {kIdHitShowChara, kIdHitColourChara, 1},
                              {kIdHitShowItem, kIdHitColourItem, 3},
                              {kIdHitShowShot, kIdHitColourShot, 2}};

// Picks the flag or the distance of one edge, as a pointer into the record that a control can be
// bound to. The callers pass k % 4, so edge is 0 to 3 and the default branch is the bottom edge.
int32_t* VanishField(cAutoVanish& record, int32_t edge, bool bFlag)
{
    switch (edge) {
    case 0: return bFlag ? &record.m_bLeft : &record.m_Left;
    case 1: return bFlag ? &record.m_bRight : &record.m_Right;
    case 2: return bFlag ? &record.m_bTop : &record.m_Top;
    default: return bFlag ? &record.m_bBottom : &record.m_Bottom;
    }
}

// A new entry at the end of a dialog's entries.
template <class V>
auto& Add(V& entries)
{
    // The callers fill the new entry in the same statement and keep no reference, since the next
    // call resizes the entries again.
    entries.resize(entries.size() + 1);
    return entries[entries.size() - 1];
}

}  // namespace

// m_Parts is a reference reached through the sheet to the stage editor, so the editor has to
// outlive its pages.
cStageSettingPage::cStageSettingPage(uint16_t templateId, cWindow* pParent, cStageSettingSheet* pSheet)
    : cDialog(templateId, pParent, 0, &pSheet->Parts().App), m_Parts(pSheet->Parts()), m_pSheet(pSheet)
{
}

// The constructors can only record ids and fields, as no window exists then; this joins the
// entries to the real controls and so belongs in OnInitDialog. The background list is not in these
// vectors, and the basic page attaches it separately.
void cStageSettingPage::AttachAllControls()
{
    AttachEditVals(this, m_Edits);
    AttachEditVals(this, m_RealEdits);
    AttachCombos(this, m_Combos);
    AttachChecks(this, m_Checks);
    AttachTexts(this, m_Texts);
}

void cStageSettingPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnInitDialog(wParam, lParam);
    AttachAllControls();
    UpdateControls();
    // Set after the controls are filled. Filling an edit raises EN_CHANGE, which arrives in
    // OnCommand; with the flag still false it cannot mark the sheet as changed before the user has
    // touched anything.
    m_bReady = true;
    // Comes last because the pages' rules read the check boxes, edits and combos, which have to
    // show the stage's values by then.
    UpdateEnabling();
}

void cStageSettingPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cDialog::OnCommand(wParam, lParam);
    if (!m_bReady) {
        return;
    }
    // The rules are applied again on every command instead of for chosen ids, so a new check box
    // or combo needs no extra case here.
    UpdateEnabling();
    if (IsEditNotification(HIWORD(wParam))) {
        // PSM_CHANGED makes the sheet enable its Apply button. The page's parent window is the
        // sheet, and the message names the page that changed.
        SendMessageW(GetParent(m_hWnd), PSM_CHANGED, reinterpret_cast<WPARAM>(m_hWnd), 0);
    }
}

// The sheet notifies its pages one after another, but m_pSheet->Apply() already covers all three.
// Letting just the first page act keeps one press of OK or Apply from storing and resizing three
// times.
INT_PTR cStageSettingPage::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_NOTIFY && m_bReady) {
        const NMHDR* pHeader = reinterpret_cast<const NMHDR*>(lParam);
        if (pHeader->code == PSN_SETACTIVE) {
            // A page is brought up to date whenever it is shown, as its enabling may have been
            // left from an earlier visit.
            UpdateEnabling();
        } else if ((pHeader->code == PSN_APPLY || pHeader->code == PSN_RESET) && this == m_pSheet->m_Pages.front()) {
            // OK or Cancel close the sheet once this returns; the message
            // loop takes the closed sheet away when a message comes.
            PostMessageW(GetParent(hWnd), WM_NULL, 0, 0);
            if (pHeader->code == PSN_APPLY) {
                m_pSheet->Apply();
                // A dialog procedure hands back a notification's result through DWLP_MSGRESULT,
                // and TRUE says that the result is set. PSNRET_NOERROR lets the sheet go on with
                // the apply.
                SetWindowLongPtrW(hWnd, DWLP_MSGRESULT, PSNRET_NOERROR);
                return TRUE;
            }
        }
    }
    // The first page's destruction stands for the closing of the sheet, whichever way it came
    // about, so the editor is told once and not once per page.
    if (msg == WM_DESTROY && this == m_pSheet->m_Pages.front()) {
        m_Parts.Music.Stop();
        m_pSheet->Editor().OnStageSettingsClosed();
    }
    return cDialog::DlgProc(hWnd, msg, wParam, lParam);
}

void cStageSettingPage::EnableItem(uint16_t id, bool bEnable)
{
    EnableWindow(GetDlgItem(m_hWnd, id), bEnable ? TRUE : FALSE);
}

// Reads the button on the screen, not the stage's field, which keeps its old value until Apply.
// The enabling rules need the state the user sees.
bool cStageSettingPage::IsChecked(uint16_t id) const
{
    return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

// The value as typed, before Apply stores it. Only the whole-number edits are searched, so an id
// that is not among them, such as that of gravity, gives 0.
int32_t cStageSettingPage::EditValue(uint16_t id)
{
    cCtrlEditVal<int32_t>* pEdit = FindCtrlById(m_Edits, id);
    return pEdit ? pEdit->ReadText() : 0;
}

cStageBasicPage::cStageBasicPage(cWindow* pParent, cStageSettingSheet* pSheet)
    : cStageSettingPage(kStageBasicPageTemplate, pParent, pSheet)
{
    // The entries below keep the addresses of this stage's own fields. The stage object must
    // therefore stay where it is for as long as the sheet is open.
    cStage& stage = Stage();
    cEditConfig& config = m_Parts.Config;
    // Copies take the place of the stage's own size in the edits. Were the edits bound to m_Width
    // and m_Height, storing the controls would change the size before ResizeStage had moved any
    // data.
    m_NewWidth = stage.m_Width;
    m_NewHeight = stage.m_Height;
    Add(m_Texts).Init.Set(kIdStageName, &stage.m_Name, 30, false);
    // The edits hold the sizes a stage may take, so a smaller one is
    // corrected in the field, where the user sees it.
    Add(m_Edits).Init.Set(kIdStageWidth, &m_NewWidth, kMinStageWidth, kMaxStageSize, kIdStageWidthSpin, 1);
    Add(m_Edits).Init.Set(kIdStageHeight, &m_NewHeight, kMinStageHeight, kMaxStageSize, kIdStageHeightSpin, 1);
    for (const sIntEdit& e : kBasicEdits) {
        Add(m_Edits).Init.Set(e.Id, &(stage.*e.Field), e.Min, e.Max, e.SpinId, 1);
    }
    Add(m_RealEdits).Init.Set(kIdStageGravity, &stage.m_Gravity, 0.1, 1.0, kIdStageGravitySpin, 0.1);
    // The resize directions belong to the editor's configuration, not to the stage, which is why
    // Apply saves the configuration as well.
    Add(m_Combos).Init.Set(kIdStageWidthDir, &config.m_nResizeAnchorX, WidthResizeNames, nullptr, 0, nullptr);
    Add(m_Combos).Init.Set(kIdStageHeightDir, &config.m_nResizeAnchorY, HeightResizeNames, nullptr, 0, nullptr);
    Add(m_Combos).Init.Set(kIdStageScrollModeX, &stage.m_ScrollModeX, ScrollModeNames, nullptr, 0, nullptr);
    Add(m_Combos).Init.Set(kIdStageScrollModeY, &stage.m_ScrollModeY, ScrollModeNames, nullptr, 0, nullptr);
    // The names are a member because the combo entry is given their address. Row 0 is "なし", so a
    // music number of 0 means no music.
    MakeNumberedNames(m_MusicNames, m_Parts.Project.m_Database.m_cgBgm, "なし", 0, 3, 0);
    Add(m_Combos).Init.Set(kIdStageMusic, &stage.m_BgmNo, nullptr, &m_MusicNames, 0, nullptr);
    for (const sCheck& c : kBasicChecks) {
        Add(m_Checks).Init.Set(c.Id, &(stage.*c.Field));
    }
    // Has to happen before the loop below takes the addresses of the elements: a later resize
    // could move them and leave the checks pointing at freed memory. Missing options are filled
    // with 1, that is, checked; a list that is long enough stays as it is.
    if (stage.m_Ranking.size() < static_cast<size_t>(kRankingCount)) {
        stage.m_Ranking.resize(kRankingCount, 1);
    }
    for (int32_t i = 0; i < kRankingCount; ++i) {
        Add(m_Checks).Init.Set(static_cast<uint16_t>(kIdStageRankScore + i), &stage.m_Ranking[static_cast<size_t>(i)]);
    }
    m_BackList.Init.Set(kIdStageBackList, &stage.m_BackList, &m_BackWorking, nullptr, &BackLayerLine,
                        {.bExtended = true, .bNumbered = true, .MaxCount = kMaxBackLayers, .bEndLine = true});
}

void cStageBasicPage::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // The base fills the common controls, sets m_bReady and applies the enabling rules. The list
    // is attached after it, being outside the vectors the base knows.
    cStageSettingPage::OnInitDialog(wParam, lParam);
    AttachList(this, m_BackList);
    m_BackList.Ctrl.SetupCommands(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
    m_BackList.Ctrl.DataToCtrl();
    // Starts with the first layer selected, once DataToCtrl has filled the list.
    m_BackList.Ctrl.List().SetCurIndex(0, true);
    ShowMemory();
}

void cStageBasicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    cStageSettingPage::OnCommand(wParam, lParam);
    const uint16_t id = LOWORD(wParam);
    const uint16_t code = HIWORD(wParam);
    // Tested again here, since the base's own early return ends just the base method.
    if (!m_bReady) {
        return;
    }
    // The estimate follows the size typed, and the size the field shows
    // once it is left: a correction made then comes while the page still
    // handles the field's leaving, and its own change notice is dropped.
    if ((id == kIdStageWidth || id == kIdStageHeight) && (code == EN_CHANGE || code == EN_KILLFOCUS)) {
        ShowMemory();
    } else if (id == kIdStagePlayMusic && code == BN_CLICKED) {
        PlayMusic();
    } else if (OnBackListCommand(id, code) || m_BackList.Ctrl.OnAccelCommand(wParam) ||
               m_BackList.Ctrl.OnMenuCommand(wParam)) {
        SyncLists();
    }
}

// Returns whether the command belonged to the list, not whether a layer changed: a mere change of
// selection gives true as well. A false result lets OnCommand try the accelerators and the menu.
bool cStageBasicPage::OnBackListCommand(uint16_t id, uint16_t code)
{
    cCtrlList<cStageBack>& list = m_BackList.Ctrl;
    if (id == kIdStageBackList && code == LBN_SELCHANGE) {
        list.List().ReadSelection();
    } else if (id == kIdStageBackInsert && code == BN_CLICKED) {
        list.InsertByDialog<cStageBackDlg>(m_pBackDlg, kStageBackTemplate, m_pApp, kChildDisableOthers, true);
    } else if ((id == kIdStageBackEdit && code == BN_CLICKED) || (id == kIdStageBackList && code == LBN_DBLCLK)) {
        list.EditByDialog<cStageBackDlg>(m_pBackDlg, kStageBackTemplate, m_pApp, kChildDisableOthers, true);
    } else if (id == kIdStageBackDelete && code == BN_CLICKED) {
        list.List().Delete(-1, false);
    } else {
        return false;
    }
    return true;
}

// A right click on a layer of the list shows the list's pop-up menu.
INT_PTR cStageBasicPage::DlgProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    const INT_PTR result = cStageSettingPage::DlgProc(hWnd, msg, wParam, lParam);
    // The base has already handled the message and may have destroyed the window, hence the test
    // of m_hWnd. The two destroy messages are left out because the menu needs a living page as its
    // owner.
    if (m_bReady && m_hWnd && msg != WM_DESTROY && msg != WM_NCDESTROY && IsRightClick()) {
        OfferRightClick(*this, m_MenuPos, {&m_BackList.Ctrl});
    }
    return result;
}

// The music chosen in the combo, in slot 0.
void cStageBasicPage::PlayMusic()
{
    cCtrlCombo<int32_t>* pCombo = FindCtrlById(m_Combos, kIdStageMusic);
    const auto& music = m_Parts.Project.m_Database.m_cgBgm;
    const int32_t row = pCombo ? pCombo->GetData() : 0;
    // Row 0 is "なし" and plays nothing. A number beyond the database's music is passed over without
    // a message, which also protects the index below.
    if (row <= 0 || !music.IsValidIndex(row)) {
        return;
    }
    cMusicBank& bank = m_Parts.Music;
    // Play is reached only if SetFile succeeded, so the message describes the step that failed. It
    // is passed as an argument to "%s" because a percent sign in it must not be read as a format.
    if (!bank.SetFile(0, music[static_cast<size_t>(row)].m_strPath) || !bank.Play(0, 0, true, false, true)) {
        ErrorBoxF("%s", MusicFailureMessage(bank).c_str());
    }
}

// The ids of the limit checks and of the hidden-width labels must run consecutively as left,
// right, top, bottom, the order of kLimitEdits, because the loop reaches them by adding i.
void cStageBasicPage::UpdateEnabling()
{
    for (int32_t i = 0; i < 4; ++i) {
        const bool bOn = IsChecked(static_cast<uint16_t>(kIdStageLimitLeft + i));
        EnableItem(kLimitEdits[i], bOn);
        ShowWindow(GetDlgItem(m_hWnd, kIdStageLimitLeftHidden + i), bOn ? SW_SHOW : SW_HIDE);
    }
    // The warning time has no meaning without a time limit, so one check box governs both edits.
    const bool bTime = IsChecked(kIdStageTimeLimitCheck);
    EnableItem(kIdStageTimeLimit, bTime);
    EnableItem(kIdStageWarnTime, bTime);
    // The ranking boxes work the other way round: they are enabled while the check box is clear.
    const bool bRanking = !IsChecked(kIdStageNoClearWait);
    for (int32_t i = 0; i < kRankingCount; ++i) {
        EnableItem(static_cast<uint16_t>(kIdStageRankScore + i), bRanking);
    }
    // Runs with every command through this method, so the texts follow the limits and the size
    // while they are being typed.
    ShowHiddenWidths();
}

// Opening the sheet lets the undo history go: the memory it held counts
// as free for the estimate. The stage editor makes it anew when the sheet
// closes.
void cStageBasicPage::ShowMemory()
{
    sStageDocument& doc = m_Parts.Doc();
    doc.Current.m_Undo.Free();
    const sResizeMemoryText text =
        ResizeMemoryText(doc.Stage, EditValue(kIdStageWidth), EditValue(kIdStageHeight), m_Parts.Files.FreeMemory());
    SetDlgItemTextW(m_hWnd, kIdStageMemoryText, Cp932ToWide(text.Use).c_str());
    SetDlgItemTextW(m_hWnd, kIdStageUndoWarning, Cp932ToWide(text.UndoWarning).c_str());
}

// Only width and height get the special box, since only they have a field name here; a correction
// in another control, or one without an edit entry, goes to the base.
void cStageBasicPage::OnCorrectionShown(cCtrl& ctrl)
{
    const char* field = ctrl.m_Id == kIdStageWidth ? "横幅" : ctrl.m_Id == kIdStageHeight ? "縦幅" : nullptr;
    cCtrlEditVal<int32_t>* pEdit = FindCtrlById(m_Edits, ctrl.m_Id);
    if (!field || !pEdit) {
        cStageSettingPage::OnCorrectionShown(ctrl);
        return;
    }
    MessageBoxSafe(GetParent(m_hWnd), pEdit->CorrectionText(field) + "\nこの値でよければ、もう一度 OK を押してください。",
                   "入力値の修正", MB_OK | MB_ICONINFORMATION);
}

// Limits, results and label ids all run left, right, top, bottom. The text is set even for an edge
// whose label is hidden, so it is already right when its check box shows the label.
void cStageBasicPage::ShowHiddenWidths()
{
    int32_t limits[4];
    for (int32_t i = 0; i < 4; ++i) {
        limits[i] = EditValue(kLimitEdits[i]);
    }
    const sHiddenWidths hidden = HiddenWidths(EditValue(kIdStageWidth), EditValue(kIdStageHeight), limits);
    const int32_t values[4] = {hidden.Left, hidden.Right, hidden.Top, hidden.Bottom};
    for (int32_t i = 0; i < 4; ++i) {
        std::string text;
        FormatString(text, "隠れる幅 %d(bl)", static_cast<int>(values[i]));
        SetDlgItemTextW(m_hWnd, kIdStageLimitLeftHidden + i, Cp932ToWide(text).c_str());
    }
}

// The order matters. StoreControls fills the size copies and the resize directions, which the save
// and ResizeStage then use. The size is read back afterwards because the resize may settle on
// another one than was typed, to keep the player inside; UpdateControls and ShowMemory then show
// the size the stage really has.
void cStageBasicPage::Apply()
{
    StoreControls();
    SaveEditorConfig(m_Parts.Config);
    const cEditConfig& config = m_Parts.Config;
    ResizeStage(m_Parts.Doc(), m_NewWidth, m_NewHeight, config.m_nResizeAnchorX, config.m_nResizeAnchorY,
                m_Parts.Files);
    m_NewWidth = Stage().m_Width;
    m_NewHeight = Stage().m_Height;
    UpdateControls();
    ShowMemory();
}

cStageAdvPage::cStageAdvPage(cWindow* pParent, cStageSettingSheet* pSheet)
    : cStageSettingPage(kStageAdvPageTemplate, pParent, pSheet)
{
    cStage& stage = Stage();
    Add(m_Edits).Init.Set(kIdStageFrameRate, &stage.m_FrameRate, 30, 120, kIdStageFrameRateSpin, 1);
    Add(m_Combos).Init.Set(kIdStageHitLevel, &stage.m_HitLevel, HitLevelNames, nullptr, 1, nullptr);
    Add(m_Combos).Init.Set(kIdStageShotPrecision, &stage.m_ShotHitPrecision, ShotPrecisionNames, nullptr, 0, nullptr);
    for (const sCheck& c : kAdvChecks) {
        Add(m_Checks).Init.Set(c.Id, &(stage.*c.Field));
    }
    // k counts across the records, four edges to each: k = 6 is record 6 / 4 = 1 and edge 6 % 4 =
    // 2, its top. The check, edit and spin ids must each be consecutive in that same order, as
    // they are found by adding k.
    for (int32_t k = 0; k < kVanishEdges; ++k) {
        cAutoVanish& record = stage.m_AutoVanish[k / 4];
        const auto check = static_cast<uint16_t>(kIdVanishEnemyLeft + k);
        const auto edit = static_cast<uint16_t>(kIdVanishEnemyLeftEdit + k);
        const auto spin = static_cast<uint16_t>(kIdVanishEnemyLeftSpin + k);
        Add(m_Checks).Init.Set(check, VanishField(record, k % 4, true));
        Add(m_Edits).Init.Set(edit, VanishField(record, k % 4, false), 0, 99, spin, 1);
    }
}

// Uses the same k as the constructor, so check and edit stay paired. Disabling an edit leaves its
// number in place, and it is there again when the check box is set.
void cStageAdvPage::UpdateEnabling()
{
    for (int32_t k = 0; k < kVanishEdges; ++k) {
        const bool bOn = IsChecked(static_cast<uint16_t>(kIdVanishEnemyLeft + k));
        EnableItem(static_cast<uint16_t>(kIdVanishEnemyLeftEdit + k), bOn);
    }
}

cStageAdv2Page::cStageAdv2Page(cWindow* pParent, cStageSettingSheet* pSheet)
    : cStageSettingPage(kStageAdv2PageTemplate, pParent, pSheet)
{
    cStage& stage = Stage();
    for (const sHitBox& box : kHitBoxes) {
        // The lower bound of 1 keeps a box from having no width or height.
        Add(m_Edits).Init.Set(box.WidthId, box.Width(stage), 1, box.Max, box.WidthSpin, 1);
        Add(m_Edits).Init.Set(box.HeightId, box.Height(stage), 1, box.Max, box.HeightSpin, 1);
        // Boxes without a position, such as those of items and shots, have no combo in the dialog
        // and so get no entry.
        if (box.Pos) {
            Add(m_Combos).Init.Set(box.PosId, box.Pos(stage), HitPosNames, nullptr, 0, nullptr);
        }
    }
    for (const sHitShow& show : kHitShows) {
        Add(m_Combos).Init.Set(show.ShowId, &stage.m_PlayerHitShow[show.Index], HitShowNames, nullptr, 0, nullptr);
        Add(m_Combos).Init.Set(show.ColourId, &stage.m_PlayerHitColor[show.Index], HitColourNames, nullptr, 0,
                               nullptr);
    }
}

// Each box's label shows its default size (and position).
void cStageAdv2Page::OnInitDialog(WPARAM wParam, LPARAM lParam)
{
    // Runs once per dialog. The suffix is appended to whatever the label shows, so a second pass
    // would append it twice.
    cStageSettingPage::OnInitDialog(wParam, lParam);
    for (const sHitBox& box : kHitBoxes) {
        wchar_t label[128] = {};
        GetDlgItemTextW(m_hWnd, box.LabelId, label, 128);
        std::string suffix;
        // The first row of the table gives " (16,24,下)". The item box has a DefaultPos of -1,
        // which must not be used as an index, and gives " (16,16)".
        if (box.DefaultPos >= 0) {
            FormatString(suffix, " (%d,%d,%s)", static_cast<int>(box.DefaultWidth), static_cast<int>(box.DefaultHeight),
                         HitPosShortNames[box.DefaultPos]);
        } else {
            FormatString(suffix, " (%d,%d)", static_cast<int>(box.DefaultWidth), static_cast<int>(box.DefaultHeight));
        }
        SetDlgItemTextW(m_hWnd, box.LabelId, (std::wstring(label) + Cp932ToWide(suffix)).c_str());
    }
}

// A colour matters only for a box that is shown: display value 0 is "表示しない" and disables the
// colour combo. A display combo that cannot be found counts as not shown.
void cStageAdv2Page::UpdateEnabling()
{
    for (const sHitShow& show : kHitShows) {
        cCtrlCombo<int32_t>* pShow = FindCtrlById(m_Combos, show.ShowId);
        EnableItem(show.ColourId, pShow && pShow->GetData() != 0);
    }
}

cStageSettingSheet::cStageSettingSheet(cStageEditor* pEditor)
    : cPropSheet(0, pEditor, &pEditor->Parts().App), m_Editor(*pEditor)
{
}

cStageSettingSheet::~cStageSettingSheet()
{
    // Destroyed here, while the page objects still exist. The first page handles WM_DESTROY
    // through the sheet and the editor, and the unique_ptr members are released as soon as this
    // body ends.
    Destroy();
}

HWND cStageSettingSheet::CreateSheet()
{
    m_pBasic = std::make_unique<cStageBasicPage>(m_pParentWnd, this);
    m_pAdv = std::make_unique<cStageAdvPage>(m_pParentWnd, this);
    m_pAdv2 = std::make_unique<cStageAdv2Page>(m_pParentWnd, this);
    // The basic page must be added first: the common DlgProc takes m_Pages.front() as the page
    // that applies and closes for all. AddPage gets plain pointers, and the sheet keeps the
    // ownership.
    AddPage(m_pBasic.get());
    AddPage(m_pAdv.get());
    AddPage(m_pAdv2.get());
    SetCaption("ステージの設定");
    return Create();
}

void cStageSettingSheet::Apply()
{
    // The basic page comes first and resizes the stage; the other two then store their own fields
    // into the same stage object.
    m_pBasic->Apply();
    m_pAdv->Apply();
    m_pAdv2->Apply();
    // Set without comparing old and new values, so applying an unchanged sheet also marks the
    // stage.
    Parts().Doc().Current.m_bModified = true;
}

const sEditorParts& cStageSettingSheet::Parts() const
{
    return m_Editor.Parts();
}
