#pragma once
// What the command dialogs share: the dialog base (values sized to the
// kind, the record's movement and shot parameters), the control groups of
// several dialogs with their update rules, and the name lists they show.
// Used by the command-form sources only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/database/DbTable.h"
#include "data/records/ProjectContext.h"
#include "editor/flows/CommandForms.h"
#include "data/vocabulary/EffectParameter.h"
#include "editor/flows/FlowNames.h"

// Choice lists of the command dialogs that the data's vocabulary does not
// hold.
extern const cNameList EnlargementNames;       // "しない", "×4" ... "×100" (stored from 1)
extern const cNameList GraphicKindNames;       // "ブロック" ... "専用bmp"
extern const cNameList ShotItemCommonOnlyNames;  // "なし", "コモンパレット"

// Three parameter edits whose labels, ranges and defaults follow a choice
// (a formation, a shot movement type).
struct sParamRows {
    uint16_t Combo;
    uint16_t Edits[3];
    uint16_t Spins[3];
    uint16_t Labels[3];
};

class cCommandForm : public cFlowForm {
public:
    // Sizes the values to the kind's count in its table.
    cCommandForm(uint16_t code, cEdCommand& cmd, const sFlowEnv& env);

protected:
    int32_t* P(int32_t k) { return &m_Cmd.m_Params[static_cast<size_t>(k)]; }
    // The command's parameter records; a command of a movement or shot kind
    // that lacks its record (a damaged file) gets a new one.
    cEdMove& Move();
    cEdShot& Shot();

    // Execution: "並列実行", "実行時間(1/10s)", "＋分身値×".
    void AddExecution();
    // Animation ("なし" first) and sound lists of the command, and
    // "使用者が画面外なら再生しない".
    void AddAnimeCombo();
    void AddSoundCombo();
    void AddSkipOffscreen() { AddCheck(kIdCmdSkipOffscreen, &m_Cmd.m_SkipOffscreen); }
    // The target rows of the movement: X and Y in blocks and dots, and
    // their mirror boxes.
    void AddTargetRows();
    // The sound combo previews a new choice; its notifications run no
    // update. True when the notification was the sound combo's.
    bool SoundNotify(iFormView& view, uint16_t id, uint32_t code);

    // The lists of the palettes the dialog offers.
    const cNameList& PaletteChoices() const;       // "コモンパレット", "ステージパレット"
    const cNameList& GainedItemChoices() const;    // "なし" first

    // The formation rows of the shot and summon dialogs: the formation
    // combo, three edits and their labels. The first
    // update keeps the stored parameters; a later change of formation loads
    // the defaults of the parameters the formation has. The shot dialog
    // also sets its aiming and firing-position boxes by the formation.
    void AddFormation(cEdShot& shot);
    void UpdateFormation(iFormView& view, bool bShot);

    using ParamSpecFn = const EffectParamSpec& (*)(int32_t choice, int32_t param);
    void AddParamRows(const sParamRows& rows, int16_t* pParams);
    void UpdateParamRows(iFormView& view, const sParamRows& rows, ParamSpecFn spec, int32_t& last);

    cEdCommand& m_Cmd;
    std::vector<std::string> m_Animes;
    std::vector<std::string> m_Sounds;
    int32_t m_LastFormation = 255;  // none applied yet
};

// The timing, inertia and animation groups of the straight-line style
// movements (linear, turn-around, charge, homing, avoidance), with the
// distance check on OK.
class cMoveGroupsForm : public cCommandForm {
public:
    cMoveGroupsForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);
    void Update(iFormView& view) override;
    bool CanStore(iFormView& view) override;

protected:
    // The dialog's own rules, run before the group rules.
    virtual void UpdateOwn(iFormView&) {}
};

// The display-time rule of the message and the picture: until the advance
// key (paused), until the stage ends (never paused) or for a time.
void UpdateDisplayTime(iFormView& view, uint16_t timeCombo, uint16_t timeEdit, uint16_t pauseCheck);

std::unique_ptr<cFlowForm> MakeMoveForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);
std::unique_ptr<cFlowForm> MakeShotForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);
std::unique_ptr<cFlowForm> MakeStageForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);
std::unique_ptr<cFlowForm> MakeStatusForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);
std::unique_ptr<cFlowForm> MakePresentForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env);
