// The presentation command dialogs: graphic, base animation set,
// animation, effects, picture, screen colour, background, sound effect and
// music.
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

constexpr int32_t kGraphicChara = 1;
constexpr int32_t kGraphicOwnBmp = 4;

// The placement rows of the effect and the picture: the cell coordinates
// only for screen or stage coordinates.
void EnablePlacement(iFormView& view, bool bShown)
{
    for (uint16_t id : {1232, 1040, 1048, 1208}) {
        view.Enable(id, bShown);
    }
    const int32_t place = view.Selected(1232);
    view.Enable(1206, bShown && (place == 3 || place == 4));
    view.Enable(1210, bShown && (place == 3 || place == 4));
}

// Every new command of these kinds takes no time and runs in parallel.
class cPresentForm : public cCommandForm {
public:
    cPresentForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cCommandForm(code, cmd, env), m_bNew(bNew)
    {
        if (bNew) {
            cmd.m_Time = 0;
            cmd.m_Parallel = 1;
        }
    }

protected:
    // A database row list bound to value 0. A new command whose default
    // row is not in the table (a project without such rows) starts at the
    // leading entry instead, so that it names no row that is not there; a
    // stored command keeps its value.
    void AddRowCombo(uint16_t id, eDbTable table, const char* leading, int32_t first, int32_t numberBase)
    {
        MakeDbItems(m_Rows, m_Env, table, leading, first, 3, numberBase);
        const int32_t listed = *P(0) - first;
        if (m_bNew && leading && (listed < 0 || listed >= static_cast<int32_t>(m_Rows.size()))) {
            *P(0) = first;
        }
        AddComboList(id, P(0), &m_Rows, first);
    }
    // The placement rows of the effect and the picture, values 1 to 5:
    // the place, the cell and the offset.
    void AddPlacementRows()
    {
        AddCombo(1232, P(1), EffectPlaceNames);
        AddEdit(1206, 1207, P(2), 0, 511);
        AddEdit(1210, 1211, P(3), 0, 511);
        AddEdit(1040, 1045, P(4), -999, 999);
        AddEdit(1048, 1049, P(5), -999, 999);
    }

    bool m_bNew;
    std::vector<std::string> m_Rows;
};

class cGraphicChangeForm : public cPresentForm {
public:
    cGraphicChangeForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cPresentForm(232, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
            *P(1) = 1;
            *P(2) = 0;
        }
        AddCombo(1254, P(0), GraphicKindNames);
        AddEdit(1036, 1037, P(1), 1, 119);
        AddButton(1446);
        AddEdit(1038, 1039, P(2), -999, 999);
        AddPicture(1070, 32, 32);
    }

    // The frame shift belongs to characters and character bitmaps; the
    // number of a character bitmap is a row of their table.
    void Update(iFormView& view) override
    {
        const int32_t kind = view.Selected(1254);
        if (kind == kGraphicChara) {
            view.Enable(1038, true);
            view.SetRange(1038, -19, 19);
        } else if (kind == kGraphicOwnBmp) {
            view.Enable(1038, true);
            view.SetRange(1038, -239, 239);
        } else {
            view.Enable(1038, false);
        }
        const int32_t rows = DbRowCount(m_Env, eDbTable::BmpCharaExc);
        view.SetRange(1036, 1, kind == kGraphicOwnBmp ? (rows > 2 ? rows - 1 : 1) : 119);
        view.Enable(1446, kind != kGraphicOwnBmp);
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        int32_t cell = 0;
        if (id == 1446 && m_Env.pServices && m_Env.pServices->ChooseGraphic(view.Selected(1254), cell, id)) {
            view.SetValue(1036, cell);
        }
    }

    void Draw(iFormView& view) override
    {
        view.DrawGraphic(1070, view.Selected(1254), static_cast<int32_t>(view.Typed(1036)),
                         static_cast<int32_t>(view.Typed(1038)));
    }
};

class cRowForm : public cPresentForm {
public:
    cRowForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env, int32_t newRow)
        : cPresentForm(code, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = newRow;
        }
    }
};

// The first set is listed as 001 and stored as 0.
class cAnimeSetForm : public cRowForm {
public:
    cAnimeSetForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(230, cmd, bNew, env, 0)
    {
        AddRowCombo(1223, eDbTable::AnimeSet, nullptr, 0, 1);
    }
};

// Animations are listed from entry 1, stored as their entry.
class cAnimeRunForm : public cRowForm {
public:
    cAnimeRunForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(227, cmd, bNew, env, 1)
    {
        AddRowCombo(1263, eDbTable::Anime, nullptr, 1, 0);
    }
};

class cEffectRunForm : public cPresentForm {
public:
    cEffectRunForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cPresentForm(234, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
            *P(6) = 100;
        }
        AddRowCombo(1230, eDbTable::Effect, "エフェクトの消去", 0, 0);
        AddPlacementRows();
        AddEdit(1208, 1209, P(6), 1, 1000);
        AddCheck(1231, P(7));
    }

    void Update(iFormView& view) override
    {
        const bool bShown = view.Selected(1230) != 0;
        EnablePlacement(view, bShown);
        view.Enable(1231, bShown);
    }

    // An effect that pauses the game is not run in parallel.
    void AfterStore() override { m_Cmd.m_Parallel = *P(7) == 0 ? 1 : 0; }
};

class cKindEffectForm : public cPresentForm {
public:
    cKindEffectForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env, uint16_t comboId, eDbTable table)
        : cPresentForm(code, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
        }
        AddRowCombo(comboId, table, "なし", 0, 0);
        AddCombo(1178, P(1), ExecTypeNames);
        AddCheck(1168, P(2));
    }
};

class cPictureForm : public cPresentForm {
public:
    cPictureForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cPresentForm(233, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
            *P(6) = 1;
            *P(7) = 100;
            *P(9) = 10;
        }
        AddRowCombo(1234, eDbTable::Picture, "ピクチャーの消去", 0, 0);
        AddPlacementRows();
        AddCheck(1181, P(6));
        AddEdit(1208, 1209, P(7), 1, 1000);
        AddCombo(1233, P(8), PictureDurationNames);
        AddEdit(1113, 1114, P(9), 1, 9999);
        AddCheck(1231, P(10));
    }

    void Update(iFormView& view) override
    {
        const bool bShown = view.Selected(1234) != 0;
        EnablePlacement(view, bShown);
        EnableAll(view, {1181, 1233}, bShown);
        if (!bShown) {
            EnableAll(view, {1113, 1231}, false);
            return;
        }
        UpdateDisplayTime(view, 1233, 1113, 1231);
    }

    // A picture that pauses the game is not run in parallel.
    void AfterStore() override { m_Cmd.m_Parallel = *P(10) == 0 ? 1 : 0; }
};

class cScreenColorForm : public cPresentForm {
public:
    cScreenColorForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cPresentForm(238, cmd, bNew, env)
    {
        AddSlider(1245, 1242, P(0), 0, 255, 30, 1);
        AddSlider(1246, 1243, P(1), 0, 255, 30, 1);
        AddSlider(1247, 1244, P(2), 0, 255, 30, 1);
        AddSlider(1251, 1250, P(3), 0, 100, 10, 1);
        AddCheck(1241, P(4));
        AddEdit(1113, 1114, P(5), 0, 999);
        AddCheck(1248, P(6));
        AddEdit(1208, 1209, P(7), 1, 99);
        AddPicture(1249, 32, 32);
    }

    void Update(iFormView& view) override
    {
        const bool bRestore = view.Checked(1241) != 0;
        EnableAll(view, {1245, 1246, 1247, 1251, 1248}, !bRestore);
        if (bRestore) {
            view.SetCheck(1248, 0);
        }
        view.Enable(1208, !bRestore && view.Checked(1248) != 0);
        view.Enable(1113, true);
    }

    void Draw(iFormView& view) override
    {
        view.FillPicture(1249, static_cast<uint8_t>(view.SliderPos(1245)), static_cast<uint8_t>(view.SliderPos(1246)),
                         static_cast<uint8_t>(view.SliderPos(1247)));
    }
};

class cBackChangeForm : public cRowForm {
public:
    cBackChangeForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(240, cmd, bNew, env, 1)
    {
        AddEdit(1259, 1260, P(0), 1, 8);
        AddCombo(1261, P(1), BackgroundShowNames);
    }
};

class cSoundPlayForm : public cRowForm {
public:
    cSoundPlayForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(228, cmd, bNew, env, 1)
    {
        AddRowCombo(1131, eDbTable::Sound, nullptr, 1, 0);
        AddCheck(1435, &cmd.m_SkipOffscreen);
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        if (!SoundNotify(view, id, code)) {
            Update(view);
        }
    }
};

class cBgmPlayForm : public cRowForm {
public:
    cBgmPlayForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(229, cmd, bNew, env, 1)
    {
        AddRowCombo(11222, eDbTable::Bgm, "BGMの停止", 0, 0);
        AddButton(1309);
        AddCheck(1168, P(1));
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        const int32_t row = view.Selected(11222);
        if (id != 1309 || !m_Env.pServices || row < 1 || row >= DbRowCount(m_Env, eDbTable::Bgm)) {
            return;
        }
        if (!m_Env.pServices->PlayMusic(row)) {
            m_Env.pServices->ShowError(m_Env.pServices->MusicFailure());
        }
    }

    // The music tried here stops with the dialog.
    void BeforeEnd() override
    {
        if (m_Env.pServices) {
            m_Env.pServices->StopMusic();
        }
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakePresentForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case 232: return std::make_unique<cGraphicChangeForm>(cmd, bNew, env);
    case 230: return std::make_unique<cAnimeSetForm>(cmd, bNew, env);
    case 227: return std::make_unique<cAnimeRunForm>(cmd, bNew, env);
    case 234: return std::make_unique<cEffectRunForm>(cmd, bNew, env);
    case 213: return std::make_unique<cKindEffectForm>(code, cmd, bNew, env, 1264, eDbTable::CharaEffect);
    case 231: return std::make_unique<cKindEffectForm>(code, cmd, bNew, env, 1235, eDbTable::ScrEffect);
    case 233: return std::make_unique<cPictureForm>(cmd, bNew, env);
    case 238: return std::make_unique<cScreenColorForm>(cmd, bNew, env);
    case 240: return std::make_unique<cBackChangeForm>(cmd, bNew, env);
    case 228: return std::make_unique<cSoundPlayForm>(cmd, bNew, env);
    case 229: return std::make_unique<cBgmPlayForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
