/*
 * Runs one line of the expression language for a character. RunCode builds a parser on a
 * cPlayBinding, and ExpandCode flattens the text before EvalCode evaluates it. The parser reaches
 * the stage through the binding: the Read methods fill an operand with its value, limits and place
 * of storage, and Store later uses that same operand to write back. Errors travel in the parser's
 * flag, which must be cleared before the run and tested after it.
 */
#include "game/actors/CodeRun.h"

#include <algorithm>

#include "data/expression/ExprParser.h"
#include "framework/IndexError.h"
#include "framework/MessageBoxes.h"
#include "game/actors/CharaBase.h"
#include "game/actors/Player.h"
#include "game/actors/StatusValues.h"
#include "game/actors/ValueSources.h"
#include "game/engine/WrapInt.h"
#include "game/actors/StageViews.h"
#include "game/actors/StageCast.h"
#include "game/actors/StageRun.h"

namespace {

constexpr int32_t kCharaVarNames = 8;  // v1 to v8 come first in the status names

// The names of a line on the running stage. Statuses and game values are
// clamped to the ranges of the status operation, except HP and SP (0 to
// the character's maximum) and their maxima (at least 1).
class cPlayBinding : public cExprBinding {
public:
    cPlayBinding(const sStageViews& world, cCharaBase& acting) : m_World(world), m_Acting(acting) {}

    bool ReadVariable(int32_t varKind, const std::string& number, sExprOperand& operand) override
    {
        const int32_t n = ReadExprLeadingNumber(number);
        const int32_t count = varKind == kVarStage ? kStageVarCount : kCommonVarCount;
        // The reported entry is zero-based for stage variables and the number itself for common
        // ones: S0 is reported as -1, C0 as 0.
        const int32_t entry = varKind == kVarStage ? WrapSub(n, 1) : n;
        if (n < 1 || n > kStageVarCount) {
            ReportIndexError('V', entry, static_cast<size_t>(count), sizeof(int32_t), eIndexClose::DestroyNow);
            return false;
        }
        operand.Index = n;
        operand.Value = ::ReadVariable(m_World, varKind, n);
        return true;
    }

    bool ReadStatus(int32_t name, sExprOperand& operand) override
    {
        cCharaBase* pChara = FindChara(operand.Object);
        if (!pChara) {
            return false;
        }
        // Names 0 to 7 are the character's variables, the rest are statuses counted from 1. Name 2
        // gives kStatusVar with index 3; name 8 gives status 1 with index 0.
        const bool bVar = name < kCharaVarNames;
        const int32_t status = bVar ? kStatusVar : name - kCharaVarNames + 1;
        operand.Index = bVar ? name + 1 : 0;
        // VarKind carries the status number here, not a kind of variable; StoreStatus reads it
        // back from there.
        operand.VarKind = status;
        operand.pOwner = pChara;
        operand.Value = ReadCharaStatus(*pChara, status, operand.Index);
        const sStatusInfo& info = *StatusInfo(status);
        operand.Min = info.OpMin;
        operand.Max = info.OpMax;
        // These cases replace the table's limits, so they must come after Min and Max are taken
        // from it.
        switch (status) {
        case kStatusHp: operand.Max = pChara->m_Chara.m_HP; break;
        case kStatusSp: operand.Max = pChara->m_Chara.m_SP; break;
        case kStatusMaxHp:
        case kStatusMaxSp: operand.Min = 1; break;
        default: break;
        }
        return true;
    }

    bool ReadSystemValue(int32_t index, sExprOperand& operand) override
    {
        operand.Value = ReadGameValue(m_World, index);
        // The marker for unlimited lives is hidden from expressions, which see 0 instead.
        if (index == kGameLives && operand.Value == kUnlimitedLives) {
            operand.Value = 0;
        }
        GameValueRange(index, operand.Min, operand.Max);
        return true;
    }

    bool ReadNumber(const std::string& word, int32_t& value) override
    {
        value = ReadExprLeadingNumber(word);
        return true;
    }

    bool Store(const sExprOperand& operand, int32_t value) override
    {
        switch (operand.Kind) {
        case kExprVariable: WriteVariable(m_World, operand.VarKind, operand.Index, value); break;
        case kExprSystemValue:
            // While lives are unlimited an assignment is dropped, so a line cannot overwrite the
            // marker with a number.
            if (operand.Index != kGameLives || ReadGameValue(m_World, kGameLives) != kUnlimitedLives) {
                WriteGameValue(m_World, operand.Index, value);
            }
            break;
        // pOwner was set by ReadStatus from a cCharaBase pointer, which is what makes this cast
        // valid.
        case kExprCharaVar: StoreStatus(*static_cast<cCharaBase*>(operand.pOwner), operand, value); break;
        default: break;
        }
        return true;
    }

    bool RejectAssignment(const std::string& text) override
    {
        ErrorBoxF(kExprMsgNoStorage, text.c_str());
        return true;
    }

    void MissingOperand(int32_t index, size_t count) override
    {
        ReportIndexError('V', index, count, sizeof(sExprOperand), eIndexClose::DestroyNow);
    }

    int32_t NextRandom() override { return m_World.Run.Random(); }

    void ShowError(const std::string& text) override { ErrorBox(text); }

private:
    // my: the acting character; tg: its target (none: the line ends
    // silently); pl: the hero (none: a bad index); sys names no character
    // and ends the line like a missing target.
    cCharaBase* FindChara(int32_t object)
    {
        switch (object) {
        case kExprObjectMy: return &m_Acting;
        case kExprObjectTg: return m_Acting.m_pTarget;
        case kExprObjectPl:
            if (!m_World.Cast.HasHero()) {
                ReportIndexError('V', 0, 0, sizeof(cPlayer), eIndexClose::DestroyNow);
                return nullptr;
            }
            return &m_World.Cast.Hero();
        default: return nullptr;
        }
    }

    void StoreStatus(cCharaBase& chara, const sExprOperand& operand, int32_t value)
    {
        const int32_t status = operand.VarKind;
        // The value is written first because the follow-up below reads the character's new state.
        WriteCharaStatus(chara, status, operand.Index, value);
        switch (status) {
        case kStatusHp:
            // Only another character's HP reaching 0 raises the request; the acting character is
            // left out.
            if (&chara != &m_Acting && chara.m_HP <= 0) {
                m_World.Run.m_Requests.bZeroHpCheck = 1;
            }
            break;
        // Lowering the maximum to 50 cuts HP 80 to 50, and HP 0 rises to 1. std::clamp needs value
        // to be at least 1, the Min that ReadStatus sets for this status.
        case kStatusMaxHp: chara.m_HP = std::clamp(chara.m_HP, 1, value); break;
        case kStatusMaxSp: chara.m_SP = std::clamp(chara.m_SP, 1, value); break;
        case kStatusSight:
            if (chara.IsPlayer()) {
                ApplySight(m_World.Screen, chara);
            }
            break;
        default: break;
        }
    }

    const sStageViews& m_World;
    cCharaBase& m_Acting;
};

}  // namespace

int RunCode(const sStageViews& world, const std::string& text, cCharaBase& acting)
{
    // HP and SP are remembered here so that the gauges can show the net change of the whole line.
    const int32_t hp = acting.m_HP;
    const int32_t sp = acting.m_SP;
    cPlayBinding binding(world, acting);
    cExprParser parser(binding);
    parser.ClearError();
    ExpandCode(parser, text);
    // The returned value is ignored because 0 may be a valid result as well as an error. On an
    // error no gauge is shown, and nothing here undoes an assignment already made.
    if (parser.HasError()) {
        return 0;
    }
    // HP going from 50 to 30 shows -20. An HP that ends where it began shows no gauge, whatever
    // happened in between.
    if (acting.m_HP != hp) {
        acting.ShowHPGauge(WrapSub(acting.m_HP, hp));
    }
    if (acting.m_SP != sp) {
        acting.ShowSPGauge(WrapSub(acting.m_SP, sp));
    }
    return 1;
}

int32_t ExpandCode(cExprParser& parser, const std::string& text)
{
    std::string flat;
    // The flattened text is evaluated only if Expand succeeded.
    return parser.Expand(text, flat) ? EvalCode(parser, flat) : 0;
}

int32_t EvalCode(cExprParser& parser, const std::string& text)
{
    return parser.Evaluate(text);
}
