#pragma once
// The two sides of the status condition and of the status operation share
// their control ids and the rule of their variable list.

#include <cstdint>
#include <string>
#include <vector>

#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/FlowForm.h"

struct sOperandSide {
    uint16_t KindCombo;    // the side's operand kind
    int32_t StatusKind;    // the kind that is a status of an owner
    int32_t VariableKind;  // the kind that is a common or stage variable
    uint16_t OwnerCombo;
    uint16_t StatusCombo;
    uint16_t ScopeCombo;
    uint16_t VariableCombo;
    uint16_t RenameButton;
};

extern const sOperandSide kLeftOperand;
extern const sOperandSide kRightOperand;

// The variable list of a side: the character variables for the status
// "キャラ変数" of a character (no rename), the common or stage variables
// of the scope for a variable; disabled otherwise.
void UpdateVariableSide(iFormView& view, const sFlowEnv& env, const sOperandSide& side,
                        std::vector<std::string>& vars);

// The first variable list of a side: the character variables, or the
// common or stage variables of the scope.
void FillSideVariables(std::vector<std::string>& vars, const sFlowEnv& env, bool bCharaVars, int32_t scope);

// The right operand's controls by its kind: the constant, the random
// range, a status of an owner, or a variable of a scope.
void EnableRightOperand(iFormView& view);

// The constant or the random range takes the operand range of the left
// status row.
void SetOperandRange(iFormView& view, const StatusEntry& row);
