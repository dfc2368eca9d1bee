#include "editor/flows/OperandSides.h"

#include "data/vocabulary/CondVocabulary.h"
#include "editor/flows/FlowNames.h"

const sOperandSide kLeftOperand = {11175, 0, 1, 1400, 1401, 11176, 1402, 1405};
const sOperandSide kRightOperand = {11177, 2, 3, 11178, 1176, 11179, 1051, 1052};

void UpdateVariableSide(iFormView& view, const sFlowEnv& env, const sOperandSide& side,
                        std::vector<std::string>& vars)
{
    const int32_t kind = view.Selected(side.KindCombo);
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
    view.Enable(1403, right == 0);
    view.Enable(1048, right == 1);
    view.Enable(1054, right == 1);
    view.Enable(kRightOperand.OwnerCombo, right == kRightOperand.StatusKind);
    view.Enable(kRightOperand.StatusCombo, right == kRightOperand.StatusKind);
    view.Enable(kRightOperand.ScopeCombo, right == kRightOperand.VariableKind);
}

void SetOperandRange(iFormView& view, const StatusEntry& row)
{
    const int32_t right = view.Selected(kRightOperand.KindCombo);
    if (right == 0) {
        view.SetRange(1403, row.OperandMin, row.OperandMax);
    } else if (right == 1) {
        view.SetRange(1048, row.OperandMin, row.OperandMax);
        view.SetRange(1054, row.OperandMin, row.OperandMax);
    }
}
