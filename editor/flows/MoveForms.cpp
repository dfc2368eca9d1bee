// The movement command dialogs: wait, linear, ground turn-around, circle,
// charge, homing, off-screen avoidance, movement disabling and direction
// change.
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

constexpr int32_t kInputDirection = 12;  // "入力方向"

// Wait (207) and movement disabling (273): the execution group only.
class cExecutionForm : public cCommandForm {
public:
    cExecutionForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env, bool bMove)
        : cCommandForm(code, cmd, env)
    {
        if (bNew) {
            if (bMove) {
                cmd.CreateMove();
            }
            cmd.m_Time = 1;
        }
        if (bMove) {
            Move();
        }
        AddExecution();
    }
};

class cLinearMoveForm : public cMoveGroupsForm {
public:
    cLinearMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cMoveGroupsForm(208, cmd, bNew, env)
    {
        cEdMove& move = Move();
        AddCombo(1127, &move.m_DirMode, LineDirModeNames);
        AddCombo(1128, &move.m_Dir, DirectionNames);
        AddCheck(1398, &move.m_ReverseOnTurn);
        AddCombo(1129, &move.m_TargetType, LineTargetTypeNames);
        AddCheck(1397, &move.m_UseTargetX);
        AddCheck(1149, &move.m_UseTargetY);
        AddTargetRows();
        AddCheck(1146, &move.m_StopAtTarget);
        AddCheck(1147, &move.m_AntiJitter);
        AddEdit(1130, 1132, &move.m_Angle, -7200, 7200);
        AddEdit(1133, 1134, &move.m_AnglePerClone, -7200, 7200);
        AddCheck(1150, &move.m_MirrorTurn);
        AddCheck(1396, &move.m_NoMoveX);
        AddCheck(1148, &move.m_NoMoveY);
        AddCheck(1399, &move.m_KeepFacing);
    }

protected:
    void UpdateOwn(iFormView& view) override
    {
        const int32_t mode = view.Selected(1127);
        if (mode == 0) {
            EnableAll(view, {1128, 1398}, true);
            EnableAll(view, {1129, 1397, 1135, 1137, 1144, 1149, 1388, 1390, 1145, 1146, 1147}, false);
            view.Enable(1150, view.Selected(1128) != kInputDirection);
        } else if (mode == 1) {
            EnableAll(view, {1128, 1398}, false);
            EnableAll(view, {1129, 1397, 1149, 1146, 1147}, true);
            const int32_t target = view.Selected(1129);
            const bool bRelative = target == 0 || target == 1;
            EnableAll(view, {1144, 1145}, bRelative);
            if (!bRelative) {
                view.SetCheck(1144, 0);
                view.SetCheck(1145, 0);
            }
            const bool bX = view.Checked(1397) != 0;
            EnableAll(view, {1135, 1137}, bX);
            if (!bX) {
                view.Enable(1144, false);
            }
            const bool bY = view.Checked(1149) != 0;
            EnableAll(view, {1388, 1390}, bY);
            if (!bY) {
                view.Enable(1145, false);
            }
            view.Enable(1150, true);
        }
        EnableAll(view, {1130, 1133, 1396, 1148, 1399}, true);
    }
};

class cTurnMoveForm : public cMoveGroupsForm {
public:
    cTurnMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cMoveGroupsForm(259, cmd, bNew, env) {}
};

class cChargeMoveForm : public cMoveGroupsForm {
public:
    cChargeMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cMoveGroupsForm(261, cmd, bNew, env)
    {
        cEdMove& move = Move();
        AddTargetRows();
        AddEdit(1130, 1132, &move.m_Angle, -7200, 7200);
        AddEdit(1133, 1134, &move.m_AnglePerClone, -7200, 7200);
        AddCheck(1150, &move.m_MirrorTurn);
        AddCheck(1146, &move.m_NoMoveX);
        AddCheck(1148, &move.m_NoMoveY);
        AddCheck(1399, &move.m_KeepFacing);
    }
};

class cHomingMoveForm : public cMoveGroupsForm {
public:
    cHomingMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cMoveGroupsForm(214, cmd, bNew, env)
    {
        cEdMove& move = Move();
        if (bNew) {
            move.m_Radius = 0;
        }
        AddTargetRows();
        AddEdit(1169, 1170, &move.m_Radius, 0, 10);
        AddEdit(1171, 1172, &move.m_RadiusPerClone, 0, 10);
        AddCheck(1147, &move.m_AntiJitter);
        AddCheck(1146, &move.m_NoMoveX);
        AddCheck(1148, &move.m_NoMoveY);
        AddCheck(1399, &move.m_KeepFacing);
    }
};

class cAvoidMoveForm : public cMoveGroupsForm {
public:
    cAvoidMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cMoveGroupsForm(262, cmd, bNew, env)
    {
        AddCombo(1128, &Move().m_Dir, DirectionNames);
        AddCheck(1399, &Move().m_KeepFacing);
    }
};

class cCircleMoveForm : public cCommandForm {
public:
    cCircleMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(260, cmd, env)
    {
        if (bNew) {
            cEdMove& move = *cmd.CreateMove();
            move.m_SetType = 1;  // "速度を指定"
            move.m_Speed = 20;
            move.m_Angle = 0;
            move.m_Distance = 360;
            move.m_Radius = 6;
            cmd.m_Time = 1;
        }
        cEdMove& move = Move();
        AddExecution();
        AddCheck(1400, &move.m_NoMoveAnime);
        AddAnimeCombo();
        AddCombo(1264, &move.m_Dir, RotationNames);
        AddCheck(1144, &move.m_FlipX);
        AddCheck(1145, &move.m_FlipY);
        AddCheck(1146, &move.m_NoMoveX);
        AddCheck(1148, &move.m_NoMoveY);
        AddCheck(1399, &move.m_KeepFacing);
        AddCombo(1126, &move.m_SetType, CircleSetTypeNames);
        AddEdit(1118, 1119, &move.m_Speed, -180, 180);
        AddEdit(1120, 1121, &move.m_SpeedPerClone, -180, 180);
        AddEdit(1382, 1383, &move.m_Angle, -7200, 7200);
        AddEdit(1384, 1385, &move.m_AnglePerClone, -7200, 7200);
        AddEdit(1124, 1125, &move.m_Distance, -7200, 7200);
        AddEdit(11241, 11271, &move.m_DistancePerClone, -7200, 7200);
        AddEdit(1183, 1184, &move.m_Radius, 0, 20);
        AddEdit(1386, 1387, &move.m_RadiusPerClone, -20, 20);
    }

    void Update(iFormView& view) override
    {
        const int32_t timing = view.Selected(1126);
        if (timing == 0 || timing == 1) {
            EnableAll(view, {1113, 1115}, timing == 0);
            EnableAll(view, {1118, 1120}, timing == 1);
        }
        view.Enable(1263, view.Checked(1400) != 0);
    }
};

class cTurnForm : public cCommandForm {
public:
    cTurnForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(263, cmd, env)
    {
        if (bNew) {
            cmd.m_Time = 1;
            *P(0) = 5;  // "最後にブロックが当たった方の逆を向く"
        }
        AddExecution();
        AddCombo(1127, P(0), FacingNames);
        AddAnimeCombo();
        AddSoundCombo();
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (!SoundNotify(view, id, code)) {
            Update(view);
        }
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakeMoveForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case 207: return std::make_unique<cExecutionForm>(code, cmd, bNew, env, false);
    case 208: return std::make_unique<cLinearMoveForm>(cmd, bNew, env);
    case 259: return std::make_unique<cTurnMoveForm>(cmd, bNew, env);
    case 260: return std::make_unique<cCircleMoveForm>(cmd, bNew, env);
    case 261: return std::make_unique<cChargeMoveForm>(cmd, bNew, env);
    case 214: return std::make_unique<cHomingMoveForm>(cmd, bNew, env);
    case 262: return std::make_unique<cAvoidMoveForm>(cmd, bNew, env);
    case 273: return std::make_unique<cExecutionForm>(code, cmd, bNew, env, true);
    case 263: return std::make_unique<cTurnForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
