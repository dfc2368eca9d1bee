/*
 * Builds the one-line list text of an editor command. CommandSummary picks the flow or item table
 * by cmd.m_Table and calls the formatter stored at cmd.m_Kind. Each formatter runs one line
 * function, which returns a prefix (time or display mode) and a detail text, and JoinLine puts the
 * command's name between them. The line functions share small helpers that read parameters, moves,
 * shots and database rows, and these fall back to 0, an empty name or a default record when
 * something is absent. Most of the item table is copied from the flow table, so a change to a
 * shared line function shows in both lists.
 */
#include "editor/flows/CommandSummary.h"

#include <algorithm>
#include <array>
#include <cstdarg>
#include <iterator>

#include "controls/CtrlDigits.h"
#include "data/database/Database.h"
#include "data/vocabulary/CondWording.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/FlowNames.h"
#include "framework/FormatString.h"

namespace {

// Upper limit for an animation's summed time; FrameTimes applies it for animations but not for
// effects.
constexpr int32_t kSummedTimeCap = 9999;

// The two variable parts of a line. Detail must bring its own leading space, because JoinLine puts
// nothing after the second mark; an empty Detail therefore leaves no trailing blank.
struct sLine {
    std::string Prefix;
    std::string Detail;
};

// Reads parameter k, giving 0 when the command stores fewer parameters. A short list thus behaves
// as if it were filled up with zeros, so in the functions below case 0 is also the case for an
// absent parameter.
int32_t Param(const cEdCommand& cmd, int32_t k)
{
    // The sign test has to come first: a negative k cast to size_t would become a huge index.
    return k >= 0 && static_cast<size_t>(k) < cmd.m_Params.size() ? cmd.m_Params[static_cast<size_t>(k)] : 0;
}

// The attribute lets the compiler check the arguments against the format, which is argument 1,
// with the values starting at argument 2. A std::string must be passed as c_str(), since it cannot
// go through the variable arguments.
std::string Format(const char* format, ...) MQ_PRINTF(1, 2);
std::string Format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatStringV(format, args);
    va_end(args);
    return text;
}

// "%d", or "P-%d" for a command run in parallel.
std::string NumberForm(const cEdCommand& cmd, int64_t value)
{
    // The cast makes the argument match %lld on platforms where int64_t is long. A value of 30
    // gives "30", or "P-30" when m_Parallel is exactly 1.
    return Format(cmd.m_Parallel == 1 ? "P-%lld" : "%lld", static_cast<long long>(value));
}

// The same parallel mark as NumberForm, for prefixes that are already text, such as "13.3?".
std::string TextForm(const cEdCommand& cmd, const std::string& text)
{
    return cmd.m_Parallel == 1 ? "P-" + text : text;
}

std::string ZeroPad3(int32_t value)
{
    std::string text;
    FormatDigits(text, value, 3, true, false);
    return text;
}

// Gives a default move when the command has none, so callers can read fields without a null test.
// The default is one shared constant object, and the returned reference is valid only as long as
// cmd keeps its move.
const cEdMove& MoveOf(const cEdCommand& cmd)
{
    static const cEdMove s_Default;
    return cmd.GetMove() ? *cmd.GetMove() : s_Default;
}

const cEdShot& ShotOf(const cEdCommand& cmd)
{
    static const cEdShot s_Default;
    return cmd.GetShot() ? *cmd.GetShot() : s_Default;
}

// The summed display times of an animation's or effect's frames; the
// animation's stop at the cap after each addition.
template <class V>
int64_t FrameTimes(const V& rows, int32_t row, bool bCapped)
{
    // A row number outside the table counts as time 0, so a command that still names a removed row
    // keeps its line.
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        return 0;
    }
    int64_t sum = 0;
    for (const auto& frame : rows[static_cast<size_t>(row)].m_cgFrame) {
        sum += frame.m_nTime;
        // Capping inside the loop differs from capping the total once a frame time is negative:
        // 9000, 2000 and -500 give 9999 and then 9499, while a single cap at the end would give
        // 9999.
        if (bCapped) {
            sum = std::min<int64_t>(sum, kSummedTimeCap);
        }
    }
    // Brings an uncapped effect sum back into the 32-bit range; the 64-bit sum keeps the additions
    // from overflowing before that.
    return std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX);
}

// The time of a character or screen effect row: its first parameter
// ("実行時間(1/10s)"), as a 16-bit value.
template <class V>
int32_t EffectDuration(const V& rows, int32_t row)
{
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        return 0;
    }
    // The narrowing is part of the result: a stored 40000 reads as -25536. It also keeps the
    // doubling in RunEffectLine well inside 32 bits.
    return static_cast<int16_t>(rows[static_cast<size_t>(row)].m_nnParam[0]);
}

std::string PaletteName(const sFlowEnv& env, ePaletteList list, int32_t palette, int32_t entry)
{
    return Format(" 「%s %s」", ZeroPad3(entry).c_str(), PaletteEntryName(env, list, palette, entry).c_str());
}

// Straight-line style moves (kinds 2, 3, 5, 6, 7): with speed and distance
// given, the time it takes, as an estimate.
std::string MoveTimePrefix(const cEdCommand& cmd)
{
    // For m_SetType 2 the duration is not stored but worked out, and the "?" marks it as an
    // estimate. Other set types show m_Time as it stands.
    const cEdMove& move = MoveOf(cmd);
    if (move.m_SetType != 2) {
        return NumberForm(cmd, cmd.m_Time);
    }
    double time = 0.0;
    // A speed of 0 would divide by zero, so the time stays 0.0 and the prefix reads "0.0?".
    if (move.m_Speed != 0) {
        // Distances count 16 dots per unit unless m_DistanceUnit is 1, which means dots already.
        // Distance 10 at speed 20 is 160 dots; 160 / 2.0 / 6.0 gives "13.3?".
        const double dots = move.m_DistanceUnit == 1 ? move.m_Distance : move.m_Distance * 16.0;
        time = dots / (move.m_Speed / 10.0) / 6.0;
    }
    return TextForm(cmd, Format("%0.1lf?", time));
}

// Shows the two values the user entered and leaves out the third: time and speed, time and
// distance, or speed and distance. MoveTimePrefix depends on the same numbering, where 2 means
// that the time is missing.
std::string TimingPart(const cEdCommand& cmd)
{
    const cEdMove& move = MoveOf(cmd);
    const char* unit = move.m_DistanceUnit == 1 ? "dot" : "";
    switch (move.m_SetType) {
    case 0: return Format(" 時%d 速%d", cmd.m_Time, move.m_Speed);
    case 1: return Format(" 時%d 距%d%s", cmd.m_Time, move.m_Distance, unit);
    case 2: return Format(" 速%d 距%d%s", move.m_Speed, move.m_Distance, unit);
    default: return {};
    }
}

// With m_DirMode 0 the text is a direction, with a non-zero angle written straight after its name.
// With 1 it is a target point, and other modes add nothing. bLinear tells whether the move can
// ignore one axis of the target.
std::string TargetPart(const cEdCommand& cmd, bool bLinear)
{
    const cEdMove& move = MoveOf(cmd);
    if (move.m_DirMode == 0) {
        std::string text = Format(" %s", DirectionNames.Name(move.m_Dir));
        if (move.m_Angle != 0) {
            text += Format("%d", move.m_Angle);
        }
        return text;
    }
    if (move.m_DirMode != 1) {
        return {};
    }
    if (!bLinear) {
        return Format(" 目標(%d,%d)", move.m_TargetX, move.m_TargetY);
    }
    // An axis that is not used shows "-" instead of its stored number: x 120 with y unused gives "
    // 目標(120,-)".
    const std::string x = move.m_UseTargetX ? Format("%d", move.m_TargetX) : "-";
    const std::string y = move.m_UseTargetY ? Format("%d", move.m_TargetY) : "-";
    return Format(" 目標(%s,%s)", x.c_str(), y.c_str());
}

// A message or a picture: shown until the advance key ("?"), until the
// stage ends ("P-∞") or for a time.
std::string ShowPrefix(const cEdCommand& cmd, int32_t mode, int32_t time)
{
    switch (mode) {
    case 0: return "?";
    case 1: return "P-∞";
    case 2: return NumberForm(cmd, time);
    default: return {};
    }
}

// One side of a status operation: a status of an owner (a character
// variable for the status "キャラ変数"), or a common or stage variable. The
// left side ends with "を".
std::string StatusOperand(int32_t subject, int32_t status, int32_t varNo, bool bLeft)
{
    // Subjects 0 and 1 are looked up in StatusTable, where status 0 stands for a character
    // variable and varNo is used. Subject 2 is looked up in SystemValueTable, and other subjects
    // give no text. A status without a row leaves its name empty but keeps the rest of the phrase.
    const char* subjectName = SubjectSystemNames.Name(subject);
    // The particle is set off by a space after a plain name, but follows a closing 」 directly.
    const char* spaced = bLeft ? " を" : "";
    if (subject == 0 || subject == 1) {
        if (status != 0) {
            const StatusEntry* pRow = StatusTable.Find(status);
            return Format(" %s の %s%s", subjectName, pRow ? pRow->szName : "", spaced);
        }
        return Format(" %s の 「%s」%s", subjectName, CharaVarWording.Text(varNo), bLeft ? "を" : "");
    }
    if (subject == 2) {
        const StatusEntry* pRow = SystemValueTable.Find(status);
        return Format(" %s%s", pRow ? pRow->szName : "", spaced);
    }
    return {};
}

std::string VariableOperand(const sFlowEnv& env, int32_t scope, int32_t varNo, bool bLeft)
{
    return Format(" 「%s %s」%s", ZeroPad3(varNo).c_str(), VariableName(env, scope, varNo).c_str(), bLeft ? "を" : "");
}

void StatusOpDetail(std::string& detail, const cEdCommand& cmd, const sFlowEnv& env)
{
    // Parameters 0 to 4 describe the left side, 5 the operator, 6 the kind of right side, 7 to 13
    // its values and 14 the percent sign. Parameters 2 and 11 hold the variable number for a
    // character variable as well as for a common or stage variable.
    const int32_t left = Param(cmd, 0);
    if (left == 0) {
        detail += StatusOperand(Param(cmd, 3), Param(cmd, 4), Param(cmd, 2), true);
    } else if (left == 1) {
        detail += VariableOperand(env, Param(cmd, 1), Param(cmd, 2), true);
    }
    detail += Format(" %s", StatusOperatorNames.Name(Param(cmd, 5)));
    // Right side kinds: 0 a constant, 1 a random range written "min～max", 2 a status, 3 a
    // variable. The values of the kinds not chosen may still be stored, but they are not shown.
    switch (Param(cmd, 6)) {
    case 0: detail += Format(" %d", Param(cmd, 7)); break;
    case 1: detail += Format(" %d～%d", Param(cmd, 8), Param(cmd, 9)); break;
    case 2: detail += StatusOperand(Param(cmd, 12), Param(cmd, 13), Param(cmd, 11), false); break;
    case 3: detail += VariableOperand(env, Param(cmd, 10), Param(cmd, 11), false); break;
    default: break;
    }
    if (Param(cmd, 14) != 0) {
        detail += "%";
    }
}

void StatusOp2Detail(std::string& detail, const cEdCommand& cmd)
{
    // Owners 0 and 1 use the character states and owner 2 the scroll states. The value's name
    // depends on the row found, so without a row both names stay empty while the sentence around
    // them remains.
    const int32_t owner = Param(cmd, 0);
    if (owner == 0 || owner == 1) {
        const StateEntry* pRow = CharaStateTable.Find(Param(cmd, 1));
        detail += Format(" %s の %s を", SubjectSystemNames.Name(owner), pRow ? pRow->szName : "");
        detail += Format(" %s にする", pRow ? StateValueName(*pRow, Param(cmd, 2)) : "");
    } else if (owner == 2) {
        const StateEntry* pRow = ScrollStateTable.Find(Param(cmd, 1));
        detail += Format(" %s を %s にする", pRow ? pRow->szName : "", pRow ? StateValueName(*pRow, Param(cmd, 2)) : "");
    }
}

// Without a database every row is gone.
const cDatabase& DatabaseOf(const sFlowEnv& env)
{
    // Built once, on first use. The four tables cleared here are the ones the time lookups read;
    // being empty, they make every range check fail and every time 0. If another table is read
    // through DatabaseOf, clear it here too.
    static const cDatabase s_Empty = [] {
        cDatabase db;
        db.m_cgAnime.clear();
        db.m_cgEffect.clear();
        db.m_cgCharaEffect.clear();
        db.m_cgScrEffect.clear();
        return db;
    }();
    return env.pDatabase ? *env.pDatabase : s_Empty;
}

// The line parts of each flow-command kind.

sLine TimeLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {NumberForm(cmd, cmd.m_Time), {}};
}

// For commands that take no time of their own; m_Time is ignored, so a value left in it does not
// appear.
sLine ZeroLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {NumberForm(cmd, 0), {}};
}

sLine MoveLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {MoveTimePrefix(cmd), TimingPart(cmd)};
}

sLine StraightMoveLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {MoveTimePrefix(cmd), TargetPart(cmd, true) + TimingPart(cmd)};
}

sLine AvoidMoveLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {MoveTimePrefix(cmd), TargetPart(cmd, false) + TimingPart(cmd)};
}

sLine CircleMoveLine(const cEdCommand& cmd, const sFlowEnv&)
{
    const cEdMove& move = MoveOf(cmd);
    std::string prefix = NumberForm(cmd, cmd.m_Time);
    // For a circle, m_Angle is the start angle and m_Distance the end angle. With m_SetType 1 the
    // time comes from the swept angle: 0 to 360 at speed 30 is 12 * 10 / 6, shown as "20.0?". The
    // cast avoids integer division, and speed 0 gives 0.0.
    if (move.m_SetType == 1) {
        const double t = move.m_Speed == 0 ? 0.0 : (move.m_Distance - move.m_Angle) / static_cast<double>(move.m_Speed) * 10.0 / 6.0;
        prefix = TextForm(cmd, Format("%0.1lf?", t));
    }
    std::string detail;
    if (move.m_SetType == 0) {
        detail = Format(" 時%d", cmd.m_Time);
    } else if (move.m_SetType == 1) {
        detail = Format(" 速%d", move.m_Speed);
    }
    detail += Format(" 角%d～%d", move.m_Angle, move.m_Distance);
    return {prefix, detail};
}

sLine FacingLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {NumberForm(cmd, cmd.m_Time), Format(" %s", FacingNames.Name(Param(cmd, 0)))};
}

sLine JumpLine(const cEdCommand& cmd, const sFlowEnv&)
{
    // The duration of a jump is not worked out, hence the "?" prefix. Types 0 and 1 have one
    // height in parameter 2; type 2 has a range that starts at parameter 4 and ends at parameter
    // 2.
    const int32_t type = Param(cmd, 0);
    std::string detail;
    if (type == 0 || type == 1) {
        detail = Format(" 高さ%d", Param(cmd, 2));
    } else if (type == 2) {
        detail = Format(" 高さ%d～%d", Param(cmd, 4), Param(cmd, 2));
    }
    return {TextForm(cmd, "?"), detail};
}

sLine ShotLine(const cEdCommand& cmd, const sFlowEnv&)
{
    const cEdShot& shot = ShotOf(cmd);
    std::string detail = Format(" %s 数%d(%d)", FormationNames.Name(shot.m_Formation), shot.m_Count, shot.m_CloneCount);
    detail += Format(" %s", DirectionNames.Name(shot.m_Dir));
    if (shot.m_Angle != 0) {
        detail += Format("%d", shot.m_Angle);
    }
    detail += Format(" 速%d 威%d %s", shot.m_Speed, shot.m_Power, ShotMoveTypeNames.Name(shot.m_MoveType));
    return {NumberForm(cmd, cmd.m_Time), detail};
}

sLine SwordLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    // For a sword, m_MoveType holds a row of the SwordType table, while ShotLine reads the same
    // field as the way the shot moves.
    const cEdShot& shot = ShotOf(cmd);
    return {NumberForm(cmd, cmd.m_Time),
            Format(" %s 威%d", DbRowName(env, eDbTable::SwordType, shot.m_MoveType).c_str(), shot.m_Power)};
}

sLine SummonBlockLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    const cEdShot& shot = ShotOf(cmd);
    std::string detail;
    // Operation 1 erases, so the stored palette entry has no meaning and is left out; 0 and 2 name
    // the block.
    if (shot.m_BlockOp == 1) {
        detail = " ブロックを消す";
    } else if (shot.m_BlockOp == 0 || shot.m_BlockOp == 2) {
        detail = PaletteName(env, ePaletteList::Block, shot.m_SummonPalette, shot.m_SummonNo);
    }
    return {NumberForm(cmd, cmd.m_Time), detail};
}

// The palette list is a template argument, so each instance has the plain signature FlowFormatter
// needs and can be listed in the table.
template <ePaletteList List>
sLine SummonLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    const cEdShot& shot = ShotOf(cmd);
    return {NumberForm(cmd, cmd.m_Time), PaletteName(env, List, shot.m_SummonPalette, shot.m_SummonNo)};
}

sLine FlowOpLine(const cEdCommand& cmd, const sFlowEnv&)
{
    std::string detail = Format(" %s %s", FlowOpNames.Name(Param(cmd, 0)), FlowOpTargetNames.Name(Param(cmd, 1)));
    // Parameter 2 is a flow id only for target 2; for other targets it is left out.
    if (Param(cmd, 1) == 2) {
        detail += Format("(%s)", FlowIdNames.Name(Param(cmd, 2)));
    }
    return {NumberForm(cmd, 0), detail};
}

sLine GameWaitLine(const cEdCommand& cmd, const sFlowEnv&)
{
    // The wait is kept in parameter 0, not in m_Time as for TimeLine.
    return {NumberForm(cmd, Param(cmd, 0)), {}};
}

sLine MessageLine(const cEdCommand& cmd, const sFlowEnv&)
{
    // The message text is passed as an argument and not as the format, so a "%" typed by the user
    // is shown as it is. Parameters 6 and 7 are the display mode and time; PictureLine keeps them
    // in 8 and 9.
    return {ShowPrefix(cmd, Param(cmd, 6), Param(cmd, 7)), Format(" %s", cmd.m_Text.c_str())};
}

sLine WarpLine(const cEdCommand& cmd, const sFlowEnv&)
{
    // Modes 0 and 1 show a direction and a distance, mode 2 a target type and a point. Any other
    // mode shows just its name.
    const cEdMove& move = MoveOf(cmd);
    std::string detail = Format(" %s", WarpDirModeNames.Name(move.m_DirMode));
    if (move.m_DirMode == 0 || move.m_DirMode == 1) {
        detail += Format(" %s 距%d", DirectionNames.Name(move.m_Dir), move.m_Distance);
    } else if (move.m_DirMode == 2) {
        detail += Format(" %s (%d,%d)", WarpTargetTypeNames.Name(move.m_TargetType), move.m_TargetX, move.m_TargetY);
    }
    return {NumberForm(cmd, 0), detail};
}

sLine SetTargetLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {NumberForm(cmd, 0), Format(" %s", TargetNames.Name(Param(cmd, 0)))};
}

sLine StatusOpLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    sLine line{NumberForm(cmd, 0), {}};
    StatusOpDetail(line.Detail, cmd, env);
    return line;
}

sLine StatusOp2Line(const cEdCommand& cmd, const sFlowEnv&)
{
    sLine line{NumberForm(cmd, 0), {}};
    StatusOp2Detail(line.Detail, cmd);
    return line;
}

sLine GetItemLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    return {NumberForm(cmd, cmd.m_Time), PaletteName(env, ePaletteList::Item, Param(cmd, 0), Param(cmd, 1))};
}

// The row of a database table the first parameter names.
template <eDbTable Table>
sLine DbRowLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    return {NumberForm(cmd, 0), Format(" %s", DbRowName(env, Table, Param(cmd, 0)).c_str())};
}

sLine AnimeLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    const int32_t anime = Param(cmd, 0);
    return {NumberForm(cmd, FrameTimes(DatabaseOf(env).m_cgAnime, anime, true)),
            Format(" %s", DbRowName(env, eDbTable::Anime, anime).c_str())};
}

sLine EffectLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    const int32_t effect = Param(cmd, 0);
    // Number 0 means erasing, so row 0 of the effect table is not looked up and the prefix is
    // fixed, whatever m_Parallel says.
    if (effect == 0) {
        return {"P-0 ◆", " エフェクトの消去"};
    }
    return {NumberForm(cmd, FrameTimes(DatabaseOf(env).m_cgEffect, effect, false)),
            Format(" %s", DbRowName(env, eDbTable::Effect, effect).c_str())};
}

// A character or screen effect: run once, twice as long for a mode 2 run.
template <eDbTable Table>
sLine RunEffectLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    const cDatabase& db = DatabaseOf(env);
    const int32_t effect = Param(cmd, 0);
    // Table is fixed at compile time and selects both the rows for the time here and the name list
    // below. Use it with CharaEffect or ScrEffect only, because any other value would read the
    // screen effects.
    const int32_t duration = Table == eDbTable::CharaEffect ? EffectDuration(db.m_cgCharaEffect, effect)
                                                            : EffectDuration(db.m_cgScrEffect, effect);
    const int32_t mode = Param(cmd, 1);
    std::string detail = " なし";
    if (effect != 0) {
        detail = Format(" %s", DbRowName(env, Table, effect).c_str());
        if (mode != 0) {
            detail += Format(" %s", ExecTypeNames.Name(mode));
        }
        if (Param(cmd, 2) != 0) {
            detail += " ループ実行";
        }
    }
    return {NumberForm(cmd, mode == 2 ? 2 * duration : duration), detail};
}

sLine PictureLine(const cEdCommand& cmd, const sFlowEnv& env)
{
    const int32_t picture = Param(cmd, 0);
    if (picture == 0) {
        return {"P-0 ◆", " ピクチャーの消去"};
    }
    return {ShowPrefix(cmd, Param(cmd, 8), Param(cmd, 9)),
            Format(" %s", DbRowName(env, eDbTable::Picture, picture).c_str())};
}

sLine ScreenColourLine(const cEdCommand& cmd, const sFlowEnv&)
{
    // With a non-zero parameter 6 the time is parameter 5 repeated parameter 7 times: 5 and 3 give
    // 15. The product is taken in 64 bits so that large stored values cannot overflow.
    const int64_t change = Param(cmd, 6) != 0 ? int64_t{Param(cmd, 5)} * Param(cmd, 7) : Param(cmd, 5);
    std::string detail = " 元に戻す";
    if (Param(cmd, 4) == 0) {
        detail = Format(" R%d G%d B%d %d%%", Param(cmd, 0), Param(cmd, 1), Param(cmd, 2), Param(cmd, 3));
        if (Param(cmd, 6) != 0) {
            detail += Format(" 瞬間表示 × %d", Param(cmd, 7));
        }
    }
    return {NumberForm(cmd, change), detail};
}

sLine BackgroundLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {NumberForm(cmd, 0), Format(" %d番 を %s", Param(cmd, 0), BackgroundShowNames.Name(Param(cmd, 1)))};
}

sLine CodeLine(const cEdCommand& cmd, const sFlowEnv&)
{
    return {NumberForm(cmd, 0), Format(" %s", cmd.m_Text.c_str())};
}

// Assigns out instead of appending, so earlier content is lost. The name is looked up by table and
// kind, which lets one line function serve both lists under different names.
void JoinLine(std::string& out, const cEdCommand& cmd, const sLine& line)
{
    out = line.Prefix + " ◆ " + CommandName(cmd.m_Table, cmd.m_Kind) + " ◆" + line.Detail;
}

// Turns a line function into a CommandFormatter. The function is a template argument, so each
// instance is an ordinary function whose address fits the table.
template <sLine (*Line)(const cEdCommand&, const sFlowEnv&)>
void FlowFormatter(std::string& out, const cEdCommand& cmd, const sFlowEnv& env)
{
    JoinLine(out, cmd, Line(cmd, env));
}

void ItemFlowChangeFormatter(std::string& out, const cEdCommand& cmd, const sFlowEnv&)
{
    JoinLine(out, cmd, {NumberForm(cmd, 0), {}});
}

// The character commands by kind.
const CommandFormatter kFlowFormatters[] = {
    nullptr,
    &FlowFormatter<TimeLine>,                               // ウエイト
    &FlowFormatter<StraightMoveLine>,                       // 直線移動
    &FlowFormatter<MoveLine>,                               // 地上折り返し移動
    &FlowFormatter<CircleMoveLine>,                         // 円移動
    &FlowFormatter<MoveLine>,                               // 突撃移動
    &FlowFormatter<MoveLine>,                               // 誘導移動
    &FlowFormatter<AvoidMoveLine>,                          // 画面外回避移動
    &FlowFormatter<TimeLine>,                               // 移動の無効化
    &FlowFormatter<FacingLine>,                             // 向き変更
    &FlowFormatter<JumpLine>,                               // ジャンプ
    &FlowFormatter<ShotLine>,                               // ショット
    &FlowFormatter<SwordLine>,                              // ソード
    &FlowFormatter<SummonBlockLine>,                        // ブロック召喚
    &FlowFormatter<SummonLine<ePaletteList::Chara>>,        // キャラ召喚
    &FlowFormatter<SummonLine<ePaletteList::Item>>,         // アイテム召喚
    &FlowFormatter<FlowOpLine>,                             // フローの操作
    &FlowFormatter<ZeroLine>,                               // ステージクリア
    &FlowFormatter<GameWaitLine>,                           // ゲームウエイト
    &FlowFormatter<MessageLine>,                            // メッセージ
    &FlowFormatter<WarpLine>,                               // ワープ
    &FlowFormatter<SetTargetLine>,                          // ターゲットの設定
    &FlowFormatter<StatusOpLine>,                           // ステータスの操作
    &FlowFormatter<StatusOp2Line>,                          // ステータスの操作2
    &FlowFormatter<GetItemLine>,                            // アイテムの取得
    &FlowFormatter<ZeroLine>,                               // グラフィックの変更
    &FlowFormatter<DbRowLine<eDbTable::AnimeSet>>,          // 基本アニメセットの変更
    &FlowFormatter<AnimeLine>,                              // アニメの実行
    &FlowFormatter<EffectLine>,                             // エフェクトの実行
    &FlowFormatter<RunEffectLine<eDbTable::CharaEffect>>,   // キャラエフェクトの実行
    &FlowFormatter<RunEffectLine<eDbTable::ScrEffect>>,     // 画面エフェクトの実行
    &FlowFormatter<PictureLine>,                            // ピクチャーの表示
    &FlowFormatter<ScreenColourLine>,                       // 画面の色を変更
    &FlowFormatter<BackgroundLine>,                         // 背景の変更
    &FlowFormatter<DbRowLine<eDbTable::Sound>>,             // 効果音の再生
    &FlowFormatter<DbRowLine<eDbTable::Bgm>>,               // BGMの再生
    &FlowFormatter<CodeLine>,                               // コードの実行
};
// The position in the table is the command's kind. This catches a missing or extra entry, but not
// two entries in the wrong order.
static_assert(std::size(kFlowFormatters) == kCharaCommandCount);

// Entry 0 stays null through the empty braces and entry 1 has its own formatter. From 2 on, each
// item kind borrows the flow formatter kItemToCharaKind places further on, so the flow kinds must
// keep the same order as the item kinds, and k plus the offset must stay inside the flow table.
std::array<CommandFormatter, kItemCommandCount> MakeItemFormatters()
{
    std::array<CommandFormatter, kItemCommandCount> table{};
    table[1] = &ItemFlowChangeFormatter;
    for (int32_t k = 2; k < kItemCommandCount; ++k) {
        table[static_cast<size_t>(k)] = kFlowFormatters[static_cast<size_t>(k + kItemToCharaKind)];
    }
    return table;
}

}  // namespace

const CommandFormatter* FlowCommandFormatters()
{
    return kFlowFormatters;
}

const CommandFormatter* ItemCommandFormatters()
{
    // Static storage keeps the returned pointer valid after the call; the table is filled the
    // first time it is asked for.
    static const std::array<CommandFormatter, kItemCommandCount> s_Table = MakeItemFormatters();
    return s_Table.data();
}

std::string CommandSummary(const cEdCommand& cmd, const sFlowEnv& env)
{
    const bool bFlow = cmd.m_Table == 0;
    const int32_t count = bFlow ? kCharaCommandCount : kItemCommandCount;
    std::string line;
    // A kind at or past the table's end and the null entry 0 both leave the line empty. The count
    // must belong to the same table as the pointer chosen below, which is why both depend on
    // bFlow.
    if (cmd.m_Kind < count) {
        const CommandFormatter format = (bFlow ? FlowCommandFormatters() : ItemCommandFormatters())[cmd.m_Kind];
        if (format) {
            format(line, cmd, env);
        }
    }
    return line;
}
