// The status, item and code command dialogs.
#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandFormKit.h"
#include "editor/flows/OperandSides.h"
#include "editor/flows/StateLists.h"

namespace {

void InstantParallel(cEdCommand& cmd)
{
    cmd.m_Time = 0;
    cmd.m_Parallel = 1;
}

// Status operation (215): A op B, A a status of an owner or a variable, B
// a constant, a random number, a status or a variable.
class cStatusOpForm : public cCommandForm {
public:
    cStatusOpForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(215, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
            *P(2) = 1;
            *P(11) = 1;
            *P(16) = 1;
        }
        MakeStatusItems(m_LeftStatuses, StatusTableOf(*P(3)));
        MakeStatusItems(m_RightStatuses, StatusTableOf(*P(12)));
        FillSideVariables(m_LeftVars, env, *P(0) == 0 && *P(4) == 0, *P(1));
        FillSideVariables(m_RightVars, env, *P(6) == 2 && *P(13) == 0, *P(10));
        AddCombo(11175, P(0), LeftOperandNames);
        AddCombo(1400, P(3), SubjectSystemNames);
        AddComboList(1401, P(4), &m_LeftStatuses);
        AddCombo(11176, P(1), VarScopeNames);
        AddComboList(1402, P(2), &m_LeftVars, 1);
        AddButton(1405);
        AddCheck(1398, P(16));
        AddCheck(1399, P(17));
        AddCombo(1174, P(5), StatusOperatorNames);
        AddCombo(11177, P(6), RightOperandNames);
        AddEdit(1403, 1404, P(7), -999999, 999999);
        AddEdit(1048, 1053, P(8), -999999, 999999);
        AddEdit(1054, 1055, P(9), -999999, 999999);
        AddCombo(11178, P(12), SubjectSystemNames);
        AddComboList(1176, P(13), &m_RightStatuses);
        AddCombo(11179, P(10), VarScopeNames);
        AddComboList(1051, P(11), &m_RightVars, 1);
        AddButton(1052);
        AddCheck(1175, P(14));
        AddCombo(11180, P(15), CalcTypeNames);
    }

    void Init(iFormView& view) override
    {
        OnStatusChanged(view, 1401, false);
        OnStatusChanged(view, 1176, false);
        Update(view);
    }

    void Update(iFormView& view) override
    {
        const bool bLeftStatus = view.Selected(11175) == 0;
        EnableAll(view, {1400, 1401}, bLeftStatus);
        view.Enable(11176, !bLeftStatus);
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        if (bLeftStatus) {
            MakeStatusItems(m_LeftStatuses, StatusTableOf(view.Selected(1400)));
            view.SetItemList(1401, &m_LeftStatuses);
        }
        const int32_t right = view.Selected(11177);
        if (right == 2) {
            MakeStatusItems(m_RightStatuses, StatusTableOf(view.Selected(11178)));
            view.SetItemList(1176, &m_RightStatuses);
        }
        view.Enable(1399, bLeftStatus && IsCharacter(view.Selected(1400)));
        EnableRightOperand(view);
        UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
    }

    // The status steps follow the status shown on each side: when its
    // combo changes, and when the owner or the operand kind that decides
    // its table and ranges does.
    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        if (id == 1401 || id == 1176) {
            OnStatusChanged(view, id, true);
            return;
        }
        Update(view);
        if (id == 1400 || id == 11175 || id == 11177) {
            OnStatusChanged(view, 1401, true);
        }
        if (id == 11178 || id == 11177) {
            OnStatusChanged(view, 1176, true);
        }
    }

    // The names are written with the editor's other saves of the file.
    void OnButton(iFormView& view, uint16_t id) override
    {
        const bool bLeft = id == 1405;
        if (!bLeft && id != 1052) {
            return;
        }
        const uint16_t combo = bLeft ? 1402 : 1051;
        const int32_t n = view.Selected(combo);
        if (n == 0) {
            if (m_Env.pServices) {
                m_Env.pServices->Beep();
            }
            return;
        }
        if (view.Selected(bLeft ? 11175 : 11177) != (bLeft ? 1 : 3)) {
            return;
        }
        const int32_t scope = view.Selected(bLeft ? 11176 : 11179);
        if (RenameVariable(m_Env, scope, n, id, false)) {
            std::vector<std::string>& vars = bLeft ? m_LeftVars : m_RightVars;
            MakeVariableItems(vars, m_Env, scope);
            view.SetItemList(combo, &vars);
        }
    }

private:
    static bool IsCharacter(int32_t owner) { return owner == 0 || owner == 1; }

    void OnStatusChanged(iFormView& view, uint16_t id, bool bInitialised)
    {
        if (id == 1401 && view.Selected(11175) == 1) {
            EnableAll(view, {1398, 11180}, false);
            return;
        }
        if (id == 1176 && view.Selected(11177) != 2) {
            return;
        }
        const int32_t b = view.Selected(id);
        if (id == 1176) {
            UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
            return;
        }
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        const int32_t owner = view.Selected(1400);
        if (const StatusEntry* pRow = StatusTableOf(owner).Find(b)) {
            SetOperandRange(view, *pRow);
            if (IsCharacter(owner) && (b == 1 || b == 2)) {  // HP, SP
                view.Enable(1175, false);
                EnableAll(view, {11180, 1398}, true);
            } else {
                view.Enable(1175, pRow->bOpPercent != 0);
                EnableAll(view, {11180, 1398}, false);
            }
        }
        int32_t* pLast = m_Env.pLastStatus;
        if (bInitialised && pLast) {
            if (*pLast != -1 && b != *pLast) {
                RecheckValues(view);
            }
            *pLast = b;
        }
    }

    // The operand edits show their values again within their ranges.
    void RecheckValues(iFormView& view)
    {
        for (uint16_t id : {1403, 1048, 1054}) {
            view.SetValue(id, view.Typed(id));
        }
    }

    std::vector<std::string> m_LeftStatuses;
    std::vector<std::string> m_RightStatuses;
    std::vector<std::string> m_LeftVars;
    std::vector<std::string> m_RightVars;
};

// Status operation 2 (266): a state of the owner set to one of its values.
class cStatusOp2Form : public cCommandForm {
public:
    cStatusOp2Form(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(266, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
        }
        m_Lists.FillRows(*P(0), 0);
        const StateEntry* pRow = m_Lists.FillValues(*P(0), *P(1));
        AddCombo(kStateSubjectCombo, P(0), SubjectSystemNames);
        AddComboList(kStateRowCombo, P(1), &m_Lists.Rows);
        AddComboList(kStateValueCombo, P(2), &m_Lists.Values, pRow ? pRow->Min : 0);
    }

    void Init(iFormView& view) override
    {
        m_Lists.ShowValues(view);
        Update(view);
    }

    void Update(iFormView& view) override { m_Lists.ShowRows(view, 0); }

    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        if (id == kStateRowCombo) {
            m_Lists.ShowValues(view);
        } else {
            Update(view);
        }
    }

private:
    sStateLists m_Lists;
};

class cItemGetForm : public cCommandForm {
public:
    cItemGetForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(268, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
            *P(1) = 1;
        }
        AddCombo(1408, P(0), m_Env.CommonPaletteOnly() ? CommonPaletteOnlyNames : PaletteNames);
        MakePaletteItems(m_Items, m_Env, ePaletteList::Item, *P(0));
        AddComboList(1409, P(1), &m_Items, 1);
        AddLabel(1450);
    }

    // The note on taking an item that carries "フローの変更" concerns the
    // flows of characters.
    void Init(iFormView& view) override
    {
        view.Show(1450, m_Env.Owner == eFlowOwner::Chara || (m_Env.Owner == eFlowOwner::Item && m_Env.bItemFlows));
        Update(view);
    }

    void Update(iFormView& view) override
    {
        MakePaletteItems(m_Items, m_Env, ePaletteList::Item, view.Selected(1408));
        view.SetItemList(1409, &m_Items);
    }

private:
    std::vector<std::string> m_Items;
};

class cCodeRunForm : public cCommandForm {
public:
    cCodeRunForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(252, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
        }
        AddText(1377, &cmd.m_Text, kCodeLength, false);
        MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
        MakeVariableItems(m_StageVars, m_Env, kScopeStage);
        AddComboList(1045, &m_CommonVar, &m_CommonVars, 1);
        AddButton(1378);
        AddComboList(1049, &m_StageVar, &m_StageVars, 1);
        AddButton(1051);
    }

    // The line is checked as it would be stored; errors keep the dialog
    // open (the checker shows them).
    bool CanStore(iFormView& view) override
    {
        return !m_Env.pServices || m_Env.pServices->CheckExpression(view.TextOf(1377));
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id == 1378 && RenameVariable(m_Env, kScopeCommon, view.Selected(1045), id, true)) {
            MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
            view.SetItemList(1045, &m_CommonVars);
        } else if (id == 1051 && RenameVariable(m_Env, kScopeStage, view.Selected(1049), id, false)) {
            MakeVariableItems(m_StageVars, m_Env, kScopeStage);
            view.SetItemList(1049, &m_StageVars);
        }
    }

private:
    static constexpr int32_t kCodeLength = 100;
    std::vector<std::string> m_CommonVars;
    std::vector<std::string> m_StageVars;
    int16_t m_CommonVar = 1;
    int16_t m_StageVar = 1;
};

}  // namespace

std::unique_ptr<cFlowForm> MakeStatusForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case 215: return std::make_unique<cStatusOpForm>(cmd, bNew, env);
    case 266: return std::make_unique<cStatusOp2Form>(cmd, bNew, env);
    case 268: return std::make_unique<cItemGetForm>(cmd, bNew, env);
    case 252: return std::make_unique<cCodeRunForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
