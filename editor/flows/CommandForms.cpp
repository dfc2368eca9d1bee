/*
 * Maps chooser buttons to command codes and supplies the rules of the command dialogs. A button id
 * leads through the chooser table to an entry, whose number is the command kind and whose code
 * selects a form in MakeCommandForm. The form's constructor sizes the command's values and binds
 * its fields to controls; Update then enables, labels and fills controls by the current choices,
 * and CanStore can refuse the OK. The shared groups here (execution, animation, sound, formation,
 * target, movement) are building blocks for the forms of the single commands.
 */
#include "editor/flows/CommandForms.h"

#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"
#include "framework/FormatString.h"
#include "framework/Log.h"

namespace {

constexpr const char* kEnlargements[] = {"しない", "×4", "×9", "×16", "×25", "×36", "×49", "×64", "×81", "×100", ""};
constexpr const char* kGraphicKinds[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
constexpr const char* kShotItemCommonOnly[] = {"なし", "コモンパレット", ""};

// Command codes of the flow-command kinds 1 to 36.
constexpr uint16_t kFlowCodes[kCharaCommandCount] = {
    0,
    kWaitTemplate,
    kLinearMoveTemplate,
    kTurnMoveTemplate,
    kCircleMoveTemplate,
    kChargeMoveTemplate,
    kHomingMoveTemplate,
    kAvoidMoveTemplate,
    kMoveOffTemplate,
    kTurnTemplate,
    kJumpTemplate,
    kShotTemplate,
    kSwordTemplate,
    kBlockSummonTemplate,
    kCharaSummonTemplate,
    kItemSummonTemplate,
    kFlowControlTemplate,
    kStageClearTemplate,
    kGameWaitTemplate,
    kMessageTemplate,
    kWarpTemplate,
    kTargetTemplate,
    kStatusOpTemplate,
    kStatusOp2Template,
    kItemGetTemplate,
    kGraphicChangeTemplate,
    kBaseAnimeSetTemplate,
    kAnimeRunTemplate,
    kEffectRunTemplate,
    kCharaEffectRunTemplate,
    kScrEffectRunTemplate,
    kPictureTemplate,
    kScreenColorTemplate,
    kBackChangeTemplate,
    kSoundPlayTemplate,
    kBgmPlayTemplate,
    kCodeRunTemplate,
};

// The 45 buttons of both choosers, in entry order.
constexpr uint16_t kChooserButtons[kChooserEntryCount] = {
    0,
    kIdChooserButton1,  kIdChooserButton2,  kIdChooserButton3,  kIdChooserButton4,  kIdChooserButton5,
    kIdChooserButton6,  kIdChooserButton7,  kIdChooserButton8,  kIdChooserButton9,  kIdChooserButton10,
    kIdChooserButton11, kIdChooserButton12, kIdChooserButton13, kIdChooserButton14, kIdChooserButton15,
    kIdChooserButton16, kIdChooserButton17, kIdChooserButton18, kIdChooserButton19, kIdChooserButton20,
    kIdChooserButton21, kIdChooserButton22, kIdChooserButton23, kIdChooserButton24, kIdChooserButton25,
    kIdChooserButton26, kIdChooserButton27, kIdChooserButton28, kIdChooserButton29, kIdChooserButton30,
    kIdChooserButton31, kIdChooserButton32, kIdChooserButton33, kIdChooserButton34, kIdChooserButton35,
    kIdChooserButton36, kIdChooserButton37, kIdChooserButton38, kIdChooserButton39, kIdChooserButton40,
    kIdChooserButton41, kIdChooserButton42, kIdChooserButton43, kIdChooserButton44, kIdChooserButton45,
};

constexpr uint16_t ButtonOfEntry(int32_t entry)
{
    return kChooserButtons[entry];
}

cCmdChooserTable MakeFlowTable()
{
    cCmdChooserTable table{};
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        // Buttons past the last flow kind keep their id but get code 0: with kinds 1 to 36,
        // buttons 37 to 45 open nothing. The bound is tested before kFlowCodes is read, as that
        // array ends with the kinds.
        table[static_cast<size_t>(k)] = {ButtonOfEntry(k), k < kCharaCommandCount ? kFlowCodes[k] : uint16_t{0}};
    }
    return table;
}

// Item kind 1 is "フローの変更"; kinds 2 to 21 open the dialogs of the flow
// kinds 17 to 36. The remaining buttons of the template are not in use.
cCmdChooserTable MakeItemTable()
{
    cCmdChooserTable table{};
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        uint16_t code = 0;
        if (k == 1) {
            code = kFlowOpTemplate;
        } else if (k < kItemCommandCount) {
            // The offset is 15: item kind 2 reads flow code 17, kStageClearTemplate, and item kind
            // 21 reads flow code 36, kCodeRunTemplate. Reordering kFlowCodes therefore changes the
            // item chooser too.
            code = kFlowCodes[k + kItemToCharaKind];
        }
        table[static_cast<size_t>(k)] = {ButtonOfEntry(k), code};
    }
    return table;
}

}  // namespace

const cNameList EnlargementNames{kEnlargements};
const cNameList GraphicKindNames{kGraphicKinds};
const cNameList ShotItemCommonOnlyNames{kShotItemCommonOnly};

// Both tables are built on the first call and live until the program ends, so callers may keep the
// reference. Any table number other than 0 gives the item table.
const cCmdChooserTable& CommandChooserTable(int32_t table)
{
    static const cCmdChooserTable s_Flow = MakeFlowTable();
    static const cCmdChooserTable s_Item = MakeItemTable();
    return table == 0 ? s_Flow : s_Item;
}

int32_t ChooserEntryOfButton(const cCmdChooserTable& entries, uint16_t buttonId)
{
    for (int32_t k = 1; k < kChooserEntryCount; ++k) {
        const sCmdChooserEntry& entry = entries[static_cast<size_t>(k)];
        // A button without a code is treated like an unknown id, so flow button 40 gives 0
        // although its id is in the table.
        if (entry.ButtonId != 0 && entry.Code != 0 && entry.ButtonId == buttonId) {
            return k;
        }
    }
    return 0;
}

int32_t ExistingCommandKind(const cEdCommand& cmd)
{
    // The limit depends on the table: kind 30 is valid as a flow command, but as an item command,
    // where kinds end at 21, it is logged and opened as 0. The record itself is not changed.
    const int32_t count = cmd.m_Table == 0 ? kCharaCommandCount : kItemCommandCount;
    if (cmd.m_Kind < count) {
        return cmd.m_Kind;
    }
    ReportLog("データ修正 : command kind %d of table %d is out of range, opened as 0", cmd.m_Kind, cmd.m_Table);
    return 0;
}

std::unique_ptr<cFlowForm> MakeCommandForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    using MakeFn = std::unique_ptr<cFlowForm> (*)(uint16_t, cEdCommand&, bool, const sFlowEnv&);
    // Each maker returns null for a code it does not serve, so the search goes on to the next
    // group and the first form made wins.
    for (MakeFn make : {MakeMoveForm, MakeShotForm, MakeStageForm, MakeStatusForm, MakePresentForm}) {
        if (std::unique_ptr<cFlowForm> pForm = make(code, cmd, bNew, env)) {
            return pForm;
        }
    }
    return nullptr;
}

double DistSpeedRatio(int32_t distance, int32_t speed, int32_t unit)
{
    // Values outside 16 bits wrap around: 70000 becomes 4464, and a speed of 65536 becomes 0 and
    // takes the exit below.
    const int16_t d = static_cast<int16_t>(distance);
    const int16_t s = static_cast<int16_t>(speed);
    if (s == 0) {
        // Avoids a division by zero; RatioOk refuses the 0.0, so speed 0 does not pass the check.
        return 0.0;
    }
    // Any unit but 1 is converted to dots at 16 each. Distance 3 at speed 20 gives 48 / 20 = 2.4,
    // but 0.15 with unit 1. The cast to double comes first, so no fraction is lost.
    return unit == 1 ? static_cast<double>(d) / s : static_cast<double>(d) * 16 / s;
}

bool RatioOk(int32_t distance, int32_t speed, int32_t unit)
{
    const double ratio = DistSpeedRatio(distance, speed, unit);
    // Both signs count, since speeds may be negative. One dot at speed 10 gives 0.1 and passes; at
    // speed 11 it gives about 0.09 and fails.
    return ratio <= -0.1 || ratio >= 0.1;
}

std::string DistSpeedRatioText(int32_t distance, int32_t speed, int32_t unit)
{
    std::string text;
    // The text is rounded to two decimals, while RatioOk tests the full value.
    FormatString(text, "距離(dot)÷速度　＝　%0.2lf (※分身は無視)", DistSpeedRatio(distance, speed, unit));
    return text;
}

cCommandForm::cCommandForm(uint16_t code, cEdCommand& cmd, const sFlowEnv& env) : cFlowForm(code, env), m_Cmd(cmd)
{
    const int32_t count = CommandParamCount(cmd.m_Table, cmd.m_Kind);
    // Values already present are kept, missing ones become 0 and surplus ones are cut off.
    // Resizing may move the values, so addresses from P() must be taken after this; derived
    // constructors run late enough.
    cmd.m_Params.resize(static_cast<size_t>(count > 0 ? count : 0), 0);
}

cEdMove& cCommandForm::Move()
{
    return m_Cmd.GetMove() ? *m_Cmd.GetMove() : *m_Cmd.CreateMove();
}

cEdShot& cCommandForm::Shot()
{
    return m_Cmd.GetShot() ? *m_Cmd.GetShot() : *m_Cmd.CreateShot();
}

void cCommandForm::AddExecution()
{
    AddCheck(kIdCmdParallel, &m_Cmd.m_Parallel);
    // Counted in tenths of a second, so the range is 0.1 to 999.9 seconds. The share per clone may
    // be negative and shorten the time.
    AddEdit(kIdCmdTime, kIdCmdTimeSpin, &m_Cmd.m_Time, 1, 9999);
    AddEdit(kIdCmdTimePerClone, kIdCmdTimePerCloneSpin, &m_Cmd.m_TimePerClone, -500, 500);
}

void cCommandForm::AddAnimeCombo()
{
    // The list is built before the combo gets a pointer to it, and is a member so that it lives as
    // long as the form. AddSoundCombo works the same way.
    MakeDbItems(m_Animes, m_Env, eDbTable::Anime, "なし", 0, 2, 0);
    AddComboList(kIdCmdAnime, &m_Cmd.m_AnimeNo, &m_Animes);
}

void cCommandForm::AddSoundCombo()
{
    MakeDbItems(m_Sounds, m_Env, eDbTable::Sound, "なし", 0, 2, 0);
    AddComboList(kIdCmdSound, &m_Cmd.m_SoundNo, &m_Sounds);
}

bool cCommandForm::SoundNotify(iFormView& view, uint16_t id, uint32_t code)
{
    if (id != kIdCmdSound) {
        return false;
    }
    // The services are optional; without them there is no preview, but the notification still
    // counts as handled.
    if (code == kNotifySelChange && m_Env.pServices) {
        m_Env.pServices->PreviewSound(view.Selected(id));
    }
    return true;
}

const cNameList& cCommandForm::PaletteChoices() const
{
    return m_Env.CommonPaletteOnly() ? SummonCommonOnlyNames : SummonPaletteNames;
}

const cNameList& cCommandForm::GainedItemChoices() const
{
    return m_Env.CommonPaletteOnly() ? ShotItemCommonOnlyNames : ShotItemPaletteNames;
}

void cCommandForm::AddParamRows(const sParamRows& rows, int16_t* pParams)
{
    for (int32_t k = 0; k < kShotParamCount; ++k) {
        // The range 0 to 999 is only a start; UpdateParamRows replaces it for each parameter the
        // choice uses. pParams must hold kShotParamCount values.
        AddEdit(rows.Edits[k], rows.Spins[k], &pParams[k], 0, 999);
        AddLabel(rows.Labels[k]);
    }
}

// Relabels the rows for the current choice and loads defaults only when the choice has changed
// since the last call. Opening a command with formation 2 finds last at 255 and keeps the stored
// values; switching to 4 loads the defaults of 4; a further update with 4 leaves typed values
// alone. The caller must keep last between calls.
void cCommandForm::UpdateParamRows(iFormView& view, const sParamRows& rows, ParamSpecFn spec, int32_t& last)
{
    const int32_t choice = view.Selected(rows.Combo);
    for (int32_t k = 0; k < kShotParamCount; ++k) {
        const EffectParamSpec& param = spec(choice, k);
        // An empty label marks a parameter the choice does not have; its edit is disabled and
        // keeps its old range.
        const bool bUsed = param.szLabel[0] != '\0';
        view.SetLabel(rows.Labels[k], param.szLabel);
        view.Enable(rows.Edits[k], bUsed);
        if (bUsed) {
            view.SetRange(rows.Edits[k], param.Min, param.Max);
        }
    }
    // A parameter the new choice does not have keeps its value.
    if (last != 255 && choice != last) {
        // Runs after the loop above, so the new ranges are already set when the defaults are
        // written.
        for (int32_t k = 0; k < kShotParamCount; ++k) {
            const EffectParamSpec& param = spec(choice, k);
            if (param.szLabel[0] != '\0') {
                view.SetValue(rows.Edits[k], param.Default);
            }
        }
    }
    // Stored on every call, including the first, which ends the state of 255 and lets the next
    // change load defaults.
    last = choice;
}

namespace {

constexpr sParamRows kFormationRows = {kIdFormation,
                                       {kIdFormationParam1, kIdFormationParam2, kIdFormationParam3},
                                       {kIdFormationParam1Spin, kIdFormationParam2Spin, kIdFormationParam3Spin},
                                       {kIdFormationLabel1, kIdFormationLabel2, kIdFormationLabel3}};

}  // namespace

void cCommandForm::AddFormation(cEdShot& shot)
{
    AddCombo(kIdFormation, &shot.m_Formation, FormationNames);
    AddParamRows(kFormationRows, shot.m_FormParam);
}

void cCommandForm::UpdateFormation(iFormView& view, bool bShot)
{
    // Skipped for the summon dialog, which shares only the formation rows.
    if (bShot) {
        const int32_t formation = view.Selected(kIdFormation);
        if (formation == 3 || formation == 5) {  // 落雷, 包囲 always aim
            view.Enable(kIdShotAimTarget, false);
            view.SetCheck(kIdShotAimTarget, 1);
        } else if (formation == 4) {  // 爆発 never does
            view.Enable(kIdShotAimTarget, false);
            view.SetCheck(kIdShotAimTarget, 0);
        } else {
            // Only unlocks the box and leaves its tick: going from formation 4 to 0 keeps it off,
            // from 3 to 0 keeps it on.
            view.Enable(kIdShotAimTarget, true);
        }
        view.Enable(kIdShotPosByAngle, formation == 0 || formation == 2);
    }
    UpdateParamRows(view, kFormationRows, FormationParamSpec, m_LastFormation);
}

cMoveGroupsForm::cMoveGroupsForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
    : cCommandForm(code, cmd, env)
{
    if (bNew) {
        // The record must exist before its maximum speed is set and before the controls below take
        // addresses in it. The time of 1 is the lowest value its edit allows.
        cmd.CreateMove();
        cmd.m_Time = 1;
        cmd.GetMove()->m_MaxSpeed = 200;
    }
    cEdMove& move = Move();
    AddExecution();
    AddCombo(kIdMoveSetType, &move.m_SetType, SetTypeNames);
    AddEdit(kIdMoveSpeed, kIdMoveSpeedSpin, &move.m_Speed, -200, 200);
    AddEdit(kIdMoveSpeedPerClone, kIdMoveSpeedPerCloneSpin, &move.m_SpeedPerClone, -200, 200);
    AddEdit(kIdMoveDistance, kIdMoveDistanceSpin, &move.m_Distance, 1, 64);
    AddEdit(kIdMoveDistancePerClone, kIdMoveDistancePerCloneSpin, &move.m_DistancePerClone, -40, 40);
    AddCombo(kIdMoveDistanceUnit, &move.m_DistanceUnit, DistanceUnitNames);
    AddLabel(kIdMoveRatio);
    AddLabel(kIdMoveRatioNote);
    AddCheck(kIdMoveInertia, &move.m_Inertia);
    AddEdit(kIdMoveMaxSpeed, kIdMoveMaxSpeedSpin, &move.m_MaxSpeed, 0, 200);
    AddEdit(kIdMoveTurnFactor, kIdMoveTurnFactorSpin, &move.m_TurnFactor, 0.0, 9.9, 0.1);
    AddCheck(kIdMoveNoAnime, &move.m_NoMoveAnime);
    AddAnimeCombo();
}

void cCommandForm::AddTargetRows()
{
    // Creates the movement record if the command has none, so the rows have fields to point at.
    // Blocks and dots go into separate fields and are not added up here.
    cEdMove& move = Move();
    AddEdit(kIdMoveTargetX, kIdMoveTargetXSpin, &move.m_TargetX, -640, 640);
    AddEdit(kIdMoveTargetXDot, kIdMoveTargetXDotSpin, &move.m_TargetXDot, -640, 640);
    AddCheck(kIdMoveFlipX, &move.m_FlipX);
    AddEdit(kIdMoveTargetY, kIdMoveTargetYSpin, &move.m_TargetY, -640, 640);
    AddEdit(kIdMoveTargetYDot, kIdMoveTargetYDotSpin, &move.m_TargetYDot, -640, 640);
    AddCheck(kIdMoveFlipY, &move.m_FlipY);
}

void cMoveGroupsForm::Update(iFormView& view)
{
    // Runs first, so the group rules below have the last word on a control that both set.
    UpdateOwn(view);
    const int32_t timing = view.Selected(kIdMoveSetType);
    if (timing >= 0 && timing <= 2) {
        // Each timing leaves out one of the three quantities: 0 uses time and speed, 1 time and
        // distance, 2 speed and distance. Any other selection leaves these controls as they are.
        EnableAll(view, {kIdCmdTime, kIdCmdTimePerClone}, timing != 2);
        EnableAll(view, {kIdMoveSpeed, kIdMoveSpeedPerClone}, timing != 1);
        EnableAll(view, {kIdMoveDistance, kIdMoveDistancePerClone, kIdMoveDistanceUnit}, timing != 0);
        view.Show(kIdMoveRatio, timing == 2);
        view.Show(kIdMoveRatioNote, timing == 2);
        // With timing 2 the duration follows from distance and speed, so their ratio is shown from
        // the values as typed, before they are stored.
        if (timing == 2) {
            view.SetLabel(kIdMoveRatio, DistSpeedRatioText(static_cast<int32_t>(view.Typed(kIdMoveDistance)),
                                                           static_cast<int32_t>(view.Typed(kIdMoveSpeed)),
                                                           view.Selected(kIdMoveDistanceUnit)));
        }
    }
    EnableAll(view, {kIdMoveMaxSpeed, kIdMoveTurnFactor}, view.Checked(kIdMoveInertia) != 0);
    // The animation can be chosen only while the box that turns off the movement animation is
    // ticked.
    view.Enable(kIdCmdAnime, view.Checked(kIdMoveNoAnime) != 0);
}

void UpdateDisplayTime(iFormView& view, uint16_t timeCombo, uint16_t timeEdit, uint16_t pauseCheck)
{
    const int32_t mode = view.Selected(timeCombo);
    if (mode == 0 || mode == 1) {
        view.Enable(timeEdit, false);
        view.Enable(pauseCheck, false);
        // Modes 0 and 1 force the tick, on for 0 and off for 1, and lock it. Mode 2 unlocks it and
        // keeps the last state; other selections change nothing.
        view.SetCheck(pauseCheck, mode == 0 ? 1 : 0);
    } else if (mode == 2) {
        view.Enable(timeEdit, true);
        view.Enable(pauseCheck, true);
    }
}

bool cMoveGroupsForm::CanStore(iFormView& view)
{
    // Only timing 2 depends on the ratio; the others pass without reading the edits. Distance 1 in
    // blocks at speed 200 gives 16 / 200 = 0.08 and is refused, while speed 160 gives 0.1 and is
    // accepted.
    if (view.Selected(kIdMoveSetType) != 2 ||
        RatioOk(static_cast<int32_t>(view.Typed(kIdMoveDistance)), static_cast<int32_t>(view.Typed(kIdMoveSpeed)),
                view.Selected(kIdMoveDistanceUnit))) {
        return true;
    }
    // Without services the message is left out, but the values are refused all the same.
    if (m_Env.pServices) {
        m_Env.pServices->ShowError("「距離÷速度」を0.10以上、または-0.10以下にして下さい！");
    }
    return false;
}
