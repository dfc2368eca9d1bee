#pragma once
// The command "コードの実行": a line of the expression language run for
// the acting character against the running stage. Names read and assign
// the characters' statuses (my, tg, pl), the game values and the common and
// stage variables, each clamped to its own range when assigned.
//
// Variables: C1 to C255 are common variables 1 to 255 and S1 to S255 stage
// variables 1 to 255, the same numbers conditions, commands and message
// texts use. Another number, like pl while there is no hero, is a bad index:
// reported as such (the game then closes) and nothing is written.

#include <cstdint>
#include <string>

class cCharaBase;
class cExprParser;
struct sStageViews;

// Runs the line; 1 when it ran without error, 0 after one (shown in an
// error box, or silent for a missing target). The acting character's HP and
// SP gauges show what the line changed.
int RunCode(const sStageViews& world, const std::string& text, cCharaBase& acting);
// The two stages of a line, on the parser of its run (the names it reads
// and writes, and its error flag): ExpandCode reduces groups and rand calls
// to their values and gives the rest to EvalCode, which takes a text
// without parentheses. Each gives the value, 0 after an error.
int32_t ExpandCode(cExprParser& parser, const std::string& text);
int32_t EvalCode(cExprParser& parser, const std::string& text);
