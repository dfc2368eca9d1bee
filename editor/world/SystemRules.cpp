#include "editor/world/SystemRules.h"

#include <algorithm>
#include <cstdio>

namespace {

template <class T>
void Lengthen(cCheckedVector<T>& list, const cCheckedVector<T>& defaults)
{
    for (size_t i = list.size(); i < defaults.size(); ++i) {
        list.push_back(defaults[i]);
    }
}

// The genre boxes of a ranking go with its ranking box.
void EnableByCheck(iPanelView& view, uint16_t checkId, std::initializer_list<uint16_t> ids)
{
    view.EnableAll(ids, view.IsChecked(checkId));
}

}  // namespace

const uint16_t SystemPageTemplates[kSystemPageCount] = {248, 277, 249, 250, 251, 272};

const char kFontPreviewText[] = "abc ABC あいう 剣弾魔龍";

void FitSystemLists(cSystemData& data)
{
    static const cSystemData s_Defaults;
    Lengthen(data.m_bbStock, s_Defaults.m_bbStock);
    Lengthen(data.m_bbStockReset, s_Defaults.m_bbStockReset);
    Lengthen(data.m_cgStatus, s_Defaults.m_cgStatus);
    Lengthen(data.m_nnLives, s_Defaults.m_nnLives);
    Lengthen(data.m_nnInfinite, s_Defaults.m_nnInfinite);
    Lengthen(data.m_cgModes, s_Defaults.m_cgModes);
    for (cSysRankingSet& mode : data.m_cgModes) {
        mode.m_bbGenres.resize(std::max<size_t>(mode.m_bbGenres.size(), kRankingGenreCount), 0);
    }
    Lengthen(data.m_strlTerms, s_Defaults.m_strlTerms);
    Lengthen(data.m_strlSound, s_Defaults.m_strlSound);
    Lengthen(data.m_nnBgm, s_Defaults.m_nnBgm);
    Lengthen(data.m_bbBgmLoop, s_Defaults.m_bbBgmLoop);
    Lengthen(data.m_cgTitleMenu, s_Defaults.m_cgTitleMenu);
    Lengthen(data.m_cgMapMenu, s_Defaults.m_cgMapMenu);
    Lengthen(data.m_cgOptionMenu, s_Defaults.m_cgOptionMenu);
    Lengthen(data.m_cgIniKeys, s_Defaults.m_cgIniKeys);
}

// Page "1".

void BuildSystemPage1(cPanel& panel, cSystemData& data)
{
    panel.AddText(kIdSysTitle, &data.m_strTitle, 30, true);
    panel.AddCheck(1318, &data.m_bPauseHidesObjects);
    panel.AddCheck(1319, &data.m_bSymbols);
    panel.AddCombo(kIdSysFont, &data.m_nFont, SysFontNames);
    panel.AddPicture(kIdSysFontPreview, kFontPreviewWidth, kFontPreviewHeight);
    panel.AddCheck(1349, &data.m_bEvenSpacing);
    panel.AddCheck(1360, &data.m_bDeathEffectOnStatus);
    panel.AddCheck(kIdSysClearOneUp, &data.m_bClearOneUp);
    panel.AddEdit(kIdSysOneUpScore, 1328, &data.m_nOneUpScore, 1, 999999);
    panel.AddCheck(1344, &data.m_bTestFlowsAlways);
    panel.AddCheck(1356, &data.m_bReplayKeys);
    panel.AddCheck(kIdSysInvincible, &data.m_bInvincibleEffect);
    panel.AddEdit(kIdSysInvincibleSpeed, 1330, &data.m_nInvincibleSpeed, 1, 32);
    panel.AddCheck(1362, &data.m_bColourAnimation);
    panel.AddCheck(1358, &data.m_bCompatAutoScroll);
    panel.AddCheck(1359, &data.m_bCompatGiantFlyer);
    panel.AddCheck(1364, &data.m_bCompatFlowCheck);
}

void ApplySystemPage1Rules(iPanelView& view)
{
    EnableByCheck(view, kIdSysClearOneUp, {kIdSysOneUpScore});
    EnableByCheck(view, kIdSysInvincible, {kIdSysInvincibleSpeed});
}

// Page "2".

const uint16_t SysLivesIds[3][2] = {{1321, 1327}, {1330, 1328}, {1337, 1344}};
const uint16_t SysRankingIds[3][1 + kRankingGenreCount] = {
    {1325, 1326, 1323, 1324, 1350, 1351},
    {1335, 1332, 1333, 1334, 1352, 1353},
    {1342, 1339, 1340, 1341, 1354, 1355},
};

namespace {

const uint16_t kLivesSpins[3] = {1322, 1331, 1338};

}  // namespace

void BuildSystemPage2(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    for (size_t mode = 0; mode < 3; ++mode) {
        panel.AddEdit(SysLivesIds[mode][0], kLivesSpins[mode], &data.m_nnLives[mode], 1, 99);
        panel.AddCheck(SysLivesIds[mode][1], &data.m_nnInfinite[mode]);
        cSysRankingSet& ranking = data.m_cgModes[mode];
        panel.AddCheck(SysRankingIds[mode][0], &ranking.m_bRanking);
        for (size_t g = 0; g < kRankingGenreCount; ++g) {
            panel.AddCheck(SysRankingIds[mode][1 + g], &ranking.m_bbGenres[g]);
        }
    }
    panel.AddCheck(kIdSysStoryShare, &data.m_bStoryShareLives);
    panel.AddCheck(kIdSysDeathToMap, &data.m_bDeathToMap);
    panel.AddCheck(kIdSysMapLives, &data.m_bMapShowLives);
    panel.AddCheck(1345, &data.m_bStoryHiScore);
    panel.AddCheck(1346, &data.m_bStoryTotalScore);
    panel.AddCheck(1349, &data.m_bStoryResetVars);
    panel.AddCheck(1361, &data.m_bStoryRetry);
    panel.AddEdit(1336, 1343, &data.m_nChallengeWorlds, 1, 99);
    panel.AddCheck(1329, &data.m_bChallengeAllWorlds);
    panel.AddCheck(1347, &data.m_bChallengeHiScore);
    panel.AddCheck(1348, &data.m_bChallengeTotalScore);
    panel.AddCheck(1357, &data.m_bChallengeResetVars);
    panel.AddCheck(1362, &data.m_bChallengeRetry);
    panel.AddCheck(1359, &data.m_bFreeResetVars);
    panel.AddCheck(1360, &data.m_bSingleResetVars);
}

void ApplySystemPage2Rules(iPanelView& view)
{
    for (size_t mode = 0; mode < 3; ++mode) {
        const bool bFinite = !view.IsChecked(SysLivesIds[mode][1]);
        view.Enable(SysLivesIds[mode][0], bFinite);
        const uint16_t* pIds = SysRankingIds[mode];
        EnableByCheck(view, pIds[0], {pIds[1], pIds[2], pIds[3], pIds[4], pIds[5]});
    }
    const bool bShared = view.IsChecked(kIdSysStoryShare);
    for (uint16_t id : {kIdSysDeathToMap, kIdSysMapLives}) {
        view.Enable(id, bShared);
        if (!bShared) {
            view.SetCheck(id, 0);
        }
    }
}

// Page "3".

const uint16_t SysStockIds[kStockTargetCount][2] = {
    {1327, 1457}, {1328, 1458}, {1329, 1459}, {1330, 1460}, {1331, 1461}, {1332, 1462}, {1333, 1463},
    {1334, 1464}, {1335, 1465}, {1336, 1466}, {1337, 1467}, {1338, 1468}, {1339, 1469}, {1340, 1470},
    {1341, 1471}, {1342, 1472}, {1343, 1473}, {1344, 1474}, {1345, 1475}, {1346, 1476}, {1347, 1477},
    {1348, 1478}, {1408, 1479}, {1416, 1480}, {1417, 1481},
};

const uint16_t SysSoundIds[kSystemSoundCount][3] = {
    {1355, 1356, 1357}, {1358, 1359, 1360}, {1361, 1362, 1363}, {1364, 1365, 1366}, {1367, 1368, 1369},
    {1370, 1371, 1372}, {1373, 1374, 1375}, {1376, 1377, 1378}, {1379, 1380, 1381}, {1382, 1383, 1384},
    {1385, 1386, 1387}, {1388, 1389, 1390}, {1391, 1392, 1393}, {1394, 1395, 1396}, {1397, 1398, 1399},
    {1400, 1401, 1402}, {1405, 1406, 1407},
};

const uint16_t SysBgmIds[kSystemMusicCount][3] = {
    {1349, 1350, 1453}, {1352, 1351, 1454}, {1354, 1353, 1455}, {1404, 1403, 1456}};

const uint16_t SysKeyColourIds[3] = {1410, 1412, 1414};

std::vector<std::string> MusicChoiceItems(const cDatabase& db)
{
    std::vector<std::string> items = {"なし"};
    for (size_t i = 1; i < db.m_cgBgm.size(); ++i) {
        char number[16];
        std::snprintf(number, sizeof number, "%03d", static_cast<int>(i));
        items.push_back(std::string(number) + " " + db.m_cgBgm[i].m_strName);
    }
    return items;
}

int32_t MusicToPlay(int32_t position, const cDatabase& db)
{
    return position > 0 && position < static_cast<int32_t>(db.m_cgBgm.size()) ? position : 0;
}

void BuildSystemPage3(cPanel& panel, cSystemData& data, const std::vector<std::string>* pMusic)
{
    FitSystemLists(data);
    for (size_t i = 0; i < kStockTargetCount; ++i) {
        panel.AddCheck(SysStockIds[i][0], &data.m_bbStock[i]);
        panel.AddCheck(SysStockIds[i][1], &data.m_bbStockReset[i]);
    }
    for (size_t i = 0; i < kSystemSoundCount; ++i) {
        panel.AddText(SysSoundIds[i][0], &data.m_strlSound[i], 260, false);
        panel.AddButton(SysSoundIds[i][1]);
        panel.AddButton(SysSoundIds[i][2]);
    }
    for (size_t i = 0; i < kSystemMusicCount; ++i) {
        panel.AddComboList(SysBgmIds[i][0], &data.m_nnBgm[i], pMusic);
        panel.AddButton(SysBgmIds[i][1]);
        panel.AddCheck(SysBgmIds[i][2], &data.m_bbBgmLoop[i]);
    }
    panel.AddCombo(kIdSysBitmapDepth, &data.m_nBitmapDepth, BitmapFormatNames);
    uint8_t* const keys[3] = {&data.m_byKeyR, &data.m_byKeyG, &data.m_byKeyB};
    for (size_t c = 0; c < 3; ++c) {
        panel.AddEdit(SysKeyColourIds[c], static_cast<uint16_t>(SysKeyColourIds[c] + 1), keys[c], 0, 255);
    }
}

void ApplySystemPage3Rules(iPanelView& view)
{
    for (const uint16_t* pRow : SysStockIds) {
        view.Enable(pRow[1], view.IsChecked(pRow[0]));
    }
    const bool bTrueColour = view.ComboValue(kIdSysBitmapDepth) == 1;
    for (uint16_t id : SysKeyColourIds) {
        view.Enable(id, bTrueColour);
    }
}

// Page "4".

const uint16_t SysStatusIds[kStatusItemCount][4] = {
    {1358, 1359, 1002, 1360}, {1361, 1362, 1003, 1363}, {1364, 1365, 1004, 0}, {1367, 1368, 1005, 0},
    {1370, 1371, 1006, 1372}};
const uint16_t SysTitleMenuIds[kTitleMenuCount][2] = {{1374, 1007}, {1375, 1008}, {1376, 1009}, {1377, 1010},
                                                      {1378, 1011}, {1379, 1012}, {1383, 1016}};
const uint16_t SysMapMenuIds[kMapMenuCount][2] = {{1380, 1013}, {1381, 1014}, {1382, 1015}, {1390, 1023}};
const uint16_t SysOptionMenuIds[kOptionMenuCount][2] = {{1384, 1017}, {1385, 1018}, {1386, 1019},
                                                        {1387, 1020}, {1388, 1021}, {1389, 1022}};

namespace {

struct sDigits {
    uint16_t Spin;
    int32_t Max;
};
const sDigits kStatusDigits[kStatusItemCount] = {{1373, 9}, {1323, 9}, {0, 0}, {0, 0}, {1326, 2}};
const uint16_t kShowValueIds[kStatusItemCount] = {0, 0, 1369, 1391, 0};

template <size_t N>
void AddMenu(cPanel& panel, cCheckedVector<cSysMenuItem>& items, const uint16_t (&ids)[N][2])
{
    for (size_t i = 0; i < N; ++i) {
        panel.AddCheck(ids[i][0], &items[i].m_bEnabled);
        panel.AddText(ids[i][1], &items[i].m_strText, 8, true);
    }
}

template <size_t N>
void ApplyMenuRules(iPanelView& view, const uint16_t (&ids)[N][2])
{
    for (const uint16_t* pRow : ids) {
        view.Enable(pRow[1], view.IsChecked(pRow[0]));
    }
}

}  // namespace

void BuildSystemPage4(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    for (size_t i = 0; i < kStatusItemCount; ++i) {
        cSysStatusItem& item = data.m_cgStatus[i];
        panel.AddCheck(SysStatusIds[i][0], &item.m_bShow);
        panel.AddCheck(SysStatusIds[i][1], &item.m_bSymbol);
        panel.AddText(SysStatusIds[i][2], &item.m_strText, 5, true);
        if (SysStatusIds[i][3]) {
            panel.AddEdit(SysStatusIds[i][3], kStatusDigits[i].Spin, &item.m_nDigits, 1, kStatusDigits[i].Max);
        }
        if (kShowValueIds[i]) {
            panel.AddCheck(kShowValueIds[i], &item.m_bShowValue);
        }
    }
    AddMenu(panel, data.m_cgTitleMenu, SysTitleMenuIds);
    AddMenu(panel, data.m_cgMapMenu, SysMapMenuIds);
    AddMenu(panel, data.m_cgOptionMenu, SysOptionMenuIds);
    panel.AddCheck(1366, &data.m_bTitlePictures);
}

void ApplySystemPage4Rules(iPanelView& view)
{
    for (size_t i = 0; i < kStatusItemCount; ++i) {
        const uint16_t* pRow = SysStatusIds[i];
        const bool bShow = view.IsChecked(pRow[0]);
        view.Enable(pRow[1], bShow);
        view.Enable(pRow[2], bShow && !view.IsChecked(pRow[1]));
        if (pRow[3]) {
            view.Enable(pRow[3], bShow);
        }
    }
    ApplyMenuRules(view, SysTitleMenuIds);
    ApplyMenuRules(view, SysMapMenuIds);
    ApplyMenuRules(view, SysOptionMenuIds);
}

// Page "5".

const uint16_t SysTermIds[kTermCount] = {1375, 1376, 1377, 1378, 1379, 1380, 1381, 1382, 1383, 1384,
                                         1385, 1386, 1387, 1388, 1389, 1390, 1391, 1392, 1393, 1394,
                                         1395, 1396, 1397, 1398, 1399, 1400, 1401, 1402};
const int32_t SysTermLengths[kTermCount] = {8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  12, 12, 12, 12,
                                            12, 12, 24, 12, 12, 12, 12, 12, 12, 12, 16, 16, 16, 16};

void BuildSystemPage5(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    for (size_t i = 0; i < kTermCount; ++i) {
        panel.AddText(SysTermIds[i], &data.m_strlTerms[i], SysTermLengths[i], true);
    }
}

// Page "6".

const uint16_t SysIniIds[kIniKeyCount][3] = {{1418, 1423, 0}, {1419, 1426, 0}, {1420, 1428, 0},
                                             {1421, 1430, 0}, {1422, 1425, 0}, {1432, 0, 1433}};

namespace {

const uint16_t kIniSpins[kIniKeyCount] = {1424, 1427, 1429, 1431, 1434, 0};

}  // namespace

void BuildSystemPage6(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    for (size_t i = 0; i < kIniKeyCount; ++i) {
        cIniKey& key = data.m_cgIniKeys[i];
        panel.AddText(SysIniIds[i][0], &key.m_strKey, 64, false);
        // The row's value control by the key's kind; the other one edits nothing.
        if (key.m_nKind == cIniKey::kText) {
            const uint16_t textId = SysIniIds[i][2] ? SysIniIds[i][2] : SysIniIds[i][1];
            panel.AddText(textId, &key.m_strDefault, 260, false);
        } else if (SysIniIds[i][1]) {
            panel.AddEdit(SysIniIds[i][1], kIniSpins[i], &key.m_nDefault, 0, 99);
        }
    }
}
