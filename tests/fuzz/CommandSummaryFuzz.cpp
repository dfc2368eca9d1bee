// Arbitrary bytes as a data file of commands: every command is summarised
// against a small project and against none, and its dialog's rules are run
// on control values taken from the bytes, so no stored number or control
// value can reach past a table.

#include <cstdint>
#include <memory>

#include "FuzzData.h"
#include "data/database/Database.h"
#include "data/project/Palette.h"
#include "data/records/EdCommand.h"
#include "data/stage/Stage.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "editor/flows/CommandForms.h"
#include "editor/flows/CommandSummary.h"

namespace {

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static sProject s_Project;
    std::unique_ptr<cDataFile> pFile = OpenFuzzData(data, size);
    if (!pFile) {
        return 0;
    }
    cCheckedVector<cEdCommand> commands;
    ReadRecordVector(*pFile, commands);
    const sFlowEnv none;
    for (cEdCommand& cmd : commands) {
        CommandSummary(cmd, s_Project.env);
        CommandSummary(cmd, none);
        const int32_t count = cmd.m_Table == 0 ? kCharaCommandCount : kItemCommandCount;
        if (cmd.m_Kind >= count) {
            continue;
        }
        cByteView view(data, size);
        sFlowEnv env = s_Project.env;
        env.pServices = &view;
        const uint16_t code = CommandChooserTable(cmd.m_Table == 0 ? 0 : 1)[cmd.m_Kind].Code;
        if (std::unique_ptr<cFlowForm> pForm = MakeCommandForm(code, cmd, false, env)) {
            pForm->Init(view);
            for (const sFormCtrl& ctrl : pForm->Ctrls()) {
                pForm->OnNotify(view, ctrl.Id, kNotifySelChange);
                pForm->OnButton(view, ctrl.Id);
            }
            pForm->CanStore(view);
            pForm->AfterStore();
            pForm->Draw(view);
        }
    }
    return 0;
}
