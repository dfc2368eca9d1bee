// The flow, stage and message command dialogs, and the item command
// "フローの変更".
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

// Commands that take no time and let the flow go on at once.
void InstantDefaults(cEdCommand& cmd, uint8_t parallel)
{
    cmd.m_Time = 0;
    cmd.m_Parallel = parallel;
}

class cFlowControlForm : public cCommandForm {
public:
    cFlowControlForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(225, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 1);
        }
        AddCombo(1178, P(0), FlowOpNames);
        AddCombo(11175, P(1), FlowOpTargetNames);
        AddCombo(1096, P(2), FlowIdNames);
    }
    void Update(iFormView& view) override { view.Enable(1096, view.Selected(11175) == 2); }
};

class cStageClearForm : public cCommandForm {
public:
    cStageClearForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(245, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 0);
            *P(1) = 1;
        }
        AddCombo(1313, P(0), StageMoveNames);
        AddEdit(1314, 1315, P(1), 1, 99);
        AddCheck(1437, P(2));
        AddEdit(1316, 1317, P(3), 0, 999);
        AddEdit(1318, 1319, P(4), 0, 999);
    }
    void Update(iFormView& view) override
    {
        view.Enable(1314, view.Selected(1313) == 1);
        EnableAll(view, {1316, 1318}, view.Checked(1437) != 0);
    }
};

class cGameWaitForm : public cCommandForm {
public:
    cGameWaitForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(244, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 0);
            *P(0) = 20;
        }
        AddEdit(1113, 1114, P(0), 0, 999);
    }
};

class cMessageForm : public cCommandForm {
public:
    cMessageForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(239, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 0);
            cmd.m_Text.clear();
            *P(0) = 0;
            *P(5) = 1;
            *P(6) = 0;
            *P(7) = 30;
            *P(8) = 1;
        }
        AddLines(1002, &cmd.m_Text, 39, 29);
        AddCheck(1235, P(9));
        AddCombo(1232, P(0), MessagePlaceNames);
        AddEdit(1206, 1207, P(1), 0, 20);
        AddEdit(1210, 1211, P(2), 0, 15);
        AddEdit(1040, 1045, P(3), -999, 999);
        AddEdit(1048, 1049, P(4), -999, 999);
        AddCheck(1234, P(5));
        AddCombo(1233, P(6), MessageDurationNames);
        AddEdit(1113, 1114, P(7), 1, 9999);
        AddCheck(1231, P(8));
        MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
        MakeVariableItems(m_StageVars, m_Env, kScopeStage);
        AddComboList(1046, &m_CommonVar, &m_CommonVars, 1);
        AddComboList(1050, &m_StageVar, &m_StageVars, 1);
        AddButton(1378);
        AddButton(1051);
    }

    void Update(iFormView& view) override
    {
        const int32_t place = view.Selected(1232);
        EnableAll(view, {1206, 1210}, place == 7 || place == 8);
        UpdateDisplayTime(view, 1233, 1113, 1231);
    }

    // A message that pauses the game is not run in parallel.
    void AfterStore() override { m_Cmd.m_Parallel = *P(8) == 0 ? 1 : 0; }

    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id == 1378 && RenameVariable(m_Env, kScopeCommon, view.Selected(1046), id, true)) {
            MakeVariableItems(m_CommonVars, m_Env, kScopeCommon);
            view.SetItemList(1046, &m_CommonVars);
        } else if (id == 1051 && RenameVariable(m_Env, kScopeStage, view.Selected(1050), id, false)) {
            MakeVariableItems(m_StageVars, m_Env, kScopeStage);
            view.SetItemList(1050, &m_StageVars);
        }
    }

private:
    std::vector<std::string> m_CommonVars;
    std::vector<std::string> m_StageVars;
    int16_t m_CommonVar = 1;  // for reference and renaming only
    int16_t m_StageVar = 1;
};

class cWarpForm : public cCommandForm {
public:
    cWarpForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(264, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 1);
            cEdMove& move = *cmd.CreateMove();
            move.m_Distance = 2;
            move.m_FlipX = 0;
        }
        cEdMove& move = Move();
        AddCombo(1127, &move.m_DirMode, WarpDirModeNames);
        AddCombo(1128, &move.m_Dir, DirectionNames);
        AddEdit(1122, 1123, &move.m_Distance, 0, 64);
        AddEdit(11240, 11270, &move.m_DistancePerClone, -40, 40);
        AddCombo(1129, &move.m_TargetType, WarpTargetTypeNames);
        AddTargetRows();
    }

    void Update(iFormView& view) override
    {
        const int32_t mode = view.Selected(1127);
        if (mode == 0 || mode == 1) {
            EnableAll(view, {1128, 1122, 11240}, true);
            EnableAll(view, {1135, 1137, 1144, 1388, 1390, 1145, 1129}, false);
        } else if (mode == 2) {
            EnableAll(view, {1128, 1122, 11240}, false);
            EnableAll(view, {1135, 1137, 1144, 1388, 1390, 1145, 1129}, true);
            const int32_t target = view.Selected(1129);
            if (target == 1 || target == 2) {
                EnableAll(view, {1144, 1145}, false);
                view.SetCheck(1144, 0);
                view.SetCheck(1145, 0);
            }
        }
    }
};

class cTargetForm : public cCommandForm {
public:
    cTargetForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(265, cmd, env)
    {
        if (bNew) {
            InstantDefaults(cmd, 1);
            *P(4) = 1;
            *P(6) = 1;
        }
        AddCombo(1390, P(0), TargetNames);
        AddCombo(1391, P(3), TargetRangeNames);
        AddEdit(1261, 1262, P(1), 0, 7);
        AddCheck(1397, P(2));
        AddCheck(1395, P(8));
        AddEdit(1263, 1264, P(9), 0, 99);
        AddCheck(1392, P(4));
        AddCheck(1393, P(5));
        AddCheck(1396, P(6));
        AddCheck(1394, P(7));
    }

    void Update(iFormView& view) override
    {
        const int32_t target = view.Selected(1390);
        if (target == 0 || target == 1) {
            EnableAll(view, {1391, 1261, 1263, 1397, 1395, 1392, 1393, 1396, 1394}, false);
        } else if (target == 2 || target == 3) {
            view.Enable(1391, target == 2);
            EnableAll(view, {1397, 1395, 1392, 1393, 1396, 1394}, true);
            view.Enable(1261, view.Checked(1397) == 0);
            view.Enable(1263, view.Checked(1395) != 0);
        }
    }
};

// The item command "フローの変更": what it does to the hero's flows, and
// its flows, edited in the character flow page run as a dialog.
class cFlowOpForm : public cCommandForm {
public:
    cFlowOpForm(cEdCommand& cmd, const sFlowEnv& env) : cCommandForm(kFlowOpTemplate, cmd, env)
    {
        AddCombo(1178, P(0), ItemFlowOpNames);
        AddCombo(1096, P(1), ItemFlowDeleteIdNames);
        AddButton(1179);
    }

    std::string Caption() const override { return CommandName(1, 1); }

    void Update(iFormView& view) override
    {
        const int32_t op = view.Selected(1178);
        if (op >= 0 && op <= 2) {
            view.Enable(1096, op != 0);
            view.Enable(1179, op != 2);
        }
    }

    // The flows are edited in place: once the flow page ended with OK, a
    // later Cancel of this dialog does not restore them.
    void OnButton(iFormView& view, uint16_t id) override
    {
        if (id != 1179 || !m_Env.pServices) {
            return;
        }
        sItemFlowEdit edit;
        edit.pFlows = &m_Cmd.m_FlowList;
        edit.Operation = view.Selected(1178);
        edit.Id = view.Selected(1096);
        if (m_Cmd.m_FlowList.empty()) {
            m_Cmd.m_FlowList.push_back(cEdFlow());
        }
        m_Env.pServices->EditItemFlows(edit);
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakeStageForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case 225: return std::make_unique<cFlowControlForm>(cmd, bNew, env);
    case 245: return std::make_unique<cStageClearForm>(cmd, bNew, env);
    case 244: return std::make_unique<cGameWaitForm>(cmd, bNew, env);
    case 239: return std::make_unique<cMessageForm>(cmd, bNew, env);
    case 264: return std::make_unique<cWarpForm>(cmd, bNew, env);
    case 265: return std::make_unique<cTargetForm>(cmd, bNew, env);
    case kFlowOpTemplate: return std::make_unique<cFlowOpForm>(cmd, env);
    default: return nullptr;
    }
}
