// The movement command dialogs: wait, linear, ground turn-around, circle,
// charge, homing, off-screen avoidance, movement disabling and direction
// change.
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

// Compared with the selected index of the direction combo, so it depends on the order of
// DirectionNames.
constexpr int32_t kInputDirection = 12;  // "入力方向"

// Wait (207) and movement disabling (273): the execution group only.
class cExecutionForm : public cCommandForm {
public:
    // The code is passed in because two dialogs share this class; bMove tells the one with a
    // movement record from the plain wait.
    cExecutionForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env, bool bMove)
        : cCommandForm(code, cmd, env)
    {
        // Defaults go into the command before the rows are added, and CreateMove comes before the
        // call of Move below. A stored command skips this and keeps its time.
        if (bNew) {
            if (bMove) {
                cmd.CreateMove();
            }
            cmd.m_Time = 1;
        }
        // No movement field is edited here, so the record that Move returns is not used.
        if (bMove) {
            Move();
        }
        AddExecution();
    }
};

// A linear movement is given either by a direction (mode 0) or by a target (mode 1). The rows of
// both modes are bound at once to one movement record, and UpdateOwn only switches which of them
// can be edited.
class cLinearMoveForm : public cMoveGroupsForm {
public:
    cLinearMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cMoveGroupsForm(kLinearMoveTemplate, cmd, bNew, env)
    {
        cEdMove& move = Move();
        AddCombo(kIdLinearDirMode, &move.m_DirMode, LineDirModeNames);
        AddCombo(kIdDirection, &move.m_Dir, DirectionNames);
        AddCheck(kIdLinearReverseOnTurn, &move.m_ReverseOnTurn);
        AddCombo(kIdLinearTargetType, &move.m_TargetType, LineTargetTypeNames);
        AddCheck(kIdLinearUseTargetX, &move.m_UseTargetX);
        AddCheck(kIdLinearUseTargetY, &move.m_UseTargetY);
        AddTargetRows();
        AddCheck(kIdLinearStopAtTarget, &move.m_StopAtTarget);
        AddCheck(kIdMoveAntiJitter, &move.m_AntiJitter);
        AddEdit(kIdMoveAngle, kIdMoveAngleSpin, &move.m_Angle, -7200, 7200);
        AddEdit(kIdMoveAnglePerClone, kIdMoveAnglePerCloneSpin, &move.m_AnglePerClone, -7200, 7200);
        AddCheck(kIdMoveMirrorTurn, &move.m_MirrorTurn);
        AddCheck(kIdLinearNoMoveX, &move.m_NoMoveX);
        AddCheck(kIdMoveNoMoveY, &move.m_NoMoveY);
        AddCheck(kIdMoveKeepFacing, &move.m_KeepFacing);
    }

protected:
    // Works from the current selections, not from the stored record. Each mode sets both its own
    // rows and those of the other mode, so switching back and forth leaves nothing enabled from
    // before. With neither mode selected, only the shared rows at the end are touched.
    void UpdateOwn(iFormView& view) override
    {
        const int32_t mode = view.Selected(kIdLinearDirMode);
        if (mode == 0) {
            EnableAll(view, {kIdDirection, kIdLinearReverseOnTurn}, true);
            EnableAll(view,
                      {kIdLinearTargetType, kIdLinearUseTargetX, kIdMoveTargetX, kIdMoveTargetXDot, kIdMoveFlipX,
                       kIdLinearUseTargetY, kIdMoveTargetY, kIdMoveTargetYDot, kIdMoveFlipY, kIdLinearStopAtTarget,
                       kIdMoveAntiJitter},
                      false);
            // The mirror check is off for entry 12 of the direction combo and on for every other
            // direction.
            view.Enable(kIdMoveMirrorTurn, view.Selected(kIdDirection) != kInputDirection);
        } else if (mode == 1) {
            EnableAll(view, {kIdDirection, kIdLinearReverseOnTurn}, false);
            EnableAll(view,
                      {kIdLinearTargetType, kIdLinearUseTargetX, kIdLinearUseTargetY, kIdLinearStopAtTarget,
                       kIdMoveAntiJitter},
                      true);
            // Only target types 0 and 1 can be flipped. For the others the flip checks are cleared
            // as well as disabled, so a flip set under type 0 does not stay checked after a change
            // to type 2.
            const int32_t target = view.Selected(kIdLinearTargetType);
            const bool bRelative = target == 0 || target == 1;
            EnableAll(view, {kIdMoveFlipX, kIdMoveFlipY}, bRelative);
            if (!bRelative) {
                view.SetCheck(kIdMoveFlipX, 0);
                view.SetCheck(kIdMoveFlipY, 0);
            }
            // The axis checks come after the target type because they may only take a flip away,
            // not give one. With type 0, X unchecked and Y checked, flip X ends disabled and flip
            // Y stays enabled; with type 2 both stay disabled whatever the axes say.
            const bool bX = view.Checked(kIdLinearUseTargetX) != 0;
            EnableAll(view, {kIdMoveTargetX, kIdMoveTargetXDot}, bX);
            if (!bX) {
                view.Enable(kIdMoveFlipX, false);
            }
            const bool bY = view.Checked(kIdLinearUseTargetY) != 0;
            EnableAll(view, {kIdMoveTargetY, kIdMoveTargetYDot}, bY);
            if (!bY) {
                view.Enable(kIdMoveFlipY, false);
            }
            // Mode 0 may have disabled this check for entry 12, so mode 1 has to enable it again.
            view.Enable(kIdMoveMirrorTurn, true);
        }
        EnableAll(view, {kIdMoveAngle, kIdMoveAnglePerClone, kIdLinearNoMoveX, kIdMoveNoMoveY, kIdMoveKeepFacing},
                  true);
    }
};

// Adds no rows of its own: everything it edits comes from cMoveGroupsForm, and only the template
// differs.
class cTurnMoveForm : public cMoveGroupsForm {
public:
    cTurnMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cMoveGroupsForm(kTurnMoveTemplate, cmd, bNew, env)
    {}
};

// Adds a target, an angle and the movement checks to the common groups. It binds m_NoMoveX through
// kIdMoveNoMoveX, while the linear dialog reaches the same field through kIdLinearNoMoveX, so the
// two ids are not interchangeable.
class cChargeMoveForm : public cMoveGroupsForm {
public:
    cChargeMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cMoveGroupsForm(kChargeMoveTemplate, cmd, bNew, env)
    {
        cEdMove& move = Move();
        AddTargetRows();
        AddEdit(kIdMoveAngle, kIdMoveAngleSpin, &move.m_Angle, -7200, 7200);
        AddEdit(kIdMoveAnglePerClone, kIdMoveAnglePerCloneSpin, &move.m_AnglePerClone, -7200, 7200);
        AddCheck(kIdMoveMirrorTurn, &move.m_MirrorTurn);
        AddCheck(kIdMoveNoMoveX, &move.m_NoMoveX);
        AddCheck(kIdMoveNoMoveY, &move.m_NoMoveY);
        AddCheck(kIdMoveKeepFacing, &move.m_KeepFacing);
    }
};

class cHomingMoveForm : public cMoveGroupsForm {
public:
    cHomingMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cMoveGroupsForm(kHomingMoveTemplate, cmd, bNew, env)
    {
        cEdMove& move = Move();
        // The base constructor has already run with bNew, so this 0 replaces whatever radius it
        // left in a new command.
        if (bNew) {
            move.m_Radius = 0;
        }
        AddTargetRows();
        AddEdit(kIdHomingRadius, kIdHomingRadiusSpin, &move.m_Radius, 0, 10);
        // The step per clone cannot be negative here, unlike in the circle dialog, which takes -20
        // to 20.
        AddEdit(kIdHomingRadiusPerClone, kIdHomingRadiusPerCloneSpin, &move.m_RadiusPerClone, 0, 10);
        AddCheck(kIdMoveAntiJitter, &move.m_AntiJitter);
        AddCheck(kIdMoveNoMoveX, &move.m_NoMoveX);
        AddCheck(kIdMoveNoMoveY, &move.m_NoMoveY);
        AddCheck(kIdMoveKeepFacing, &move.m_KeepFacing);
    }
};

// Needs only a direction and the facing check besides the common groups, so it calls Move in place
// instead of keeping a reference.
class cAvoidMoveForm : public cMoveGroupsForm {
public:
    cAvoidMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cMoveGroupsForm(kAvoidMoveTemplate, cmd, bNew, env)
    {
        AddCombo(kIdDirection, &Move().m_Dir, DirectionNames);
        AddCheck(kIdMoveKeepFacing, &Move().m_KeepFacing);
    }
};

// Derives from cCommandForm directly, not from cMoveGroupsForm, so it creates the movement record
// and adds the execution and animation rows itself. It also gives shared fields another meaning:
// m_Dir holds the rotation, m_Angle the start angle and m_Distance the end angle.
class cCircleMoveForm : public cCommandForm {
public:
    cCircleMoveForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kCircleMoveTemplate, cmd, env)
    {
        if (bNew) {
            // The record must exist before Move is called below. A new circle runs from angle 0 to
            // 360 at radius 6 and speed 20; set type 1 makes the speed the editable value, so the
            // time of 1 starts out disabled.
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
        AddCheck(kIdMoveNoAnime, &move.m_NoMoveAnime);
        AddAnimeCombo();
        AddCombo(kIdCircleRotation, &move.m_Dir, RotationNames);
        AddCheck(kIdMoveFlipX, &move.m_FlipX);
        AddCheck(kIdMoveFlipY, &move.m_FlipY);
        AddCheck(kIdMoveNoMoveX, &move.m_NoMoveX);
        AddCheck(kIdMoveNoMoveY, &move.m_NoMoveY);
        AddCheck(kIdMoveKeepFacing, &move.m_KeepFacing);
        AddCombo(kIdMoveSetType, &move.m_SetType, CircleSetTypeNames);
        AddEdit(kIdMoveSpeed, kIdMoveSpeedSpin, &move.m_Speed, -180, 180);
        AddEdit(kIdMoveSpeedPerClone, kIdMoveSpeedPerCloneSpin, &move.m_SpeedPerClone, -180, 180);
        AddEdit(kIdCircleStartAngle, kIdCircleStartAngleSpin, &move.m_Angle, -7200, 7200);
        AddEdit(kIdCircleStartAnglePerClone, kIdCircleStartAnglePerCloneSpin, &move.m_AnglePerClone, -7200, 7200);
        // The end angle lives in m_Distance and takes the same range as the start angle. Code that
        // reads m_Distance must know the command kind.
        AddEdit(kIdCircleEndAngle, kIdCircleEndAngleSpin, &move.m_Distance, -7200, 7200);
        AddEdit(kIdCircleEndAnglePerClone, kIdCircleEndAnglePerCloneSpin, &move.m_DistancePerClone, -7200, 7200);
        AddEdit(kIdCircleRadius, kIdCircleRadiusSpin, &move.m_Radius, 0, 20);
        AddEdit(kIdCircleRadiusPerClone, kIdCircleRadiusPerCloneSpin, &move.m_RadiusPerClone, -20, 20);
    }

    void Update(iFormView& view) override
    {
        // Time and speed exclude each other: type 0 enables the time pair and disables the speed
        // pair, type 1 does the reverse. With any other selection both pairs stay as they are.
        const int32_t timing = view.Selected(kIdMoveSetType);
        if (timing == 0 || timing == 1) {
            EnableAll(view, {kIdCmdTime, kIdCmdTimePerClone}, timing == 0);
            EnableAll(view, {kIdMoveSpeed, kIdMoveSpeedPerClone}, timing == 1);
        }
        // An animation can be chosen only while the check bound to m_NoMoveAnime is set.
        view.Enable(kIdCmdAnime, view.Checked(kIdMoveNoAnime) != 0);
    }
};

// Keeps its facing in the numbered value 0 of the command and uses no movement record.
class cTurnForm : public cCommandForm {
public:
    cTurnForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kTurnTemplate, cmd, env)
    {
        // The default facing is written before AddCombo binds value 0. It is an index into
        // FacingNames, so it depends on the order of that list.
        if (bNew) {
            cmd.m_Time = 1;
            *P(0) = 5;  // "最後にブロックが当たった方の逆を向く"
        }
        AddExecution();
        AddCombo(kIdTurnFacing, P(0), FacingNames);
        AddAnimeCombo();
        AddSoundCombo();
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        // SoundNotify sees each notification first. Only those it does not take, shown by false,
        // lead to an Update.
        if (!SoundNotify(view, id, code)) {
            Update(view);
        }
    }
};

}  // namespace

// The code selects the form and, for most forms, the class names its own template again. Wait and
// movement disabling share cExecutionForm, where the last argument decides about the movement
// record. An unlisted code gives null, so the caller has to test the result.
std::unique_ptr<cFlowForm> MakeMoveForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case kWaitTemplate: return std::make_unique<cExecutionForm>(code, cmd, bNew, env, false);
    case kLinearMoveTemplate: return std::make_unique<cLinearMoveForm>(cmd, bNew, env);
    case kTurnMoveTemplate: return std::make_unique<cTurnMoveForm>(cmd, bNew, env);
    case kCircleMoveTemplate: return std::make_unique<cCircleMoveForm>(cmd, bNew, env);
    case kChargeMoveTemplate: return std::make_unique<cChargeMoveForm>(cmd, bNew, env);
    case kHomingMoveTemplate: return std::make_unique<cHomingMoveForm>(cmd, bNew, env);
    case kAvoidMoveTemplate: return std::make_unique<cAvoidMoveForm>(cmd, bNew, env);
    case kMoveOffTemplate: return std::make_unique<cExecutionForm>(code, cmd, bNew, env, true);
    case kTurnTemplate: return std::make_unique<cTurnForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
