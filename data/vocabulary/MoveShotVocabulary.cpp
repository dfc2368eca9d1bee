/*
 * Names the choices stored in movement and shot records, and describes the three free parameters
 * that each shot formation and shot movement type may have. The name lists are indexed directly by
 * the stored number. The parameter specs lie in flat arrays, three in a row per choice, in the
 * same order as the matching name list. Both public spec functions pass their table to SpecAt,
 * which checks the numbers and works out the position.
 */
#include "data/vocabulary/MoveShotVocabulary.h"

namespace {

constexpr const char* kLineDirModes[] = {"方向で指定", "目標座標で指定", ""};
// 目標座標で指定 is 2 for a warp but 1 for a straight move, so the two mode lists are not
// interchangeable.
constexpr const char* kWarpDirModes[] = {"方向と距離で指定", "ターゲットからの方向と距離で指定", "目標座標で指定", ""};
constexpr const char* kDirections[] = {"前", "後", "左", "右", "前Y", "後Y", "上",
                                       "下", "左上", "左下", "右上", "右下", "入力方向", ""};
constexpr const char* kLineTargetTypes[] = {"配置位置からの相対座標", "相対座標", "絶対座標", "画面座標", ""};
// Has no 配置位置からの相対座標, so the remaining types sit one lower than in kLineTargetTypes: 画面座標 is 2
// here and 3 there.
constexpr const char* kWarpTargetTypes[] = {"相対座標", "絶対座標", "画面座標", ""};
constexpr const char* kRotations[] = {"右回り", "左回り", "左向きなら右回り、右向きなら左回り",
                                      "左向きなら左回り、右向きなら右回り", ""};
constexpr const char* kSetTypes[] = {"時間と速度を指定", "時間と距離を指定", "速度と距離を指定", ""};
constexpr const char* kCircleSetTypes[] = {"時間を指定", "速度を指定", ""};
constexpr const char* kDistanceUnits[] = {"(hbl)で指定", "(dot)で指定", ""};
constexpr const char* kJumpTypes[] = {"高さがキーで調節できない", "高さがキーで調節できる(主人公のみ有効)",
                                      "慣性移動速度に応じて高さを決定(主人公のみ有効)", ""};

constexpr const char* kFormations[] = {"直進A", "直進B", "拡散", "落雷", "爆発", "包囲", ""};
constexpr const char* kShotMoveTypes[] = {"直進",
                                          "主人公を狙う",
                                          "近いキャラを狙う",
                                          "ターゲットを狙う",
                                          "主人公へ誘導",
                                          "近いキャラへ誘導（対象死亡時、誘導を無効化）",
                                          "ターゲットへ誘導",
                                          "近いキャラへ誘導（対象死亡時、対象を変更）",
                                          "ウェーブ",
                                          "落下",
                                          ""};
constexpr const char* kBlockOps[] = {"ブロックを召喚", "ブロックを消す", "ブロックがなければ召喚、ブロックがあれば消す", ""};
constexpr const char* kSummonPalettes[] = {"コモンパレット", "ステージパレット", ""};
constexpr const char* kSummonCommonOnly[] = {"コモンパレット", ""};
constexpr const char* kFactionModes[] = {"パレットの設定に準ずる", "使用者と同じ", "番号で指定", ""};
// なし takes 0 and moves the common palette to 1, while kSummonPalettes has it at 0.
constexpr const char* kShotItemPalettes[] = {"なし", "コモンパレット", "ステージパレット", ""};

// Fills the unused places in the tables and is also what SpecAt returns for numbers outside them.
// The tables hold copies, so recognise an unused parameter by its label, not by comparing
// addresses.
constexpr EffectParamSpec kUnused = {"", 0, 0, 0};
constexpr EffectParamSpec kGap = {"間隔(hbl)", 0, 40, 0};
constexpr EffectParamSpec kCourse = {"軌道変更(hbl)", 0, 40, 0};
constexpr EffectParamSpec kFaction = {"対象勢力", 0, 7, 0};
constexpr EffectParamSpec kHomeStart = {"誘導開始(hbl)", 0, 40, 0};
constexpr EffectParamSpec kHomeEnd = {"誘導終了(hbl)", 0, 999, 999};

constexpr EffectParamSpec kFormationParams[] = {
    kGap, kUnused, kUnused,                                                     // 直進A
    kGap, kUnused, kUnused,                                                     // 直進B
    {"角度", 0, 180, 30}, kUnused, kUnused,                                     // 拡散
    kGap, {"列の数", 1, 50, 1}, {"列の間隔(hbl)", 0, 40, 0},                    // 落雷
    kUnused, kUnused, kUnused,                                                  // 爆発
    {"距離(hbl)", 0, 40, 6}, kUnused, kUnused,                                  // 包囲
};
// Six formations times three specs. A new formation needs a name in kFormations, three specs at
// the same position and a higher total here.
static_assert(sizeof(kFormationParams) / sizeof(kFormationParams[0]) == 18);

// Rows must follow kShotMoveTypes. Type 5 starts at entry 15, so its third parameter is entry 17,
// 対象勢力 with range 0 to 7.
constexpr EffectParamSpec kShotMoveParams[] = {
    kUnused, kUnused, kUnused,                                                  // 直進
    kCourse, kUnused, kUnused,                                                  // 主人公を狙う
    kCourse, kFaction, kUnused,                                                 // 近いキャラを狙う
    kCourse, kUnused, kUnused,                                                  // ターゲットを狙う
    kHomeStart, kHomeEnd, kUnused,                                              // 主人公へ誘導
    kHomeStart, kHomeEnd, kFaction,                                             // 近いキャラへ誘導
    kHomeStart, kHomeEnd, kUnused,                                              // ターゲットへ誘導
    kHomeStart, kHomeEnd, kFaction,                                             // 近いキャラへ誘導
    {"波の最大(hbl)", 0, 100, 4}, {"波の速度", 0, 100, 4}, {"開始角度", 0, 359, 0}, // ウェーブ
    kCourse, kUnused, kUnused,                                                  // 落下
};
static_assert(sizeof(kShotMoveParams) / sizeof(kShotMoveParams[0]) == 30);

// Turns a choice and a parameter into a position in the flat table. Formation 3 (落雷) with
// parameter 1 gives 3 * 3 + 1 = 10, which is 列の数 with range 1 to 50.
const EffectParamSpec& SpecAt(const cEntryTable<EffectParamSpec>& table, int32_t choice, int32_t param)
{
    // The parameter needs its own check: parameter 3 of choice 0 would otherwise land on entry 3,
    // the first spec of choice 1.
    if (choice < 0 || choice >= table.Count() / kShotParamCount || param < 0 || param >= kShotParamCount) {
        return kUnused;
    }
    // Find cannot return null here, because the checks above keep the position below Count(): the
    // highest for formations is 5 * 3 + 2 = 17.
    return *table.Find(choice * kShotParamCount + param);
}

}  // namespace

constinit const cNameList LineDirModeNames{kLineDirModes};
constinit const cNameList WarpDirModeNames{kWarpDirModes};
constinit const cNameList DirectionNames{kDirections};
constinit const cNameList LineTargetTypeNames{kLineTargetTypes};
constinit const cNameList WarpTargetTypeNames{kWarpTargetTypes};
constinit const cNameList RotationNames{kRotations};
constinit const cNameList SetTypeNames{kSetTypes};
constinit const cNameList CircleSetTypeNames{kCircleSetTypes};
constinit const cNameList DistanceUnitNames{kDistanceUnits};
constinit const cNameList JumpTypeNames{kJumpTypes};

constinit const cNameList FormationNames{kFormations};
constinit const cNameList ShotMoveTypeNames{kShotMoveTypes};
constinit const cNameList BlockOpNames{kBlockOps};
constinit const cNameList SummonPaletteNames{kSummonPalettes};
constinit const cNameList SummonCommonOnlyNames{kSummonCommonOnly};
constinit const cNameList FactionModeNames{kFactionModes};
constinit const cNameList ShotItemPaletteNames{kShotItemPalettes};

// These views take their Count() from the array length, so SpecAt's limits of 6 formations and 10
// movement types follow the arrays.
constinit const cEntryTable<EffectParamSpec> FormationParamSpecs{kFormationParams};
constinit const cEntryTable<EffectParamSpec> ShotMoveParamSpecs{kShotMoveParams};

const EffectParamSpec& FormationParamSpec(int32_t formation, int32_t param)
{
    return SpecAt(FormationParamSpecs, formation, param);
}

const EffectParamSpec& ShotMoveParamSpec(int32_t moveType, int32_t param)
{
    return SpecAt(ShotMoveParamSpecs, moveType, param);
}

// Types 4 to 7 are the rows that use 誘導開始 and 誘導終了. The bounds are plain positions in
// kShotMoveTypes, so reordering that list means changing them too; the length assertions would not
// notice.
bool IsHomingMoveType(int32_t moveType)
{
    return moveType >= 4 && moveType <= 7;
}
