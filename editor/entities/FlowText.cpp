/*
 * Formats the lines of the character flow page from flow and key-condition records, and supplies
 * the notes for two timings.
 */
#include "editor/entities/FlowText.h"

#include <cstring>

#include "data/vocabulary/CondVocabulary.h"
#include "data/vocabulary/FlowVocabulary.h"
#include "framework/FormatString.h"

namespace {

const char* const kKeyNames[kKeySlotCount] = {"方n", "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向",
                                              "アn", "Z", "X", "C", "V", "A", "S", "D", "F"};
const char* const kSeparators[] = {"+", "･", "/"};

}  // namespace

std::string FlowLine(const cEdFlow& flow)
{
    std::string text;
    FormatString(text, "×%d %s %s", static_cast<int>(flow.m_CmdList.size()), FlowGroupNames.Name(flow.m_Group),
                 FlowIdNames.Name(flow.m_Id));
    return text;
}

std::string KeyCondText(const cEdKeyCond& k)
{
    std::string text;
    if (k.m_PressEndless) {
        text = "1～∞ ： ";
    } else {
        FormatString(text, "%s%d～%d ： ", "", k.m_PressMin, k.m_PressMax);
    }
    // A judge type of 3 or more falls back to "+".
    const char* separator = kSeparators[k.m_KeyJudge < 3 ? k.m_KeyJudge : 0];
    bool bListed = false;
    // Key slots are matched to names by position, and the loop ends at the shorter of the two;
    // only the value 1 counts as pressed.
    for (size_t i = 0; i < k.m_Keys.size() && i < static_cast<size_t>(kKeySlotCount); ++i) {
        if (k.m_Keys[i] == 1) {
            text += kKeyNames[i];
            text += " ";
            text += separator;
            text += " ";
            bListed = true;
        }
    }
    if (bListed) {
        // Each key adds its separator, so the last one is cut off: "Z + X + " becomes "Z + X ",
        // with the space after the key kept. The separator is measured because its length in bytes
        // may vary.
        text.erase(text.size() - std::strlen(separator) - 1);
    }
    return text;
}

const char* TimingNote(int32_t timing)
{
    switch (timing) {
    case 3:
        return "※実行時間0の並列実行コマンド（P-0）のみ実行可";
    case 18:
        return "※移動・アクション系以外の並列実行コマンド（P-）のみ実行可";
    default:
        return "";
    }
}
