#include "editor/world/PrjOptionRules.h"

#include <vector>

namespace {

const char* const kOldPolicyItems[] = {"旧バージョンのステージファイルを「old_ver」フォルダへ移動(推奨)",
                                       "旧バージョンのステージファイルをそのまま残す",
                                       "旧バージョンのステージファイルを削除", ""};
const char* const kCommonParentItems[] = {"継承しない", "コモンパレット", ""};
const char* const kStageParentItems[] = {"継承しない", "ステージパレット", ""};

const std::vector<int32_t>& StageParentTable()
{
    static const std::vector<int32_t> s_Table = {0, kInheritUsePlacedStage};
    return s_Table;
}

const int32_t kFlagCounts[kPaletteListCount] = {kBlockInheritCount, kCharaInheritCount, kItemInheritCount};

// Calls f(list, use, index into the shadow) for every column of the table.
template <class F>
void ForEachColumn(F&& f)
{
    int32_t at = 0;
    for (int32_t list = 0; list < kPaletteListCount; ++list) {
        for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
            f(list, use, at);
            at += kFlagCounts[list];
        }
    }
}

}  // namespace

const char kPrjInheritMismatch[] = "継承データの数が一致しません！(バグかデータファイルが破損しているかどちらか)";
const char kPrjInheritMismatchLog[] = "継承データの数が一致しません！";

const uint16_t PrjParentComboIds[kPrjInheritUseCount][kPaletteListCount] = {
    {1255, 1266, 1230},
    {1304, 1305, 1306},
    {1256, 1267, 1254},
};

// Columns from the left: ステージ, コモン→配置, ステージ→配置 (the labelled one).
const int32_t PrjInheritCheckIds[kPrjInheritCheckCount + 1] = {
    // block
    1257, 1258, 1259, 1260, 1261, 1262, 1263, 1264, 1265, 11301, 1366,
    1307, 1308, 1309, 1310, 1311, 1312, 1313, 1314, 1315, 1328, 1367,
    1188, 1189, 1190, 1191, 1192, 1193, 1194, 1195, 1196, 11300, 1365,
    // character
    2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010, 2011, 2012, 2013, 2014, 2015, 2016, 2017, 2018,
    2019, 2020, 2021, 2022, 2023, 2024, 2025, 2026, 2027, 2028, 2029, 2030, 2031, 2032, 2033, 2034, 2035, 2036,
    2040, 2041, 2042, 2043, 2044, 2045, 2046, 2047, 2048, 2049, 2050, 2051, 2052, 2053, 2054, 2055, 2056, 2057, 2058,
    2059, 2060, 2061, 2062, 2063, 2064, 2065, 2066, 2067, 2068, 2069, 2070, 2071, 2072, 2073, 2074, 2075, 2076,
    1197, 1198, 1199, 1200, 1201, 1202, 1203, 1204, 1205, 1206, 1207, 1208, 1209, 1210, 1211, 1212, 1213, 1214, 1215,
    1216, 1217, 1218, 1219, 1220, 1221, 1222, 1223, 1224, 1225, 1226, 1227, 1228, 1300, 1302, 1368, 1372, 1377,
    // item
    2100, 2101, 2102, 2103, 2104, 2105, 2106, 2107, 2108, 2109, 2110, 2111, 2112,
    2120, 2121, 2122, 2123, 2124, 2125, 2126, 2127, 2128, 2129, 2130, 2131, 2132,
    1242, 1231, 1232, 1233, 1234, 1235, 1236, 1237, 1238, 1239, 1240, 1241, 1362,
    -1,
};

void BuildPrjGeneralPanel(cPanel& panel, cPrjOption& option)
{
    panel.AddButton(kIdPrjDefBlock);
    panel.AddButton(kIdPrjDefChara);
    panel.AddButton(kIdPrjDefItem);
    panel.AddCombo(kIdPrjOldPolicy, &option.m_nOldVersionPolicy, kOldPolicyItems);
    panel.AddCheck(kIdPrjFindGame, &option.m_bFindGame);
    panel.AddText(kIdPrjGamePath, &option.m_strGamePath, 260, false);
    panel.AddButton(kIdPrjBrowseGame);
}

void ApplyPrjGeneralRules(iPanelView& view)
{
    view.Enable(kIdPrjGamePath, !view.IsChecked(kIdPrjFindGame));
}

bool cPrjInheritShadow::Load(const cPrjOption& option)
{
    bool bMatch = true;
    ForEachColumn([&](int32_t list, int32_t use, int32_t at) {
        const cInheritFlags& flags = option.m_bbInherit[use][list];
        if (static_cast<int32_t>(flags.size()) != kFlagCounts[list]) {
            bMatch = false;
            return;
        }
        for (int32_t k = 0; k < kFlagCounts[list]; ++k) {
            m_Flags[static_cast<size_t>(at + k)] = flags[static_cast<size_t>(k)];
        }
    });
    return bMatch;
}

void cPrjInheritShadow::Store(cPrjOption& option) const
{
    ForEachColumn([&](int32_t list, int32_t use, int32_t at) {
        cInheritFlags& flags = option.m_bbInherit[use][list];
        flags.resize(static_cast<size_t>(kFlagCounts[list]));
        for (int32_t k = 0; k < kFlagCounts[list]; ++k) {
            flags.Set(static_cast<size_t>(k), m_Flags[static_cast<size_t>(at + k)] != 0);
        }
    });
}

bool BuildPrjInheritPanel(cPanel& panel, cPrjOption& option, cPrjInheritShadow& shadow)
{
    if (!shadow.Load(option) || PrjInheritCheckIds[kPrjInheritCheckCount] != -1) {
        return false;
    }
    for (int32_t use = 0; use < kPrjInheritUseCount; ++use) {
        for (int32_t list = 0; list < kPaletteListCount; ++list) {
            int32_t* pField = &option.m_nnParentKind[use][list];
            const uint16_t id = PrjParentComboIds[use][list];
            if (use == kInheritUsePlacedStage) {
                panel.AddComboTable(id, pField, kStageParentItems, &StageParentTable());
            } else {
                panel.AddCombo(id, pField, kCommonParentItems);
            }
        }
    }
    for (int32_t n = 0; n < kPrjInheritCheckCount; ++n) {
        panel.AddCheck(static_cast<uint16_t>(PrjInheritCheckIds[n]), &shadow.m_Flags[static_cast<size_t>(n)]);
    }
    return true;
}
