/*
 * Binds one cEdKeyCond record to a dialog. The constructor passes pointers to the record's fields,
 * so the key vector gets its full size before the first address is taken. Update then works on the
 * view alone: it derives the press rows' range and enabled state from what is typed and checked
 * there.
 */
#include "editor/flows/KeyCondForm.h"

#include "data/vocabulary/CondVocabulary.h"

// The index ties a combo to its stored state: entry i edits m_Keys[i]. Reordering this table would
// show existing states on the wrong keys.
const uint16_t KeyComboIds[kKeySlotCount] = {kIdKeyNeutral,
                                             kIdKeyLeft,
                                             kIdKeyRight,
                                             kIdKeyUp,
                                             kIdKeyDown,
                                             kIdKeyLeftUp,
                                             kIdKeyLeftDown,
                                             kIdKeyRightUp,
                                             kIdKeyRightDown,
                                             kIdKeyAnyDirection,
                                             kIdKeyActionNeutral,
                                             kIdKeyZ,
                                             kIdKeyX,
                                             kIdKeyC,
                                             kIdKeyV,
                                             kIdKeyA,
                                             kIdKeyS,
                                             kIdKeyD,
                                             kIdKeyF};

namespace {

constexpr int32_t kLongestPress = 999;

class cKeyCondForm : public cFlowForm {
public:
    cKeyCondForm(cEdKeyCond& keyCond, const sFlowEnv& env) : cFlowForm(kKeyCondTemplate, env)
    {
        // A shorter list is padded with state 0 first, because a resize after AddCombo could move
        // the storage and leave pointers dangling. A longer list keeps its extra entries, which
        // get no combo.
        if (keyCond.m_Keys.size() < static_cast<size_t>(kKeySlotCount)) {
            keyCond.m_Keys.resize(kKeySlotCount, 0);
        }
        for (int32_t i = 0; i < kKeySlotCount; ++i) {
            AddCombo(KeyComboIds[i], &keyCond.m_Keys[static_cast<size_t>(i)], KeyStateNames);
        }
        AddCheck(kIdKeyFrontBack, &keyCond.m_FrontBack);
        AddEdit(kIdKeyPressMin, kIdKeyPressMinSpin, &keyCond.m_PressMin, 1, kLongestPress);
        AddEdit(kIdKeyPressMax, kIdKeyPressMaxSpin, &keyCond.m_PressMax, 1, kLongestPress);
        AddCheck(kIdKeyPressEndless, &keyCond.m_PressEndless);
        AddCombo(kIdKeyJudge, &keyCond.m_KeyJudge, KeyJudgeNames);
    }

    // The longest press is at least the shortest; "1～∞" takes neither.
    void Update(iFormView& view) override
    {
        // With 20 typed as the shortest press, the longest takes 20 to 999, replacing the
        // constructor's 1 to 999.
        view.SetRange(kIdKeyPressMax, view.Typed(kIdKeyPressMin), kLongestPress);
        const bool bTimed = view.Checked(kIdKeyPressEndless) == 0;
        view.Enable(kIdKeyPressMin, bTimed);
        view.Enable(kIdKeyPressMax, bTimed);
    }
};

}  // namespace

std::unique_ptr<cFlowForm> MakeKeyCondForm(cEdKeyCond& keyCond, const sFlowEnv& env)
{
    return std::make_unique<cKeyCondForm>(keyCond, env);
}
