/*
 * Holds the texts for the numbers in conditions and key conditions and wraps each table in a
 * cNameList. A text's position is the number it stands for, so reordering a table or inserting
 * into its middle changes what existing data means.
 */
#include "data/vocabulary/CondVocabulary.h"

namespace {

// The empty first text keeps kinds and positions equal: 1 is kCondCommonVar and 7 is
// kCondDistance.
constexpr const char* kCondKinds[] = {"",
                                      "コモン変数条件",
                                      "ステージ変数条件",
                                      "キャラ変数条件",
                                      "ステータス条件",
                                      "ステータス条件2",
                                      "ステータス条件3",
                                      "距離条件",
                                      ""};
constexpr const char* kCompares[] = {"である", "でない", "以上", "以下", "より上", "より下", ""};
constexpr const char* kStateJudges[] = {"なら", "でないなら", ""};
constexpr const char* kDistanceJudges[] = {"以内", "外", ""};
constexpr const char* kDistanceDirs[] = {"横", "前", "後", "縦", "前Y", "後Y", "円", ""};
constexpr const char* kStates3[] = {"左向き", "右向き", "ブロックに乗っている(ブロックキャラも含む)", "画面内にいる", ""};
// The number in each text is one more than its position, so position 0 reads as variable 1.
constexpr const char* kCharaVarNames[] = {"1 キャラ変数-1", "2 キャラ変数-2", "3 キャラ変数-3", "4 キャラ変数-4",
                                      "5 キャラ変数-5", "6 キャラ変数-6", "7 キャラ変数-7", "8 キャラ変数-8", ""};

constexpr const char* kKeySlots[] = {"方向キーニュートラル", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓",
                                     "方向キーのいずれか", "アクションキーニュートラル", "Z", "X", "C", "V",
                                     "A", "S", "D", "F", ""};
// The extra entry is the closing empty text: 19 slots make 20 entries.
static_assert(sizeof(kKeySlots) / sizeof(kKeySlots[0]) == kKeySlotCount + 1);
constexpr const char* kKeyStates[] = {"--", "押", "離", ""};
constexpr const char* kKeyJudges[] = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立",
                                      "1つだけキーが真なら成立", ""};

}  // namespace

// Being constinit, the lists are ready before any dynamic initialisation, so tables in other files
// can refer to them.
constinit const cNameList CondKindNames{kCondKinds};
constinit const cNameList CompareNames{kCompares};
constinit const cNameList StateJudgeNames{kStateJudges};
constinit const cNameList DistanceJudgeNames{kDistanceJudges};
constinit const cNameList DistanceDirNames{kDistanceDirs};
constinit const cNameList State3Names{kStates3};
constinit const cNameList CharaVarNames{kCharaVarNames};

constinit const cNameList KeySlotNames{kKeySlots};
constinit const cNameList KeyStateNames{kKeyStates};
constinit const cNameList KeyJudgeNames{kKeyJudges};
