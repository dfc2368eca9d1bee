/*
 * Supplies the fixed tables that turn numbers stored in flows and commands into names, value
 * ranges and parameter counts. The arrays in the unnamed namespace hold the data, and the
 * constants after them are views that other sources reach through the header. A stored number is a
 * position in one of these arrays, so inserting, removing or reordering an entry changes the
 * meaning of data already saved. Command lookups first pick a table with CommandTable, then go
 * through Find, which gives null for a kind the table lacks.
 */
#include "data/vocabulary/FlowVocabulary.h"

namespace {

// Position 0 is an empty slot, so the named kinds run from 1 to 36. The second field counts
// integer parameters alone: 直線移動 has 0 here although its direction mode and target type are kept
// in a movement record.
constexpr CmdNameEntry kCharaCommands[] = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 3},
    {"ステージクリア", 5},
    {"ゲームウエイト", 1},
    {"メッセージ", 10},
    {"ワープ", 0},
    {"ターゲットの設定", 10},
    {"ステータスの操作", 18},
    {"ステータスの操作2", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 1},
    {"エフェクトの実行", 8},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 11},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
};
// Checks the length, 37 with the empty slot, but not the order: two swapped rows would still
// compile and exchange the meaning of their stored kinds.
static_assert(sizeof(kCharaCommands) / sizeof(kCharaCommands[0]) == kCharaCommandCount);

// Kinds 2 on are the character kinds 17 on.
constexpr CmdNameEntry kItemCommands[] = {
    {"", 0},
    {"フローの変更", 2},
    kCharaCommands[17], kCharaCommands[18], kCharaCommands[19], kCharaCommands[20],
    kCharaCommands[21], kCharaCommands[22], kCharaCommands[23], kCharaCommands[24],
    kCharaCommands[25], kCharaCommands[26], kCharaCommands[27], kCharaCommands[28],
    kCharaCommands[29], kCharaCommands[30], kCharaCommands[31], kCharaCommands[32],
    kCharaCommands[33], kCharaCommands[34], kCharaCommands[35], kCharaCommands[36],
};
// From kind 2 on, the character kind is the item kind plus 15: item kind 4 copies character entry
// 19, メッセージ, with its 10 parameters. The copies are picked by position, so a row inserted ahead of
// them in the character table shifts what they name, and a command appended there is not offered
// to items until it is listed here too.
static_assert(sizeof(kItemCommands) / sizeof(kItemCommands[0]) == kItemCommandCount);

// Triggers run from 0 to 19. cNameList counts one less than the array length, so a list without
// its closing empty string would lose its last real name.
constexpr const char* kTriggers[] = {
    "常時",
    "ダメージを受けた時",
    "衝撃を受けた時",
    "死亡した時",
    "キャラに当たった時",
    "ブロックキャラに当たった時",
    "ブロックキャラに乗っている時",
    "ショットに当たった時",
    "アイテムに当たった時",
    "ブロックに当たった時",
    "自分の左右にブロックが当たった時",
    "自分の左にブロックが当たった時",
    "自分の右にブロックが当たった時",
    "自分の上下にブロックが当たった時",
    "自分の上にブロックが当たった時",
    "自分の下にブロックが当たった時",
    "主人公に乗られている時",
    "キャラに乗られている時",
    "ステージ開始前",
    "なし（フローの操作コマンドで実行）",
    "",
};

constexpr const char* kCondJudges[] = {"全ての条件が真なら成立", "1つ以上の条件が真なら成立", ""};
constexpr const char* kFlowOps[] = {"開始", "終了", "一時停止", "再開", "削除", "永久停止", ""};
constexpr const char* kFlowOpTargets[] = {"このフロー", "このフロー以外全て", "IDで指定", ""};
// The dash takes 0, which puts A at 1 and Z at 26.
constexpr const char* kFlowIds[] = {"-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N",
                                    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ""};
constexpr const char* kFlowGroups[] = {"-", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                                       "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", ""};
constexpr const char* kItemFlowOps[] = {"追加", "変更", "削除", ""};
// Letters keep the numbers they have in kFlowIds (C is 3 in both), but 0 stands for deleting
// everything.
constexpr const char* kItemFlowDeleteIds[] = {"全て削除", "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                              "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S",
                                              "T", "U", "V", "W", "X", "Y", "Z", ""};

constexpr const char* kSubjects[] = {"自分", "ターゲット", ""};
// The system is appended as 2, so 0 and 1 mean the same as in the shorter list.
constexpr const char* kSubjectsSystem[] = {"自分", "ターゲット", "システム", ""};
constexpr const char* kHeroSubjects[] = {"主人公", "ターゲット", ""};
constexpr const char* kHeroSubjectsSystem[] = {"主人公", "ターゲット", "システム", ""};
constexpr const char* kLeftOperands[] = {"ステータス", "変数", ""};
constexpr const char* kRightOperands[] = {"定数", "乱数", "ステータス", "変数", ""};
constexpr const char* kVarScopes[] = {"コモン変数", "ステージ変数", ""};
constexpr const char* kCalcTypes[] = {"通常の計算", "最大値に対する％で指定", "現在値に対する％で指定", ""};
constexpr const char* kStatusOperators[] = {"＝", "＋", "－", "×", "÷", "÷ X の余り", "X ％", ""};

constexpr int32_t kBig = 999999;

// Operand limits are separate from value limits: HP stays within 0 to 999999, yet its operand may
// go down to -999999. They cannot be derived from Max either, as マーク番号 takes -121 to 119. Percent
// conditions are open to HP and SP alone; percent operations are closed to キャラID, Z座標 and マーク番号.
constexpr StatusEntry kStatuses[] = {
    {"キャラ変数", -kBig, kBig, -kBig, kBig, 0, 0, 1},
    {"HP", 0, kBig, -kBig, kBig, 0, 1, 1},
    {"SP", 0, kBig, -kBig, kBig, 0, 1, 1},
    {"最大HP", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"最大SP", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"キャラID", 0, 99, -99, 99, 0, 0, 0},
    {"Z座標", 0, 8, -8, 8, 0, 0, 0},
    {"マーク番号", 0, 119, -121, 119, 0, 0, 0},
    {"視界範囲(hbl)", 0, 40, -40, 40, 0, 0, 1},
    {"体当たりの威力", -kBig, kBig, -kBig, kBig, 0, 0, 1},
    {"体当たりの衝撃", -20, 20, -20, 20, 0, 0, 1},
    {"防御力", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"衝撃耐性", 0, 20, -20, 20, 0, 0, 1},
    {"止まりやすさ", 0, 200, -200, 200, 0, 0, 1},
    {"獲得スコア", -kBig, kBig, -kBig, kBig, 0, 0, 1},
};

// Numbered separately from kStatuses: 3 is スコア here and 最大HP there, so a stored number needs its
// table to be known.
constexpr StatusEntry kSystemStatusValues[] = {
    {"時間", 0, 999, -999, 999, 0, 0, 1},
    {"横スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"縦スクロール速度", -480, 480, -480, 480, 0, 0, 1},
    {"スコア", 0, kBig, -kBig, kBig, 0, 0, 1},
    {"残り人数", 0, 99, -99, 99, 0, 0, 1},
};

// 消滅 has the single value 0, named ON. Using kOffOn for it would make that same 0 read as OFF.
constexpr const char* kOn[] = {"ON", ""};
constexpr const char* kOffOn[] = {"OFF", "ON", ""};
constexpr const char* kFlying[] = {"OFF", "ON (ブロックをすり抜ける)", "ON (ブロックに当たる)",
                                   "ON (ブロックに当たると即死)", ""};
constexpr const char* kInvincible[] = {"OFF", "ON (ショットが当たる)", "ON (ショットがすり抜ける)", ""};
constexpr const char* kGiant[] = {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
constexpr const char* kScrollModes[] = {"主人公の位置に合わせてスクロール", "オートスクロール", ""};

// Names start at Min, not at 0. 巨大化 runs from 1 to 10, so StateValueName looks up value 3 at
// position 2 and gets ×9. A state needs Max - Min + 1 names, otherwise its highest values have no
// text.
constexpr StateEntry kCharaStates[] = {
    {"消滅", 0, 0, cNameList(kOn), 0},
    {"透明", 0, 1, cNameList(kOffOn), 0},
    {"向き固定", 0, 1, cNameList(kOffOn), 0},
    {"飛行", 0, 3, cNameList(kFlying), 0},
    {"無敵", 0, 2, cNameList(kInvincible), 0},
    {"巨大化", 1, 10, cNameList(kGiant), 1},
    {"オートスクロールとシンクロ", 0, 1, cNameList(kOffOn), 0},
};

constexpr StateEntry kScrollStates[] = {
    {"横スクロール", 0, 1, cNameList(kScrollModes), 0},
    {"縦スクロール", 0, 1, cNameList(kScrollModes), 0},
};

constexpr const char* kFacings[] = {"左を向く", "右を向く", "ターゲットがいる方を向く", "ターゲットがいる方の逆を向く",
                                    "最後にブロックが当たった方を向く", "最後にブロックが当たった方の逆を向く", ""};
constexpr const char* kStageMoves[] = {"次のステージへ", "番号で指定", "ワールドクリア", ""};
constexpr const char* kMessagePlaces[] = {"画面中央に表示", "自分の上に表示", "自分の下に表示",
                                          "自分の中心に表示", "主人公の上に表示", "主人公の下に表示",
                                          "主人公の中心に表示", "画面座標で指定", "ステージ座標で指定", ""};
// Serves both MessageDurationNames and PictureDurationNames, so a change here alters both choices.
constexpr const char* kShowDurations[] = {"進行キーが押されるまで表示", "ステージ終了まで表示", "時間で指定", ""};
constexpr const char* kTargets[] = {"主人公", "自分", "最も近いキャラ", "キャラ(キャラIDで指定)", ""};
constexpr const char* kTargetRanges[] = {"全範囲（画面内のキャラ優先）", "全範囲", "画面内のみ", ""};
constexpr const char* kPalettes[] = {"コモンパレット", "ステージパレット", ""};
constexpr const char* kCommonPaletteOnly[] = {"コモンパレット", ""};
// 画面座標で指定 is 3 here but 7 in kMessagePlaces, so a place number cannot be carried from one list to
// the other.
constexpr const char* kEffectPlaces[] = {"画面中央に表示", "キャラの中心に表示", "主人公の中心に表示",
                                         "画面座標で指定", "ステージ座標で指定", ""};
constexpr const char* kExecTypes[] = {"通常実行", "反転実行", "往復実行", ""};
constexpr const char* kBackgroundShows[] = {"表示", "非表示", "反転(表示⇔非表示)", ""};

}  // namespace

// Namespace-scope const objects are local to their source by default; the extern declarations in
// the included header make these visible elsewhere. constinit rejects an initialiser that would
// have to run at start-up.
constinit const cEntryTable<CmdNameEntry> CharaCommandTable{kCharaCommands};
constinit const cEntryTable<CmdNameEntry> ItemCommandTable{kItemCommands};

constinit const cNameList TriggerNames{kTriggers};
constinit const cNameList CondJudgeNames{kCondJudges};
constinit const cNameList FlowOpNames{kFlowOps};
constinit const cNameList FlowOpTargetNames{kFlowOpTargets};
constinit const cNameList FlowIdNames{kFlowIds};
constinit const cNameList FlowGroupNames{kFlowGroups};
constinit const cNameList ItemFlowOpNames{kItemFlowOps};
constinit const cNameList ItemFlowDeleteIdNames{kItemFlowDeleteIds};

constinit const cNameList SubjectNames{kSubjects};
constinit const cNameList SubjectSystemNames{kSubjectsSystem};
constinit const cNameList HeroSubjectNames{kHeroSubjects};
constinit const cNameList HeroSubjectSystemNames{kHeroSubjectsSystem};
constinit const cNameList LeftOperandNames{kLeftOperands};
constinit const cNameList RightOperandNames{kRightOperands};
constinit const cNameList VarScopeNames{kVarScopes};
constinit const cNameList CalcTypeNames{kCalcTypes};
constinit const cNameList StatusOperatorNames{kStatusOperators};

constinit const cEntryTable<StatusEntry> StatusTable{kStatuses};
constinit const cEntryTable<StatusEntry> SystemValueTable{kSystemStatusValues};
constinit const cEntryTable<StateEntry> CharaStateTable{kCharaStates};
constinit const cEntryTable<StateEntry> ScrollStateTable{kScrollStates};

constinit const cNameList FacingNames{kFacings};
constinit const cNameList StageMoveNames{kStageMoves};
constinit const cNameList MessagePlaceNames{kMessagePlaces};
constinit const cNameList MessageDurationNames{kShowDurations};
constinit const cNameList TargetNames{kTargets};
constinit const cNameList TargetRangeNames{kTargetRanges};
constinit const cNameList PaletteNames{kPalettes};
constinit const cNameList CommonPaletteOnlyNames{kCommonPaletteOnly};
constinit const cNameList EffectPlaceNames{kEffectPlaces};
constinit const cNameList PictureDurationNames{kShowDurations};
constinit const cNameList ExecTypeNames{kExecTypes};
constinit const cNameList BackgroundShowNames{kBackgroundShows};

const cEntryTable<CmdNameEntry>& CommandTable(int32_t table)
{
    return table == 0 ? CharaCommandTable : ItemCommandTable;
}

// Kind 0 lies inside both tables and gives 0, so -1 is left for negative kinds and those past the
// end, such as 37 for characters or 22 for items.
int32_t CommandParamCount(int32_t table, int32_t kind)
{
    const CmdNameEntry* pEntry = CommandTable(table).Find(kind);
    return pEntry ? pEntry->ParamCount : -1;
}

// Returns a string literal in either case, so the result is not null and the caller must not free
// it.
const char* CommandName(int32_t table, int32_t kind)
{
    const CmdNameEntry* pEntry = CommandTable(table).Find(kind);
    return pEntry ? pEntry->szName : "";
}
