#include "editor/entities/PageRules.h"

#include <algorithm>

#include "data/stage/Stage.h"
#include "editor/entities/DataEdit.h"

const std::vector<sInheritGroup>& BlockInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {0, 1024, {1002}},
        {1, 1025, {1044, 1041, 1042, 1043, 1255, 1051}},
        {2, 1026, {1254, 1036, 1446, 1038}},
        {3, 1027, {1181}},
        {4, 1028, {1258}},
        {5, 1029, {1260, 11040, 1445}},
        {6, 1030, {1259}},
        {7, 1031, {1262}},
        {8, 1032, {1263, 1130}},
        {9, 1033, {1270, 12640}},
        {10, 1034, {1182}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& ItemBasicInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {0, 1024, {1002}},
        {1, 1025, {1044, 1041, 1042, 1043, 1255, 1051}},
        {2, 1026, {1040}},
        {3, 1027, {1048}},
        {4, 1028, {1254, 1036, 1446, 1038}},
        {5, 1029, {1256}},
        {6, 1030, {1258}},
        {7, 1031, {1260, 11040, 1445}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& ItemEffectInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {8, 1024, {1266}},
        {9, 1025, {1265}},
        {10, 1026, {1177}},
        {11, 1027, {1131}},
        {12, 1028, {1068, 1070, 1069, 1095}},
    };
    return s_Groups;
}

bool IsGroupInherited(int32_t parentKind, const std::vector<uint8_t>& flags, int32_t flag)
{
    return parentKind != 0 && flag >= 0 && static_cast<size_t>(flag) < flags.size() &&
           flags[static_cast<size_t>(flag)] != 0;
}

std::map<uint16_t, bool> InheritEnabling(const std::vector<sInheritGroup>& groups, int32_t parentKind,
                                         const std::vector<uint8_t>& flags)
{
    std::map<uint16_t, bool> enabled;
    enabled[kIdInheritEntry] = parentKind != 0;
    for (const sInheritGroup& group : groups) {
        enabled[group.CheckId] = parentKind != 0;
        const bool bInherited = IsGroupInherited(parentKind, flags, group.Flag);
        for (uint16_t id : group.Ctrls) {
            enabled[id] = !bInherited;
        }
    }
    return enabled;
}

namespace {

std::vector<std::string> PaletteChoices(const char* firstText, int32_t context)
{
    std::vector<std::string> texts = {firstText};
    if (context == kEditPlaced || context == kEditStagePalette) {
        texts.push_back("コモンパレット");
    }
    if (context == kEditPlaced) {
        texts.push_back("ステージパレット");
    }
    return texts;
}

}  // namespace

std::vector<std::string> InheritKindTexts(int32_t context)
{
    return PaletteChoices("継承しない", context);
}

std::vector<std::string> RewardPaletteTexts(int32_t context)
{
    std::vector<std::string> texts = {"なし", "コモンパレット"};
    if (context == kEditPlaced || context == kEditStagePalette) {
        texts.push_back("ステージパレット");
    }
    return texts;
}

sGraphicRanges GraphicRanges(int32_t graphicKind, int32_t charaBmpCount)
{
    switch (graphicKind) {
    case 1:
        return {1, 119, true, true, 0, 39};
    case 4: {
        // With no character-specific bitmap besides row 0 the edit still
        // holds 1, which names none.
        const int16_t last = static_cast<int16_t>(std::clamp(charaBmpCount - 1, 1, 32767));
        return {1, last, false, true, 0, 239};
    }
    default:
        return {1, 119, true, false, 0, 999};
    }
}

namespace {

const sBlockAction kActions[kBlockActionCount] = {
    {"なし", 0, 0, 0},
    {"ジャンプ X=高さ(hbl)", 1, 20, 7},
    {"ジャンプ禁止", 0, 0, 0},
    {"移動速度変更 X=％", 0, 500, 200},
    {"左移動 X=移動速度", 1, 200, 30},
    {"右移動 X=移動速度", 1, 200, 30},
};

}  // namespace

const sBlockAction& BlockAction(int32_t position)
{
    return kActions[position >= 0 && position < kBlockActionCount ? position : 0];
}

const char* const* BlockActionTexts()
{
    static const char* const s_Texts[] = {kActions[0].Text, kActions[1].Text, kActions[2].Text,
                                          kActions[3].Text, kActions[4].Text, kActions[5].Text, ""};
    return s_Texts;
}

sActionChange ChooseBlockAction(int32_t& previous, int32_t action)
{
    const sBlockAction& rule = BlockAction(action);
    sActionChange change;
    change.bEnableX = rule.Min != 0 || rule.Max != 0;
    change.Min = rule.Min;
    change.Max = rule.Max;
    change.bSetDefault = previous != -1 && previous != action;
    change.Default = rule.Default;
    previous = action;
    return change;
}

const char* const* GraphicKindTexts()
{
    static const char* const s_Texts[] = {"ブロック", "キャラ", "アイテム", "ショット", "専用bmp", ""};
    return s_Texts;
}

const char* const* OffOnTexts()
{
    static const char* const s_Texts[] = {"OFF", "ON", ""};
    return s_Texts;
}

const char* const* MarkModeTexts()
{
    static const char* const s_Texts[] = {"表示しない", "表示する", "エディターでのみ表示", ""};
    return s_Texts;
}

const char* const* EnlargementTexts()
{
    static const char* const s_Texts[] = {"しない", "×4", "×9", "×16", "×25", "×36",
                                          "×49", "×64", "×81", "×100", ""};
    return s_Texts;
}

const char* const* FactionExclusionTexts()
{
    static const char* const s_Texts[] = {"なし", "0", "1", "2", "3", "4", "5", "6", "7", ""};
    return s_Texts;
}

const std::vector<sInheritGroup>& CharaBasicInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {0, 1024, {1002}},
        {1, 1025, {1256, 1257}},
        {2, 1026, {1261}},
        {3, 1027, {1263}},
        {4, 1028, {1044, 1041, 1042, 1043, 1255, 1051}},
        {5, 1029, {1052}},
        {6, 1030, {1259}},
        {7, 1031, {1040, 1046, 1053}},
        {8, 1032, {1048, 1050, 1055}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& CharaGraphicInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {9, 1024, {1254, 1036, 1446, 1038}},
        {10, 1025, {1263}},
        {11, 1026, {1256}},
        {12, 1027, {1258}},
        {13, 1028, {1270, 1452, 1186}},
        {14, 1029, {1264, 1179}},
        {15, 1030, {1260, 11040, 1445}},
        {16, 1031, {1059}},
        {17, 1032, {1265}},
        {18, 1033, {1261, 1271}},
        {19, 1034, {1262}},
        {20, 1035, {1266}},
        {21, 11036, {1061}},
        {22, 1041, {1267, 1268}},
    };
    return s_Groups;
}

const std::vector<sInheritGroup>& CharaAbilityInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {23, 1024, {1061}},
        {24, 1025, {1063}},
        {25, 1026, {1231}},
        {26, 1027, {1065}},
        {27, 1028, {1067}},
        {28, 1029, {1230}},
        {29, 1030, {1081}},
        {30, 1031, {1069}},
        {31, 1032, {1259}},
        {32, 1033, {1257, 1078}},
        {33, 1034, {1180, 1079}},
        {34, 1035, {1071}},
        {35, 11036, {1077}},
    };
    return s_Groups;
}

sGraphicRanges CharaGraphicRanges(int32_t graphicKind, int32_t charaBmpCount)
{
    sGraphicRanges ranges = GraphicRanges(graphicKind, charaBmpCount);
    ranges.FrameMin = static_cast<int16_t>(-ranges.FrameMax);
    if (!ranges.bFrame) {
        ranges.FrameMin = -999;
        ranges.FrameMax = 999;
    } else if (graphicKind == 1) {
        ranges.FrameMin = -19;
        ranges.FrameMax = 19;
    }
    return ranges;
}

std::map<uint16_t, bool> CharaOperationRule(const sCharaRuleInput& in)
{
    std::map<uint16_t, bool> allowed;
    auto set = [&allowed](std::initializer_list<uint16_t> ids, bool bAllowed) {
        for (uint16_t id : ids) {
            allowed[id] = bAllowed;
        }
    };
    switch (in.Page) {
    case 140:
        set({1044, 1041, 1042, 1043, 1255, 1051, 1259}, in.bComputer);
        if (in.Context == kEditPlaced || in.Context == kEditDefault) {
            set({1256, 1257, 1025}, false);
        }
        break;
    case 200:
        set({1262}, in.bComputer);
        set({1267}, !in.bComputer);
        set({1268}, !in.bComputer && in.ViewShape != 0);
        break;
    case 143:
        set({1257, 1078, 1071, 1077}, in.bComputer);
        set({1180}, in.bComputer && in.ActionArea != kActionAreaAll);
        set({1079}, in.bComputer && in.ActionArea != kActionAreaAll && in.bGroup);
        break;
    default:
        break;
    }
    return allowed;
}

const std::vector<sInheritGroup>& CharaFlowInheritGroups()
{
    static const std::vector<sInheritGroup> s_Groups = {
        {36, 1024, {1066, 1067, 1082, 1089, 1097, 1096, 1416, 1083, 1084, 1085, 1086, 1087, 1088, 1091, 1092, 1093,
                    1094, 1081, 1433, 1068, 1070, 1069, 1095}},
    };
    return s_Groups;
}

uint16_t CharaGroupBoxId(int32_t group)
{
    if (group == 0) {
        return 1453;
    }
    return static_cast<uint16_t>(group <= 40 ? 1412 + group : 1413 + group);
}

std::vector<bool> CharaGroupMarks(const cStage& stage)
{
    std::vector<bool> marks(kCharaGroupCount, false);
    for (const cEdChara& chara : stage.m_CharaLayer) {
        if (chara.m_GraphicNo != 0 && chara.m_HasGroup && chara.m_GroupNo >= 0 && chara.m_GroupNo < kCharaGroupCount) {
            marks[static_cast<size_t>(chara.m_GroupNo)] = true;
        }
    }
    return marks;
}
