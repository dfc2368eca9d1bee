#include "controls/ControlInstances.h"

#include "framework/FormatString.h"

namespace {

using R = eListRecord;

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
    sListCommandSetup s;
    s.Kind = eListCommands::Explicit;
    s.AccelTable = table;
    s.PopupMenu = menu;
    s.AccelIds = accel;
    s.MenuIds = popup;
    s.OwnerInsertId = ownerInsert;
    return s;
}

const sListCommandSetup kNone;
const sListCommandSetup kTablePage = Standard(105, 112, kCmdModeClear, 1);
const sListCommandSetup kChildList = Standard(108, 115, kCmdModeDelete, 1);
const sListCommandSetup kExplicit108 = Explicit(108, 115, {40009, 40001, 40007, 0, 0, 0, 40032},
                                                {40038, 40039, 40040, 0, 0, 0, 40043}, 40042);
const sListCommandSetup kExplicit110 = Explicit(110, 116, {40019, 40012, 40017, 0, 0, 0, 40035},
                                                {40103, 40104, 40105, 0, 0, 0, 40107}, 40106);
const sListCommandSetup kExplicit109 = Explicit(109, 117, {40029, 40022, 40027, 0, 0, 0, 40037},
                                                {40108, 40109, 40110, 0, 0, 0, 40112}, 40111);
const sListCommandSetup kExplicit112 = Explicit(112, 177, {40098, 40091, 40096, 0, 0, 0, 40102},
                                                {40115, 40116, 40117, 0, 0, 0, 40120}, 40119);

const char kName[] = "\"%s\" (名前)";
const char kCondText[] = "条件の説明";
const char kCommandText[] = "コマンドの説明";

// A database table on its page: a copy of the table, the page's record as
// edit target, clear-mode commands.
sListInstance TablePage(const char* owner, uint16_t id, const char* caption, uint16_t listId, R records,
                        const char* table, int32_t max, int32_t offset)
{
    return {owner, id, caption, listId, records, true, table, "ページのレコード", true, true, 1, max, offset, true,
            kTablePage, kName, nullptr, 0, eChildForm::None, 0};
}

// Appearance conditions of a palette element, edited in the condition chooser.
sListInstance Conditions(const char* owner, uint16_t id, const char* binding)
{
    return {owner, id, nullptr, 1044, R::EdCond, false, binding, nullptr, true, false, 0, 99, 0, true,
            kExplicit108, kCondText, "cCondSelectDlg", 170, eChildForm::Context, 0};
}

}  // namespace

namespace {

// The ids of a set-up: the defaults, the standard set's or the explicit ones.
sListCmdIds IdsOf(const sListCommandSetup& setup, const sListCmdIds& defaults,
                  bool (*standardIds)(int32_t, int32_t, sListCmdIds&), const sListCmdIds& explicitIds)
{
    sListCmdIds ids = defaults;
    if (setup.Kind == eListCommands::Standard) {
        standardIds(setup.Mode, setup.Type, ids);
    } else if (setup.Kind == eListCommands::Explicit) {
        ids = explicitIds;
    }
    return ids;
}

}  // namespace

sListCmdIds sListCommandSetup::ExpectedAccelIds() const
{
    return IdsOf(*this, kDefaultAccelIds, &AccelIdsOf, AccelIds);
}

sListCmdIds sListCommandSetup::ExpectedMenuIds() const
{
    return IdsOf(*this, kDefaultMenuIds, &MenuIdsOf, MenuIds);
}

const std::vector<sListInstance>& ListInstances()
{
    static const std::vector<sListInstance> s_Rows = {
        TablePage("cAnimePage", 226, "アニメ", 1160, R::DbAnime, "データベースのアニメ", 999, 1),
        TablePage("cAnimeSetPage", 212, "基本アニメセット", 1159, R::DbAnimeSet, "データベースのアニメセット", 999, 0),
        {"cAnimeSetPage", 212, nullptr, 1160, R::DbAnime, false, "ページのアニメセットのアニメ", nullptr, false, false,
         4, 4, 0, false, kNone, "\"%s ×%d\"", "cAnimePatternDialog", 221, eChildForm::Plain, 0},
        {"cAnimePatternDialog", 221, "アニメパターン", 1206, R::DbAnimeFrame, true, "編集中のアニメのコマ",
         "ダイアログのコマ", true, false, 1, 99, 0, true, kChildList, "\"実行 %d-%d\" / \"%d-%d\"", nullptr, 0,
         eChildForm::None, 0},
        TablePage("cBgmPage", 220, "BGM", 1198, R::DbBgm, "データベースのBGM", 999, 1),
        TablePage("cCharaBmpPage", 141, "キャラの専用bmp", 1054, R::DbBmpCharaExc, "データベースのキャラの専用bmp", 999, 1),
        TablePage("cEffectPage", 211, "エフェクト", 1158, R::DbEffect, "データベースのエフェクト", 999, 1),
        {"cEffectPage", 211, nullptr, 1206, R::DbEffectFrame, false, "ページのエフェクトのコマ", nullptr, true, false, 1,
         99, 0, true, kChildList, "\"%d-%d\"", "cEffectFrameDialog", 236, eChildForm::Plain, 0},
        TablePage("cCharaEffectPage", 210, "キャラエフェクト", 1157, R::DbCharaEffect, "データベースのキャラエフェクト", 999, 1),
        TablePage("cPicturePage", 237, "ピクチャー", 1232, R::DbPicture, "データベースのピクチャー", 999, 1),
        TablePage("cScrEffectPage", 235, "画面エフェクト", 1224, R::DbScrEffect, "データベースの画面エフェクト", 999, 1),
        TablePage("cSoundPage", 199, "効果音", 1057, R::DbSound, "データベースの効果音", 999, 1),
        TablePage("cSwordTypePage", 222, "ソードタイプ", 1207, R::DbSwordType, "データベースのソードタイプ", 99, 0),
        {"cSwordTypePage", 222, nullptr, 1215, R::DbSwordPos, false, "ページのソードタイプの位置", nullptr, true, false,
         1, 99, 0, true, kChildList, "\"%s(%d,%d) 横%d 縦%d 時間%d\"", nullptr, 0, eChildForm::None, 0},
        Conditions("cBlockPage", 137, "ブロックの出現条件"),
        Conditions("cCharaBasicPage", 140, "キャラの出現条件"),
        Conditions("cItemBasicPage", 202, "アイテムの出現条件"),
        {"cCharaFlowPage", 201, nullptr, 1082, R::EdFlow, true, "キャラのフロー", "編集中のフロー", true, true, 1, 999, 0,
         true, kChildList, "\"×%d %s %s\"", nullptr, 0, eChildForm::None, 0},
        {"cCharaFlowPage", 201, nullptr, 1086, R::EdCond, false, "編集中のフローの条件", nullptr, true, false, 0, 99, 0,
         true, kExplicit110, kCondText, "cCondSelectDlg", 170, eChildForm::Context, 0},
        {"cCharaFlowPage", 201, nullptr, 1094, R::EdKeyCond, false, "編集中のフローのキー条件", nullptr, true, false, 0,
         99, 0, true, kExplicit109, "\"1～∞ ： \" / \"%s%d～%d ： \" とキー", "cKeyCondDlg", 204,
         eChildForm::Context, 0},
        {"cCharaFlowPage", 201, nullptr, 1095, R::EdCommand, false, "編集中のフローのコマンド", nullptr, true, false, 0,
         999, 0, true, kExplicit112, kCommandText, "cCommandSelectDlg", 205, eChildForm::Context, 0},
        {"cItemEffectPage", 203, nullptr, 1095, R::EdCommand, false, "アイテムの効果のコマンド", nullptr, true, false, 0,
         999, 0, true, kExplicit108, kCommandText, "cItemCommandSelectDlg", 216, eChildForm::Context, 0},
        {"cEventPalette", 158, "イベントパレット", 1241, R::WorldEvent, false, "ワールドマップのテンプレートイベント",
         nullptr, true, true, 1, 99, 0, true, kExplicit108, "\"%s\" (イベント名)", "cWorldEventDialog", 161,
         eChildForm::Context, 2},
        {"cWorldEventDialog", 161, "イベント", 1254, R::WorldEventEntry, true, "ダイアログのイベントの項目",
         "編集中の項目", true, true, 1, 99, 0, true, kChildList, "\"ワールド番号 %d\"", nullptr, 0, eChildForm::None, 0},
        {"cStageBasicPage", 144, "基本設定", 1222, R::StageBack, true, "ステージの背景", nullptr, true, true, 0, 8, 0,
         true, kChildList, "\"○\" / \"‐\" と \" 色番号%d\" / \" %s\"", "cStageBackDlg", 136, eChildForm::Plain, 0},
        {"cBitmapConvertDialog", 188, "ビットマップ変換ツール", 1328, R::FilePath, false, "変換するファイルの一覧",
         nullptr, false, false, 0, 1000, 0, true, kNone, "\"%s\" (パス)", nullptr, 0, eChildForm::None, 0},
    };
    return s_Rows;
}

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

template <class V>
void Check(std::vector<std::string>& out, const char* column, const V& expected, const V& actual)
{
    if (!(expected == actual)) {
        out.push_back(column);
    }
}

}  // namespace

std::vector<std::string> CompareWithListInstance(const sListSetup& setup)
{
    std::vector<std::string> out;
    const sListInstance* pRow = FindListInstance(setup.TemplateId, setup.ListId);
    if (!pRow) {
        std::string text;
        FormatString(text, "no row for list %u of dialog %u", static_cast<unsigned>(setup.ListId),
                     static_cast<unsigned>(setup.TemplateId));
        out.push_back(text);
        return out;
    }
    const sListInstance& r = *pRow;
    Check(out, "records", r.Records, setup.Records);
    Check(out, "binding", r.bCopy, setup.bCopy);
    Check(out, "edit target", r.EditTarget != nullptr, setup.bEditTarget);
    Check(out, "selection", r.bExtended, setup.bExtended);
    Check(out, "numbering", r.bNumbered, setup.bNumbered);
    Check(out, "minimum count", r.MinCount, setup.MinCount);
    Check(out, "maximum count", r.MaxCount, setup.MaxCount);
    Check(out, "offset", r.Offset, setup.Offset);
    Check(out, "end line", r.bEndLine, setup.bEndLine);
    Check(out, "accelerator table", r.Commands.AccelTable, setup.AccelTable);
    Check(out, "pop-up menu", r.Commands.PopupMenu, setup.PopupMenu);
    Check(out, "accelerator ids", r.Commands.ExpectedAccelIds(), setup.AccelIds);
    Check(out, "menu ids", r.Commands.ExpectedMenuIds(), setup.MenuIds);
    return out;
}

namespace {

using C = eCtrlClass;
using V = eValueType;

}  // namespace

const std::vector<sCtrlClassUse>& CtrlClassUses()
{
    static const std::vector<sCtrlClassUse> s_Rows = {
        {C::EditVal, V::Char, 2, {209, 224, 256, 257, 258, 140, 200, 143, 201, 202}},
        {C::EditVal, V::UChar, 2, {249}},
        {C::EditVal, V::Short, 2, {226, 212, 204, 137, 207, 208, 209, 214, 224, 256, 257, 258, 259, 260, 261, 262,
                                   263, 264, 273, 140, 200, 143, 202}},
        {C::EditVal, V::Int, 2, {212, 221, 211, 236, 210, 235, 223, 196, 197, 218, 219, 269, 138, 137,
                                 209, 215, 224, 232, 233, 234, 238, 239, 240, 243, 244, 245, 265, 143,
                                 161, 153, 195, 144, 136, 241, 242, 248, 277, 250, 272, 188, 101}},
        {C::EditVal, V::Double, 2, {208, 214, 259, 261, 262, 144, 136}},
        {C::Combo, V::Char, 7, {226, 212, 196, 197, 218, 219, 269, 274, 275, 204, 137, 208, 209, 214, 224,
                                256, 257, 258, 259, 260, 261, 262, 264, 140, 200, 143, 201, 202, 203}},
        {C::Combo, V::Short, 7, {196, 197, 218, 269, 274, 137, 208, 209, 214, 224, 239, 243, 252,
                                 256, 257, 258, 259, 260, 261, 262, 263, 140, 200, 143, 202, 203}},
        {C::Combo, V::Int, 7, {141, 210, 235, 223, 138, 213, 215, 225, 227, 228, 229, 230, 231, 232, 233, 234, 239, 240,
                               243, 245, 263, 265, 266, 268, 217, 161, 193, 146, 195, 247, 144, 241, 242, 248, 249}},
        {C::Check, V::Int, 5, {221, 220, 141, 211, 237, 199, 222, 223, 213, 215, 229, 231, 233, 234, 238,
                               239, 245, 265, 271, 158, 161, 153, 193, 144, 136, 241, 248, 277, 250, 188}},
        {C::Check, V::Char, 5, {269, 204, 207, 208, 209, 214, 224, 228, 243, 256, 257, 258, 259,
                                260, 261, 262, 263, 264, 273, 140, 200, 143, 201, 202, 203}},
        {C::Check, V::UChar, 5, {137, 140, 200, 143, 201, 202, 203, 146, 277, 249}},
        {C::Slider, V::Int, 10, {238}},
        {C::Text, V::None, 3, {226, 212, 220, 141, 211, 210, 237, 235, 199, 222, 137, 239, 252, 140,
                               202, 161, 153, 193, 247, 144, 136, 248, 249, 250, 251, 272, 188, 102}},
        {C::Button, V::None, 1, {226, 212, 220, 141, 211, 210, 237, 235, 199, 222, 170, 205, 216, 196, 197, 269,
                                 208, 209, 214, 215, 232, 239, 252, 256, 257, 258, 259, 261, 262, 268, 217, 137,
                                 140, 200, 143, 201, 202, 203, 158, 161, 193, 247, 144, 136, 242, 249, 132}},
        {C::Bitmap, V::None, 4, {226, 212, 221, 210, 235, 137, 209, 232, 238, 140, 200, 143, 201, 202, 203, 161, 153,
                                 136, 248}},
    };
    return s_Rows;
}

bool DialogUsesClass(uint16_t templateId, eCtrlClass ctrlClass, eValueType type)
{
    for (const sCtrlClassUse& use : CtrlClassUses()) {
        if (use.Class == ctrlClass && use.Type == type) {
            for (uint16_t dialog : use.Dialogs) {
                if (dialog == templateId) {
                    return true;
                }
            }
        }
    }
    return false;
}
