/*
 * Holds the rules for the operand controls that two dialogs share, with each side described by a
 * table of control ids and kind numbers. The selected kind decides which controls are enabled,
 * which names fill the variable list and which range the constants take. The lists are built in a
 * vector owned by the caller, whose address goes to the view.
 */
#include "editor/flows/OperandSides.h"

#include "data/vocabulary/CondVocabulary.h"
#include "editor/flows/FlowNames.h"
#include "editor/flows/FlowsIds.h"

const sOperandSide kLeftOperand = {kIdLeftKind, 0, 1, kIdLeftOwner, kIdLeftStatus,
                                   kIdLeftScope, kIdLeftVar, kIdLeftRename};
// The status and variable kinds are 2 and 3 here, not 0 and 1 as on the left, because the right
// side puts the constant (0) and the random range (1) first.
const sOperandSide kRightOperand = {kIdRightKind, 2, 3, kIdRightOwner, kIdRightStatus,
                                    kIdRightScope, kIdRightVar, kIdRightRename};

void UpdateVariableSide(iFormView& view, const sFlowEnv& env, const sOperandSide& side,
                        std::vector<std::string>& vars)
{
    const int32_t kind = view.Selected(side.KindCombo);
    // Owner 2 has no character variables, so its status 0 falls through to the last branch and the
    // list is disabled.
    if (kind == side.StatusKind && view.Selected(side.OwnerCombo) != 2 && view.Selected(side.StatusCombo) == 0) {
        MakeNameItems(vars, CharaVarNames);
        view.SetItemList(side.VariableCombo, &vars);
        view.Enable(side.VariableCombo, true);
        view.Enable(side.RenameButton, false);
    } else if (kind == side.VariableKind) {
        MakeVariableItems(vars, env, view.Selected(side.ScopeCombo));
        view.SetItemList(side.VariableCombo, &vars);
        view.Enable(side.VariableCombo, true);
        view.Enable(side.RenameButton, true);
    } else {
        view.Enable(side.VariableCombo, false);
        view.Enable(side.RenameButton, false);
    }
}

// Makes its choice from arguments alone, so it needs no view, unlike UpdateVariableSide.
void FillSideVariables(std::vector<std::string>& vars, const sFlowEnv& env, bool bCharaVars, int32_t scope)
{
    if (bCharaVars) {
        MakeNameItems(vars, CharaVarNames);
    } else {
        MakeVariableItems(vars, env, scope);
    }
}

void EnableRightOperand(iFormView& view)
{
    const int32_t right = view.Selected(kRightOperand.KindCombo);
    view.Enable(kIdRightValue, right == 0);
    view.Enable(kIdRightMin, right == 1);
    view.Enable(kIdRightMax, right == 1);
    view.Enable(kRightOperand.OwnerCombo, right == kRightOperand.StatusKind);
    view.Enable(kRightOperand.StatusCombo, right == kRightOperand.StatusKind);
    view.Enable(kRightOperand.ScopeCombo, right == kRightOperand.VariableKind);
}

void SetOperandRange(iFormView& view, const StatusEntry& row)
{
    // For kinds 2 and 3 the number fields are disabled, and their ranges are left alone.
    const int32_t right = view.Selected(kRightOperand.KindCombo);
    if (right == 0) {
        view.SetRange(kIdRightValue, row.OperandMin, row.OperandMax);
    } else if (right == 1) {
        view.SetRange(kIdRightMin, row.OperandMin, row.OperandMax);
        view.SetRange(kIdRightMax, row.OperandMin, row.OperandMax);
    }
}
