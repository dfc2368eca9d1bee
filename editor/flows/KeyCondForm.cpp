#include "editor/flows/KeyCondForm.h"

#include "data/vocabulary/CondVocabulary.h"

const uint16_t KeyComboIds[kKeySlotCount] = {1089, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1107,
                                             1090, 1099, 1100, 1101, 1102, 1103, 1104, 1105, 1106};

namespace {

constexpr int32_t kLongestPress = 999;

class cKeyCondForm : public cFlowForm {
public:
    cKeyCondForm(cEdKeyCond& keyCond, const sFlowEnv& env) : cFlowForm(kKeyCondTemplate, env)
    {
        if (keyCond.m_Keys.size() < static_cast<size_t>(kKeySlotCount)) {
            keyCond.m_Keys.resize(kKeySlotCount, 0);
        }
        for (int32_t i = 0; i < kKeySlotCount; ++i) {
            AddCombo(KeyComboIds[i], &keyCond.m_Keys[static_cast<size_t>(i)], KeyStateNames);
        }
        AddCheck(1108, &keyCond.m_FrontBack);
        AddEdit(1038, 1039, &keyCond.m_PressMin, 1, kLongestPress);
        AddEdit(1109, 1110, &keyCond.m_PressMax, 1, kLongestPress);
        AddCheck(1111, &keyCond.m_PressEndless);
        AddCombo(1112, &keyCond.m_KeyJudge, KeyJudgeNames);
    }

    // The longest press is at least the shortest; "1～∞" takes neither.
    void Update(iFormView& view) override
    {
        view.SetRange(1109, view.Typed(1038), kLongestPress);
        const bool bTimed = view.Checked(1111) == 0;
        view.Enable(1038, bTimed);
        view.Enable(1109, bTimed);
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakeKeyCondForm(cEdKeyCond& keyCond, const sFlowEnv& env)
{
    return std::make_unique<cKeyCondForm>(keyCond, env);
}
