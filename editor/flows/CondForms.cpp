#include "editor/flows/CondForms.h"

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/FlowNames.h"
#include "editor/flows/OperandSides.h"
#include "editor/flows/StateLists.h"

const sCondKindEntry CondKindEntries[kCondKindCount] = {
    {0, 0}, {1267, 196}, {1268, 197}, {1269, 218}, {1270, 269}, {1271, 274}, {1272, 275}, {1273, 219},
};

bool CondKindOffered(int32_t kind, bool bDistanceAllowed, const sFlowEnv& env)
{
    if (kind == kCondDistance) {
        return bDistanceAllowed || env.ActiveLayer == 1;
    }
    return kind > 0 && kind < kCondKindCount;
}

int32_t CondKindOfButton(uint16_t buttonId)
{
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        if (CondKindEntries[kind].ButtonId == buttonId) {
            return kind;
        }
    }
    return 0;
}

namespace {

constexpr double kValueMin = -999999;
constexpr double kValueMax = 999999;

class cCondForm : public cFlowForm {
public:
    cCondForm(uint16_t templateId, cEdCond& cond, const sFlowEnv& env) : cFlowForm(templateId, env), m_Cond(cond) {}

protected:
    cEdCond& m_Cond;
};

// Common-variable (196) and stage-variable (197) conditions: a numbered
// variable list with its rename button.
class cVarCondForm : public cCondForm {
public:
    cVarCondForm(uint16_t templateId, cEdCond& cond, bool bNew, const sFlowEnv& env, int32_t scope, uint16_t comboId)
        : cCondForm(templateId, cond, env), m_Scope(scope), m_ComboId(comboId)
    {
        if (bNew) {
            cond.m_LeftVarNo = 1;
        }
        MakeVariableItems(m_Vars, m_Env, scope);
        AddComboList(comboId, &cond.m_LeftVarNo, &m_Vars, 1);
        AddEdit(1046, 1047, &cond.m_Value, kValueMin, kValueMax);
        AddCombo(1048, &cond.m_Compare, CompareNames);
        AddButton(1050);
    }

    // The common names are written at once; stage names go with the stage.
    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id == 1050 && RenameVariable(m_Env, m_Scope, view.Selected(m_ComboId), id, m_Scope == kScopeCommon)) {
            MakeVariableItems(m_Vars, m_Env, m_Scope);
            view.SetItemList(m_ComboId, &m_Vars);
        }
    }

private:
    int32_t m_Scope;
    uint16_t m_ComboId;
    std::vector<std::string> m_Vars;
};

class cCharaVarCondForm : public cCondForm {
public:
    cCharaVarCondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(218, cond, env)
    {
        if (bNew) {
            cond.m_LeftVarNo = 1;
        }
        AddCombo(1429, &cond.m_LeftVarNo, CharaVarNames, 1);
        AddEdit(1046, 1047, &cond.m_Value, kValueMin, kValueMax);
        AddCombo(1048, &cond.m_Compare, CompareNames);
    }
};

// Status condition (269): a status or a variable compared with a constant,
// a random number, a status or a variable.
class cStatusCondForm : public cCondForm {
public:
    cStatusCondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(269, cond, env)
    {
        if (bNew) {
            cond.m_LeftVarNo = 1;
            cond.m_RightVarNo = 1;
        }
        MakeStatusItems(m_LeftStatuses, StatusTableOf(cond.m_LeftTarget));
        MakeStatusItems(m_RightStatuses, StatusTableOf(cond.m_RightTarget));
        FillSideVariables(m_LeftVars, env, IsCharaVar(cond.m_LeftKind == 0, cond.m_LeftTarget, cond.m_LeftStatus),
                          cond.m_LeftScope);
        FillSideVariables(m_RightVars, env, IsCharaVar(cond.m_RightKind == 2, cond.m_RightTarget, cond.m_RightStatus),
                          cond.m_RightScope);
        const cNameList& subjects = SubjectList(env, true);
        AddCombo(11175, &cond.m_LeftKind, LeftOperandNames);
        AddCombo(1400, &cond.m_LeftTarget, subjects);
        AddComboList(1401, &cond.m_LeftStatus, &m_LeftStatuses);
        AddCombo(11176, &cond.m_LeftScope, VarScopeNames);
        AddComboList(1402, &cond.m_LeftVarNo, &m_LeftVars, 1);
        AddButton(1405);
        AddCombo(1407, &cond.m_Compare, CompareNames);
        AddCombo(11177, &cond.m_RightKind, RightOperandNames);
        AddEdit(1403, 1404, &cond.m_Value, kValueMin, kValueMax);
        AddEdit(1048, 1053, &cond.m_RandMin, kValueMin, kValueMax);
        AddEdit(1054, 1055, &cond.m_RandMax, kValueMin, kValueMax);
        AddCombo(11178, &cond.m_RightTarget, subjects);
        AddComboList(1176, &cond.m_RightStatus, &m_RightStatuses);
        AddCombo(11179, &cond.m_RightScope, VarScopeNames);
        AddComboList(1051, &cond.m_RightVarNo, &m_RightVars, 1);
        AddButton(1052);
        AddCheck(1175, &cond.m_Percent);
    }

    void Init(iFormView& view) override
    {
        LeftStatusStep(view);
        RightStatusStep(view);
        Update(view);
    }

    void Update(iFormView& view) override
    {
        const bool bStatus = view.Selected(11175) == 0;
        EnableAll(view, {1400, 1401}, bStatus);
        EnableAll(view, {11176, 1402, 1405}, !bStatus);
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        MakeStatusItems(m_LeftStatuses, StatusTableOf(view.Selected(1400)));
        view.SetItemList(1401, &m_LeftStatuses);
        MakeStatusItems(m_RightStatuses, StatusTableOf(view.Selected(11178)));
        view.SetItemList(1176, &m_RightStatuses);
        EnableRightOperand(view);
        UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
    }

    // The status steps follow the status shown on each side: when its
    // combo changes, and when the subject or the operand kind that decides
    // its table and ranges does.
    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        Update(view);
        if (id == 1401 || id == 1400 || id == 11175 || id == 11177) {
            LeftStatusStep(view);
        }
        if (id == 1176 || id == 11178 || id == 11177) {
            RightStatusStep(view);
        }
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id == 1405) {
            Rename(view, 1402, 11176, id, m_LeftVars);
        } else if (id == 1052) {
            Rename(view, 1051, 11179, id, m_RightVars);
        }
    }

private:
    // The status "キャラ変数" of a character.
    static bool IsCharaVar(bool bStatusSide, int32_t subject, int32_t status)
    {
        return bStatusSide && subject != 2 && status == 0;
    }

    // The left status decides the range of the operand edits and whether
    // "％で指定" may be used.
    void LeftStatusStep(iFormView& view)
    {
        if (view.Selected(11175) != 0) {
            return;
        }
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        const StatusEntry* pRow = StatusTableOf(view.Selected(1400)).Find(view.Selected(1401));
        if (!pRow) {
            return;
        }
        SetOperandRange(view, *pRow);
        view.Enable(1175, pRow->bCondPercent != 0);
        if (!pRow->bCondPercent) {
            view.SetCheck(1175, 0);
        }
    }

    void RightStatusStep(iFormView& view)
    {
        if (view.Selected(11177) == 2) {
            UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
        }
    }

    void Rename(iFormView& view, uint16_t combo, uint16_t scopeCombo, uint16_t button, std::vector<std::string>& vars)
    {
        const int32_t scope = view.Selected(scopeCombo);
        if (scope != kScopeCommon && scope != kScopeStage) {
            return;
        }
        if (RenameVariable(m_Env, scope, view.Selected(combo), button, false)) {
            MakeVariableItems(vars, m_Env, scope);
            view.SetItemList(combo, &vars);
        }
    }

    std::vector<std::string> m_LeftStatuses;
    std::vector<std::string> m_RightStatuses;
    std::vector<std::string> m_LeftVars;
    std::vector<std::string> m_RightVars;
};

// Status condition 2 (274): a state of the subject or of the system.
// Character states are offered from row 1 ("消滅" is never tested).
class cState2CondForm : public cCondForm {
public:
    cState2CondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(274, cond, env)
    {
        if (bNew) {
            cond.m_LeftStatus = 1;
        }
        m_Lists.FillRows(cond.m_LeftTarget, RowOffset(cond.m_LeftTarget));
        const StateEntry* pRow = m_Lists.FillValues(cond.m_LeftTarget, cond.m_LeftStatus);
        AddCombo(kStateSubjectCombo, &cond.m_LeftTarget, SubjectList(env, true));
        AddComboList(kStateRowCombo, &cond.m_LeftStatus, &m_Lists.Rows, RowOffset(cond.m_LeftTarget));
        AddComboList(kStateValueCombo, &cond.m_LeftVarNo, &m_Lists.Values, pRow ? pRow->Min : 0);
        AddCombo(1048, &cond.m_Compare, CompareNames);
    }

    void Init(iFormView& view) override
    {
        m_Lists.ShowValues(view);
        Update(view);
    }

    void Update(iFormView& view) override { m_Lists.ShowRows(view, RowOffset(view.Selected(kStateSubjectCombo))); }

    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        if (id == kStateRowCombo) {
            m_Lists.ShowValues(view);
        } else {
            Update(view);
        }
    }

private:
    static int32_t RowOffset(int32_t subject) { return subject == 2 ? 0 : 1; }

    sStateLists m_Lists;
};

class cState3CondForm : public cCondForm {
public:
    cState3CondForm(cEdCond& cond, const sFlowEnv& env) : cCondForm(275, cond, env)
    {
        AddCombo(11174, &cond.m_LeftTarget, SubjectList(env, false));
        AddCombo(1173, &cond.m_LeftStatus, State3Names);
        AddCombo(1048, &cond.m_Compare, StateJudgeNames);
    }
};

class cDistanceCondForm : public cCondForm {
public:
    cDistanceCondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(219, cond, env)
    {
        if (bNew) {
            cond.m_Value = 10;
        }
        AddCombo(1049, &cond.m_Shape, DistanceDirNames);
        AddEdit(1183, 1184, &cond.m_Value, 0, 40);
        AddCombo(1048, &cond.m_Compare, DistanceJudgeNames);
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakeCondForm(int32_t kind, cEdCond& cond, bool bNew, const sFlowEnv& env)
{
    switch (kind) {
    case kCondCommonVar: return std::make_unique<cVarCondForm>(196, cond, bNew, env, kScopeCommon, 1045);
    case kCondStageVar: return std::make_unique<cVarCondForm>(197, cond, bNew, env, kScopeStage, 1049);
    case kCondCharaVar: return std::make_unique<cCharaVarCondForm>(cond, bNew, env);
    case kCondStatus: return std::make_unique<cStatusCondForm>(cond, bNew, env);
    case kCondState: return std::make_unique<cState2CondForm>(cond, bNew, env);
    case kCondState3: return std::make_unique<cState3CondForm>(cond, env);
    case kCondDistance: return std::make_unique<cDistanceCondForm>(cond, bNew, env);
    default: return nullptr;
    }
}
