// The status, item and code command dialogs.
#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandFormKit.h"
#include "editor/flows/OperandSides.h"
#include "editor/flows/StateLists.h"

namespace {

// Defaults of a command just created: no time, and parallel. The constructors call it under bNew,
// so opening an existing command keeps its stored time and flag.
void InstantParallel(cEdCommand& cmd)
{
    cmd.m_Time = 0;
    cmd.m_Parallel = 1;
}

// Status operation (215): A op B, A a status of an owner or a variable, B
// a constant, a random number, a status or a variable.
class cStatusOpForm : public cCommandForm {
public:
    cStatusOpForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kStatusOpTemplate, cmd, env)
    {
        if (bNew) {
            // The variable combos count from 1, so a new command needs 1 in P(2) and P(11) to
            // start on the first variable. P(16) starts the bar box ticked.
            InstantParallel(cmd);
            *P(2) = 1;
            *P(11) = 1;
            *P(16) = 1;
        }
        MakeStatusItems(m_LeftStatuses, StatusTableOf(*P(3)));
        MakeStatusItems(m_RightStatuses, StatusTableOf(*P(12)));
        // The flag is true where the side shows status 0: the left with kind 0 and P(4) at 0, the
        // right with kind 2 and P(13) at 0.
        FillSideVariables(m_LeftVars, env, *P(0) == 0 && *P(4) == 0, *P(1));
        FillSideVariables(m_RightVars, env, *P(6) == 2 && *P(13) == 0, *P(10));
        AddCombo(kIdLeftKind, P(0), LeftOperandNames);
        AddCombo(kIdLeftOwner, P(3), SubjectSystemNames);
        AddComboList(kIdLeftStatus, P(4), &m_LeftStatuses);
        AddCombo(kIdLeftScope, P(1), VarScopeNames);
        AddComboList(kIdLeftVar, P(2), &m_LeftVars, 1);
        AddButton(kIdLeftRename);
        AddCheck(kIdStatusOpShowBar, P(16));
        AddCheck(kIdStatusOpIgnoreInvincible, P(17));
        AddCombo(kIdStatusOpOperator, P(5), StatusOperatorNames);
        AddCombo(kIdRightKind, P(6), RightOperandNames);
        AddEdit(kIdRightValue, kIdRightValueSpin, P(7), -999999, 999999);
        AddEdit(kIdRightMin, kIdRightMinSpin, P(8), -999999, 999999);
        AddEdit(kIdRightMax, kIdRightMaxSpin, P(9), -999999, 999999);
        AddCombo(kIdRightOwner, P(12), SubjectSystemNames);
        AddComboList(kIdRightStatus, P(13), &m_RightStatuses);
        AddCombo(kIdRightScope, P(10), VarScopeNames);
        AddComboList(kIdRightVar, P(11), &m_RightVars, 1);
        AddButton(kIdRightRename);
        AddCheck(kIdOperandPercent, P(14));
        AddCombo(kIdStatusOpCalcType, P(15), CalcTypeNames);
    }

    // Both status steps pass false, so opening the dialog sets up ranges and boxes without
    // recording a last status. Update then fills the lists and settles which controls are usable.
    void Init(iFormView& view) override
    {
        OnStatusChanged(view, kIdLeftStatus, false);
        OnStatusChanged(view, kIdRightStatus, false);
        Update(view);
    }

    // Brings both sides in line with the kinds and owners now selected. A status list is rebuilt
    // just while its side shows a status, as a variable or a constant has no owner's table to
    // list.
    void Update(iFormView& view) override
    {
        const bool bLeftStatus = view.Selected(kIdLeftKind) == 0;
        EnableAll(view, {kIdLeftOwner, kIdLeftStatus}, bLeftStatus);
        view.Enable(kIdLeftScope, !bLeftStatus);
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        if (bLeftStatus) {
            MakeStatusItems(m_LeftStatuses, StatusTableOf(view.Selected(kIdLeftOwner)));
            view.SetItemList(kIdLeftStatus, &m_LeftStatuses);
        }
        const int32_t right = view.Selected(kIdRightKind);
        if (right == 2) {
            MakeStatusItems(m_RightStatuses, StatusTableOf(view.Selected(kIdRightOwner)));
            view.SetItemList(kIdRightStatus, &m_RightStatuses);
        }
        // The box needs a status of owner 0 or 1 on the left; a variable there disables it even if
        // the owner combo still holds such an owner.
        view.Enable(kIdStatusOpIgnoreInvincible, bLeftStatus && IsCharacter(view.Selected(kIdLeftOwner)));
        EnableRightOperand(view);
        UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
    }

    // The status steps follow the status shown on each side: when its
    // combo changes, and when the owner or the operand kind that decides
    // its table and ranges does.
    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        if (id == kIdLeftStatus || id == kIdRightStatus) {
            OnStatusChanged(view, id, true);
            return;
        }
        // Update goes first so that the status combos hold the new owner's list when
        // OnStatusChanged reads them.
        Update(view);
        // The right kind is in this test too, because the left status supplies the range of the
        // right operand's edits and the state of its percent box.
        if (id == kIdLeftOwner || id == kIdLeftKind || id == kIdRightKind) {
            OnStatusChanged(view, kIdLeftStatus, true);
        }
        if (id == kIdRightOwner || id == kIdRightKind) {
            OnStatusChanged(view, kIdRightStatus, true);
        }
    }

    // The names are written with the editor's other saves of the file.
    void OnButton(iFormView& view, uint16_t id) override
    {
        const bool bLeft = id == kIdLeftRename;
        if (!bLeft && id != kIdRightRename) {
            return;
        }
        const uint16_t combo = bLeft ? kIdLeftVar : kIdRightVar;
        const int32_t n = view.Selected(combo);
        if (n == 0) {
            if (m_Env.pServices) {
                m_Env.pServices->Beep();
            }
            return;
        }
        // Renaming needs the side to be a variable: kind 1 on the left, 3 on the right.
        if (view.Selected(bLeft ? kIdLeftKind : kIdRightKind) != (bLeft ? 1 : 3)) {
            return;
        }
        const int32_t scope = view.Selected(bLeft ? kIdLeftScope : kIdRightScope);
        if (RenameVariable(m_Env, scope, n, id, false)) {
            std::vector<std::string>& vars = bLeft ? m_LeftVars : m_RightVars;
            MakeVariableItems(vars, m_Env, scope);
            view.SetItemList(combo, &vars);
        }
    }

private:
    static bool IsCharacter(int32_t owner) { return owner == 0 || owner == 1; }

    // Applies the status of one side. The left one sets the operand range, the percent box, the
    // calculation type and the bar box; the right one touches just its variable side. Init passes
    // bInitialised as false, OnNotify as true.
    void OnStatusChanged(iFormView& view, uint16_t id, bool bInitialised)
    {
        // A variable on the left has no status row, so the two controls that depend on one are
        // disabled and the last status stays as it was.
        if (id == kIdLeftStatus && view.Selected(kIdLeftKind) == 1) {
            EnableAll(view, {kIdStatusOpShowBar, kIdStatusOpCalcType}, false);
            return;
        }
        if (id == kIdRightStatus && view.Selected(kIdRightKind) != 2) {
            return;
        }
        const int32_t b = view.Selected(id);
        if (id == kIdRightStatus) {
            UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
            return;
        }
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        const int32_t owner = view.Selected(kIdLeftOwner);
        if (const StatusEntry* pRow = StatusTableOf(owner).Find(b)) {
            SetOperandRange(view, *pRow);
            // Owner 0 with status 1 loses the percent box and gains calculation type and bar.
            // Owner 2 with status 1 fails IsCharacter, so bOpPercent of the row decides and the
            // other two are off.
            if (IsCharacter(owner) && (b == 1 || b == 2)) {  // HP, SP
                view.Enable(kIdOperandPercent, false);
                EnableAll(view, {kIdStatusOpCalcType, kIdStatusOpShowBar}, true);
            } else {
                view.Enable(kIdOperandPercent, pRow->bOpPercent != 0);
                EnableAll(view, {kIdStatusOpCalcType, kIdStatusOpShowBar}, false);
            }
        }
        // pLastStatus points outside the form, so the value carries over to the next dialog. With
        // 3 stored and 5 chosen the edits are rechecked and 5 is kept; with -1 stored the choice
        // is recorded without a recheck.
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
        for (uint16_t id : {kIdRightValue, kIdRightMin, kIdRightMax}) {
            view.SetValue(id, view.Typed(id));
        }
    }

    // The combos were given the addresses of these vectors, so they are refilled in place and live
    // as long as the form.
    std::vector<std::string> m_LeftStatuses;
    std::vector<std::string> m_RightStatuses;
    std::vector<std::string> m_LeftVars;
    std::vector<std::string> m_RightVars;
};

// Status operation 2 (266): a state of the owner set to one of its values.
class cStatusOp2Form : public cCommandForm {
public:
    cStatusOp2Form(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kStatusOp2Template, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
        }
        m_Lists.FillRows(*P(0), 0);
        const StateEntry* pRow = m_Lists.FillValues(*P(0), *P(1));
        AddCombo(kIdStateSubject, P(0), SubjectSystemNames);
        AddComboList(kIdStateRow, P(1), &m_Lists.Rows);
        // Min is the value of the first name: with Min -1, a stored 0 selects the second name. A
        // row the table lacks gives an empty list counted from 0.
        AddComboList(kIdStateValue, P(2), &m_Lists.Values, pRow ? pRow->Min : 0);
    }

    void Init(iFormView& view) override
    {
        m_Lists.ShowValues(view);
        Update(view);
    }

    void Update(iFormView& view) override { m_Lists.ShowRows(view, 0); }

    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        if (id == kIdStateRow) {
            m_Lists.ShowValues(view);
        } else {
            Update(view);
        }
    }

private:
    sStateLists m_Lists;
};

// Item command: the palette combo decides whose items the entry combo lists, and Update refills
// m_Items from the selected palette.
class cItemGetForm : public cCommandForm {
public:
    cItemGetForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kItemGetTemplate, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
            *P(1) = 1;
        }
        AddCombo(kIdItemGetPalette, P(0), m_Env.CommonPaletteOnly() ? CommonPaletteOnlyNames : PaletteNames);
        MakePaletteItems(m_Items, m_Env, ePaletteList::Item, *P(0));
        AddComboList(kIdItemGetEntry, P(1), &m_Items, 1);
        AddLabel(kIdItemGetNote);
    }

    // The note on taking an item that carries "フローの変更" concerns the
    // flows of characters.
    void Init(iFormView& view) override
    {
        view.Show(kIdItemGetNote,
                  m_Env.Owner == eFlowOwner::Chara || (m_Env.Owner == eFlowOwner::Item && m_Env.bItemFlows));
        Update(view);
    }

    void Update(iFormView& view) override
    {
        MakePaletteItems(m_Items, m_Env, ePaletteList::Item, view.Selected(kIdItemGetPalette));
        view.SetItemList(kIdItemGetEntry, &m_Items);
    }

private:
    std::vector<std::string> m_Items;
};

// Code line command. The two variable combos bind to members of the form and not to the command,
// so they serve for looking up and renaming variables, and their choice is lost with the dialog.
class cCodeRunForm : public cCommandForm {
public:
    cCodeRunForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kCodeRunTemplate, cmd, env)
    {
        if (bNew) {
            InstantParallel(cmd);
        }
        AddText(kIdCodeText, &cmd.m_Text, kCodeLength, false);
        MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
        MakeVariableItems(m_StageVars, m_Env, kScopeStage);
        AddComboList(kIdCodeCommonVar, &m_CommonVar, &m_CommonVars, 1);
        AddButton(kIdCommonVarRename);
        AddComboList(kIdCodeStageVar, &m_StageVar, &m_StageVars, 1);
        AddButton(kIdStageVarRename);
    }

    // The line is checked as it would be stored; errors keep the dialog
    // open (the checker shows them).
    bool CanStore(iFormView& view) override
    {
        // TextOf is needed because CanStore runs before the controls are written to m_Text.
        // Without services there is no checker and the line is accepted.
        return !m_Env.pServices || m_Env.pServices->CheckExpression(view.TextOf(kIdCodeText));
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id == kIdCommonVarRename &&
            RenameVariable(m_Env, kScopeCommon, view.Selected(kIdCodeCommonVar), id, true)) {
            MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
            view.SetItemList(kIdCodeCommonVar, &m_CommonVars);
        } else if (id == kIdStageVarRename &&
                   RenameVariable(m_Env, kScopeStage, view.Selected(kIdCodeStageVar), id, false)) {
            MakeVariableItems(m_StageVars, m_Env, kScopeStage);
            view.SetItemList(kIdCodeStageVar, &m_StageVars);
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

// The codes are template ids. A code with no form here gives null, which NewKindDialog also
// answers with null. The forms bind to cmd, so it must outlive them.
std::unique_ptr<cFlowForm> MakeStatusForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case kStatusOpTemplate: return std::make_unique<cStatusOpForm>(cmd, bNew, env);
    case kStatusOp2Template: return std::make_unique<cStatusOp2Form>(cmd, bNew, env);
    case kItemGetTemplate: return std::make_unique<cItemGetForm>(cmd, bNew, env);
    case kCodeRunTemplate: return std::make_unique<cCodeRunForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
