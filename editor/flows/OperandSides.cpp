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
