/*
 * Ties the six pages of system settings to the fields of cSystemData, and enables or greys
 * controls according to other controls. The Build functions hand field addresses to a panel; the
 * Apply functions work on the view alone and have to run again when a box or combo they read
 * changes. Pages 2 to 6 index lists by fixed counts, so they call FitSystemLists before taking an
 * address. Growing a list may move its elements, so none may grow while a panel holds addresses
 * into it. The id tables follow the order of the data lists, row for row.
 */
#include "editor/world/SystemRules.h"

#include <algorithm>
#include <cstdio>

namespace {

// Appends only the defaults that lie past the list's end; what the list already holds is kept, and
// a longer list is left alone. A list of 3 against 5 defaults gains defaults[3] and defaults[4],
// so each added entry keeps the position its meaning depends on. An empty list becomes a full
// copy.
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
    // Page 1 uses this as well, with a list of one id for the field its box governs.
    view.EnableAll(ids, view.IsChecked(checkId));
}

}  // namespace

// Indexed from 0, so the template of page "1" is at 0.
const uint16_t SystemPageTemplates[kSystemPageCount] = {kSystemPage1Template, kSystemPage2Template,
                                                        kSystemPage3Template, kSystemPage4Template,
                                                        kSystemPage5Template, kSystemPage6Template};

// Latin letters, hiragana and kanji together, so that one line shows how a font draws each of
// them.
const char kFontPreviewText[] = "abc ABC あいう 剣弾魔龍";

// Brings lists that are shorter than the current defaults up to length, so the pages can index
// them. A second call adds nothing, which lets each page call it without moving the elements
// another page has already bound.
void FitSystemLists(cSystemData& data)
{
    // Built once, on the first call. The lengths reached below are those a default-constructed
    // cSystemData has.
    static const cSystemData s_Defaults;
    Lengthen(data.m_bbStock, s_Defaults.m_bbStock);
    Lengthen(data.m_bbStockReset, s_Defaults.m_bbStockReset);
    Lengthen(data.m_cgStatus, s_Defaults.m_cgStatus);
    Lengthen(data.m_nnLives, s_Defaults.m_nnLives);
    Lengthen(data.m_nnInfinite, s_Defaults.m_nnInfinite);
    Lengthen(data.m_cgModes, s_Defaults.m_cgModes);
    // The genre lists sit inside the modes, so lengthening m_cgModes does not reach those of modes
    // already present. This has to follow that step to cover the added modes too. The maximum
    // keeps a longer list from being cut: where 5 genres are wanted, a list of 3 gets two zeros
    // (off) and a list of 7 stays at 7.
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
    // This page binds single fields only and no list elements, so it needs no FitSystemLists.
    panel.AddText(kIdSysTitle, &data.m_strTitle, 30, true);
    panel.AddCheck(kIdSysPauseHides, &data.m_bPauseHidesObjects);
    panel.AddCheck(kIdSysSymbols, &data.m_bSymbols);
    panel.AddCombo(kIdSysFont, &data.m_nFont, SysFontNames);
    panel.AddPicture(kIdSysFontPreview, kFontPreviewWidth, kFontPreviewHeight);
    panel.AddCheck(kIdSysEvenSpacing, &data.m_bEvenSpacing);
    panel.AddCheck(kIdSysDeathEffectOnStatus, &data.m_bDeathEffectOnStatus);
    panel.AddCheck(kIdSysClearOneUp, &data.m_bClearOneUp);
    panel.AddEdit(kIdSysOneUpScore, kIdSysOneUpScoreSpin, &data.m_nOneUpScore, 1, 999999);
    panel.AddCheck(kIdSysTestFlowsAlways, &data.m_bTestFlowsAlways);
    panel.AddCheck(kIdSysReplayKeys, &data.m_bReplayKeys);
    panel.AddCheck(kIdSysInvincible, &data.m_bInvincibleEffect);
    panel.AddEdit(kIdSysInvincibleSpeed, kIdSysInvincibleSpeedSpin, &data.m_nInvincibleSpeed, 1, 32);
    panel.AddCheck(kIdSysColourAnimation, &data.m_bColourAnimation);
    panel.AddCheck(kIdSysCompatAutoScroll, &data.m_bCompatAutoScroll);
    panel.AddCheck(kIdSysCompatGiantFlyer, &data.m_bCompatGiantFlyer);
    panel.AddCheck(kIdSysCompatFlowCheck, &data.m_bCompatFlowCheck);
}

// Changes the enabling only; the number in a greyed field is not reset.
void ApplySystemPage1Rules(iPanelView& view)
{
    EnableByCheck(view, kIdSysClearOneUp, {kIdSysOneUpScore});
    EnableByCheck(view, kIdSysInvincible, {kIdSysInvincibleSpeed});
}

// Page "2".

const uint16_t SysLivesIds[3][2] = {{kIdSysStoryLives, kIdSysStoryInfinite},
                                    {kIdSysChallengeLives, kIdSysChallengeInfinite},
                                    {kIdSysFreeLives, kIdSysFreeInfinite}};
// A row for each mode: the ranking box in column 0, and the box of genre g in column 1 + g.
const uint16_t SysRankingIds[3][1 + kRankingGenreCount] = {
    {kIdSysStoryRanking, kIdSysStoryRankScore, kIdSysStoryRankTime, kIdSysStoryRankClearTime, kIdSysStoryRankHp,
     kIdSysStoryRankSp},
    {kIdSysChallengeRanking, kIdSysChallengeRankScore, kIdSysChallengeRankTime, kIdSysChallengeRankClearTime,
     kIdSysChallengeRankHp, kIdSysChallengeRankSp},
    {kIdSysFreeRanking, kIdSysFreeRankScore, kIdSysFreeRankTime, kIdSysFreeRankClearTime, kIdSysFreeRankHp,
     kIdSysFreeRankSp},
};

namespace {

// Same row order as SysLivesIds: story, challenge, free.
const uint16_t kLivesSpins[3] = {kIdSysStoryLivesSpin, kIdSysChallengeLivesSpin, kIdSysFreeLivesSpin};

}  // namespace

// The lists are fitted first because the loop below takes addresses in m_nnLives, m_nnInfinite,
// m_cgModes and each mode's genres.
void BuildSystemPage2(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    // The mode number is the row of the id tables and the index in the data lists alike: 0 story,
    // 1 challenge, 2 free.
    for (size_t mode = 0; mode < 3; ++mode) {
        panel.AddEdit(SysLivesIds[mode][0], kLivesSpins[mode], &data.m_nnLives[mode], 1, 99);
        panel.AddCheck(SysLivesIds[mode][1], &data.m_nnInfinite[mode]);
        cSysRankingSet& ranking = data.m_cgModes[mode];
        panel.AddCheck(SysRankingIds[mode][0], &ranking.m_bRanking);
        for (size_t g = 0; g < kRankingGenreCount; ++g) {
            // Column 0 is taken by the ranking box, so genre 0 (score) is found in column 1 and
            // genre 4 (SP) in column 5.
            panel.AddCheck(SysRankingIds[mode][1 + g], &ranking.m_bbGenres[g]);
        }
    }
    panel.AddCheck(kIdSysStoryShare, &data.m_bStoryShareLives);
    panel.AddCheck(kIdSysDeathToMap, &data.m_bDeathToMap);
    panel.AddCheck(kIdSysMapLives, &data.m_bMapShowLives);
    panel.AddCheck(kIdSysStoryHiScore, &data.m_bStoryHiScore);
    panel.AddCheck(kIdSysStoryTotalScore, &data.m_bStoryTotalScore);
    panel.AddCheck(kIdSysStoryResetVars, &data.m_bStoryResetVars);
    panel.AddCheck(kIdSysStoryRetry, &data.m_bStoryRetry);
    panel.AddEdit(kIdSysChallengeWorlds, kIdSysChallengeWorldsSpin, &data.m_nChallengeWorlds, 1, 99);
    panel.AddCheck(kIdSysChallengeAllWorlds, &data.m_bChallengeAllWorlds);
    panel.AddCheck(kIdSysChallengeHiScore, &data.m_bChallengeHiScore);
    panel.AddCheck(kIdSysChallengeTotalScore, &data.m_bChallengeTotalScore);
    panel.AddCheck(kIdSysChallengeResetVars, &data.m_bChallengeResetVars);
    panel.AddCheck(kIdSysChallengeRetry, &data.m_bChallengeRetry);
    panel.AddCheck(kIdSysFreeResetVars, &data.m_bFreeResetVars);
    panel.AddCheck(kIdSysSingleResetVars, &data.m_bSingleResetVars);
}

// Covers two kinds of dependence: the lives and genre controls are only greyed, whereas the two
// boxes that hang on shared lives are also cleared.
void ApplySystemPage2Rules(iPanelView& view)
{
    for (size_t mode = 0; mode < 3; ++mode) {
        // The box means infinite lives, so the sense is turned round: the number is open only
        // while the box is clear.
        const bool bFinite = !view.IsChecked(SysLivesIds[mode][1]);
        view.Enable(SysLivesIds[mode][0], bFinite);
        const uint16_t* pIds = SysRankingIds[mode];
        // The five genre columns are written out here, while BuildSystemPage2 loops over
        // kRankingGenreCount; a change of that count has to be carried over to this line by hand.
        EnableByCheck(view, pIds[0], {pIds[1], pIds[2], pIds[3], pIds[4], pIds[5]});
    }
    const bool bShared = view.IsChecked(kIdSysStoryShare);
    for (uint16_t id : {kIdSysDeathToMap, kIdSysMapLives}) {
        view.Enable(id, bShared);
        if (!bShared) {
            // Unchecking as well as greying keeps these options from staying on without shared
            // lives. Checking the share box again opens them but does not bring back their former
            // state.
            view.SetCheck(id, 0);
        }
    }
}

// Page "3".

const uint16_t SysStockIds[kStockTargetCount][2] = {
    {kIdSysStockGraphic, kIdSysStockGraphicReset}, {kIdSysStockAnimeSet, kIdSysStockAnimeSetReset},
    {kIdSysStockZ, kIdSysStockZReset}, {kIdSysStockTransparent, kIdSysStockTransparentReset},
    {kIdSysStockCharaEffect, kIdSysStockCharaEffectReset}, {kIdSysStockFixedFacing, kIdSysStockFixedFacingReset},
    {kIdSysStockFlight, kIdSysStockFlightReset}, {kIdSysStockInvincible, kIdSysStockInvincibleReset},
    {kIdSysStockEnlargement, kIdSysStockEnlargementReset},
    {kIdSysStockAutoScrollSync, kIdSysStockAutoScrollSyncReset}, {kIdSysStockSight, kIdSysStockSightReset},
    {kIdSysStockHp, kIdSysStockHpReset}, {kIdSysStockSp, kIdSysStockSpReset},
    {kIdSysStockMaxHp, kIdSysStockMaxHpReset}, {kIdSysStockMaxSp, kIdSysStockMaxSpReset},
    {kIdSysStockBodyHit, kIdSysStockBodyHitReset}, {kIdSysStockBodyPower, kIdSysStockBodyPowerReset},
    {kIdSysStockBodyImpact, kIdSysStockBodyImpactReset}, {kIdSysStockDefence, kIdSysStockDefenceReset},
    {kIdSysStockImpactResistance, kIdSysStockImpactResistanceReset}, {kIdSysStockBraking, kIdSysStockBrakingReset},
    {kIdSysStockFlows, kIdSysStockFlowsReset}, {kIdSysStockTime, kIdSysStockTimeReset},
    {kIdSysStockLives, kIdSysStockLivesReset}, {kIdSysStockBgm, kIdSysStockBgmReset},
};

// Columns: the file's text field, the browse button, the play button. The row is the index in
// m_strlSound.
const uint16_t SysSoundIds[kSystemSoundCount][3] = {
    {kIdSysSoundCursor, kIdSysSoundCursorBrowse, kIdSysSoundCursorPlay},
    {kIdSysSoundDecide, kIdSysSoundDecideBrowse, kIdSysSoundDecidePlay},
    {kIdSysSoundCancel, kIdSysSoundCancelBrowse, kIdSysSoundCancelPlay},
    {kIdSysSoundError, kIdSysSoundErrorBrowse, kIdSysSoundErrorPlay},
    {kIdSysSoundMenu, kIdSysSoundMenuBrowse, kIdSysSoundMenuPlay},
    {kIdSysSoundSave, kIdSysSoundSaveBrowse, kIdSysSoundSavePlay},
    {kIdSysSoundPage, kIdSysSoundPageBrowse, kIdSysSoundPagePlay},
    {kIdSysSoundDamage, kIdSysSoundDamageBrowse, kIdSysSoundDamagePlay},
    {kIdSysSoundHeroDeath, kIdSysSoundHeroDeathBrowse, kIdSysSoundHeroDeathPlay},
    {kIdSysSoundEnemyDeath, kIdSysSoundEnemyDeathBrowse, kIdSysSoundEnemyDeathPlay},
    {kIdSysSoundBlockJump, kIdSysSoundBlockJumpBrowse, kIdSysSoundBlockJumpPlay},
    {kIdSysSoundNotice, kIdSysSoundNoticeBrowse, kIdSysSoundNoticePlay},
    {kIdSysSoundAdvance, kIdSysSoundAdvanceBrowse, kIdSysSoundAdvancePlay},
    {kIdSysSoundWarning, kIdSysSoundWarningBrowse, kIdSysSoundWarningPlay},
    {kIdSysSoundStageClear, kIdSysSoundStageClearBrowse, kIdSysSoundStageClearPlay},
    {kIdSysSoundOneUp, kIdSysSoundOneUpBrowse, kIdSysSoundOneUpPlay},
    {kIdSysSoundRanking, kIdSysSoundRankingBrowse, kIdSysSoundRankingPlay},
};

// Columns: the music combo, the play button, the loop box. Unlike in SysSoundIds, the play button
// is in column 1.
const uint16_t SysBgmIds[kSystemMusicCount][3] = {
    {kIdSysBgmTitle, kIdSysBgmTitlePlay, kIdSysBgmTitleLoop},
    {kIdSysBgmStory, kIdSysBgmStoryPlay, kIdSysBgmStoryLoop},
    {kIdSysBgmChallenge, kIdSysBgmChallengePlay, kIdSysBgmChallengeLoop},
    {kIdSysBgmOption, kIdSysBgmOptionPlay, kIdSysBgmOptionLoop},
};

// Red, green, blue: the order that kKeyColourSpins and the pointers in BuildSystemPage3 share.
const uint16_t SysKeyColourIds[3] = {kIdSysKeyRed, kIdSysKeyGreen, kIdSysKeyBlue};

namespace {

const uint16_t kKeyColourSpins[3] = {kIdSysKeyRedSpin, kIdSysKeyGreenSpin, kIdSysKeyBlueSpin};

}  // namespace

// Makes the combo's texts so that a position in the list equals the index in m_cgBgm. Position 0
// is "なし" and entry 0 of the database is left out to make room for it. With three entries the
// result is "なし", "001 ..." and "002 ..."; with none or one it is "なし" alone.
std::vector<std::string> MusicChoiceItems(const cDatabase& db)
{
    std::vector<std::string> items = {"なし"};
    for (size_t i = 1; i < db.m_cgBgm.size(); ++i) {
        char number[16];
        // Pads to at least three digits: 7 gives "007", while 1000 simply runs wider. The 16 bytes
        // have room for any 32-bit int.
        std::snprintf(number, sizeof number, "%03d", static_cast<int>(i));
        items.push_back(std::string(number) + " " + db.m_cgBgm[i].m_strName);
    }
    return items;
}

// Turns a combo position into an index that exists in m_cgBgm, or 0 for no music. With three
// entries, 2 stays 2, while 3 and -1 both give 0; with an empty database everything gives 0.
int32_t MusicToPlay(int32_t position, const cDatabase& db)
{
    return position > 0 && position < static_cast<int32_t>(db.m_cgBgm.size()) ? position : 0;
}

// The pointer to the music texts is passed on to the panel for each combo, so the caller has to
// keep that list alive. Its positions are what m_nnBgm stores, in the numbering of
// MusicChoiceItems.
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
    // The three key colours are separate fields, and the array of pointers lets one loop bind
    // them. The limits 0 to 255 are the full range of a byte.
    uint8_t* const keys[3] = {&data.m_byKeyR, &data.m_byKeyG, &data.m_byKeyB};
    for (size_t c = 0; c < 3; ++c) {
        panel.AddEdit(SysKeyColourIds[c], kKeyColourSpins[c], keys[c], 0, 255);
    }
}

// Opens each reset box only while the stock box of its row is checked, and the key colour fields
// only for one choice of bitmap depth.
void ApplySystemPage3Rules(iPanelView& view)
{
    for (const uint16_t* pRow : SysStockIds) {
        view.Enable(pRow[1], view.IsChecked(pRow[0]));
    }
    // Any other choice in the depth combo greys all three colour fields.
    const bool bTrueColour = view.ComboValue(kIdSysBitmapDepth) == 1;
    for (uint16_t id : SysKeyColourIds) {
        view.Enable(id, bTrueColour);
    }
}

// Page "4".

const uint16_t SysStatusIds[kStatusItemCount][4] = {
    {kIdSysStatusWorldScoreShow, kIdSysStatusWorldScoreSymbol, kIdSysStatusWorldScoreText,
     kIdSysStatusWorldScoreDigits},
    {kIdSysStatusScoreShow, kIdSysStatusScoreSymbol, kIdSysStatusScoreText, kIdSysStatusScoreDigits},
    {kIdSysStatusHpShow, kIdSysStatusHpSymbol, kIdSysStatusHpText, 0},
    {kIdSysStatusSpShow, kIdSysStatusSpSymbol, kIdSysStatusSpText, 0},
    {kIdSysStatusLivesShow, kIdSysStatusLivesSymbol, kIdSysStatusLivesText, kIdSysStatusLivesDigits}};
// Each row pairs an item's box with its text, and the row number is the item's index in its menu
// list. The map and option tables below are laid out alike, so AddMenu and ApplyMenuRules can
// serve all three.
const uint16_t SysTitleMenuIds[kTitleMenuCount][2] = {
    {kIdSysTitleMenuNewGame, kIdSysTitleMenuNewGameText},   {kIdSysTitleMenuContinue, kIdSysTitleMenuContinueText},
    {kIdSysTitleMenuChallenge, kIdSysTitleMenuChallengeText}, {kIdSysTitleMenuFree, kIdSysTitleMenuFreeText},
    {kIdSysTitleMenuReplay, kIdSysTitleMenuReplayText},     {kIdSysTitleMenuOption, kIdSysTitleMenuOptionText},
    {kIdSysTitleMenuQuit, kIdSysTitleMenuQuitText}};
const uint16_t SysMapMenuIds[kMapMenuCount][2] = {
    {kIdSysMapMenuSave, kIdSysMapMenuSaveText}, {kIdSysMapMenuAutoSave, kIdSysMapMenuAutoSaveText},
    {kIdSysMapMenuBack, kIdSysMapMenuBackText}, {kIdSysMapMenuToTitle, kIdSysMapMenuToTitleText}};
const uint16_t SysOptionMenuIds[kOptionMenuCount][2] = {
    {kIdSysOptionMenuColour, kIdSysOptionMenuColourText},   {kIdSysOptionMenuBgm, kIdSysOptionMenuBgmText},
    {kIdSysOptionMenuSe, kIdSysOptionMenuSeText},           {kIdSysOptionMenuRanking, kIdSysOptionMenuRankingText},
    {kIdSysOptionMenuRankingName, kIdSysOptionMenuRankingNameText}, {kIdSysOptionMenuBack, kIdSysOptionMenuBackText}};

namespace {

// The spin button and the upper limit of a status row's digits field.
struct sDigits {
    uint16_t Spin;
    int32_t Max;
};
// The rows of zeros are HP and SP, which have no digits field; they have to match the zeros in the
// last column of SysStatusIds. Two digits for lives are enough for 99, the most page 2 accepts.
const sDigits kStatusDigits[kStatusItemCount] = {{kIdSysStatusWorldScoreDigitsSpin, 9},
                                                 {kIdSysStatusScoreDigitsSpin, 9},
                                                 {0, 0},
                                                 {0, 0},
                                                 {kIdSysStatusLivesDigitsSpin, 2}};
// Only HP and SP, rows 2 and 3, have this box; 0 means the row has none.
const uint16_t kShowValueIds[kStatusItemCount] = {0, 0, kIdSysStatusHpShowValue, kIdSysStatusSpShowValue, 0};

// N comes from the id table, so the table decides how many items get controls. The list is indexed
// up to N - 1 and therefore has to be fitted beforehand; items past N get no control.
template <size_t N>
void AddMenu(cPanel& panel, cCheckedVector<cSysMenuItem>& items, const uint16_t (&ids)[N][2])
{
    for (size_t i = 0; i < N; ++i) {
        panel.AddCheck(ids[i][0], &items[i].m_bEnabled);
        panel.AddText(ids[i][1], &items[i].m_strText, 8, true);
    }
}

// An item's text can be edited only while its box is checked. N is deduced, so the loop follows
// each table's own length.
template <size_t N>
void ApplyMenuRules(iPanelView& view, const uint16_t (&ids)[N][2])
{
    for (const uint16_t* pRow : ids) {
        view.Enable(pRow[1], view.IsChecked(pRow[0]));
    }
}

}  // namespace

// Builds the status rows from tables in which an id of 0 means the control does not exist. Row 0,
// the world score, gets a digits field and no value box, while row 2, HP, gets a value box and no
// digits field.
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
    panel.AddCheck(kIdSysTitlePictures, &data.m_bTitlePictures);
}

void ApplySystemPage4Rules(iPanelView& view)
{
    for (size_t i = 0; i < kStatusItemCount; ++i) {
        const uint16_t* pRow = SysStatusIds[i];
        const bool bShow = view.IsChecked(pRow[0]);
        view.Enable(pRow[1], bShow);
        // The symbol takes the text's place: with both boxes checked the symbol box stays open and
        // the text is greyed. With the show box clear, both are greyed.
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

const uint16_t SysTermIds[kTermCount] = {
    kIdSysTermWorld, kIdSysTermStage, kIdSysTermScore, kIdSysTermHiScore, kIdSysTermTotalScore, kIdSysTermRankScore,
    kIdSysTermRankTime, kIdSysTermRankClearTime, kIdSysTermRankHp, kIdSysTermRankSp, kIdSysTermPlayGo,
    kIdSysTermPlayCancel, kIdSysTermSaveGo, kIdSysTermSaveCancel, kIdSysTermAutoSaveOn, kIdSysTermAutoSaveOff,
    kIdSysTermSaveUnknown, kIdSysTermToTitleGo, kIdSysTermToTitleCancel, kIdSysTermPauseQuit, kIdSysTermPauseContinue,
    kIdSysTermPauseRetry, kIdSysTermDeathRetry, kIdSysTermDeathToMap, kIdSysTermGenreKey, kIdSysTermSpaceToTitle,
    kIdSysTermSpaceToQuit, kIdSysTermRankingKey,
};
// One limit for each id of SysTermIds, matched by position: the single 24 belongs to
// kIdSysTermSaveUnknown and the last four 16s to the ids from kIdSysTermGenreKey on. A term
// inserted in one table needs its entry at the same place in the other.
const int32_t SysTermLengths[kTermCount] = {8,  8,  8,  8,  8,  8,  8,  8,  8,  8,  12, 12, 12, 12,
                                            12, 12, 24, 12, 12, 12, 12, 12, 12, 12, 16, 16, 16, 16};

// The term's number indexes three things at once: the control ids, the stored texts and the length
// limits.
void BuildSystemPage5(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    for (size_t i = 0; i < kTermCount; ++i) {
        panel.AddText(SysTermIds[i], &data.m_strlTerms[i], SysTermLengths[i], true);
    }
}

// Page "6".

const uint16_t SysIniIds[kIniKeyCount][3] = {
    {kIdSysIniDirect3DKey, kIdSysIniDirect3DValue, 0},     {kIdSysIniWindowModeKey, kIdSysIniWindowModeValue, 0},
    {kIdSysIniColoursKey, kIdSysIniColoursValue, 0},       {kIdSysIniVSyncKey, kIdSysIniVSyncValue, 0},
    {kIdSysIniShowFpsKey, kIdSysIniShowFpsValue, 0},       {kIdSysIniStageKey, 0, kIdSysIniStageText}};

namespace {

// The stage row has no number field in SysIniIds, so it has no spin button either.
const uint16_t kIniSpins[kIniKeyCount] = {kIdSysIniDirect3DSpin, kIdSysIniWindowModeSpin, kIdSysIniColoursSpin,
                                           kIdSysIniVSyncSpin,    kIdSysIniShowFpsSpin,    0};

}  // namespace

// Each row edits a key's name and its default value. Which value control is bound depends on the
// key's kind in the data, not on the row, so a row can be bound as text or as a number.
void BuildSystemPage6(cPanel& panel, cSystemData& data)
{
    FitSystemLists(data);
    for (size_t i = 0; i < kIniKeyCount; ++i) {
        cIniKey& key = data.m_cgIniKeys[i];
        panel.AddText(SysIniIds[i][0], &key.m_strKey, 64, false);
        // The row's value control by the key's kind; the other one edits nothing.
        if (key.m_nKind == cIniKey::kText) {
            // A text key in a row without a text control falls back on the row's value field: in
            // row 0 that is kIdSysIniDirect3DValue, while the stage row uses its own
            // kIdSysIniStageText.
            const uint16_t textId = SysIniIds[i][2] ? SysIniIds[i][2] : SysIniIds[i][1];
            panel.AddText(textId, &key.m_strDefault, 260, false);
        } else if (SysIniIds[i][1]) {
            // Reached only by keys of another kind in rows that have a number field. In the stage
            // row the id is 0, so such a key gets its name field and no value control.
            panel.AddEdit(SysIniIds[i][1], kIniSpins[i], &key.m_nDefault, 0, 99);
        }
    }
}
