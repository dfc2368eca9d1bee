// The flow, stage and message command dialogs, and the item command
// "フローの変更".
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

// Commands that take no time and let the flow go on at once.
void InstantDefaults(cEdCommand& cmd, uint8_t parallel)
{
    // The parallel flag is left to the caller: flow control, warp and target pass 1, while stage
    // clear, game wait and message pass 0.
    cmd.m_Time = 0;
    cmd.m_Parallel = parallel;
}

// Keeps its operation, target and flow id in P(0) to P(2). The id combo is usable only with target
// 2, and its stored value has no say in the other cases.
class cFlowControlForm : public cCommandForm {
public:
    cFlowControlForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kFlowControlTemplate, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 1);
        }
        AddCombo(kIdFlowOp, P(0), FlowOpNames);
        AddCombo(kIdFlowOpTarget, P(1), FlowOpTargetNames);
        AddCombo(kIdFlowOpId, P(2), FlowIdNames);
    }
    void Update(iFormView& view) override { view.Enable(kIdFlowOpId, view.Selected(kIdFlowOpTarget) == 2); }
};

class cStageClearForm : public cCommandForm {
public:
    cStageClearForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kStageClearTemplate, cmd, env)
    {
        if (bNew) {
            // P(1) is set to 1 because the stage edit below starts at 1, so a 0 there would lie
            // outside its range.
            InstantDefaults(cmd, 0);
            *P(1) = 1;
        }
        AddCombo(kIdClearMove, P(0), StageMoveNames);
        AddEdit(kIdClearStage, kIdClearStageSpin, P(1), 1, 99);
        AddCheck(kIdClearWarp, P(2));
        AddEdit(kIdClearWarpX, kIdClearWarpXSpin, P(3), 0, 999);
        AddEdit(kIdClearWarpY, kIdClearWarpYSpin, P(4), 0, 999);
    }
    // The stage number matters only for move 1, and the warp position only with the warp box
    // ticked. The two conditions are independent, so a clear can use both, either or neither.
    void Update(iFormView& view) override
    {
        view.Enable(kIdClearStage, view.Selected(kIdClearMove) == 1);
        EnableAll(view, {kIdClearWarpX, kIdClearWarpY}, view.Checked(kIdClearWarp) != 0);
    }
};

class cGameWaitForm : public cCommandForm {
public:
    cGameWaitForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kGameWaitTemplate, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 0);
            *P(0) = 20;
        }
        // The time control is bound to P(0) here and not to cmd.m_Time. A new wait thus has a
        // command time of 0 and a wait length of 20.
        AddEdit(kIdCmdTime, kIdCmdTimeSpin, P(0), 0, 999);
    }
};

// Holds the text in m_Text and the rest in P(0) to P(9). The two variable combos are only a help
// for writing the text: they are bound to members of the form, so their selection does not go into
// the command.
class cMessageForm : public cCommandForm {
public:
    cMessageForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kMessageTemplate, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 0);
            // The pause flag P(8) starts at 1, which agrees with the parallel flag of 0 set just
            // above; AfterStore keeps the two in step from then on.
            cmd.m_Text.clear();
            *P(0) = 0;
            *P(5) = 1;
            *P(6) = 0;
            *P(7) = 30;
            *P(8) = 1;
        }
        AddLines(kIdMessageText, &cmd.m_Text, 39, 29);
        AddCheck(kIdMessageVariables, P(9));
        AddCombo(kIdPlace, P(0), MessagePlaceNames);
        AddEdit(kIdPlaceCellX, kIdPlaceCellXSpin, P(1), 0, 20);
        AddEdit(kIdPlaceCellY, kIdPlaceCellYSpin, P(2), 0, 15);
        AddEdit(kIdPlaceOffsetX, kIdPlaceOffsetXSpin, P(3), -999, 999);
        AddEdit(kIdPlaceOffsetY, kIdPlaceOffsetYSpin, P(4), -999, 999);
        AddCheck(kIdMessageKeepInside, P(5));
        AddCombo(kIdShowDuration, P(6), MessageDurationNames);
        // As in the wait dialog, this is a parameter and not cmd.m_Time: the display time is in
        // P(7), and the command's own time stays 0 for a new message.
        AddEdit(kIdCmdTime, kIdCmdTimeSpin, P(7), 1, 9999);
        AddCheck(kIdShowPause, P(8));
        MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
        MakeVariableItems(m_StageVars, m_Env, kScopeStage);
        AddComboList(kIdMessageCommonVar, &m_CommonVar, &m_CommonVars, 1);
        AddComboList(kIdMessageStageVar, &m_StageVar, &m_StageVars, 1);
        AddButton(kIdCommonVarRename);
        AddButton(kIdStageVarRename);
    }

    void Update(iFormView& view) override
    {
        const int32_t place = view.Selected(kIdPlace);
        // The cell position is used by places 7 and 8 alone. The offset edits are not touched here
        // and stay usable for the other places too.
        EnableAll(view, {kIdPlaceCellX, kIdPlaceCellY}, place == 7 || place == 8);
        UpdateDisplayTime(view, kIdShowDuration, kIdCmdTime, kIdShowPause);
    }

    // A message that pauses the game is not run in parallel.
    void AfterStore() override { m_Cmd.m_Parallel = *P(8) == 0 ? 1 : 0; }

    void OnButton(iFormView& view, uint16_t id) override
    {
        // The id is tested first, so RenameVariable runs only for its own button. If it returns
        // false the lists stay as they are; if true, the list is built again and handed to the
        // combo, which would otherwise keep the old name.
        if (id == kIdCommonVarRename &&
            RenameVariable(m_Env, kScopeCommon, view.Selected(kIdMessageCommonVar), id, true)) {
            MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
            view.SetItemList(kIdMessageCommonVar, &m_CommonVars);
        } else if (id == kIdStageVarRename &&
                   RenameVariable(m_Env, kScopeStage, view.Selected(kIdMessageStageVar), id, false)) {
            MakeVariableItems(m_StageVars, m_Env, kScopeStage);
            view.SetItemList(kIdMessageStageVar, &m_StageVars);
        }
    }

private:
    std::vector<std::string> m_CommonVars;
    std::vector<std::string> m_StageVars;
    int16_t m_CommonVar = 1;  // for reference and renaming only
    int16_t m_StageVar = 1;
};

// A warp goes either by direction and distance (modes 0 and 1) or to a target position (mode 2).
// Both sets of values stay in the move record, and Update enables the set that fits the mode.
class cWarpForm : public cCommandForm {
public:
    cWarpForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kWarpTemplate, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 1);
            // The move has to be created before Move() is used below for a new command.
            cEdMove& move = *cmd.CreateMove();
            move.m_Distance = 2;
            move.m_FlipX = 0;
        }
        cEdMove& move = Move();
        AddCombo(kIdWarpDirMode, &move.m_DirMode, WarpDirModeNames);
        AddCombo(kIdDirection, &move.m_Dir, DirectionNames);
        AddEdit(kIdMoveDistance, kIdMoveDistanceSpin, &move.m_Distance, 0, 64);
        AddEdit(kIdMoveDistancePerClone, kIdMoveDistancePerCloneSpin, &move.m_DistancePerClone, -40, 40);
        AddCombo(kIdWarpTargetType, &move.m_TargetType, WarpTargetTypeNames);
        AddTargetRows();
    }

    void Update(iFormView& view) override
    {
        const int32_t mode = view.Selected(kIdWarpDirMode);
        if (mode == 0 || mode == 1) {
            EnableAll(view, {kIdDirection, kIdMoveDistance, kIdMoveDistancePerClone}, true);
            EnableAll(view,
                      {kIdMoveTargetX, kIdMoveTargetXDot, kIdMoveFlipX, kIdMoveTargetY, kIdMoveTargetYDot, kIdMoveFlipY,
                       kIdWarpTargetType},
                      false);
        } else if (mode == 2) {
            EnableAll(view, {kIdDirection, kIdMoveDistance, kIdMoveDistancePerClone}, false);
            EnableAll(view,
                      {kIdMoveTargetX, kIdMoveTargetXDot, kIdMoveFlipX, kIdMoveTargetY, kIdMoveTargetYDot, kIdMoveFlipY,
                       kIdWarpTargetType},
                      true);
            // This has to follow the enabling above, which turns the flip boxes on for mode 2.
            // Target types 1 and 2 then grey them and also clear their ticks, so going back to
            // another type does not bring the ticks back.
            const int32_t target = view.Selected(kIdWarpTargetType);
            if (target == 1 || target == 2) {
                EnableAll(view, {kIdMoveFlipX, kIdMoveFlipY}, false);
                view.SetCheck(kIdMoveFlipX, 0);
                view.SetCheck(kIdMoveFlipY, 0);
            }
        }
    }
};

class cTargetForm : public cCommandForm {
public:
    cTargetForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kTargetTemplate, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 1);
            *P(4) = 1;
            *P(6) = 1;
        }
        // The parameter numbers do not follow the order of the rows: the range is P(3) although it
        // comes second. Moving a row is harmless to stored commands, but changing its number is
        // not.
        AddCombo(kIdTargetWho, P(0), TargetNames);
        AddCombo(kIdTargetRange, P(3), TargetRangeNames);
        AddEdit(kIdTargetFaction, kIdTargetFactionSpin, P(1), 0, 7);
        AddCheck(kIdTargetAllFactions, P(2));
        AddCheck(kIdTargetUseCharaId, P(8));
        AddEdit(kIdTargetCharaId, kIdTargetCharaIdSpin, P(9), 0, 99);
        AddCheck(kIdTargetNotSelf, P(4));
        AddCheck(kIdTargetNotInvincible, P(5));
        AddCheck(kIdTargetNotGhost, P(6));
        AddCheck(kIdTargetNotBlock, P(7));
    }

    void Update(iFormView& view) override
    {
        const int32_t target = view.Selected(kIdTargetWho);
        // Targets 0 and 1 need no search conditions, so everything is greyed. Target 2 uses all
        // conditions, and target 3 all but the range.
        if (target == 0 || target == 1) {
            EnableAll(view,
                      {kIdTargetRange, kIdTargetFaction, kIdTargetCharaId, kIdTargetAllFactions, kIdTargetUseCharaId,
                       kIdTargetNotSelf, kIdTargetNotInvincible, kIdTargetNotGhost, kIdTargetNotBlock},
                      false);
        } else if (target == 2 || target == 3) {
            view.Enable(kIdTargetRange, target == 2);
            EnableAll(view,
                      {kIdTargetAllFactions, kIdTargetUseCharaId, kIdTargetNotSelf, kIdTargetNotInvincible,
                       kIdTargetNotGhost, kIdTargetNotBlock},
                      true);
            // These two edits depend on check boxes with opposite senses: ticking all factions
            // greys the faction, while ticking the character id box opens the id.
            view.Enable(kIdTargetFaction, view.Checked(kIdTargetAllFactions) == 0);
            view.Enable(kIdTargetCharaId, view.Checked(kIdTargetUseCharaId) != 0);
        }
    }
};

// The item command "フローの変更": what it does to the hero's flows, and
// its flows, edited in the character flow page run as a dialog.
class cFlowOpForm : public cCommandForm {
public:
    // Takes no bNew flag and sets no defaults, so the dialog shows the command's parameters as
    // they are.
    cFlowOpForm(cEdCommand& cmd, const sFlowEnv& env) : cCommandForm(kFlowOpTemplate, cmd, env)
    {
        AddCombo(kIdFlowOp, P(0), ItemFlowOpNames);
        AddCombo(kIdFlowOpId, P(1), ItemFlowDeleteIdNames);
        AddButton(kIdFlowOpFlows);
    }

    std::string Caption() const override { return CommandName(1, 1); }

    void Update(iFormView& view) override
    {
        const int32_t op = view.Selected(kIdFlowOp);
        // Operation 0 uses the flows alone, 2 the id alone and 1 both. For any other selection the
        // controls keep their state.
        if (op >= 0 && op <= 2) {
            view.Enable(kIdFlowOpId, op != 0);
            view.Enable(kIdFlowOpFlows, op != 2);
        }
    }

    // The flows are edited in place: once the flow page ended with OK, a
    // later Cancel of this dialog does not restore them.
    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id != kIdFlowOpFlows || !m_Env.pServices) {
            return;
        }
        sItemFlowEdit edit;
        edit.pFlows = &m_Cmd.m_FlowList;
        // Operation and id come from the combos as they stand now, not from P(0) and P(1), which
        // may still hold the older values.
        edit.Operation = view.Selected(kIdFlowOp);
        edit.Id = view.Selected(kIdFlowOpId);
        // Makes sure the flow page gets at least one flow to edit. The pointer taken above stays
        // valid, since it points to the vector and not to its elements.
        if (m_Cmd.m_FlowList.empty()) {
            m_Cmd.m_FlowList.push_back(cEdFlow());
        }
        m_Env.pServices->EditItemFlows(edit);
    }
};

}  // namespace

// Returns nullptr for a code outside these seven. As with the shot dialogs, cmd must outlive the
// form: its rows point into it, and AfterStore and the flow button use it later.
std::unique_ptr<cFlowForm> MakeStageForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case kFlowControlTemplate: return std::make_unique<cFlowControlForm>(cmd, bNew, env);
    case kStageClearTemplate: return std::make_unique<cStageClearForm>(cmd, bNew, env);
    case kGameWaitTemplate: return std::make_unique<cGameWaitForm>(cmd, bNew, env);
    case kMessageTemplate: return std::make_unique<cMessageForm>(cmd, bNew, env);
    case kWarpTemplate: return std::make_unique<cWarpForm>(cmd, bNew, env);
    case kTargetTemplate: return std::make_unique<cTargetForm>(cmd, bNew, env);
    case kFlowOpTemplate: return std::make_unique<cFlowOpForm>(cmd, env);
    default: return nullptr;
    }
}
