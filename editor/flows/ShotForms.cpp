// The jump, shot, sword and summon command dialogs.
#include "data/database/Database.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

// Passed to ChooseGraphic by the shot dialog's list button to say which kind of graphic the user
// picks from.
constexpr int32_t kShotSheetKind = 3;  // graphic kind "ショット"

// Edits the command's numbered parameters: P(0) is the jump type, P(1) and P(3) are the fast and
// slow speed thresholds, P(2) and P(4) the high and low heights. The constructor binds each row to
// its slot, and Update then greys the rows the selected type has no use for.
class cJumpForm : public cCommandForm {
public:
    cJumpForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(kJumpTemplate, cmd, env)
    {
        // Defaults go into a new command only, so opening an existing one leaves its stored values
        // alone. They are written before the rows are bound and lie inside the ranges below, for
        // example 100 within 0 to 200 and 7 within 1 to 20.
        if (bNew) {
            cmd.m_Time = 1;
            cmd.m_Parallel = 1;
            *P(1) = 100;
            *P(2) = 7;
            *P(3) = 0;
            *P(4) = 4;
        }
        AddCombo(kIdJumpType, P(0), JumpTypeNames);
        AddEdit(kIdJumpFastSpeed, kIdJumpFastSpeedSpin, P(1), 0, 200);
        AddEdit(kIdJumpHighHeight, kIdJumpHighHeightSpin, P(2), 1, 20);
        AddEdit(kIdJumpSlowSpeed, kIdJumpSlowSpeedSpin, P(3), 0, 200);
        AddEdit(kIdJumpLowHeight, kIdJumpLowHeightSpin, P(4), 1, 20);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
    }

    // The speed thresholds and the lower height only for the height by
    // inertia speed.
    void Update(iFormView& view) override
    {
        const int32_t type = view.Selected(kIdJumpType);
        // Type 2 opens all four edits, while types 0 and 1 leave just the high height usable. With
        // a selection outside 0 to 2 nothing is touched and the edits keep the state they had.
        if (type >= 0 && type <= 2) {
            EnableAll(view, {kIdJumpFastSpeed, kIdJumpSlowSpeed, kIdJumpLowHeight}, type == 2);
            view.Enable(kIdJumpHighHeight, true);
        }
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        // SoundNotify sees each notification first, and a true result ends the handling. Otherwise
        // Update runs whichever control sent the notification, which works because it reads its
        // state from the view.
        if (!SoundNotify(view, id, code)) {
            Update(view);
        }
    }
};

// The shot dialog and the sword dialog share the faction, power, effect and
// gained-item rows.
class cAttackForm : public cCommandForm {
public:
    cAttackForm(uint16_t code, cEdCommand& cmd, const sFlowEnv& env) : cCommandForm(code, cmd, env) {}

protected:
    // Called from the derived constructors once the shot exists, because the rows take the
    // addresses of its fields. Both name lists are filled before their combos receive them.
    void AddAttackRows(cEdShot& shot)
    {
        AddEdit(kIdShotFaction, kIdShotFactionSpin, &shot.m_Faction, 0, 7);
        AddCheck(kIdShotSameFaction, &shot.m_SameFaction);
        AddCombo(kIdShotEnlargement, &shot.m_Giant, EnlargementNames, 1);
        AddEdit(kIdShotPower, kIdShotPowerSpin, &shot.m_Power, -999999, 999999);
        AddEdit(kIdShotImpact, kIdShotImpactSpin, &shot.m_Impact, -20, 20);
        MakeDbItems(m_Effects, m_Env, eDbTable::Effect, "なし", 0, 2, 0);
        AddComboList(kIdShotEffect, &shot.m_EffectNo, &m_Effects);
        AddCombo(kIdShotItemPalette, &shot.m_ItemPalette, GainedItemChoices());
        GainedItems(shot.m_ItemPalette);
        AddComboList(kIdShotItem, &shot.m_ItemNo, &m_Items, 1);
    }
    // Reads the check box and the palette from the view and not from the shot, so it follows
    // choices that are not stored yet. A ticked same-faction box makes the faction number
    // irrelevant and greys it.
    void UpdateAttackRows(iFormView& view)
    {
        view.Enable(kIdShotFaction, view.Checked(kIdShotSameFaction) == 0);
        const int32_t palette = view.Selected(kIdShotItemPalette);
        view.Enable(kIdShotItem, palette == 1 || palette == 2);
        if (palette == 1 || palette == 2) {
            // The list must be refilled before SetItemList, or the combo would be given the names
            // of the palette chosen earlier. With palette 0 the old names stay in place behind a
            // disabled combo.
            GainedItems(palette);
            view.SetItemList(kIdShotItem, &m_Items);
        }
    }

private:
    // Gained-item palette 1 is the common palette, 2 the stage's.
    void GainedItems(int32_t palette) { MakePaletteItems(m_Items, m_Env, ePaletteList::Item, palette - 1); }

    // The combos are given the addresses of these two lists, so they are members and not locals of
    // AddAttackRows.
    std::vector<std::string> m_Effects;
    std::vector<std::string> m_Items;
};

// Three refreshes keep the dialog consistent: Update for the enabled state of optional values,
// UpdateFormation for the formation rows and UpdateParamRows for the three move parameters. Init
// runs them all, and OnNotify picks the one that fits the control that changed.
class cShotForm : public cAttackForm {
public:
    cShotForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cAttackForm(kShotTemplate, cmd, env)
    {
        if (bNew) {
            // For a new command the shot has to be created before Shot() is used below. Fields not
            // set here keep the values the fresh shot starts with.
            cEdShot& shot = *cmd.CreateShot();
            shot.m_GraphicNo = 1;
            shot.m_Speed = 20;
            shot.m_Power = 1;
            shot.m_PierceBlock = 1;
            shot.m_Z = 3;
            shot.m_EffectNo = 1;
            cmd.m_Time = 1;
            cmd.m_AnimeNo = 1;
            cmd.m_SoundNo = 1;
        }
        cEdShot& shot = Shot();
        AddExecution();
        // Shot images are numbered from 0, as the graphic chooser's cells
        // and the game's shot sheet are.
        AddEdit(kIdShotGraphic, kIdShotGraphicSpin, &shot.m_GraphicNo, 0, 119);
        AddButton(kIdShotGraphicList);
        AddPicture(kIdShotPreview, 16, 16);
        AddCheck(kIdShotTransparent, &shot.m_Transparent);
        AddEdit(kIdShotZ, kIdShotZSpin, &shot.m_Z, 0, 7);
        AddFormation(shot);
        AddEdit(kIdShotCount, kIdShotCountSpin, &shot.m_Count, 1, 127);
        AddEdit(kIdShotClones, kIdShotClonesSpin, &shot.m_CloneCount, 0, 20);
        AddCombo(kIdDirection, &shot.m_Dir, DirectionNames);
        AddCheck(kIdShotAimTarget, &shot.m_AimTarget);
        AddEdit(kIdShotAngle, kIdShotAngleSpin, &shot.m_Angle, -7200, 7200);
        AddEdit(kIdShotAnglePerClone, kIdShotAnglePerCloneSpin, &shot.m_AnglePerClone, -7200, 7200);
        AddCheck(kIdShotMirrorTurn, &shot.m_MirrorTurn);
        AddEdit(kIdShotSpread, kIdShotSpreadSpin, &shot.m_Spread, 0, 180);
        AddCheck(kIdShotPosByAngle, &shot.m_PosByAngle);
        AddEdit(kIdShotOffsetX, kIdShotOffsetXSpin, &shot.m_OffsetX, -640, 640);
        AddEdit(kIdShotOffsetXPerClone, kIdShotOffsetXPerCloneSpin, &shot.m_OffsetXPerClone, -640, 640);
        AddCheck(kIdShotFlipX, &shot.m_FlipX);
        AddEdit(kIdShotOffsetY, kIdShotOffsetYSpin, &shot.m_OffsetY, -640, 640);
        AddEdit(kIdShotOffsetYPerClone, kIdShotOffsetYPerCloneSpin, &shot.m_OffsetYPerClone, -640, 640);
        AddCheck(kIdShotFlipY, &shot.m_FlipY);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
        AddAttackRows(shot);
        AddCombo(kIdShotMoveType, &shot.m_MoveType, ShotMoveTypeNames);
        // The meaning of the three move parameters depends on the move type, so they are bound as
        // one group. UpdateParamRows later fits them to the selected type by way of
        // ShotMoveParamSpec.
        AddParamRows(kMoveTypeRows, shot.m_MoveParam);
        AddCheck(kIdShotScrollSync, &shot.m_ScrollSync);
        AddEdit(kIdShotSpeed, kIdShotSpeedSpin, &shot.m_Speed, -200, 200);
        AddEdit(kIdShotSpeedPerClone, kIdShotSpeedPerCloneSpin, &shot.m_SpeedPerClone, -200, 200);
        AddCheck(kIdShotUseAccel, &shot.m_UseAccel);
        AddEdit(kIdShotAccel, kIdShotAccelSpin, &shot.m_Accel, -200, 200);
        AddEdit(kIdShotAccelPerClone, kIdShotAccelPerCloneSpin, &shot.m_AccelPerClone, -200, 200);
        AddCheck(kIdShotUseRange, &shot.m_UseRange);
        // The limits belong to this dialog and not to the field: the character and item summons
        // bind the same m_Range with 1 to 9999.
        AddEdit(kIdShotRange, kIdShotRangeSpin, &shot.m_Range, 0, 64);
        AddEdit(kIdShotRangePerClone, kIdShotRangePerCloneSpin, &shot.m_RangePerClone, -40, 40);
        AddCheck(kIdShotNoVanishAtEnd, &shot.m_NoVanishAtEnd);
        AddCheck(kIdShotUseLife, &shot.m_UseLife);
        AddEdit(kIdShotLife, kIdShotLifeSpin, &shot.m_Life, 1, 999);
        AddEdit(kIdShotLifePerClone, kIdShotLifePerCloneSpin, &shot.m_LifePerClone, -99, 99);
        AddCheck(kIdShotVanishByShot, &shot.m_VanishByShot);
        AddEdit(kIdShotVanishValue, kIdShotVanishValueSpin, &shot.m_VanishValue, 1, 9);
        AddCheck(kIdShotPierceBlock, &shot.m_PierceBlock);
        AddCheck(kIdShotPierceChara, &shot.m_PierceChara);
    }

    // Brings the rows into line with the loaded values before the user changes anything. Update
    // alone is not enough, as it covers neither the formation nor the move parameters.
    void Init(iFormView& view) override
    {
        Update(view);
        UpdateFormation(view, true);
        UpdateParamRows(view, kMoveTypeRows, ShotMoveParamSpec, m_LastMoveType);
    }

    // Each optional value follows its own check box, read from the view. The box for not vanishing
    // at the end belongs to the range group, so it is greyed along with the range edits when the
    // range is unused.
    void Update(iFormView& view) override
    {
        UpdateAttackRows(view);
        EnableAll(view, {kIdShotAccel, kIdShotAccelPerClone}, view.Checked(kIdShotUseAccel) != 0);
        EnableAll(view, {kIdShotRange, kIdShotRangePerClone, kIdShotNoVanishAtEnd}, view.Checked(kIdShotUseRange) != 0);
        EnableAll(view, {kIdShotLife, kIdShotLifePerClone}, view.Checked(kIdShotUseLife) != 0);
        view.Enable(kIdShotVanishValue, view.Checked(kIdShotVanishByShot) != 0);
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (SoundNotify(view, id, code)) {
            return;
        }
        // A new formation or move type skips Update, since none of the states Update sets depend
        // on those two combos.
        if (id == kIdFormation) {
            UpdateFormation(view, true);
        } else if (id == kIdShotMoveType) {
            UpdateParamRows(view, kMoveTypeRows, ShotMoveParamSpec, m_LastMoveType);
        } else {
            Update(view);
        }
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        int32_t cell = 0;
        // The edit changes only when ChooseGraphic returns true, so a choice that was not made
        // leaves the number as it was. Without services the condition stops early and the button
        // does nothing.
        if (id == kIdShotGraphicList && m_Env.pServices && m_Env.pServices->ChooseGraphic(kShotSheetKind, cell, id)) {
            view.SetValue(kIdShotGraphic, cell);
        }
    }

    void Draw(iFormView& view) override
    {
        // The image number comes from the edit as typed and not from m_GraphicNo, so the preview
        // can show a number that is not stored yet.
        view.DrawShotImage(kIdShotPreview, static_cast<int32_t>(view.Typed(kIdShotGraphic)));
    }

private:
    // The three lists run in parallel: the first edit, first spin and first label all belong to
    // parameter 1. A change of order in one list has to be made in the others too.
    static constexpr sParamRows kMoveTypeRows = {kIdShotMoveType,
                                                 {kIdShotMoveParam1, kIdShotMoveParam2, kIdShotMoveParam3},
                                                 {kIdShotMoveParam1Spin, kIdShotMoveParam2Spin, kIdShotMoveParam3Spin},
                                                 {kIdShotMoveLabel1, kIdShotMoveLabel2, kIdShotMoveLabel3}};
    // Kept in the form because both Init and OnNotify pass it to UpdateParamRows, so it has to
    // last from one call to the next.
    int32_t m_LastMoveType = 255;
};

// Stores a sword in the same record as a shot. m_MoveType, which is the way of moving in the shot
// dialog, holds the sword type here, so its value can be read only together with the command's
// template.
class cSwordForm : public cAttackForm {
public:
    cSwordForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cAttackForm(kSwordTemplate, cmd, env)
    {
        if (bNew) {
            cEdShot& shot = *cmd.CreateShot();
            // This dialog has no rows for the two pierce flags or for vanishing by shots, so what
            // is set here stays as it is while the user edits the sword.
            shot.m_PierceBlock = 1;
            shot.m_PierceChara = 1;
            shot.m_VanishByShot = 0;
            shot.m_Power = 10;
            shot.m_Z = 3;
            shot.m_EffectNo = 1;
            cmd.m_AnimeNo = 1;
            cmd.m_SoundNo = 1;
        }
        cEdShot& shot = Shot();
        AddCheck(kIdCmdParallel, &cmd.m_Parallel);
        // A new command is given no time above, because Init writes the time of the selected sword
        // type into this edit.
        AddEdit(kIdCmdTime, kIdCmdTimeSpin, &cmd.m_Time, 1, 9999);
        MakeDbItems(m_Swords, m_Env, eDbTable::SwordType, nullptr, 0, 2, 0);
        AddComboList(kIdSwordType, &shot.m_MoveType, &m_Swords);
        AddAttackRows(shot);
        AddCheck(kIdShotTransparent, &shot.m_Transparent);
        AddEdit(kIdShotZ, kIdShotZSpin, &shot.m_Z, 0, 7);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
    }

    // The time is the sword type's: the edit only shows it.
    void Init(iFormView& view) override
    {
        // Disabling the edit once is enough, as Update never touches it.
        view.Enable(kIdCmdTime, false);
        Update(view);
        UpdateSwordTime(view);
    }

    void Update(iFormView& view) override { UpdateAttackRows(view); }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (SoundNotify(view, id, code)) {
            return;
        }
        // A new sword type affects nothing but the displayed time, so the attack rows are left
        // alone in that case.
        if (id == kIdSwordType) {
            UpdateSwordTime(view);
        } else {
            Update(view);
        }
    }

private:
    void UpdateSwordTime(iFormView& view)
    {
        // Looks the time up by the combo's current selection, so the edit follows a change of
        // sword type at once. Without a database it is set to 0.
        view.SetValue(kIdCmdTime, m_Env.pDatabase ? m_Env.pDatabase->SwordTime(view.Selected(kIdSwordType)) : 0);
    }

    std::vector<std::string> m_Swords;
};

// The block, character and item summons: the summoned entry of a palette,
// the formation, count, direction and offset rows, animation and sound.
class cSummonForm : public cCommandForm {
public:
    // Runs before the bodies of the derived constructors, so they can rely on Shot() and put their
    // own defaults on top of these. It adds only the execution rows; each derived form has to call
    // AddEntryRows and AddPlacementRows itself.
    cSummonForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env, ePaletteList list)
        : cCommandForm(code, cmd, env), m_List(list)
    {
        if (bNew) {
            cEdShot& shot = *cmd.CreateShot();
            shot.m_SummonNo = 1;
            cmd.m_Time = 1;
            cmd.m_AnimeNo = 1;
            cmd.m_SoundNo = 1;
        }
        AddExecution();
    }

    void Init(iFormView& view) override
    {
        // Reaches the derived form's Update, which also refills the entry list for the selected
        // palette.
        Update(view);
        UpdateFormation(view, false);
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (SoundNotify(view, id, code)) {
            return;
        }
        if (id == kIdFormation) {
            UpdateFormation(view, false);
        } else {
            Update(view);
        }
    }

protected:
    // Fills the list from the stored palette before the combo gets it. The palette value is passed
    // on unchanged, so 1 stays 1, whereas the gained-item palette 1 of the attack dialogs becomes
    // 0 because their value 0 stands for neither palette.
    void AddEntryRows(cEdShot& shot)
    {
        AddCombo(kIdSummonPalette, &shot.m_SummonPalette, PaletteChoices());
        MakePaletteItems(m_Entries, m_Env, m_List, shot.m_SummonPalette);
        AddComboList(kIdSummonEntry, &shot.m_SummonNo, &m_Entries, 1);
    }
    // Binds the same fields with the same limits as the shot dialog, but without the per-clone
    // steps, the angles and the aiming.
    void AddPlacementRows(cEdShot& shot)
    {
        AddFormation(shot);
        AddEdit(kIdShotCount, kIdShotCountSpin, &shot.m_Count, 1, 127);
        AddCombo(kIdDirection, &shot.m_Dir, DirectionNames);
        AddEdit(kIdShotOffsetX, kIdShotOffsetXSpin, &shot.m_OffsetX, -640, 640);
        AddCheck(kIdShotFlipX, &shot.m_FlipX);
        AddEdit(kIdShotOffsetY, kIdShotOffsetYSpin, &shot.m_OffsetY, -640, 640);
        AddCheck(kIdShotFlipY, &shot.m_FlipY);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
    }
    // Called from each derived Update, so the list is rebuilt on every refresh, even if the
    // palette did not change. It reads the palette combo and therefore needs the rows of
    // AddEntryRows.
    void UpdateEntries(iFormView& view)
    {
        MakePaletteItems(m_Entries, m_Env, m_List, view.Selected(kIdSummonPalette));
        view.SetItemList(kIdSummonEntry, &m_Entries);
    }

private:
    ePaletteList m_List;
    std::vector<std::string> m_Entries;
};

class cBlockSummonForm : public cSummonForm {
public:
    cBlockSummonForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cSummonForm(kBlockSummonTemplate, cmd, bNew, env, ePaletteList::Block)
    {
        cEdShot& shot = Shot();
        if (bNew) {
            shot.m_FailOnHero = 0;
            shot.m_FailOnEnemy = 1;
            shot.m_FlipX = 1;
        }
        // The control kIdSummonMode is shared between dialogs: here it sets m_BlockOp, in the
        // character summon m_FactionMode. Selection 1 means erasing here and has no such meaning
        // there.
        AddCombo(kIdSummonMode, &shot.m_BlockOp, BlockOpNames);
        AddEntryRows(shot);
        AddCheck(kIdSummonFailOnHero, &shot.m_FailOnHero);
        AddCheck(kIdSummonFailOnEnemy, &shot.m_FailOnEnemy);
        AddPlacementRows(shot);
    }

    // Erasing needs no block: its palette, entry and failure boxes keep
    // their values, disabled.
    void Update(iFormView& view) override
    {
        EnableAll(view, {kIdSummonPalette, kIdSummonEntry, kIdSummonFailOnHero, kIdSummonFailOnEnemy},
                  view.Selected(kIdSummonMode) != 1);
        // Done while erasing too, so the names already match the palette when the user switches
        // back to another mode.
        UpdateEntries(view);
    }
};

class cCharaSummonForm : public cSummonForm {
public:
    cCharaSummonForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cSummonForm(kCharaSummonTemplate, cmd, bNew, env, ePaletteList::Chara)
    {
        cEdShot& shot = Shot();
        if (bNew) {
            shot.m_ZeroScore = 1;
            shot.m_UseRange = 1;
            shot.m_Range = 100;
        }
        AddEntryRows(shot);
        AddCheck(kIdSummonUseRange, &shot.m_UseRange);
        AddEdit(kIdSummonRange, kIdSummonRangeSpin, &shot.m_Range, 1, 9999);
        AddCombo(kIdSummonMode, &shot.m_FactionMode, FactionModeNames);
        // The limit is 8 here, one more than the 7 of the attack rows, although both bind
        // m_Faction.
        AddEdit(kIdShotFaction, kIdShotFactionSpin, &shot.m_Faction, 0, 8);
        AddCheck(kIdSummonReverse, &shot.m_Reverse);
        AddCheck(kIdSummonZeroScore, &shot.m_ZeroScore);
        AddPlacementRows(shot);
    }

    void Update(iFormView& view) override
    {
        UpdateEntries(view);
        view.Enable(kIdSummonRange, view.Checked(kIdSummonUseRange) != 0);
        // The faction number counts only in mode 2, so any other mode greys it.
        view.Enable(kIdShotFaction, view.Selected(kIdSummonMode) == 2);
    }
};

class cItemSummonForm : public cSummonForm {
public:
    cItemSummonForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cSummonForm(kItemSummonTemplate, cmd, bNew, env, ePaletteList::Item)
    {
        cEdShot& shot = Shot();
        if (bNew) {
            // Unlike the character summon, this dialog has no row for m_ZeroScore, so a new item
            // summon keeps the 1 set here.
            shot.m_ZeroScore = 1;
            shot.m_FlipX = 1;
            shot.m_UseRange = 1;
            shot.m_Range = 100;
        }
        AddEntryRows(shot);
        AddCheck(kIdSummonUseRange, &shot.m_UseRange);
        AddEdit(kIdSummonRange, kIdSummonRangeSpin, &shot.m_Range, 1, 9999);
        AddPlacementRows(shot);
    }

    void Update(iFormView& view) override
    {
        UpdateEntries(view);
        view.Enable(kIdSummonRange, view.Checked(kIdSummonUseRange) != 0);
    }
};

}  // namespace

// Builds the dialog for a template code, or returns nullptr if the code is not one of these six,
// which the caller has to check. The rows are bound to addresses inside cmd, so cmd must outlive
// the form. With bNew set, the constructor overwrites fields of cmd at once, before the user
// confirms anything.
std::unique_ptr<cFlowForm> MakeShotForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case kJumpTemplate: return std::make_unique<cJumpForm>(cmd, bNew, env);
    case kShotTemplate: return std::make_unique<cShotForm>(cmd, bNew, env);
    case kSwordTemplate: return std::make_unique<cSwordForm>(cmd, bNew, env);
    case kBlockSummonTemplate: return std::make_unique<cBlockSummonForm>(cmd, bNew, env);
    case kCharaSummonTemplate: return std::make_unique<cCharaSummonForm>(cmd, bNew, env);
    case kItemSummonTemplate: return std::make_unique<cItemSummonForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
