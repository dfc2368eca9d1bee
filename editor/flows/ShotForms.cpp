// The jump, shot, sword and summon command dialogs.
#include "data/database/Database.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "data/vocabulary/MoveShotVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

constexpr int32_t kShotSheetKind = 3;  // graphic kind "ショット"

class cJumpForm : public cCommandForm {
public:
    cJumpForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cCommandForm(243, cmd, env)
    {
        if (bNew) {
            cmd.m_Time = 1;
            cmd.m_Parallel = 1;
            *P(1) = 100;
            *P(2) = 7;
            *P(3) = 0;
            *P(4) = 4;
        }
        AddCombo(1178, P(0), JumpTypeNames);
        AddEdit(1309, 1310, P(1), 0, 200);
        AddEdit(1305, 1306, P(2), 1, 20);
        AddEdit(1311, 1312, P(3), 0, 200);
        AddEdit(1307, 1308, P(4), 1, 20);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
    }

    // The speed thresholds and the lower height only for the height by
    // inertia speed.
    void Update(iFormView& view) override
    {
        const int32_t type = view.Selected(1178);
        if (type >= 0 && type <= 2) {
            EnableAll(view, {1309, 1311, 1307}, type == 2);
            view.Enable(1305, true);
        }
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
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
    void AddAttackRows(cEdShot& shot)
    {
        AddEdit(1261, 1262, &shot.m_Faction, 0, 7);
        AddCheck(1148, &shot.m_SameFaction);
        AddCombo(1266, &shot.m_Giant, EnlargementNames, 1);
        AddEdit(1065, 1066, &shot.m_Power, -999999, 999999);
        AddEdit(1067, 1068, &shot.m_Impact, -20, 20);
        MakeDbItems(m_Effects, m_Env, eDbTable::Effect, "なし", 0, 2, 0);
        AddComboList(1230, &shot.m_EffectNo, &m_Effects);
        AddCombo(1270, &shot.m_ItemPalette, GainedItemChoices());
        GainedItems(shot.m_ItemPalette);
        AddComboList(12640, &shot.m_ItemNo, &m_Items, 1);
    }
    void UpdateAttackRows(iFormView& view)
    {
        view.Enable(1261, view.Checked(1148) == 0);
        const int32_t palette = view.Selected(1270);
        view.Enable(12640, palette == 1 || palette == 2);
        if (palette == 1 || palette == 2) {
            GainedItems(palette);
            view.SetItemList(12640, &m_Items);
        }
    }

private:
    // Gained-item palette 1 is the common palette, 2 the stage's.
    void GainedItems(int32_t palette) { MakePaletteItems(m_Items, m_Env, ePaletteList::Item, palette - 1); }

    std::vector<std::string> m_Effects;
    std::vector<std::string> m_Items;
};

class cShotForm : public cAttackForm {
public:
    cShotForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cAttackForm(209, cmd, env)
    {
        if (bNew) {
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
        AddEdit(1036, 1037, &shot.m_GraphicNo, 0, 119);
        AddButton(1446);
        AddPicture(1070, 16, 16);
        AddCheck(1147, &shot.m_Transparent);
        AddEdit(1256, 1257, &shot.m_Z, 0, 7);
        AddFormation(shot);
        AddEdit(1069, 1071, &shot.m_Count, 1, 127);
        AddEdit(1259, 1260, &shot.m_CloneCount, 0, 20);
        AddCombo(1128, &shot.m_Dir, DirectionNames);
        AddCheck(1063, &shot.m_AimTarget);
        AddEdit(1130, 1132, &shot.m_Angle, -7200, 7200);
        AddEdit(1133, 1134, &shot.m_AnglePerClone, -7200, 7200);
        AddCheck(1158, &shot.m_MirrorTurn);
        AddEdit(11135, 11136, &shot.m_Spread, 0, 180);
        AddCheck(1062, &shot.m_PosByAngle);
        AddEdit(1040, 1045, &shot.m_OffsetX, -640, 640);
        AddEdit(1046, 1047, &shot.m_OffsetXPerClone, -640, 640);
        AddCheck(1053, &shot.m_FlipX);
        AddEdit(1048, 1049, &shot.m_OffsetY, -640, 640);
        AddEdit(1050, 1054, &shot.m_OffsetYPerClone, -640, 640);
        AddCheck(1055, &shot.m_FlipY);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
        AddAttackRows(shot);
        AddCombo(1265, &shot.m_MoveType, ShotMoveTypeNames);
        AddParamRows(kMoveTypeRows, shot.m_MoveParam);
        AddCheck(1064, &shot.m_ScrollSync);
        AddEdit(1118, 1119, &shot.m_Speed, -200, 200);
        AddEdit(1120, 1121, &shot.m_SpeedPerClone, -200, 200);
        AddCheck(1177, &shot.m_UseAccel);
        AddEdit(1126, 1127, &shot.m_Accel, -200, 200);
        AddEdit(1129, 1135, &shot.m_AccelPerClone, -200, 200);
        AddCheck(1176, &shot.m_UseRange);
        AddEdit(1122, 1123, &shot.m_Range, 0, 64);
        AddEdit(11240, 11270, &shot.m_RangePerClone, -40, 40);
        AddCheck(1157, &shot.m_NoVanishAtEnd);
        AddCheck(1393, &shot.m_UseLife);
        AddEdit(1394, 1395, &shot.m_Life, 1, 999);
        AddEdit(11241, 11271, &shot.m_LifePerClone, -99, 99);
        AddCheck(1146, &shot.m_VanishByShot);
        AddEdit(1124, 1125, &shot.m_VanishValue, 1, 9);
        AddCheck(1149, &shot.m_PierceBlock);
        AddCheck(1150, &shot.m_PierceChara);
    }

    void Init(iFormView& view) override
    {
        Update(view);
        UpdateFormation(view, true);
        UpdateParamRows(view, kMoveTypeRows, ShotMoveParamSpec, m_LastMoveType);
    }

    void Update(iFormView& view) override
    {
        UpdateAttackRows(view);
        EnableAll(view, {1126, 1129}, view.Checked(1177) != 0);
        EnableAll(view, {1122, 11240, 1157}, view.Checked(1176) != 0);
        EnableAll(view, {1394, 11241}, view.Checked(1393) != 0);
        view.Enable(1124, view.Checked(1146) != 0);
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (SoundNotify(view, id, code)) {
            return;
        }
        if (id == 12641) {
            UpdateFormation(view, true);
        } else if (id == 1265) {
            UpdateParamRows(view, kMoveTypeRows, ShotMoveParamSpec, m_LastMoveType);
        } else {
            Update(view);
        }
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        int32_t cell = 0;
        if (id == 1446 && m_Env.pServices && m_Env.pServices->ChooseGraphic(kShotSheetKind, cell, id)) {
            view.SetValue(1036, cell);
        }
    }

    void Draw(iFormView& view) override { view.DrawShotImage(1070, static_cast<int32_t>(view.Typed(1036))); }

private:
    static constexpr sParamRows kMoveTypeRows = {1265, {1044, 1058, 1060}, {1057, 1059, 1061}, {1154, 1155, 1156}};
    int32_t m_LastMoveType = 255;
};

class cSwordForm : public cAttackForm {
public:
    cSwordForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cAttackForm(224, cmd, env)
    {
        if (bNew) {
            cEdShot& shot = *cmd.CreateShot();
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
        AddCheck(1117, &cmd.m_Parallel);
        AddEdit(1113, 1114, &cmd.m_Time, 1, 9999);
        MakeDbItems(m_Swords, m_Env, eDbTable::SwordType, nullptr, 0, 2, 0);
        AddComboList(1221, &shot.m_MoveType, &m_Swords);
        AddAttackRows(shot);
        AddCheck(1147, &shot.m_Transparent);
        AddEdit(1256, 1257, &shot.m_Z, 0, 7);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
    }

    // The time is the sword type's: the edit only shows it.
    void Init(iFormView& view) override
    {
        view.Enable(1113, false);
        Update(view);
        UpdateSwordTime(view);
    }

    void Update(iFormView& view) override { UpdateAttackRows(view); }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (SoundNotify(view, id, code)) {
            return;
        }
        if (id == 1221) {
            UpdateSwordTime(view);
        } else {
            Update(view);
        }
    }

private:
    void UpdateSwordTime(iFormView& view)
    {
        view.SetValue(1113, m_Env.pDatabase ? m_Env.pDatabase->SwordTime(view.Selected(1221)) : 0);
    }

    std::vector<std::string> m_Swords;
};

// The block, character and item summons: the summoned entry of a palette,
// the formation, count, direction and offset rows, animation and sound.
class cSummonForm : public cCommandForm {
public:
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
        Update(view);
        UpdateFormation(view, false);
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (SoundNotify(view, id, code)) {
            return;
        }
        if (id == 12641) {
            UpdateFormation(view, false);
        } else {
            Update(view);
        }
    }

protected:
    void AddEntryRows(cEdShot& shot)
    {
        AddCombo(1379, &shot.m_SummonPalette, PaletteChoices());
        MakePaletteItems(m_Entries, m_Env, m_List, shot.m_SummonPalette);
        AddComboList(1385, &shot.m_SummonNo, &m_Entries, 1);
    }
    void AddPlacementRows(cEdShot& shot)
    {
        AddFormation(shot);
        AddEdit(1069, 1071, &shot.m_Count, 1, 127);
        AddCombo(1128, &shot.m_Dir, DirectionNames);
        AddEdit(1040, 1045, &shot.m_OffsetX, -640, 640);
        AddCheck(1053, &shot.m_FlipX);
        AddEdit(1048, 1049, &shot.m_OffsetY, -640, 640);
        AddCheck(1055, &shot.m_FlipY);
        AddAnimeCombo();
        AddSoundCombo();
        AddSkipOffscreen();
    }
    void UpdateEntries(iFormView& view)
    {
        MakePaletteItems(m_Entries, m_Env, m_List, view.Selected(1379));
        view.SetItemList(1385, &m_Entries);
    }

private:
    ePaletteList m_List;
    std::vector<std::string> m_Entries;
};

class cBlockSummonForm : public cSummonForm {
public:
    cBlockSummonForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cSummonForm(258, cmd, bNew, env, ePaletteList::Block)
    {
        cEdShot& shot = Shot();
        if (bNew) {
            shot.m_FailOnHero = 0;
            shot.m_FailOnEnemy = 1;
            shot.m_FlipX = 1;
        }
        AddCombo(1129, &shot.m_BlockOp, BlockOpNames);
        AddEntryRows(shot);
        AddCheck(1054, &shot.m_FailOnHero);
        AddCheck(1057, &shot.m_FailOnEnemy);
        AddPlacementRows(shot);
    }

    // Erasing needs no block: its palette, entry and failure boxes keep
    // their values, disabled.
    void Update(iFormView& view) override
    {
        EnableAll(view, {1379, 1385, 1054, 1057}, view.Selected(1129) != 1);
        UpdateEntries(view);
    }
};

class cCharaSummonForm : public cSummonForm {
public:
    cCharaSummonForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cSummonForm(256, cmd, bNew, env, ePaletteList::Chara)
    {
        cEdShot& shot = Shot();
        if (bNew) {
            shot.m_ZeroScore = 1;
            shot.m_UseRange = 1;
            shot.m_Range = 100;
        }
        AddEntryRows(shot);
        AddCheck(1393, &shot.m_UseRange);
        AddEdit(1394, 1395, &shot.m_Range, 1, 9999);
        AddCombo(1129, &shot.m_FactionMode, FactionModeNames);
        AddEdit(1261, 1262, &shot.m_Faction, 0, 8);
        AddCheck(1382, &shot.m_Reverse);
        AddCheck(1381, &shot.m_ZeroScore);
        AddPlacementRows(shot);
    }

    void Update(iFormView& view) override
    {
        UpdateEntries(view);
        view.Enable(1394, view.Checked(1393) != 0);
        view.Enable(1261, view.Selected(1129) == 2);
    }
};

class cItemSummonForm : public cSummonForm {
public:
    cItemSummonForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cSummonForm(257, cmd, bNew, env, ePaletteList::Item)
    {
        cEdShot& shot = Shot();
        if (bNew) {
            shot.m_ZeroScore = 1;
            shot.m_FlipX = 1;
            shot.m_UseRange = 1;
            shot.m_Range = 100;
        }
        AddEntryRows(shot);
        AddCheck(1393, &shot.m_UseRange);
        AddEdit(1394, 1395, &shot.m_Range, 1, 9999);
        AddPlacementRows(shot);
    }

    void Update(iFormView& view) override
    {
        UpdateEntries(view);
        view.Enable(1394, view.Checked(1393) != 0);
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakeShotForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case 243: return std::make_unique<cJumpForm>(cmd, bNew, env);
    case 209: return std::make_unique<cShotForm>(cmd, bNew, env);
    case 224: return std::make_unique<cSwordForm>(cmd, bNew, env);
    case 258: return std::make_unique<cBlockSummonForm>(cmd, bNew, env);
    case 256: return std::make_unique<cCharaSummonForm>(cmd, bNew, env);
    case 257: return std::make_unique<cItemSummonForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
