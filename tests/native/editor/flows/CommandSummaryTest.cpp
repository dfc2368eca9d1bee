// The one-line summaries of commands: every kind of both tables, the
// prefix forms, the computed times, and lines whose stored numbers name
// rows or entries that are gone.

#include <gtest/gtest.h>

#include <functional>

#include "FlowFixture.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandSummary.h"

namespace {

// One row of the table: the command to build, what to change on it, and the exact line it must
// give. Table comes last with a default of 0, so only rows for item commands have to name it.
struct sSummaryCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* Name;
    int32_t Kind;
    std::function<void(cEdCommand&)> Setup;
    const char* Expected;
    int32_t Table = 0;
};

// Found by googletest through the type's namespace; a failing row is then shown by its name and
// not as raw bytes.
void PrintTo(const sSummaryCase& c, std::ostream* os)
{
    *os << c.Name;
}

// Sets single values by index and leaves the others as the new command has them.
void Params(cEdCommand& cmd, std::initializer_list<std::pair<int32_t, int32_t>> values)
{
    for (const auto& [k, v] : values) {
        // at() throws on an index the kind does not have, so a wrong row fails instead of writing
        // past the values.
        cmd.m_Params.at(static_cast<size_t>(k)) = v;
    }
}

// Creates the record only if there is none, so repeated calls within one setup all change the same
// movement.
cEdMove& MoveOf(cEdCommand& cmd)
{
    return cmd.GetMove() ? *cmd.GetMove() : *cmd.CreateMove();
}

// Works like MoveOf, for the shot record that the shot, sword and summon kinds share.
cEdShot& ShotOf(cEdCommand& cmd)
{
    return cmd.GetShot() ? *cmd.GetShot() : *cmd.CreateShot();
}

// A straight move by speed and distance.
void SpeedAndDistance(cEdCommand& cmd, int16_t speed, int16_t distance, uint8_t unit)
{
    // Set type 2 stores no time, so the summary estimates one and marks it with "?". The estimate
    // is dots / speed × 5/3: 4 squares are 64 dots, and 64 / 20 × 5/3 = 5.3. A negative speed
    // keeps its sign: 2 dots at -10 give -0.3. Speed 0 gives 0.0 rather than a division by zero.
    cEdMove& move = MoveOf(cmd);
    move.m_SetType = 2;
    move.m_Speed = speed;
    move.m_Distance = distance;
    move.m_DistanceUnit = unit;
}

// Status operations (kind 22) choose their words by index. In the first such row value 4 picks HP,
// 5 the sign ＋, and 7 the constant 10. Value 6 picks the kind of operand: 0 the constant, 1 a
// random range from value 8 to 9, 2 a status or system value, 3 a variable.
const std::vector<sSummaryCase>& Cases()
{
    // Built on first use inside the function, so the list is ready whenever the test registration
    // asks for it, whatever the order of static initialization.
    static const std::vector<sSummaryCase> s_Cases = {
        {"Wait", 1, [](cEdCommand& c) { c.m_Time = 10; }, "10 ◆ ウエイト ◆"},
        {"ParallelWait", 1, [](cEdCommand& c) { c.m_Time = 10; c.m_Parallel = 1; }, "P-10 ◆ ウエイト ◆"},
        {"ParallelFlagOtherThanOne", 1, [](cEdCommand& c) { c.m_Time = 10; c.m_Parallel = 2; }, "10 ◆ ウエイト ◆"},
        {"LinearBySpeedAndDistance", 2, [](cEdCommand& c) { SpeedAndDistance(c, 20, 4, 0); },
         "5.3? ◆ 直線移動 ◆ 前 速20 距4"},
        {"LinearAtSpeedZero", 2, [](cEdCommand& c) { SpeedAndDistance(c, 0, 4, 0); }, "0.0? ◆ 直線移動 ◆ 前 速0 距4"},
        {"LinearParallelEstimate", 2,
         [](cEdCommand& c) {
             // The prefix "P-" goes in front of an estimated time just as it does before a stored
             // one.
             SpeedAndDistance(c, 20, 4, 0);
             c.m_Parallel = 1;
         },
         "P-5.3? ◆ 直線移動 ◆ 前 速20 距4"},
        {"LinearWithAngle", 2,
         [](cEdCommand& c) {
             // The angle follows the direction directly, giving 右45. The set type is left alone,
             // so the line shows the stored time and the speed.
             cEdMove& m = MoveOf(c);
             m.m_Dir = 3;
             m.m_Angle = 45;
             m.m_Speed = 10;
             c.m_Time = 5;
         },
         "5 ◆ 直線移動 ◆ 右45 時5 速10"},
        {"LinearToTargetX", 2,
         [](cEdCommand& c) {
             // Direction mode 1 heads for a target. An axis that is not used shows "-" in place of
             // its number, hence (3,-).
             cEdMove& m = MoveOf(c);
             m.m_DirMode = 1;
             m.m_UseTargetX = 1;
             m.m_UseTargetY = 0;
             m.m_TargetX = 3;
             m.m_Speed = 10;
             c.m_Time = 5;
         },
         "5 ◆ 直線移動 ◆ 目標(3,-) 時5 速10"},
        {"LinearToNoTarget", 2,
         [](cEdCommand& c) {
             // With both axes off the target is (-,-). Set type 1 shows time and distance and
             // leaves the speed out.
             cEdMove& m = MoveOf(c);
             m.m_DirMode = 1;
             m.m_UseTargetX = 0;
             m.m_UseTargetY = 0;
             m.m_SetType = 1;
             m.m_Distance = 3;
             c.m_Time = 5;
         },
         "5 ◆ 直線移動 ◆ 目標(-,-) 時5 距3"},
        {"TurnAroundInDots", 3,
         [](cEdCommand& c) {
             // Unit 1 adds "dot" to the distance; squares are shown without a unit.
             cEdMove& m = MoveOf(c);
             m.m_SetType = 1;
             m.m_Distance = 3;
             m.m_DistanceUnit = 1;
             c.m_Time = 7;
         },
         "7 ◆ 地上折り返し移動 ◆ 時7 距3dot"},
        {"CircleBySpeed", 4,
         [](cEdCommand& c) {
             // For a circle the distance field holds the angle, and set type 1 means speed and
             // angle. The time is again estimated: 360 / 20 × 5/3 = 30.0.
             cEdMove& m = MoveOf(c);
             m.m_SetType = 1;
             m.m_Speed = 20;
             m.m_Distance = 360;
         },
         "30.0? ◆ 円移動 ◆ 速20 角0～360"},
        {"CircleByTime", 4,
         [](cEdCommand& c) {
             // The set type is left alone, so the time is the stored 12 and carries no "?".
             MoveOf(c).m_Distance = 90;
             c.m_Time = 12;
         },
         "12 ◆ 円移動 ◆ 時12 角0～90"},
        {"CircleAtSpeedZero", 4,
         [](cEdCommand& c) {
             // Speed 0 must not be divided by; the estimate is 0.0, as for the straight movement.
             cEdMove& m = MoveOf(c);
             m.m_SetType = 1;
             m.m_Speed = 0;
             m.m_Distance = 360;
         },
         "0.0? ◆ 円移動 ◆ 速0 角0～360"},
        {"Charge", 5, [](cEdCommand& c) { c.m_Time = 3; }, "3 ◆ 突撃移動 ◆ 時3 速10"},
        {"HomingBackwardsInDots", 6, [](cEdCommand& c) { SpeedAndDistance(c, -10, 2, 1); },
         "-0.3? ◆ 誘導移動 ◆ 速-10 距2dot"},
        {"AvoidanceToTarget", 7,
         [](cEdCommand& c) {
             // The X axis is switched off here, yet the line shows (4,5): this kind does not look
             // at the use flags.
             cEdMove& m = MoveOf(c);
             m.m_DirMode = 1;
             m.m_UseTargetX = 0;
             m.m_TargetX = 4;
             m.m_TargetY = 5;
             c.m_Time = 2;
         },
         "2 ◆ 画面外回避移動 ◆ 目標(4,5) 時2 速10"},
        {"MovementOff", 8, [](cEdCommand& c) { c.m_Time = 1; }, "1 ◆ 移動の無効化 ◆"},
        {"Turn", 9, [](cEdCommand& c) { Params(c, {{0, 2}}); c.m_Time = 1; },
         "1 ◆ 向き変更 ◆ ターゲットがいる方を向く"},
        {"JumpOfOneHeight", 10, [](cEdCommand& c) { Params(c, {{2, 7}}); c.m_Parallel = 1; }, "P-? ◆ ジャンプ ◆ 高さ7"},
        {"JumpBetweenHeights", 10, [](cEdCommand& c) { Params(c, {{0, 2}, {2, 7}, {4, 4}}); },
         "? ◆ ジャンプ ◆ 高さ4～7"},
        {"JumpOfUnknownType", 10, [](cEdCommand& c) { Params(c, {{0, 5}}); }, "? ◆ ジャンプ ◆"},
        {"Shot", 11,
         [](cEdCommand& c) {
             // The clone count stands in brackets behind the number of shots, 数3(1), and a
             // negative angle keeps its sign behind the direction, 後-30. Movement type 8 adds the
             // word ウェーブ at the end.
             cEdShot& s = ShotOf(c);
             s.m_Formation = 2;
             s.m_Count = 3;
             s.m_CloneCount = 1;
             s.m_Dir = 1;
             s.m_Angle = -30;
             s.m_Speed = 20;
             s.m_Power = 5;
             s.m_MoveType = 8;
             c.m_Time = 1;
         },
         "1 ◆ ショット ◆ 拡散 数3(1) 後-30 速20 威5 ウェーブ"},
        {"Sword", 12,
         [](cEdCommand& c) {
             // For a sword m_MoveType selects the sword itself; left alone it gives 剣. The test of
             // missing names sets it to 9 and gets an empty name.
             ShotOf(c).m_Power = 10;
             c.m_Time = 12;
         },
         "12 ◆ ソード ◆ 剣 威10"},
        {"BlockSummon", 13,
         [](cEdCommand& c) {
             // The number is shown with three digits in front of the entry's name.
             ShotOf(c).m_SummonNo = 2;
             c.m_Time = 1;
         },
         "1 ◆ ブロック召喚 ◆ 「002 草」"},
        {"BlockErase", 13, [](cEdCommand& c) { ShotOf(c).m_BlockOp = 1; }, "0 ◆ ブロック召喚 ◆ ブロックを消す"},
        {"BlockSummonOfUnknownMode", 13, [](cEdCommand& c) { ShotOf(c).m_BlockOp = 3; }, "0 ◆ ブロック召喚 ◆"},
        {"CharaSummon", 14, [](cEdCommand& c) { ShotOf(c).m_SummonNo = 1; }, "0 ◆ キャラ召喚 ◆ 「001 どんぐりん」"},
        {"ItemSummonFromTheStage", 15,
         [](cEdCommand& c) {
             // Palette 1 is the stage's, so entry 1 is 鍵 here.
             ShotOf(c).m_SummonPalette = 1;
             ShotOf(c).m_SummonNo = 1;
         },
         "0 ◆ アイテム召喚 ◆ 「001 鍵」"},
        {"FlowOperationById", 16,
         [](cEdCommand& c) {
             // Value 1 says how the flow is found, 2 being by id, and value 2 is that id, shown as
             // a letter: 3 gives C. Value 0 is the operation, and it stays at the start.
             Params(c, {{1, 2}, {2, 3}});
             c.m_Parallel = 1;
         },
         "P-0 ◆ フローの操作 ◆ 開始 IDで指定(C)"},
        {"FlowOperationOfThisFlow", 16, [](cEdCommand& c) { Params(c, {{0, 5}}); }, "0 ◆ フローの操作 ◆ 永久停止 このフロー"},
        {"StageClear", 17, [](cEdCommand&) {}, "0 ◆ ステージクリア ◆"},
        {"GameWait", 18, [](cEdCommand& c) { Params(c, {{0, 20}}); }, "20 ◆ ゲームウエイト ◆"},
        {"MessageUntilTheKey", 19,
         [](cEdCommand& c) {
             // Value 6 is the message's end mode. Mode 0 waits for the key, so the time is "?" and
             // the parallel flag is not shown although it is set. Mode 1 lasts until the stage
             // ends and gives "P-∞" even without the flag.
             c.m_Text = "こんにちは";
             c.m_Parallel = 1;
         },
         "? ◆ メッセージ ◆ こんにちは"},
        {"MessageUntilTheStageEnds", 19, [](cEdCommand& c) { Params(c, {{6, 1}}); }, "P-∞ ◆ メッセージ ◆ "},
        {"MessageForATime", 19,
         [](cEdCommand& c) {
             // In mode 2 value 7 is the time, and here the parallel flag does count. An unknown
             // mode such as 3 leaves the time empty.
             Params(c, {{6, 2}, {7, 30}});
             c.m_Parallel = 1;
         },
         "P-30 ◆ メッセージ ◆ "},
        {"MessageOfUnknownMode", 19, [](cEdCommand& c) { Params(c, {{6, 3}}); }, " ◆ メッセージ ◆ "},
        {"WarpByDirection", 20,
         [](cEdCommand& c) {
             // A warp has no duration, so the time is 0 and only the parallel prefix can change.
             MoveOf(c).m_Dir = 2;
             MoveOf(c).m_Distance = 2;
             c.m_Parallel = 1;
         },
         "P-0 ◆ ワープ ◆ 方向と距離で指定 左 距2"},
        {"WarpToCoordinates", 20,
         [](cEdCommand& c) {
             // Direction mode 2 shows the target, and target type 1 names its coordinates
             // absolute. Both numbers appear without any use flag being set.
             cEdMove& m = MoveOf(c);
             m.m_DirMode = 2;
             m.m_TargetType = 1;
             m.m_TargetX = 3;
             m.m_TargetY = 4;
         },
         "0 ◆ ワープ ◆ 目標座標で指定 絶対座標 (3,4)"},
        {"Target", 21, [](cEdCommand& c) { Params(c, {{0, 2}}); }, "0 ◆ ターゲットの設定 ◆ 最も近いキャラ"},
        {"StatusOperationOnAStatus", 22, [](cEdCommand& c) { Params(c, {{4, 1}, {5, 1}, {7, 10}}); },
         "0 ◆ ステータスの操作 ◆ 自分 の HP を ＋ 10"},
        {"StatusOperationOnACharacterVariable", 22,
         [](cEdCommand& c) { Params(c, {{3, 1}, {2, 3}, {6, 1}, {8, 1}, {9, 6}}); },
         "0 ◆ ステータスの操作 ◆ ターゲット の 「3 キャラ変数-3」を ＝ 1～6"},
        {"StatusOperationOnTheSystem", 22,
         [](cEdCommand& c) { Params(c, {{3, 2}, {4, 0}, {5, 2}, {6, 2}, {12, 0}, {13, 1}, {14, 1}}); },
         "0 ◆ ステータスの操作 ◆ 時間 を － 自分 の HP%"},
        {"StatusOperationOnVariables", 22,
         [](cEdCommand& c) { Params(c, {{0, 1}, {1, 0}, {2, 5}, {6, 3}, {10, 1}, {11, 1}}); },
         "0 ◆ ステータスの操作 ◆ 「005 スコア」を ＝ 「001 ステージ1番」"},
        {"StatusOperationWithASystemOperand", 22,
         [](cEdCommand& c) { Params(c, {{4, 2}, {6, 2}, {12, 2}, {13, 3}, {11, 4}}); },
         "0 ◆ ステータスの操作 ◆ 自分 の SP を ＝ スコア"},
        {"StatusOperationWithACharacterVariableOperand", 22,
         [](cEdCommand& c) { Params(c, {{4, 2}, {6, 2}, {12, 1}, {13, 0}, {11, 8}}); },
         "0 ◆ ステータスの操作 ◆ 自分 の SP を ＝ ターゲット の 「8 キャラ変数-8」"},
        {"StatusOperation2Giant", 23, [](cEdCommand& c) { Params(c, {{1, 5}, {2, 3}}); },
         "0 ◆ ステータスの操作2 ◆ 自分 の 巨大化 を ×9 にする"},
        {"StatusOperation2Vanish", 23, [](cEdCommand&) {}, "0 ◆ ステータスの操作2 ◆ 自分 の 消滅 を ON にする"},
        {"StatusOperation2System", 23, [](cEdCommand& c) { Params(c, {{0, 2}, {1, 1}, {2, 1}}); },
         "0 ◆ ステータスの操作2 ◆ 縦スクロール を オートスクロール にする"},
        {"ItemGet", 24,
         [](cEdCommand& c) {
             // Value 1 is the entry's number. The palette is left alone, and entry 1 is コイン,
             // unlike the stage's 鍵 in the summon above.
             Params(c, {{1, 1}});
             c.m_Parallel = 1;
         },
         "P-0 ◆ アイテムの取得 ◆ 「001 コイン」"},
        {"GraphicChange", 25, [](cEdCommand&) {}, "0 ◆ グラフィックの変更 ◆"},
        {"AnimeSet", 26, [](cEdCommand& c) { Params(c, {{0, 1}}); }, "0 ◆ 基本アニメセットの変更 ◆ 飛ぶ"},
        {"Anime", 27,
         [](cEdCommand& c) {
             // The time comes from the animation's row in the database, 7 here, and not from the
             // command's own time. An animation that runs longer than 9999 shows 9999.
             Params(c, {{0, 1}});
             c.m_Parallel = 1;
         },
         "P-7 ◆ アニメの実行 ◆ 歩く"},
        {"AnimeLongerThan9999", 27, [](cEdCommand& c) { Params(c, {{0, 2}}); }, "9999 ◆ アニメの実行 ◆ 長い"},
        {"Effect", 28,
         [](cEdCommand& c) {
             // This time, too, is the database's. Number 0 erases the effect instead: such a line
             // shows "P-0" without the flag and has a second ◆ in its prefix.
             Params(c, {{0, 1}});
             c.m_Parallel = 1;
         },
         "P-5 ◆ エフェクトの実行 ◆ 火花"},
        {"EffectErased", 28, [](cEdCommand&) {}, "P-0 ◆ ◆ エフェクトの実行 ◆ エフェクトの消去"},
        {"CharaEffectBackAndForth", 29,
         [](cEdCommand& c) {
             // Value 1 set to 2 means back and forth, value 2 means a loop. The loop adds its word
             // but leaves the time finite, at 24.
             Params(c, {{0, 1}, {1, 2}, {2, 1}});
             c.m_Parallel = 1;
         },
         "P-24 ◆ キャラエフェクトの実行 ◆ 点滅 往復実行 ループ実行"},
        {"CharaEffectNone", 29, [](cEdCommand& c) { c.m_Parallel = 1; }, "P-0 ◆ キャラエフェクトの実行 ◆ なし"},
        {"ScreenEffect", 30, [](cEdCommand& c) { Params(c, {{0, 1}}); }, "7 ◆ 画面エフェクトの実行 ◆ 揺れ"},
        {"PictureForATime", 31, [](cEdCommand& c) { Params(c, {{0, 1}, {8, 2}, {9, 10}}); },
         "10 ◆ ピクチャーの表示 ◆ 看板"},
        {"PictureUntilTheKey", 31,
         [](cEdCommand& c) {
             // Value 8 is the picture's end mode. Left alone it waits for the key, which gives "?"
             // and hides the parallel flag; 2 takes the time from value 9.
             Params(c, {{0, 1}});
             c.m_Parallel = 1;
         },
         "? ◆ ピクチャーの表示 ◆ 看板"},
        {"PictureErased", 31, [](cEdCommand&) {}, "P-0 ◆ ◆ ピクチャーの表示 ◆ ピクチャーの消去"},
        {"ScreenColorFlashing", 32,
         [](cEdCommand& c) {
             // Value 5 is the time of one flash and value 7 their number when value 6 is 1: 5 × 3
             // = 15. The product needs more than 16 bits: 999 × 99 = 98901 is shown in full two
             // rows below.
             Params(c, {{0, 10}, {1, 20}, {2, 30}, {3, 50}, {5, 5}, {6, 1}, {7, 3}});
             c.m_Parallel = 1;
         },
         "P-15 ◆ 画面の色を変更 ◆ R10 G20 B30 50% 瞬間表示 × 3"},
        {"ScreenColorRestored", 32, [](cEdCommand& c) { Params(c, {{4, 1}, {5, 8}}); }, "8 ◆ 画面の色を変更 ◆ 元に戻す"},
        {"ScreenColorBeyond16Bits", 32, [](cEdCommand& c) { Params(c, {{4, 1}, {5, 999}, {6, 1}, {7, 99}}); },
         "98901 ◆ 画面の色を変更 ◆ 元に戻す"},
        {"Background", 33, [](cEdCommand& c) { Params(c, {{0, 2}, {1, 1}}); }, "0 ◆ 背景の変更 ◆ 2番 を 非表示"},
        {"Sound", 34, [](cEdCommand& c) { Params(c, {{0, 1}}); }, "0 ◆ 効果音の再生 ◆ ジャンプ音"},
        {"Music", 35, [](cEdCommand& c) { Params(c, {{0, 1}}); }, "0 ◆ BGMの再生 ◆ 森"},
        {"Code", 36,
         [](cEdCommand& c) {
             // The code's text is shown as it is stored.
             c.m_Text = "hp = hp + 1";
             c.m_Parallel = 1;
         },
         "P-0 ◆ コードの実行 ◆ hp = hp + 1"},
        {"NoKind", 0, [](cEdCommand&) {}, ""},
        {"ItemFlowChange", 1, [](cEdCommand&) {}, "0 ◆ フローの変更 ◆", 1},
        {"ItemMessage", 4, [](cEdCommand& c) { c.m_Text = "ようこそ"; }, "? ◆ メッセージ ◆ ようこそ", 1},
        {"ItemCode", 21, [](cEdCommand& c) { c.m_Text = "C1 = 1"; }, "0 ◆ コードの実行 ◆ C1 = 1", 1},
        {"ItemNoKind", 0, [](cEdCommand&) {}, "", 1},
    };
    return s_Cases;
}

class CommandSummaryTest : public cFlowFixture, public testing::WithParamInterface<sSummaryCase> {};

TEST_P(CommandSummaryTest, ShowsTheKindsLine)
{
    const sSummaryCase& c = GetParam();
    // Setup runs on a command that already has the values of its kind, which Params() relies on.
    cEdCommand cmd = Command(c.Kind, c.Table);
    c.Setup(cmd);
    EXPECT_EQ(c.Expected, CommandSummary(cmd, Env()));
}

// The generated name of each test ends in the row's Name, so a single kind can be run by a filter.
INSTANTIATE_TEST_SUITE_P(Kinds, CommandSummaryTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<sSummaryCase>& info) { return info.param.Name; });

using CommandSummaryTableTest = cFlowFixture;

TEST_F(CommandSummaryTableTest, EveryKindOfBothTablesHasItsFormatter)
{
    // Kinds start at 1. Entry 0 is "no command" and has to stay null, which the checks at the end
    // make sure of.
    for (int32_t kind = 1; kind < kCharaCommandCount; ++kind) {
        EXPECT_NE(nullptr, FlowCommandFormatters()[kind]) << kind;
    }
    for (int32_t kind = 1; kind < kItemCommandCount; ++kind) {
        EXPECT_NE(nullptr, ItemCommandFormatters()[kind]) << kind;
    }
    EXPECT_EQ(nullptr, FlowCommandFormatters()[0]);
    EXPECT_EQ(nullptr, ItemCommandFormatters()[0]);
}

// Every line starts with its prefix, the kind's name between two " ◆".
TEST_F(CommandSummaryTableTest, EveryLineNamesItsKind)
{
    for (int32_t table = 0; table < 2; ++table) {
        const int32_t count = table == 0 ? kCharaCommandCount : kItemCommandCount;
        for (int32_t kind = 1; kind < count; ++kind) {
            // The command is used as it was built, so every kind must give a full line from its
            // starting values alone.
            cEdCommand cmd = Command(kind, table);
            const std::string line = CommandSummary(cmd, Env());
            const std::string name = std::string(" ◆ ") + CommandName(table, kind) + " ◆";
            // Searched for anywhere in the line, because the time and the parallel prefix stand
            // before the name.
            EXPECT_NE(std::string::npos, line.find(name)) << table << " " << kind << ": " << line;
            // A summary takes one row in a list, so it may hold no line break.
            EXPECT_EQ(std::string::npos, line.find('\n')) << line;
        }
    }
}

TEST_F(CommandSummaryTableTest, AKindOutsideItsTableGivesAnEmptyLine)
{
    // Each count is also the first number past its table, since kind 0 is counted too. Reading the
    // formatter there without a check would go past the end.
    EXPECT_EQ("", CommandSummary(Command(kCharaCommandCount), Env()));
    // The largest value the kind's byte can hold.
    EXPECT_EQ("", CommandSummary(Command(255), Env()));
    EXPECT_EQ("", CommandSummary(Command(kItemCommandCount, 1), Env()));
}

// Rows removed from the database and entries removed from a palette leave
// empty names and times of 0; so does a project without a database, and a
// command whose values or parameter record are missing.
TEST_F(CommandSummaryTableTest, NumbersThatNameNothingGiveEmptyNames)
{
    struct sGone {
        int32_t Kind;
        std::function<void(cEdCommand&)> Setup;
        const char* Expected;
    };
    // Several setups replace the whole value list with a shorter one. The values that are missing
    // then read as 0: {1, 0, 300} ends in "＝ 0" although no operand is stored. A number without an
    // entry is still shown, as in 「300 」, so the user can see what the command refers to.
    const std::vector<sGone> cases = {
        {12, [](cEdCommand& c) { c.CreateShot()->m_MoveType = 9; }, "0 ◆ ソード ◆  威0"},
        {14, [](cEdCommand& c) { c.CreateShot()->m_SummonNo = 40; }, "0 ◆ キャラ召喚 ◆ 「040 」"},
        {14, [](cEdCommand& c) { c.CreateShot()->m_SummonPalette = 7; }, "0 ◆ キャラ召喚 ◆ 「000 」"},
        {22, [](cEdCommand& c) { c.m_Params = {1, 0, 300}; }, "0 ◆ ステータスの操作 ◆ 「300 」を ＝ 0"},
        {22, [](cEdCommand& c) { c.m_Params = {0, 0, 0, 0, 77}; }, "0 ◆ ステータスの操作 ◆ 自分 の  を ＝ 0"},
        {23, [](cEdCommand& c) { c.m_Params = {2, 9, 9}; }, "0 ◆ ステータスの操作2 ◆  を  にする"},
        {24, [](cEdCommand& c) { c.m_Params = {1, 9}; }, "0 ◆ アイテムの取得 ◆ 「009 」"},
        {26, [](cEdCommand& c) { c.m_Params = {-1}; }, "0 ◆ 基本アニメセットの変更 ◆ "},
        {27, [](cEdCommand& c) { c.m_Params = {9}; }, "0 ◆ アニメの実行 ◆ "},
        {28, [](cEdCommand& c) { c.m_Params = {9}; }, "0 ◆ エフェクトの実行 ◆ "},
        {29, [](cEdCommand& c) { c.m_Params = {9, 2}; }, "0 ◆ キャラエフェクトの実行 ◆  往復実行"},
        {30, [](cEdCommand& c) { c.m_Params = {-5}; }, "0 ◆ 画面エフェクトの実行 ◆ "},
        {31, [](cEdCommand& c) { c.m_Params = {9, 0, 0, 0, 0, 0, 0, 0, 2, 5}; }, "5 ◆ ピクチャーの表示 ◆ "},
        {34, [](cEdCommand& c) { c.m_Params = {9}; }, "0 ◆ 効果音の再生 ◆ "},
        {35, [](cEdCommand& c) { c.m_Params = {9}; }, "0 ◆ BGMの再生 ◆ "},
        {11, [](cEdCommand& c) { c.m_Shot.reset(); }, "0 ◆ ショット ◆ 直進A 数0(0) 前 速0 威0 直進"},
        {2, [](cEdCommand& c) { c.m_Move.reset(); }, "0 ◆ 直線移動 ◆ 前 時0 速10"},
        {33, [](cEdCommand& c) { c.m_Params.clear(); }, "0 ◆ 背景の変更 ◆ 0番 を 表示"},
    };
    for (const sGone& gone : cases) {
        // All rows use the flow table, so only the kind is needed.
        cEdCommand cmd = Command(gone.Kind);
        gone.Setup(cmd);
        EXPECT_EQ(gone.Expected, CommandSummary(cmd, Env())) << gone.Kind;
    }
    // An environment as constructed, with neither a database nor palettes attached.
    sFlowEnv bare;
    cEdCommand anime = Command(27);
    anime.m_Params = {1};
    // The same animation 1 shows 7 and 歩く in the full environment; here both the name and the time
    // are missing.
    EXPECT_EQ("0 ◆ アニメの実行 ◆ ", CommandSummary(anime, bare));
    cEdCommand summon = Command(15);
    summon.CreateShot()->m_SummonNo = 1;
    // The number comes from the command itself and stays; only the name needs the palette.
    EXPECT_EQ("0 ◆ アイテム召喚 ◆ 「001 」", CommandSummary(summon, bare));
}

}  // namespace
