#pragma once
// Shared harness of the flow dialog fuzz targets: control values read from
// the fuzz bytes, services that do nothing, and a small project the dialogs
// and summaries look things up in.

#include <cstdint>
#include <string>
#include <vector>

#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/stage/Stage.h"
#include "editor/flows/FlowForm.h"


// Control values from the remaining bytes; services that do nothing.
class cByteView : public iFormView, public iFlowServices {
public:
    cByteView(const uint8_t* data, size_t size) : m_pData(data), m_Size(size) {}

    int32_t Selected(uint16_t) override { return Next(); }
    int32_t Checked(uint16_t) override { return Next() & 1; }
    double Typed(uint16_t) override { return Next(); }
    std::string TextOf(uint16_t) override { return "C1 = 1"; }
    int32_t SliderPos(uint16_t) override { return Next(); }
    void Enable(uint16_t, bool) override {}
    void Show(uint16_t, bool) override {}
    void SetCheck(uint16_t, int32_t) override {}
    void SetRange(uint16_t, double, double) override {}
    void SetValue(uint16_t, double) override {}
    void SetItems(uint16_t, const char* const*) override {}
    void SetItemList(uint16_t, const std::vector<std::string>*) override {}
    void SetComboMin(uint16_t, int32_t) override {}
    void SetLabel(uint16_t, const std::string&) override {}
    void SetCaption(const std::string&) override {}
    void FillPicture(uint16_t, uint8_t, uint8_t, uint8_t) override {}
    void DrawShotImage(uint16_t, int32_t) override {}
    void DrawGraphic(uint16_t, int32_t, int32_t, int32_t) override {}

    void Beep() override {}
    bool PromptName(std::string&, uint16_t) override { return false; }
    void ShowError(const std::string&) override {}
    bool CheckExpression(const std::string&) override { return true; }
    void PreviewSound(int32_t) override {}
    bool PlayMusic(int32_t) override { return false; }
    void StopMusic() override {}
    bool ChooseGraphic(int32_t, int32_t&, uint16_t) override { return false; }
    int32_t EditItemFlows(sItemFlowEdit&) override { return 0; }

private:
    // Small values mostly, some far outside any table.
    int32_t Next()
    {
        if (m_Pos + 2 > m_Size) {
            return -1;
        }
        const int32_t value = static_cast<int8_t>(m_pData[m_Pos]) * (m_pData[m_Pos + 1] & 0x80 ? 1000 : 1);
        m_Pos += 2;
        return value;
    }

    const uint8_t* m_pData;
    size_t m_Size;
    size_t m_Pos = 0;
};

struct sProject {
    sProject() : CommonNames(256), StageNames(255)
    {
        env.pDatabase = &Db;
        env.pCommonNames = &CommonNames;
        env.pStageNames = &StageNames;
        env.pCommon = &Palette;
        env.pStage = &Stage;
        env.Owner = eFlowOwner::Chara;
    }
    cDatabase Db;
    cNameRecordVector CommonNames;
    cNameRecordVector StageNames;
    cPalette Palette;
    cStage Stage;
    sFlowEnv env;
};


// Runs a dialog's rules as a user would: it opens on the record, every
// control is changed or clicked, then OK is tried and the preview drawn.
inline void DriveForm(cFlowForm& form, cByteView& view)
{
    form.Init(view);
    for (const sFormCtrl& ctrl : form.Ctrls()) {
        form.OnNotify(view, ctrl.Id, kNotifySelChange);
        form.OnButton(view, ctrl.Id);
    }
    form.CanStore(view);
    form.AfterStore();
    form.Draw(view);
}
