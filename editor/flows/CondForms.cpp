/*
 * Builds the dialog forms for editing a condition, one form class per kind. MakeCondForm creates
 * the form, whose constructor sets starting values for a new condition and ties each control to a
 * field of the cEdCond. Forms with dependent lists keep the item texts in members, refill them
 * when a controlling combo changes, and then hand them to the view again. The status form is the
 * most involved: its two operand sides share controls between statuses and variables, and the left
 * status also sets the limits of the right side's edits.
 */
#include "editor/flows/CondForms.h"

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/FlowNames.h"
#include "editor/flows/OperandSides.h"
#include "editor/flows/StateLists.h"

// Indexed by condition kind, with entry 0 for no kind. CondKindOfButton returns the index it
// finds, so the order must follow the kCond constants that MakeCondForm switches on.
const sCondKindEntry CondKindEntries[kCondKindCount] = {
    {0, 0},
    {kIdChooserButton1, kCommonVarCondTemplate},
    {kIdChooserButton2, kStageVarCondTemplate},
    {kIdChooserButton3, kCharaVarCondTemplate},
    {kIdChooserButton4, kStatusCondTemplate},
    {kIdChooserButton5, kStatusCond2Template},
    {kIdChooserButton6, kStatusCond3Template},
    {kIdChooserButton7, kDistanceCondTemplate},
};

bool CondKindOffered(int32_t kind, bool bDistanceAllowed, const sFlowEnv& env)
{
    // A distance condition is available when the caller allows it or when layer 1 is active. The
    // other kinds need no more than a valid number; 0 is refused.
    if (kind == kCondDistance) {
        return bDistanceAllowed || env.ActiveLayer == 1;
    }
    return kind > 0 && kind < kCondKindCount;
}

int32_t CondKindOfButton(uint16_t buttonId)
{
    // The search starts at 1 because entry 0 has no button. A result of 0 means that the button
    // does not choose a kind.
    for (int32_t kind = 1; kind < kCondKindCount; ++kind) {
        if (CondKindEntries[kind].ButtonId == buttonId) {
            return kind;
        }
    }
    return 0;
}

namespace {

// Limits given to the value edits of the variable and status forms when they are built; in the
// status form, LeftStatusStep later sets the range from the chosen status.
constexpr double kValueMin = -999999;
constexpr double kValueMax = 999999;

// Common base that keeps the edited condition by reference. The controls are given addresses of
// its fields, so the condition must outlive the form and must not move while the form is open.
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
        // The list handed to the combo is the member m_Vars, which lives as long as the form; a
        // local vector would leave the combo with a dangling pointer. The final 1 matches variable
        // numbers that start at 1, so the first item is variable 1.
        MakeVariableItems(m_Vars, m_Env, scope);
        AddComboList(comboId, &cond.m_LeftVarNo, &m_Vars, 1);
        AddEdit(kIdCondValue, kIdCondValueSpin, &cond.m_Value, kValueMin, kValueMax);
        AddCombo(kIdCondCompare, &cond.m_Compare, CompareNames);
        AddButton(kIdCondRename);
    }

    // The common names are written at once; stage names go with the stage.
    void OnButton(iFormView& view, uint16_t id) override
    {
        // The list is rebuilt only after RenameVariable reports a change. SetItemList is then
        // needed as well, because refilling the vector alone does not tell the view that the texts
        // are different.
        if (id == kIdCondRename &&
            RenameVariable(m_Env, m_Scope, view.Selected(m_ComboId), id, m_Scope == kScopeCommon)) {
            MakeVariableItems(m_Vars, m_Env, m_Scope);
            view.SetItemList(m_ComboId, &m_Vars);
        }
    }

private:
    int32_t m_Scope;
    uint16_t m_ComboId;
    std::vector<std::string> m_Vars;
};

// Character variables have a fixed name list, so unlike cVarCondForm this form needs neither a
// rename button nor a list of its own.
class cCharaVarCondForm : public cCondForm {
public:
    cCharaVarCondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(kCharaVarCondTemplate, cond, env)
    {
        if (bNew) {
            cond.m_LeftVarNo = 1;
        }
        AddCombo(kIdCondCharaVar, &cond.m_LeftVarNo, CharaVarNames, 1);
        AddEdit(kIdCondValue, kIdCondValueSpin, &cond.m_Value, kValueMin, kValueMax);
        AddCombo(kIdCondCompare, &cond.m_Compare, CompareNames);
    }
};

// Status condition (269): a status or a variable compared with a constant,
// a random number, a status or a variable.
class cStatusCondForm : public cCondForm {
public:
    cStatusCondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(kStatusCondTemplate, cond, env)
    {
        if (bNew) {
            cond.m_LeftVarNo = 1;
            cond.m_RightVarNo = 1;
        }
        // The lists are first filled from the stored condition, as there is no view yet to ask.
        // Once the form is shown, Update fills the same vectors from what the combos show.
        MakeStatusItems(m_LeftStatuses, StatusTableOf(cond.m_LeftTarget));
        MakeStatusItems(m_RightStatuses, StatusTableOf(cond.m_RightTarget));
        // Each side has one variable list for two uses: character variables when the side is a
        // status of a character with status 0, otherwise the variables of the chosen scope. A
        // status side is kind 0 on the left but kind 2 on the right.
        FillSideVariables(m_LeftVars, env, IsCharaVar(cond.m_LeftKind == 0, cond.m_LeftTarget, cond.m_LeftStatus),
                          cond.m_LeftScope);
        FillSideVariables(m_RightVars, env, IsCharaVar(cond.m_RightKind == 2, cond.m_RightTarget, cond.m_RightStatus),
                          cond.m_RightScope);
        const cNameList& subjects = SubjectList(env, true);
        AddCombo(kIdLeftKind, &cond.m_LeftKind, LeftOperandNames);
        AddCombo(kIdLeftOwner, &cond.m_LeftTarget, subjects);
        AddComboList(kIdLeftStatus, &cond.m_LeftStatus, &m_LeftStatuses);
        AddCombo(kIdLeftScope, &cond.m_LeftScope, VarScopeNames);
        AddComboList(kIdLeftVar, &cond.m_LeftVarNo, &m_LeftVars, 1);
        AddButton(kIdLeftRename);
        AddCombo(kIdStatusCondCompare, &cond.m_Compare, CompareNames);
        AddCombo(kIdRightKind, &cond.m_RightKind, RightOperandNames);
        AddEdit(kIdRightValue, kIdRightValueSpin, &cond.m_Value, kValueMin, kValueMax);
        AddEdit(kIdRightMin, kIdRightMinSpin, &cond.m_RandMin, kValueMin, kValueMax);
        AddEdit(kIdRightMax, kIdRightMaxSpin, &cond.m_RandMax, kValueMin, kValueMax);
        AddCombo(kIdRightOwner, &cond.m_RightTarget, subjects);
        AddComboList(kIdRightStatus, &cond.m_RightStatus, &m_RightStatuses);
        AddCombo(kIdRightScope, &cond.m_RightScope, VarScopeNames);
        AddComboList(kIdRightVar, &cond.m_RightVarNo, &m_RightVars, 1);
        AddButton(kIdRightRename);
        AddCheck(kIdOperandPercent, &cond.m_Percent);
    }

    void Init(iFormView& view) override
    {
        LeftStatusStep(view);
        RightStatusStep(view);
        Update(view);
    }

    void Update(iFormView& view) override
    {
        // Left kind 0 is a status, anything else a variable. The two groups of controls are
        // switched in opposite directions, so only the fields that count can be edited.
        const bool bStatus = view.Selected(kIdLeftKind) == 0;
        EnableAll(view, {kIdLeftOwner, kIdLeftStatus}, bStatus);
        EnableAll(view, {kIdLeftScope, kIdLeftVar, kIdLeftRename}, !bStatus);
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        // The chosen owner decides which status table applies, so the items are made again on
        // every update and then passed to the view.
        MakeStatusItems(m_LeftStatuses, StatusTableOf(view.Selected(kIdLeftOwner)));
        view.SetItemList(kIdLeftStatus, &m_LeftStatuses);
        MakeStatusItems(m_RightStatuses, StatusTableOf(view.Selected(kIdRightOwner)));
        view.SetItemList(kIdRightStatus, &m_RightStatuses);
        EnableRightOperand(view);
        UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
    }

    // The status steps follow the status shown on each side: when its
    // combo changes, and when the subject or the operand kind that decides
    // its table and ranges does.
    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        // Update has to run before the steps: after a change of owner it puts the new owner's
        // statuses in the combo, and LeftStatusStep then looks up the selected status in that
        // owner's table.
        Update(view);
        if (id == kIdLeftStatus || id == kIdLeftOwner || id == kIdLeftKind || id == kIdRightKind) {
            LeftStatusStep(view);
        }
        if (id == kIdRightStatus || id == kIdRightOwner || id == kIdRightKind) {
            RightStatusStep(view);
        }
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id == kIdLeftRename) {
            Rename(view, kIdLeftVar, kIdLeftScope, id, m_LeftVars);
        } else if (id == kIdRightRename) {
            Rename(view, kIdRightVar, kIdRightScope, id, m_RightVars);
        }
    }

private:
    // The status "キャラ変数" of a character.
    static bool IsCharaVar(bool bStatusSide, int32_t subject, int32_t status)
    {
        // Subject 2 is the system, whose status 0 is an ordinary value, so it is excluded here.
        return bStatusSide && subject != 2 && status == 0;
    }

    // The left status decides the range of the operand edits and whether
    // "％で指定" may be used.
    void LeftStatusStep(iFormView& view)
    {
        // When the left side is a variable there is no status to take limits from, so the range
        // and the percent box stay as they were. The same happens when the table has no row for
        // the selection.
        if (view.Selected(kIdLeftKind) != 0) {
            return;
        }
        UpdateVariableSide(view, m_Env, kLeftOperand, m_LeftVars);
        const StatusEntry* pRow = StatusTableOf(view.Selected(kIdLeftOwner)).Find(view.Selected(kIdLeftStatus));
        if (!pRow) {
            return;
        }
        SetOperandRange(view, *pRow);
        view.Enable(kIdOperandPercent, pRow->bCondPercent != 0);
        // Disabling the box would leave an earlier tick in place, so it is also cleared; otherwise
        // a status that does not allow percent could keep the setting.
        if (!pRow->bCondPercent) {
            view.SetCheck(kIdOperandPercent, 0);
        }
    }

    // Refreshes the variable list if the right side is a status (kind 2). It sets no range, since
    // that depends on the left status.
    void RightStatusStep(iFormView& view)
    {
        if (view.Selected(kIdRightKind) == 2) {
            UpdateVariableSide(view, m_Env, kRightOperand, m_RightVars);
        }
    }

    void Rename(iFormView& view, uint16_t combo, uint16_t scopeCombo, uint16_t button, std::vector<std::string>& vars)
    {
        // One routine serves both sides, each passing its own combos and list. A scope other than
        // common or stage ends here, before anything is renamed.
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
    cState2CondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(kStatusCond2Template, cond, env)
    {
        if (bNew) {
            // Starts at row 1, the first one offered for a character; row 0 is left out of that
            // list.
            cond.m_LeftStatus = 1;
        }
        m_Lists.FillRows(cond.m_LeftTarget, RowOffset(cond.m_LeftTarget));
        // The rows depend on the subject and the values on the subject and the row. The row found
        // also supplies the number of the first value: with a Min of 2, the first item stands for
        // 2. Without a row the numbering starts at 0.
        const StateEntry* pRow = m_Lists.FillValues(cond.m_LeftTarget, cond.m_LeftStatus);
        AddCombo(kIdStateSubject, &cond.m_LeftTarget, SubjectList(env, true));
        AddComboList(kIdStateRow, &cond.m_LeftStatus, &m_Lists.Rows, RowOffset(cond.m_LeftTarget));
        // The chosen state value is stored in m_LeftVarNo, the field that holds a variable number
        // in the other kinds.
        AddComboList(kIdStateValue, &cond.m_LeftVarNo, &m_Lists.Values, pRow ? pRow->Min : 0);
        AddCombo(kIdCondCompare, &cond.m_Compare, CompareNames);
    }

    void Init(iFormView& view) override
    {
        m_Lists.ShowValues(view);
        Update(view);
    }

    void Update(iFormView& view) override { m_Lists.ShowRows(view, RowOffset(view.Selected(kIdStateSubject))); }

    void OnNotify(iFormView& view, uint16_t id, uint32_t) override
    {
        // A new row changes just the possible values, so the row list is left alone. Other
        // notifications go to Update, which reads the subject and shows the rows again.
        if (id == kIdStateRow) {
            m_Lists.ShowValues(view);
        } else {
            Update(view);
        }
    }

private:
    // System states (subject 2) are numbered from 0 and character states from 1. The constructor
    // and Update must use the same offset, or the combo's items would stand for the wrong rows.
    static int32_t RowOffset(int32_t subject) { return subject == 2 ? 0 : 1; }

    sStateLists m_Lists;
};

// Takes no bNew, because a new condition of this kind keeps the values the cEdCond already has.
class cState3CondForm : public cCondForm {
public:
    cState3CondForm(cEdCond& cond, const sFlowEnv& env) : cCondForm(kStatusCond3Template, cond, env)
    {
        AddCombo(kIdStateSubject, &cond.m_LeftTarget, SubjectList(env, false));
        AddCombo(kIdStateRow, &cond.m_LeftStatus, State3Names);
        AddCombo(kIdCondCompare, &cond.m_Compare, StateJudgeNames);
    }
};

class cDistanceCondForm : public cCondForm {
public:
    cDistanceCondForm(cEdCond& cond, bool bNew, const sFlowEnv& env) : cCondForm(kDistanceCondTemplate, cond, env)
    {
        if (bNew) {
            // The starting distance of 10 lies within the 0 to 40 the edit accepts. It goes into
            // m_Value, the field the variable and status forms use for their constant.
            cond.m_Value = 10;
        }
        AddCombo(kIdDistanceShape, &cond.m_Shape, DistanceDirNames);
        AddEdit(kIdDistanceValue, kIdDistanceValueSpin, &cond.m_Value, 0, 40);
        AddCombo(kIdCondCompare, &cond.m_Compare, DistanceJudgeNames);
    }
};

}  // namespace

// The caller owns the returned form and gets nullptr for kind 0 or an unknown kind, so it must
// test the result. Pass bNew only for a fresh condition: most constructors then overwrite fields
// of cond at once, for example setting the variable number to 1, before the user has changed
// anything.
std::unique_ptr<cFlowForm> MakeCondForm(int32_t kind, cEdCond& cond, bool bNew, const sFlowEnv& env)
{
    switch (kind) {
    case kCondCommonVar:
        return std::make_unique<cVarCondForm>(kCommonVarCondTemplate, cond, bNew, env, kScopeCommon, kIdCondCommonVar);
    case kCondStageVar:
        return std::make_unique<cVarCondForm>(kStageVarCondTemplate, cond, bNew, env, kScopeStage, kIdCondStageVar);
    case kCondCharaVar: return std::make_unique<cCharaVarCondForm>(cond, bNew, env);
    case kCondStatus: return std::make_unique<cStatusCondForm>(cond, bNew, env);
    case kCondState: return std::make_unique<cState2CondForm>(cond, bNew, env);
    case kCondState3: return std::make_unique<cState3CondForm>(cond, env);
    case kCondDistance: return std::make_unique<cDistanceCondForm>(cond, bNew, env);
    default: return nullptr;
    }
}
