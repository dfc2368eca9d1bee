/*
 * Holds two tables of what the editor's dialogs should contain and the lookups that check dialogs
 * against them. ListInstances has a row per record list, found by dialog template and list id;
 * CompareWithListInstance takes a list's actual set-up, finds its row and names the columns that
 * differ. CtrlClassUses has a row per pair of control class and value type with the dialogs that
 * use it, and DialogUsesClass searches it. Both tables are built at the first call and stay
 * unchanged, so a change in a dialog's set-up needs the matching change in its row here.
 */
#include "support/ControlInstanceTables.h"

#include "controls/ListCommandsIds.h"
#include "controls/PromptsIds.h"
#include "editor/database/DatabaseIds.h"
#include "editor/entities/EntitiesIds.h"
#include "editor/flows/FlowsIds.h"
#include "editor/stage/EditorIds.h"
#include "editor/stage/StageSettingsIds.h"
#include "editor/world/SettingsIds.h"
#include "editor/world/WorldIds.h"
#include "framework/FormatString.h"

namespace {

using R = eListRecord;

// Leaves the accelerator ids, the menu ids and the owner's insert id at their defaults. A Standard
// set-up is told apart by its mode and type, an Explicit one by the ids it lists.
sListCommandSetup Standard(uint16_t table, uint16_t menu, int32_t mode, int32_t type)
{
    sListCommandSetup s;
    s.Kind = eListCommands::Standard;
    s.AccelTable = table;
    s.PopupMenu = menu;
    s.Mode = mode;
    s.Type = type;
    return s;
}

// Mode-1 sets with the insert slot off; the menu's insert reaches the owner.
sListCommandSetup Explicit(uint16_t table, uint16_t menu, const sListCmdIds& accel, const sListCmdIds& popup,
                           uint16_t ownerInsert)
{
    // Mode and Type stay at their defaults here, as this kind spells its ids out. The owner's
    // insert id is kept apart from the menu ids, so it is not one of the values given in the popup
    // set.
    sListCommandSetup s;
    s.Kind = eListCommands::Explicit;
    s.AccelTable = table;
    s.PopupMenu = menu;
    s.AccelIds = accel;
    s.MenuIds = popup;
    s.OwnerInsertId = ownerInsert;
    return s;
}

// For lists without commands of their own: the four fixed patterns of an anime set and the files
// to convert. A const object without an initialiser compiles only while its type has a constructor
// of its own or gives its members defaults.
const sListCommandSetup kNone;
// Used through TablePage alone, so a change here reaches every database table page at once.
const sListCommandSetup kTablePage = Standard(kListAccelClear1, kListPopupClear1, kCmdModeClear, 1);
// Shared by the lists of frames, sword positions, flows, event entries and stage backgrounds. It
// differs from the table pages' set-up in the accelerator table, the menu and the mode, delete in
// place of clear; the type is the same.
const sListCommandSetup kChildList = Standard(kListAccelDelete1, kListPopupDelete1, kCmdModeDelete, 1);
// Named after their accelerator tables.
const sListCommandSetup kExplicit108 =
    Explicit(kListAccelDelete1, kListPopupDelete1, {kListCut1, kListCopy1, kListPaste1, 0, 0, 0, kListDelete1},
             {kListMenuCut1, kListMenuCopy1, kListMenuPaste1, 0, 0, 0, kListMenuDelete1}, kListMenuInsert1);
// The number in the name and the one at the end of the ids do not run in step: 108 goes with 1,
// 110 with 2, 109 with 3 and 112 with 4. The sets 110, 109 and 112 serve the condition, key and
// command lists of the character flow page, three lists in one dialog; 108 is used in several
// dialogs.
const sListCommandSetup kExplicit110 =
    Explicit(kListAccelDelete2, kListPopupDelete2, {kListCut2, kListCopy2, kListPaste2, 0, 0, 0, kListDelete2},
             {kListMenuCut2, kListMenuCopy2, kListMenuPaste2, 0, 0, 0, kListMenuDelete2}, kListMenuInsert2);
const sListCommandSetup kExplicit109 =
    Explicit(kListAccelDelete3, kListPopupDelete3, {kListCut3, kListCopy3, kListPaste3, 0, 0, 0, kListDelete3},
             {kListMenuCut3, kListMenuCopy3, kListMenuPaste3, 0, 0, 0, kListMenuDelete3}, kListMenuInsert3);
const sListCommandSetup kExplicit112 =
    Explicit(kListAccelDelete4, kListPopupDelete4, {kListCut4, kListCopy4, kListPaste4, 0, 0, 0, kListDelete4},
             {kListMenuCut4, kListMenuCopy4, kListMenuPaste4, 0, 0, 0, kListMenuDelete4}, kListMenuInsert4);

// Line texts are notes for the reader. The inner quotes set off the format string itself, and what
// stands outside them says what goes into it. Comparing a list with its row does not look at this
// column, so a wrong text here would go unnoticed.
const char kName[] = "\"%s\" (名前)";
const char kCondText[] = "条件の説明";
const char kCommandText[] = "コマンドの説明";

// A database table on its page: a copy of the table, the page's record as
// edit target, clear-mode commands.
sListInstance TablePage(const char* owner, uint16_t id, const char* caption, uint16_t listId, R records,
                        const char* table, int32_t max, int32_t offset)
{
    // The values go by position, and neighbours of one type (extended and numbered, or minimum,
    // maximum and offset) can be swapped without a compile error, so keep to the order of the
    // struct. Each table page starts from a minimum of 1, has an end line and opens no child
    // dialog; only the maximum and the offset vary, such as 999 and 1 for animes but 99 and 0 for
    // sword types.
    return {owner, id, caption, listId, records, true, table, "ページのレコード", true, true, 1, max, offset, true,
            kTablePage, kName, nullptr, 0, eChildForm::None, 0};
}

// Appearance conditions of a palette element, edited in the condition chooser.
sListInstance Conditions(const char* owner, uint16_t id, const char* binding)
{
    // Unlike a table page, the list works on the element's own records (no copy, no edit target),
    // may be empty (minimum 0), stops at 99 and is not numbered. The three pages that use this
    // share one list id, so only the template id tells their rows apart.
    return {owner, id, nullptr, kIdCondList, R::EdCond, false, binding, nullptr, true, false, 0, 99, 0, true,
            kExplicit108, kCondText, "cCondSelectDlg", kCondChooserTemplate, eChildForm::Context, 0};
}

}  // namespace

// The rows use the command set-ups defined above at namespace scope. Call this only once those are
// initialised, that is from running code and not from the initialiser of a static object in
// another source file, or the table may be filled from set-ups not yet built and would stay so.
const std::vector<sListInstance>& ListInstances()
{
    // A row is known by its template id and list id together, and that pair must stay unique, as a
    // search stops at the first match. A null edit target means that the list has none. Every row
    // with an edit target is also a copy, but not the other way round: the stage backgrounds are a
    // copy without a target. Equal limits mean a fixed length, as with the 4 to 4 patterns of an
    // anime set.
    static const std::vector<sListInstance> s_Rows = {
        TablePage("cAnimePage", kAnimePageTemplate, "アニメ", kIdAnimeList, R::DbAnime, "データベースのアニメ", 999, 1),
        TablePage("cAnimeSetPage", kAnimeSetPageTemplate, "基本アニメセット", kIdAnimeSetList, R::DbAnimeSet, "データベースのアニメセット", 999, 0),
        {"cAnimeSetPage", kAnimeSetPageTemplate, nullptr, kIdSetPatterns, R::DbAnime, false, "ページのアニメセットのアニメ", nullptr, false, false,
         4, 4, 0, false, kNone, "\"%s ×%d\"", "cAnimePatternDialog", kPatternTemplate, eChildForm::Plain, 0},
        {"cAnimePatternDialog", kPatternTemplate, "アニメパターン", kIdPatternFrames, R::DbAnimeFrame, true, "編集中のアニメのコマ",
         "ダイアログのコマ", true, false, 1, 99, 0, true, kChildList, "\"実行 %d-%d\" / \"%d-%d\"", nullptr, 0,
         eChildForm::None, 0},
        TablePage("cBgmPage", kBgmPageTemplate, "BGM", kIdBgmList, R::DbBgm, "データベースのBGM", 999, 1),
        TablePage("cCharaBmpPage", kCharaBmpPageTemplate, "キャラの専用bmp", kIdCharaBmpList, R::DbBmpCharaExc, "データベースのキャラの専用bmp", 999, 1),
        TablePage("cEffectPage", kEffectPageTemplate, "エフェクト", kIdEffectList, R::DbEffect, "データベースのエフェクト", 999, 1),
        {"cEffectPage", kEffectPageTemplate, nullptr, kIdEffectFrames, R::DbEffectFrame, false, "ページのエフェクトのコマ", nullptr, true, false, 1,
         99, 0, true, kChildList, "\"%d-%d\"", "cEffectFrameDialog", kEffectFrameTemplate, eChildForm::Plain, 0},
        TablePage("cCharaEffectPage", kCharaEffectPageTemplate, "キャラエフェクト", kIdCharaEffectList, R::DbCharaEffect, "データベースのキャラエフェクト", 999, 1),
        TablePage("cPicturePage", kPicturePageTemplate, "ピクチャー", kIdPictureList, R::DbPicture, "データベースのピクチャー", 999, 1),
        TablePage("cScrEffectPage", kScrEffectPageTemplate, "画面エフェクト", kIdScrEffectList, R::DbScrEffect, "データベースの画面エフェクト", 999, 1),
        TablePage("cSoundPage", kSoundPageTemplate, "効果音", kIdSoundList, R::DbSound, "データベースの効果音", 999, 1),
        TablePage("cSwordTypePage", kSwordTypePageTemplate, "ソードタイプ", kIdSwordTypeList, R::DbSwordType, "データベースのソードタイプ", 99, 0),
        {"cSwordTypePage", kSwordTypePageTemplate, nullptr, kIdSwordPositions, R::DbSwordPos, false, "ページのソードタイプの位置", nullptr, true, false,
         1, 99, 0, true, kChildList, "\"%s(%d,%d) 横%d 縦%d 時間%d\"", nullptr, 0, eChildForm::None, 0},
        Conditions("cBlockPage", kBlockPageTemplate, "ブロックの出現条件"),
        Conditions("cCharaBasicPage", kCharaBasicTemplate, "キャラの出現条件"),
        Conditions("cItemBasicPage", kItemBasicTemplate, "アイテムの出現条件"),
        {"cCharaFlowPage", kCharaFlowTemplate, nullptr, kIdFlowList, R::EdFlow, true, "キャラのフロー", "編集中のフロー", true, true, 1, 999, 0,
         true, kChildList, "\"×%d %s %s\"", nullptr, 0, eChildForm::None, 0},
        {"cCharaFlowPage", kCharaFlowTemplate, nullptr, kIdFlowCondList, R::EdCond, false, "編集中のフローの条件", nullptr, true, false, 0, 99, 0,
         true, kExplicit110, kCondText, "cCondSelectDlg", kCondChooserTemplate, eChildForm::Context, 0},
        {"cCharaFlowPage", kCharaFlowTemplate, nullptr, kIdFlowKeyList, R::EdKeyCond, false, "編集中のフローのキー条件", nullptr, true, false, 0,
         99, 0, true, kExplicit109, "\"1～∞ ： \" / \"%s%d～%d ： \" とキー", "cKeyCondDlg", kKeyCondTemplate,
         eChildForm::Context, 0},
        {"cCharaFlowPage", kCharaFlowTemplate, nullptr, kIdFlowCommandList, R::EdCommand, false, "編集中のフローのコマンド", nullptr, true, false, 0,
         999, 0, true, kExplicit112, kCommandText, "cCommandSelectDlg", kCommandChooserTemplate, eChildForm::Context, 0},
        {"cItemEffectPage", kItemEffectTemplate, nullptr, kIdItemEffectList, R::EdCommand, false, "アイテムの効果のコマンド", nullptr, true, false, 0,
         999, 0, true, kExplicit108, kCommandText, "cItemCommandSelectDlg", kItemCommandChooserTemplate, eChildForm::Context, 0},
        {"cEventPalette", kEventPaletteTemplate, "イベントパレット", kIdTemplateList, R::WorldEvent, false, "ワールドマップのテンプレートイベント",
         nullptr, true, true, 1, 99, 0, true, kExplicit108, "\"%s\" (イベント名)", "cWorldEventDialog", kWorldEventTemplate,
         eChildForm::Context, 2},
        {"cWorldEventDialog", kWorldEventTemplate, "イベント", kIdEventPages, R::WorldEventEntry, true, "ダイアログのイベントの項目",
         "編集中の項目", true, true, 1, 99, 0, true, kChildList, "\"ワールド番号 %d\"", nullptr, 0, eChildForm::None, 0},
        {"cStageBasicPage", kStageBasicPageTemplate, "基本設定", kIdStageBackList, R::StageBack, true, "ステージの背景", nullptr, true, true, 0, 8, 0,
         true, kChildList, "\"○\" / \"‐\" と \" 色番号%d\" / \" %s\"", "cStageBackDlg", kStageBackTemplate, eChildForm::Plain, 0},
        {"cBitmapConvertDialog", kBitmapConvertTemplate, "ビットマップ変換ツール", kIdConvertList, R::FilePath, false, "変換するファイルの一覧",
         nullptr, false, false, 0, 1000, 0, true, kNone, "\"%s\" (パス)", nullptr, 0, eChildForm::None, 0},
    };
    // The same vector is returned each time, so pointers to its rows stay good while the program
    // runs.
    return s_Rows;
}

// Both ids are needed: the character flow page has four lists under one template id, and the
// condition list's id occurs in three dialogs. The result points into the static table, so the
// caller must not free it and may keep it. A plain search from the front is enough for a table
// this short.
const sListInstance* FindListInstance(uint16_t templateId, uint16_t listId)
{
    for (const sListInstance& row : ListInstances()) {
        if (row.TemplateId == templateId && row.ListId == listId) {
            return &row;
        }
    }
    return nullptr;
}

namespace {

// Both values must have exactly the same type, as V is deduced from each of them; a column whose
// type changes on one side only stops the build here instead of being converted. The type needs no
// more than an equality operator, which lets the id sets go through the same check as numbers and
// flags.
template <class V>
void Check(std::vector<std::string>& out, const char* column, const V& expected, const V& actual)
{
    if (!(expected == actual)) {
        // Adds the column's name alone, not the two values, so a failing test shows where to look
        // and the values have to be read from the row and the set-up.
        out.push_back(column);
    }
}

}  // namespace

std::vector<std::string> CompareWithListInstance(const sListSetup& setup)
{
    std::vector<std::string> out;
    const sListInstance* pRow = FindListInstance(setup.TemplateId, setup.ListId);
    // A missing row is itself reported as a difference. An empty result would read as a match, and
    // a new list could then be left out of the table unnoticed.
    if (!pRow) {
        std::string text;
        // The casts give the variable arguments the type that %u expects; a uint16_t would
        // otherwise be passed as an int.
        FormatString(text, "no row for list %u of dialog %u", static_cast<unsigned>(setup.ListId),
                     static_cast<unsigned>(setup.TemplateId));
        out.push_back(text);
        return out;
    }
    const sListInstance& r = *pRow;
    Check(out, "records", r.Records, setup.Records);
    // Only the flag for a copy is compared. The row's binding text, like its owner, caption, line
    // text and child dialog, has no counterpart in these checks.
    Check(out, "binding", r.bCopy, setup.bCopy);
    // The row describes the target in words and the set-up only says whether there is one, so the
    // text is reduced to null or not null before the two are compared.
    Check(out, "edit target", r.EditTarget != nullptr, setup.bEditTarget);
    Check(out, "selection", r.bExtended, setup.bExtended);
    Check(out, "numbering", r.bNumbered, setup.bNumbered);
    Check(out, "minimum count", r.MinCount, setup.MinCount);
    // A set-up for the anime table that allows 99 records but is otherwise as its row says gives
    // the single text "maximum count", since the row has 999.
    Check(out, "maximum count", r.MaxCount, setup.MaxCount);
    Check(out, "offset", r.Offset, setup.Offset);
    Check(out, "end line", r.bEndLine, setup.bEndLine);
    // The set-up has the table, the menu and the ids as plain members, while the row keeps them
    // inside its command set-up. For a row with kNone the defaults of that type are what the list
    // must have.
    Check(out, "accelerator table", r.Commands.AccelTable, setup.AccelTable);
    Check(out, "pop-up menu", r.Commands.PopupMenu, setup.PopupMenu);
    // The row is asked for its expected ids rather than read directly, because a Standard row has
    // only a mode and a type and no ids written out. Kind, mode, type and the owner's insert id
    // are not compared as columns of their own.
    Check(out, "accelerator ids", r.Commands.ExpectedAccelIds(), setup.AccelIds);
    Check(out, "menu ids", r.Commands.ExpectedMenuIds(), setup.MenuIds);
    // The names stand in the order of the checks above, and one list can give several of them; no
    // check ends the comparison early.
    return out;
}

namespace {

using C = eCtrlClass;
using V = eValueType;

}  // namespace

// Each pair of class and value type has one row, and a dialog stands in the row of every pair it
// uses: the third system page is listed under five. Text, button and bitmap controls carry no
// value and are entered with the type None.
const std::vector<sCtrlClassUse>& CtrlClassUses()
{
    // The number after the type goes with the class alone (2 in all EditVal rows, 7 in all Combo
    // rows), so a new row for a known class repeats it. The order of the dialogs within a row has
    // no effect on the search.
    static const std::vector<sCtrlClassUse> s_Rows = {
        {C::EditVal, V::Char, 2, {kShotTemplate, kSwordTemplate, kCharaSummonTemplate, kItemSummonTemplate, kBlockSummonTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kCharaFlowTemplate, kItemBasicTemplate}},
        {C::EditVal, V::UChar, 2, {kSystemPage3Template}},
        {C::EditVal, V::Short, 2, {kAnimePageTemplate, kAnimeSetPageTemplate, kKeyCondTemplate, kBlockPageTemplate, kWaitTemplate, kLinearMoveTemplate, kShotTemplate, kHomingMoveTemplate, kSwordTemplate, kCharaSummonTemplate, kItemSummonTemplate, kBlockSummonTemplate, kTurnMoveTemplate, kCircleMoveTemplate, kChargeMoveTemplate, kAvoidMoveTemplate,
                                   kTurnTemplate, kWarpTemplate, kMoveOffTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kItemBasicTemplate}},
        {C::EditVal, V::Int, 2, {kAnimeSetPageTemplate, kPatternTemplate, kEffectPageTemplate, kEffectFrameTemplate, kCharaEffectPageTemplate, kScrEffectPageTemplate, kSwordPosTemplate, kCommonVarCondTemplate, kStageVarCondTemplate, kCharaVarCondTemplate, kDistanceCondTemplate, kStatusCondTemplate, kDataMoveTemplate, kBlockPageTemplate,
                                 kShotTemplate, kStatusOpTemplate, kSwordTemplate, kGraphicChangeTemplate, kPictureTemplate, kEffectRunTemplate, kScreenColorTemplate, kMessageTemplate, kBackChangeTemplate, kJumpTemplate, kGameWaitTemplate, kStageClearTemplate, kTargetTemplate, kCharaAbilityTemplate,
                                 kWorldEventTemplate, kWorldSettingsTemplate, kStageOptionTemplate, kStageBasicPageTemplate, kStageBackTemplate, kStageAdvPageTemplate, kStageAdv2PageTemplate, kSystemPage1Template, kSystemPage2Template, kSystemPage4Template, kSystemPage6Template, kBitmapConvertTemplate, kValuePromptTemplate}},
        {C::EditVal, V::Double, 2, {kLinearMoveTemplate, kHomingMoveTemplate, kTurnMoveTemplate, kChargeMoveTemplate, kAvoidMoveTemplate, kStageBasicPageTemplate, kStageBackTemplate}},
        {C::Combo, V::Char, 7, {kAnimePageTemplate, kAnimeSetPageTemplate, kCommonVarCondTemplate, kStageVarCondTemplate, kCharaVarCondTemplate, kDistanceCondTemplate, kStatusCondTemplate, kStatusCond2Template, kStatusCond3Template, kKeyCondTemplate, kBlockPageTemplate, kLinearMoveTemplate, kShotTemplate, kHomingMoveTemplate, kSwordTemplate,
                                kCharaSummonTemplate, kItemSummonTemplate, kBlockSummonTemplate, kTurnMoveTemplate, kCircleMoveTemplate, kChargeMoveTemplate, kAvoidMoveTemplate, kWarpTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kCharaFlowTemplate, kItemBasicTemplate, kItemEffectTemplate}},
        {C::Combo, V::Short, 7, {kCommonVarCondTemplate, kStageVarCondTemplate, kCharaVarCondTemplate, kStatusCondTemplate, kStatusCond2Template, kBlockPageTemplate, kLinearMoveTemplate, kShotTemplate, kHomingMoveTemplate, kSwordTemplate, kMessageTemplate, kJumpTemplate, kCodeRunTemplate,
                                 kCharaSummonTemplate, kItemSummonTemplate, kBlockSummonTemplate, kTurnMoveTemplate, kCircleMoveTemplate, kChargeMoveTemplate, kAvoidMoveTemplate, kTurnTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kItemBasicTemplate, kItemEffectTemplate}},
        {C::Combo, V::Int, 7, {kCharaBmpPageTemplate, kCharaEffectPageTemplate, kScrEffectPageTemplate, kSwordPosTemplate, kDataMoveTemplate, kCharaEffectRunTemplate, kStatusOpTemplate, kFlowControlTemplate, kAnimeRunTemplate, kSoundPlayTemplate, kBgmPlayTemplate, kBaseAnimeSetTemplate, kScrEffectRunTemplate, kGraphicChangeTemplate, kPictureTemplate, kEffectRunTemplate, kMessageTemplate, kBackChangeTemplate,
                               kJumpTemplate, kStageClearTemplate, kTurnTemplate, kTargetTemplate, kStatusOp2Template, kItemGetTemplate, kFlowOpTemplate, kWorldEventTemplate, kPrjGeneralTemplate, kPrjInheritTemplate, kStageOptionTemplate, kNewStageTemplate, kStageBasicPageTemplate, kStageAdvPageTemplate, kStageAdv2PageTemplate, kSystemPage1Template, kSystemPage3Template}},
        {C::Check, V::Int, 5, {kPatternTemplate, kBgmPageTemplate, kCharaBmpPageTemplate, kEffectPageTemplate, kPicturePageTemplate, kSoundPageTemplate, kSwordTypePageTemplate, kSwordPosTemplate, kCharaEffectRunTemplate, kStatusOpTemplate, kBgmPlayTemplate, kScrEffectRunTemplate, kPictureTemplate, kEffectRunTemplate, kScreenColorTemplate,
                               kMessageTemplate, kStageClearTemplate, kTargetTemplate, kCharaGroupTemplate, kEventPaletteTemplate, kWorldEventTemplate, kWorldSettingsTemplate, kPrjGeneralTemplate, kStageBasicPageTemplate, kStageBackTemplate, kStageAdvPageTemplate, kSystemPage1Template, kSystemPage2Template, kSystemPage4Template, kBitmapConvertTemplate}},
        {C::Check, V::Char, 5, {kStatusCondTemplate, kKeyCondTemplate, kWaitTemplate, kLinearMoveTemplate, kShotTemplate, kHomingMoveTemplate, kSwordTemplate, kSoundPlayTemplate, kJumpTemplate, kCharaSummonTemplate, kItemSummonTemplate, kBlockSummonTemplate, kTurnMoveTemplate,
                                kCircleMoveTemplate, kChargeMoveTemplate, kAvoidMoveTemplate, kTurnTemplate, kWarpTemplate, kMoveOffTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kCharaFlowTemplate, kItemBasicTemplate, kItemEffectTemplate}},
        {C::Check, V::UChar, 5, {kBlockPageTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kCharaFlowTemplate, kItemBasicTemplate, kItemEffectTemplate, kPrjInheritTemplate, kSystemPage2Template, kSystemPage3Template}},
        {C::Slider, V::Int, 10, {kScreenColorTemplate}},
        {C::Text, V::None, 3, {kAnimePageTemplate, kAnimeSetPageTemplate, kBgmPageTemplate, kCharaBmpPageTemplate, kEffectPageTemplate, kCharaEffectPageTemplate, kPicturePageTemplate, kScrEffectPageTemplate, kSoundPageTemplate, kSwordTypePageTemplate, kBlockPageTemplate, kMessageTemplate, kCodeRunTemplate, kCharaBasicTemplate,
                               kItemBasicTemplate, kWorldEventTemplate, kWorldSettingsTemplate, kPrjGeneralTemplate, kNewStageTemplate, kStageBasicPageTemplate, kStageBackTemplate, kSystemPage1Template, kSystemPage3Template, kSystemPage4Template, kSystemPage5Template, kSystemPage6Template, kBitmapConvertTemplate, kStringPromptTemplate}},
        {C::Button, V::None, 1, {kAnimePageTemplate, kAnimeSetPageTemplate, kBgmPageTemplate, kCharaBmpPageTemplate, kEffectPageTemplate, kCharaEffectPageTemplate, kPicturePageTemplate, kScrEffectPageTemplate, kSoundPageTemplate, kSwordTypePageTemplate, kCondChooserTemplate, kCommandChooserTemplate, kItemCommandChooserTemplate, kCommonVarCondTemplate, kStageVarCondTemplate, kStatusCondTemplate,
                                 kLinearMoveTemplate, kShotTemplate, kHomingMoveTemplate, kStatusOpTemplate, kGraphicChangeTemplate, kMessageTemplate, kCodeRunTemplate, kCharaSummonTemplate, kItemSummonTemplate, kBlockSummonTemplate, kTurnMoveTemplate, kChargeMoveTemplate, kAvoidMoveTemplate, kItemGetTemplate, kFlowOpTemplate, kBlockPageTemplate,
                                 kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kCharaFlowTemplate, kItemBasicTemplate, kItemEffectTemplate, kEventPaletteTemplate, kWorldEventTemplate, kPrjGeneralTemplate, kNewStageTemplate, kStageBasicPageTemplate, kStageBackTemplate, kStageAdv2PageTemplate, kSystemPage3Template, kMessageWndTemplate}},
        {C::Bitmap, V::None, 4, {kAnimePageTemplate, kAnimeSetPageTemplate, kPatternTemplate, kCharaEffectPageTemplate, kScrEffectPageTemplate, kBlockPageTemplate, kShotTemplate, kGraphicChangeTemplate, kScreenColorTemplate, kCharaBasicTemplate, kCharaGraphicTemplate, kCharaAbilityTemplate, kCharaFlowTemplate, kItemBasicTemplate, kItemEffectTemplate, kWorldEventTemplate, kWorldSettingsTemplate,
                                 kStageBackTemplate, kSystemPage1Template}},
    };
    return s_Rows;
}

// The type has to be the exact one, and None for the classes without a value. For
// kSystemPage3Template, EditVal with UChar gives true but EditVal with Int gives false, although
// the page does have Combo controls on Int.
bool DialogUsesClass(uint16_t templateId, eCtrlClass ctrlClass, eValueType type)
{
    for (const sCtrlClassUse& use : CtrlClassUses()) {
        // A matching row that lacks the dialog does not end the search, so a pair split over two
        // rows would still be found.
        if (use.Class == ctrlClass && use.Type == type) {
            for (uint16_t dialog : use.Dialogs) {
                if (dialog == templateId) {
                    return true;
                }
            }
        }
    }
    // Reached both when the pair has no row, such as Slider with Short, and when its row does not
    // list the dialog; the caller can't tell the two apart.
    return false;
}
