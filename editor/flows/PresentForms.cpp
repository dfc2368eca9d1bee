// The presentation command dialogs: graphic, base animation set,
// animation, effects, picture, screen colour, background, sound effect and
// music.
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandFormKit.h"

namespace {

// These are selected indexes of the kind combo, so they depend on the order of GraphicKindNames.
constexpr int32_t kGraphicChara = 1;
constexpr int32_t kGraphicOwnBmp = 4;

// The placement rows of the effect and the picture: the cell coordinates
// only for screen or stage coordinates.
void EnablePlacement(iFormView& view, bool bShown)
{
    // These four follow bShown alone. The scale belongs to the group although AddPlacementRows
    // does not bind it; each form does that itself with its own value number.
    for (uint16_t id : {kIdPlace, kIdPlaceOffsetX, kIdPlaceOffsetY, kIdPlaceScale}) {
        view.Enable(id, bShown);
    }
    // The cell needs both conditions: place 3 with bShown true enables it, while place 3 with
    // bShown false, or place 1, does not.
    const int32_t place = view.Selected(kIdPlace);
    view.Enable(kIdPlaceCellX, bShown && (place == 3 || place == 4));
    view.Enable(kIdPlaceCellY, bShown && (place == 3 || place == 4));
}

// Every new command of these kinds takes no time and runs in parallel.
class cPresentForm : public cCommandForm {
public:
    // Runs before the constructor body of the derived form, so a form can still override these
    // defaults.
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
        // The combo gets the address of m_Rows, so a form can have only one such list: a second
        // call would use the same vector. The member lives as long as the form, which a local
        // vector would not.
        MakeDbItems(m_Rows, m_Env, table, leading, first, 3, numberBase);
        // Turns the stored row into a list index. With only the leading entry present, first 0 and
        // a default row of 1, the index 1 is not below the size 1, so value 0 becomes 0. The
        // default must therefore be written before this call. Without a leading entry the value is
        // kept as it is.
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
        AddCombo(kIdPlace, P(1), EffectPlaceNames);
        AddEdit(kIdPlaceCellX, kIdPlaceCellXSpin, P(2), 0, 511);
        AddEdit(kIdPlaceCellY, kIdPlaceCellYSpin, P(3), 0, 511);
        AddEdit(kIdPlaceOffsetX, kIdPlaceOffsetXSpin, P(4), -999, 999);
        AddEdit(kIdPlaceOffsetY, kIdPlaceOffsetYSpin, P(5), -999, 999);
    }

    // Kept for AddRowCombo, which runs later from the derived constructors and corrects the row of
    // new commands only.
    bool m_bNew;
    std::vector<std::string> m_Rows;
};

// Edits a graphic by kind (value 0), number (value 1) and frame shift (value 2). The kind rules
// the rest: Update sets the ranges by it, OnButton passes it to the chooser, and Draw uses it for
// the preview.
class cGraphicChangeForm : public cPresentForm {
public:
    cGraphicChangeForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cPresentForm(kGraphicChangeTemplate, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
            *P(1) = 1;
            *P(2) = 0;
        }
        AddCombo(kIdGraphicChangeKind, P(0), GraphicKindNames);
        // These are the widest ranges; Update narrows number and shift to what the selected kind
        // allows.
        AddEdit(kIdGraphicChangeNo, kIdGraphicChangeNoSpin, P(1), 1, 119);
        AddButton(kIdGraphicChangeList);
        AddEdit(kIdGraphicChangeShift, kIdGraphicChangeShiftSpin, P(2), -999, 999);
        AddPicture(kIdGraphicChangePreview, 32, 32);
    }

    // The frame shift belongs to characters and character bitmaps; the
    // number of a character bitmap is a row of their table.
    void Update(iFormView& view) override
    {
        const int32_t kind = view.Selected(kIdGraphicChangeKind);
        if (kind == kGraphicChara) {
            view.Enable(kIdGraphicChangeShift, true);
            view.SetRange(kIdGraphicChangeShift, -19, 19);
        } else if (kind == kGraphicOwnBmp) {
            view.Enable(kIdGraphicChangeShift, true);
            view.SetRange(kIdGraphicChangeShift, -239, 239);
        } else {
            // Other kinds only lose the control; its last range and its number stay in place.
            view.Enable(kIdGraphicChangeShift, false);
        }
        const int32_t rows = DbRowCount(m_Env, eDbTable::BmpCharaExc);
        // Row 0 of the table is not offered, so 5 rows allow the numbers 1 to 4. With 2 rows or
        // fewer the range closes to 1 alone, which also keeps the upper bound from falling below
        // the lower one when the table is empty.
        view.SetRange(kIdGraphicChangeNo, 1, kind == kGraphicOwnBmp ? (rows > 2 ? rows - 1 : 1) : 119);
        // The chooser is not offered for character bitmaps, which are picked by number.
        view.Enable(kIdGraphicChangeList, kind != kGraphicOwnBmp);
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        int32_t cell = 0;
        // The tests run in order, so the services are called only for this button and only when
        // they exist. The number changes only if ChooseGraphic returns true; otherwise the typed
        // one stays.
        if (id == kIdGraphicChangeList && m_Env.pServices &&
            m_Env.pServices->ChooseGraphic(view.Selected(kIdGraphicChangeKind), cell, id)) {
            view.SetValue(kIdGraphicChangeNo, cell);
        }
    }

    void Draw(iFormView& view) override
    {
        // Reads the controls, not the stored values, so the preview shows edits that have not been
        // stored yet.
        view.DrawGraphic(kIdGraphicChangePreview, view.Selected(kIdGraphicChangeKind),
                         static_cast<int32_t>(view.Typed(kIdGraphicChangeNo)),
                         static_cast<int32_t>(view.Typed(kIdGraphicChangeShift)));
    }
};

// Writes the default row before the derived constructor body runs, because AddRowCombo there has
// to see it for its check. A stored command keeps its row, and newRow is ignored.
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
    cAnimeSetForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(kBaseAnimeSetTemplate, cmd, bNew, env, 0)
    {
        AddRowCombo(kIdAnimeSetRow, eDbTable::AnimeSet, nullptr, 0, 1);
    }
};

// Animations are listed from entry 1, stored as their entry.
class cAnimeRunForm : public cRowForm {
public:
    cAnimeRunForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(kAnimeRunTemplate, cmd, bNew, env, 1)
    {
        AddRowCombo(kIdCmdAnime, eDbTable::Anime, nullptr, 1, 0);
    }
};

// Value 0 is the effect row, 1 to 5 the placement, 6 the scale and 7 the pause. Row 0 erases
// effects, so Update then disables everything that describes a shown one.
class cEffectRunForm : public cPresentForm {
public:
    cEffectRunForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cPresentForm(kEffectRunTemplate, cmd, bNew, env)
    {
        // A new command starts with row 1 at scale 100. If the table has no such row, AddRowCombo
        // turns it into the erasing entry 0.
        if (bNew) {
            *P(0) = 1;
            *P(6) = 100;
        }
        AddRowCombo(kIdEffectRow, eDbTable::Effect, "エフェクトの消去", 0, 0);
        AddPlacementRows();
        AddEdit(kIdPlaceScale, kIdPlaceScaleSpin, P(6), 1, 1000);
        AddCheck(kIdShowPause, P(7));
    }

    void Update(iFormView& view) override
    {
        // The list starts at 0, so the selected index equals the stored row and 0 is the leading
        // entry.
        const bool bShown = view.Selected(kIdEffectRow) != 0;
        EnablePlacement(view, bShown);
        view.Enable(kIdShowPause, bShown);
    }

    // An effect that pauses the game is not run in parallel.
    void AfterStore() override { m_Cmd.m_Parallel = *P(7) == 0 ? 1 : 0; }
};

// Serves both character and screen effects. The two dialogs differ in template, row combo and
// table, and their values 0 to 2 have the same layout.
class cKindEffectForm : public cPresentForm {
public:
    cKindEffectForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env, uint16_t comboId, eDbTable table)
        : cPresentForm(code, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
        }
        AddRowCombo(comboId, table, "なし", 0, 0);
        AddCombo(kIdEffectExecType, P(1), ExecTypeNames);
        AddCheck(kIdEffectLoop, P(2));
    }
};

// Shares the placement values 1 to 5 with the effect dialog, but value 6 is the front check here,
// which moves the scale to 7. Duration, time and pause follow as 8, 9 and 10.
class cPictureForm : public cPresentForm {
public:
    cPictureForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cPresentForm(kPictureTemplate, cmd, bNew, env)
    {
        if (bNew) {
            *P(0) = 1;
            *P(6) = 1;
            *P(7) = 100;
            *P(9) = 10;
        }
        AddRowCombo(kIdPictureRow, eDbTable::Picture, "ピクチャーの消去", 0, 0);
        AddPlacementRows();
        AddCheck(kIdPictureFront, P(6));
        AddEdit(kIdPlaceScale, kIdPlaceScaleSpin, P(7), 1, 1000);
        AddCombo(kIdShowDuration, P(8), PictureDurationNames);
        // The display time goes into value 9, not into the command's m_Time, which the base set to
        // 0 for a new command.
        AddEdit(kIdCmdTime, kIdCmdTimeSpin, P(9), 1, 9999);
        AddCheck(kIdShowPause, P(10));
    }

    void Update(iFormView& view) override
    {
        const bool bShown = view.Selected(kIdPictureRow) != 0;
        EnablePlacement(view, bShown);
        EnableAll(view, {kIdPictureFront, kIdShowDuration}, bShown);
        // For the erasing entry, time and pause are disabled and the method ends here, so
        // UpdateDisplayTime, which handles the same two controls, has no say.
        if (!bShown) {
            EnableAll(view, {kIdCmdTime, kIdShowPause}, false);
            return;
        }
        UpdateDisplayTime(view, kIdShowDuration, kIdCmdTime, kIdShowPause);
    }

    // A picture that pauses the game is not run in parallel.
    void AfterStore() override { m_Cmd.m_Parallel = *P(10) == 0 ? 1 : 0; }
};

// Sets no values of its own for a new command: colour, rate and time start with what the command
// already holds.
class cScreenColorForm : public cPresentForm {
public:
    cScreenColorForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env)
        : cPresentForm(kScreenColorTemplate, cmd, bNew, env)
    {
        AddSlider(kIdColourRedSlider, kIdColourRed, P(0), 0, 255, 30, 1);
        AddSlider(kIdColourGreenSlider, kIdColourGreen, P(1), 0, 255, 30, 1);
        AddSlider(kIdColourBlueSlider, kIdColourBlue, P(2), 0, 255, 30, 1);
        AddSlider(kIdColourRateSlider, kIdColourRate, P(3), 0, 100, 10, 1);
        AddCheck(kIdColourRestore, P(4));
        AddEdit(kIdCmdTime, kIdCmdTimeSpin, P(5), 0, 999);
        AddCheck(kIdColourFlash, P(6));
        AddEdit(kIdColourFlashCount, kIdColourFlashCountSpin, P(7), 1, 99);
        AddPicture(kIdColourPreview, 32, 32);
    }

    void Update(iFormView& view) override
    {
        // Restoring the screen needs no colour, so all colour controls are disabled and the flash
        // is cleared too; otherwise a check set earlier would stay on where the user cannot change
        // it.
        const bool bRestore = view.Checked(kIdColourRestore) != 0;
        EnableAll(view,
                  {kIdColourRedSlider, kIdColourGreenSlider, kIdColourBlueSlider, kIdColourRateSlider, kIdColourFlash},
                  !bRestore);
        if (bRestore) {
            view.SetCheck(kIdColourFlash, 0);
        }
        // The count needs a flash, and a flash needs a colour to be set. This is tested after the
        // clearing above, so it sees the final state of the check.
        view.Enable(kIdColourFlashCount, !bRestore && view.Checked(kIdColourFlash) != 0);
        // The time applies to setting and restoring alike, so it stays editable in both cases.
        view.Enable(kIdCmdTime, true);
    }

    void Draw(iFormView& view) override
    {
        // The sliders were added with the range 0 to 255, so the casts lose nothing. The preview
        // shows the pure colour; the rate does not enter into it.
        view.FillPicture(kIdColourPreview, static_cast<uint8_t>(view.SliderPos(kIdColourRedSlider)),
                         static_cast<uint8_t>(view.SliderPos(kIdColourGreenSlider)),
                         static_cast<uint8_t>(view.SliderPos(kIdColourBlueSlider)));
    }
};

// The background is a plain number from 1 to 8, not a row of a table, so no list is built and no
// check against a table is made.
class cBackChangeForm : public cRowForm {
public:
    cBackChangeForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(kBackChangeTemplate, cmd, bNew, env, 1)
    {
        AddEdit(kIdBackNumber, kIdBackNumberSpin, P(0), 1, 8);
        AddCombo(kIdBackShow, P(1), BackgroundShowNames);
    }
};

class cSoundPlayForm : public cRowForm {
public:
    cSoundPlayForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(kSoundPlayTemplate, cmd, bNew, env, 1)
    {
        AddRowCombo(kIdCmdSound, eDbTable::Sound, nullptr, 1, 0);
        AddCheck(kIdCmdSkipOffscreen, &cmd.m_SkipOffscreen);
    }

    void OnNotify(iFormView& view, uint16_t id, uint32_t code) override
    {
        // A notification that SoundNotify takes ends here; the others refresh the controls.
        if (!SoundNotify(view, id, code)) {
            Update(view);
        }
    }
};

class cBgmPlayForm : public cRowForm {
public:
    cBgmPlayForm(cEdCommand& cmd, bool bNew, const sFlowEnv& env) : cRowForm(kBgmPlayTemplate, cmd, bNew, env, 1)
    {
        // Row 0 stops the music. A new command asks for row 1 and falls back to 0 when the project
        // has no music rows.
        AddRowCombo(kIdBgmRow, eDbTable::Bgm, "BGMの停止", 0, 0);
        AddButton(kIdBgmPlay);
        AddCheck(kIdEffectLoop, P(1));
    }

    void OnButton(iFormView& view, uint16_t id) override
    {
        const int32_t row = view.Selected(kIdBgmRow);
        // Row 0 is the stop entry and has nothing to play. With 4 rows in the table only 1 to 3
        // pass. The check for services also guards the calls below.
        if (id != kIdBgmPlay || !m_Env.pServices || row < 1 || row >= DbRowCount(m_Env, eDbTable::Bgm)) {
            return;
        }
        // The failure text is fetched only after PlayMusic has returned false.
        if (!m_Env.pServices->PlayMusic(row)) {
            m_Env.pServices->ShowError(m_Env.pServices->MusicFailure());
        }
    }

    // The music tried here stops with the dialog.
    void BeforeEnd() override
    {
        // StopMusic is called even when nothing was tried, since the form keeps no record of that.
        if (m_Env.pServices) {
            m_Env.pServices->StopMusic();
        }
    }
};

}  // namespace

// Gives null for a code that is not listed, which the caller has to test. The two effect kinds
// share one class and get their combo and table here, so a new kind with the same values needs
// only another case.
std::unique_ptr<cFlowForm> MakePresentForm(uint16_t code, cEdCommand& cmd, bool bNew, const sFlowEnv& env)
{
    switch (code) {
    case kGraphicChangeTemplate: return std::make_unique<cGraphicChangeForm>(cmd, bNew, env);
    case kBaseAnimeSetTemplate: return std::make_unique<cAnimeSetForm>(cmd, bNew, env);
    case kAnimeRunTemplate: return std::make_unique<cAnimeRunForm>(cmd, bNew, env);
    case kEffectRunTemplate: return std::make_unique<cEffectRunForm>(cmd, bNew, env);
    case kCharaEffectRunTemplate:
        return std::make_unique<cKindEffectForm>(code, cmd, bNew, env, kIdCharaEffectRow, eDbTable::CharaEffect);
    case kScrEffectRunTemplate:
        return std::make_unique<cKindEffectForm>(code, cmd, bNew, env, kIdScrEffectRow, eDbTable::ScrEffect);
    case kPictureTemplate: return std::make_unique<cPictureForm>(cmd, bNew, env);
    case kScreenColorTemplate: return std::make_unique<cScreenColorForm>(cmd, bNew, env);
    case kBackChangeTemplate: return std::make_unique<cBackChangeForm>(cmd, bNew, env);
    case kSoundPlayTemplate: return std::make_unique<cSoundPlayForm>(cmd, bNew, env);
    case kBgmPlayTemplate: return std::make_unique<cBgmPlayForm>(cmd, bNew, env);
    default: return nullptr;
    }
}
