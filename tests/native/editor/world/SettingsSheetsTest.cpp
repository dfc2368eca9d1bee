// The project options and system settings pages through their panels: the
// controls each page binds (and that the control-instance table lists),
// their enabling rules and ranges, and what storing and saving writes.

#include <gtest/gtest.h>

#include <set>

#include "data/files/RecordFile.h"
#include "editor/world/PrjOptionRules.h"
#include "editor/world/SystemRules.h"
#include "native/editor/database/FakePanelView.h"
#include "native/editor/database/PanelClasses.h"
#include "support/TestFiles.h"

namespace {

// Project options.

class PrjOptionPagesTest : public ::testing::Test {
protected:
    // The panels are bound to the members and do not copy them. Tests may therefore still change
    // m_Option after this, as long as they do so before they create the view.
    void SetUp() override
    {
        BuildPrjGeneralPanel(m_General, m_Option);
        ASSERT_TRUE(BuildPrjInheritPanel(m_Inherit, m_Option, m_Shadow));
    }

    cPrjOption m_Option;
    cPrjInheritShadow m_Shadow;
    cPanel m_General;
    cPanel m_Inherit;
};

TEST_F(PrjOptionPagesTest, EveryControlIsOfAClassTheTableListsForItsDialog)
{
    // UnlistedCtrls gives back the ids that fail the lookup, so comparing with an empty list names
    // the offenders on failure.
    EXPECT_EQ(std::vector<uint16_t>{}, UnlistedCtrls(kPrjGeneralTemplate, m_General));
    EXPECT_EQ(std::vector<uint16_t>{}, UnlistedCtrls(kPrjInheritTemplate, m_Inherit));
}

TEST_F(PrjOptionPagesTest, InheritanceControlsHaveDistinctIds)
{
    std::set<uint16_t> ids;
    for (const sPanelCtrl& c : m_Inherit.Ctrls()) {
        // insert() reports false in second for an id already in the set, which points at the exact
        // duplicate.
        EXPECT_TRUE(ids.insert(c.Id).second) << c.Id;
    }
    // The inheritance page has nine controls besides its check boxes. Adding or removing one means
    // changing this number.
    EXPECT_EQ(static_cast<size_t>(kPrjInheritCheckCount + 9), ids.size());
}

TEST_F(PrjOptionPagesTest, SearchedGameProgramGreysThePathWhichStaysStored)
{
    // Starting from 0 makes the single click below turn the search on. With 1 the click would turn
    // it off, and the path would be enabled instead of greyed.
    m_Option.m_bFindGame = 0;
    m_Option.m_strGamePath = "Game.exe";
    cFakePanelView view(m_General);
    ApplyPrjGeneralRules(view);
    EXPECT_TRUE(view.IsEnabled(kIdPrjGamePath));
    view.Click(kIdPrjFindGame);
    // The test runs the rules itself after the click, so the path's state is brought up to date
    // before it is checked again.
    ApplyPrjGeneralRules(view);
    EXPECT_FALSE(view.IsEnabled(kIdPrjGamePath));
    view.Pick(kIdPrjOldPolicy, 2);
    view.Store();
    EXPECT_EQ(1, m_Option.m_bFindGame);
    EXPECT_EQ("Game.exe", m_Option.m_strGamePath);
    EXPECT_EQ(kOldVersionDelete, m_Option.m_nOldVersionPolicy);
}

TEST_F(PrjOptionPagesTest, PlacedFromStageRowConvertsThroughItsTable)
{
    // The stored value and the list position differ in this row: value 2 shows as position 1, and
    // picking position 1 stores 2. The stage entry row below has no such shift, as position 1 is
    // stored there as 1.
    m_Option.m_nnParentKind[kInheritUsePlacedStage][1] = 2;
    m_Option.m_nnParentKind[kInheritUsePlacedStage][0] = 0;
    cFakePanelView view(m_Inherit);
    EXPECT_EQ(1, view.ComboPos(PrjParentComboIds[kInheritUsePlacedStage][1]));
    EXPECT_EQ("ステージパレット", view.ComboItems(PrjParentComboIds[kInheritUsePlacedStage][1])[1]);
    view.Pick(PrjParentComboIds[kInheritUsePlacedStage][0], 1);
    view.Pick(PrjParentComboIds[kInheritUseStageEntry][2], 1);
    view.Store();
    EXPECT_EQ(2, m_Option.m_nnParentKind[kInheritUsePlacedStage][0]);
    EXPECT_EQ(1, m_Option.m_nnParentKind[kInheritUseStageEntry][2]);
}

// Check box n stands for the n-th flag walking kind, then use, then group;
// the flags reach the options only when the page is stored.
TEST_F(PrjOptionPagesTest, CheckBoxesEditTheirFlagsAndTheFileKeepsThem)
{
    // Each kind's flags repeat for the three uses. Blocks have 11 flags per use, so box 21 is 11 +
    // 10, the second use's flag 10. All block boxes take 33, and characters have 37 per use, so 33
    // + 37 + 5 is the second use's flag 5. Items start at 33 + 111 = 144 with 13 per use, so 182
    // is 144 + 26 + 12, the third use's flag 12.
    const struct {
        int32_t Box;
        ePrjInheritUse Use;
        ePaletteList List;
        size_t Flag;
    } kCases[] = {
        {0, kInheritUseStageEntry, ePaletteList::Block, 0},
        {21, kInheritUsePlacedCommon, ePaletteList::Block, 10},
        {33 + 37 + 5, kInheritUsePlacedCommon, ePaletteList::Chara, 5},
        {182, kInheritUsePlacedStage, ePaletteList::Item, 12},
    };
    cFakePanelView view(m_Inherit);
    // A copy from before the clicks serves twice: to show that storing the view leaves the options
    // alone, and to show that each clicked flag differs after the shadow is stored.
    const cPrjOption before = m_Option;
    for (const auto& c : kCases) {
        view.Click(static_cast<uint16_t>(PrjInheritCheckIds[c.Box]));
    }
    view.Store();
    EXPECT_EQ(1, before.IsEqual(m_Option));  // not yet in the options
    // This second store is the step that carries the flags over. The view's own store only gets
    // them as far as the shadow.
    m_Shadow.Store(m_Option);
    for (const auto& c : kCases) {
        // Only a difference is asked for, because a click toggles the box and the test does not
        // fix the flag's starting value.
        EXPECT_NE(before.InheritFlags(c.Use, c.List)[c.Flag], m_Option.InheritFlags(c.Use, c.List)[c.Flag])
            << c.Box;
    }
    cTempDir dir;
    ASSERT_TRUE(SavePrjOption(m_Option, dir.File("PrjOption.dat")));
    cPrjOption read;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(read, dir.File("PrjOption.dat")));
    EXPECT_EQ(1, read.IsEqual(m_Option));
}

TEST(PrjOptionShadowTest, FlagCountsThatDoNotFitTheBoxesBuildNothing)
{
    cPrjOption option;
    // The character boxes allow 37 flags per use, as the cases above count them, so 36 is one
    // short. The builder must refuse before it adds any control, and the empty panel checked below
    // shows that.
    option.m_bbInherit[kInheritUsePlacedCommon][1].resize(36);
    cPrjInheritShadow shadow;
    cPanel panel;
    EXPECT_FALSE(BuildPrjInheritPanel(panel, option, shadow));
    EXPECT_TRUE(panel.Ctrls().empty());
}

// System settings.

class SystemPagesTest : public ::testing::Test {
protected:
    // The list is a member because page 3 is built with a pointer to it, so it must outlive the
    // panels made in the tests.
    void SetUp() override { m_Music = MusicChoiceItems(m_Db); }

    cSystemData m_Data;
    cDatabase m_Db;
    std::vector<std::string> m_Music;
};

TEST_F(SystemPagesTest, EveryControlIsOfAClassTheTableListsForItsDialog)
{
    cPanel panels[kSystemPageCount];
    BuildSystemPage1(panels[0], m_Data);
    BuildSystemPage2(panels[1], m_Data);
    BuildSystemPage3(panels[2], m_Data, &m_Music);
    BuildSystemPage4(panels[3], m_Data);
    BuildSystemPage5(panels[4], m_Data);
    BuildSystemPage6(panels[5], m_Data);
    for (int32_t i = 0; i < kSystemPageCount; ++i) {
        EXPECT_EQ(std::vector<uint16_t>{}, UnlistedCtrls(SystemPageTemplates[i], panels[i])) << i;
        // A new set for each page: ids have to be distinct within a page, while the same id on two
        // pages is no failure.
        std::set<uint16_t> ids;
        for (const sPanelCtrl& c : panels[i].Ctrls()) {
            EXPECT_TRUE(ids.insert(c.Id).second) << i << ": " << c.Id;
        }
    }
}

TEST_F(SystemPagesTest, GeneralPageEnablesValuesByTheirSwitchesAndKeepsRanges)
{
    // One switch starts off and the other on, so that clicking both checks enabling and greying in
    // the same pass.
    m_Data.m_bClearOneUp = 0;
    m_Data.m_bInvincibleEffect = 1;
    cPanel panel;
    BuildSystemPage1(panel, m_Data);
    cFakePanelView view(panel);
    ApplySystemPage1Rules(view);
    EXPECT_FALSE(view.IsEnabled(kIdSysOneUpScore));
    EXPECT_TRUE(view.IsEnabled(kIdSysInvincibleSpeed));
    view.Click(kIdSysClearOneUp);
    view.Click(kIdSysInvincible);
    ApplySystemPage1Rules(view);
    EXPECT_TRUE(view.IsEnabled(kIdSysOneUpScore));
    EXPECT_FALSE(view.IsEnabled(kIdSysInvincibleSpeed));
    // Seven digits exceed the range, and the store brings 1234567 down to 999999.
    view.Type(kIdSysOneUpScore, "1234567");
    // Thirty characters just fit. The 31 typed next are refused as a whole, so the field still
    // holds the thirty letters a and not a shortened run of b.
    view.Type(kIdSysTitle, std::string(30, 'a'));
    view.Type(kIdSysTitle, std::string(31, 'b'));  // past the limit: refused
    view.Pick(kIdSysFont, kDefaultSysFont);
    view.Store();
    EXPECT_EQ(999999, m_Data.m_nOneUpScore);
    EXPECT_EQ(std::string(30, 'a'), m_Data.m_strTitle);
    EXPECT_EQ(kDefaultSysFont, m_Data.m_nFont);
    EXPECT_EQ(1, m_Data.m_bClearOneUp);
}

TEST_F(SystemPagesTest, UnsharedStoryLivesDisableAndUntickTheirDependants)
{
    m_Data.m_bStoryShareLives = 1;
    m_Data.m_bDeathToMap = 1;
    m_Data.m_bMapShowLives = 1;
    cPanel panel;
    BuildSystemPage2(panel, m_Data);
    cFakePanelView view(panel);
    // The click unticks the sharing box, but its dependants change only when the rules run. The
    // rules then both grey them and clear their ticks.
    view.Click(kIdSysStoryShare);
    ApplySystemPage2Rules(view);
    for (uint16_t id : {kIdSysDeathToMap, kIdSysMapLives}) {
        EXPECT_FALSE(view.IsEnabled(id));
        EXPECT_FALSE(view.IsChecked(id));
    }
    // Sharing again enables the two boxes but does not bring back their ticks: the rules keep no
    // memory of the earlier state.
    view.Click(kIdSysStoryShare);
    ApplySystemPage2Rules(view);
    for (uint16_t id : {kIdSysDeathToMap, kIdSysMapLives}) {
        EXPECT_TRUE(view.IsEnabled(id));
        EXPECT_FALSE(view.IsChecked(id));
    }
}

TEST_F(SystemPagesTest, ModesEnableLivesAndRankingGenresByTheirBoxes)
{
    for (int32_t mode = 0; mode < 3; ++mode) {
        // Mode 1 alone has infinite lives and mode 2 alone has no ranking, so each rule is seen in
        // both states, and a mix-up of the two conditions would show.
        m_Data.m_nnInfinite[static_cast<size_t>(mode)] = mode == 1;
        m_Data.m_cgModes[static_cast<size_t>(mode)].m_bRanking = mode != 2;
    }
    m_Data.m_cgModes[2].m_bbGenres[2] = 0;
    cPanel panel;
    BuildSystemPage2(panel, m_Data);
    cFakePanelView view(panel);
    ApplySystemPage2Rules(view);
    for (int32_t mode = 0; mode < 3; ++mode) {
        EXPECT_EQ(mode != 1, view.IsEnabled(SysLivesIds[mode][0])) << mode;
        // The genre boxes start at column 1, so column g belongs to genre g - 1. That is why
        // clicking column 3 below sets m_bbGenres[2].
        for (int32_t g = 1; g <= kRankingGenreCount; ++g) {
            EXPECT_EQ(mode != 2, view.IsEnabled(SysRankingIds[mode][g])) << mode;
        }
    }
    // The lowest count of lives is 1, so a typed 0 is stored as 1.
    view.Type(SysLivesIds[2][0], "0");
    // Ranking is off for mode 2, so this box is greyed, yet the fake view still toggles it and the
    // store still writes it. Greying does not keep a field from being stored.
    view.Click(SysRankingIds[2][3]);
    view.Store();
    EXPECT_EQ(1, m_Data.m_nnLives[2]);
    EXPECT_EQ(1, m_Data.m_cgModes[2].m_bbGenres[2]);
}

TEST_F(SystemPagesTest, StockResetsAndKeyColoursFollowTheirSwitches)
{
    // Both switches are set to their off state before the view is made, so the first check sees
    // the dependent controls greyed and the second sees them enabled.
    m_Data.m_bbStock[3] = 0;
    m_Data.m_nBitmapDepth = 0;
    cPanel panel;
    BuildSystemPage3(panel, m_Data, &m_Music);
    cFakePanelView view(panel);
    ApplySystemPage3Rules(view);
    EXPECT_FALSE(view.IsEnabled(SysStockIds[3][1]));
    EXPECT_FALSE(view.IsEnabled(SysKeyColourIds[0]));
    view.Click(SysStockIds[3][0]);
    view.Pick(kIdSysBitmapDepth, 1);
    ApplySystemPage3Rules(view);
    EXPECT_TRUE(view.IsEnabled(SysStockIds[3][1]));
    for (uint16_t id : SysKeyColourIds) {
        EXPECT_TRUE(view.IsEnabled(id));
        EXPECT_EQ(0, view.Min(id));
        EXPECT_EQ(255, view.Max(id));
    }
    // The upper limit of 255 checked above also applies on storing, so 300 ends as 255. The second
    // key colour control writes m_byKeyG.
    view.Type(SysKeyColourIds[1], "300");
    view.Type(SysSoundIds[4][0], "wave\\menu.wav");
    view.Store();
    EXPECT_EQ(255, m_Data.m_byKeyG);
    EXPECT_EQ(1, m_Data.m_nBitmapDepth);
    EXPECT_EQ(1, m_Data.m_bbStock[3]);
    EXPECT_EQ("wave\\menu.wav", m_Data.m_strlSound[4]);
}

TEST_F(SystemPagesTest, MusicChoicesNumberTheEntriesAndNonePlaysNothing)
{
    // Three entries give three items, since entry 0 takes the place of the choice for no music and
    // is not listed besides it. Entry 1 is numbered with three digits before its name.
    m_Db.m_cgBgm.resize(3);
    m_Db.m_cgBgm[1].m_strName = "Field";
    const std::vector<std::string> items = MusicChoiceItems(m_Db);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("なし", items[0]);
    EXPECT_EQ("001 Field", items[1]);
    EXPECT_EQ(0, MusicToPlay(0, m_Db));
    EXPECT_EQ(2, MusicToPlay(2, m_Db));
    // With three entries the highest valid index is 2, so 3 is out of range and gives 0, the same
    // as choosing no music.
    EXPECT_EQ(0, MusicToPlay(3, m_Db));
}

TEST_F(SystemPagesTest, StatusSymbolGreysTheCaptionAndMenusTheirTexts)
{
    // Row 0 is shown with a caption and no symbol, while row 1 is hidden. Hiding a row greys its
    // columns 1 to 3, but choosing the symbol greys only the caption in column 2.
    m_Data.m_cgStatus[0].m_bShow = 1;
    m_Data.m_cgStatus[0].m_bSymbol = 0;
    m_Data.m_cgStatus[0].m_strText = "WORLD";
    m_Data.m_cgStatus[1].m_bShow = 0;
    m_Data.m_cgTitleMenu[2].m_bEnabled = 0;
    cPanel panel;
    BuildSystemPage4(panel, m_Data);
    cFakePanelView view(panel);
    ApplySystemPage4Rules(view);
    EXPECT_TRUE(view.IsEnabled(SysStatusIds[0][2]));
    EXPECT_FALSE(view.IsEnabled(SysStatusIds[1][1]));
    EXPECT_FALSE(view.IsEnabled(SysStatusIds[1][2]));
    EXPECT_FALSE(view.IsEnabled(SysStatusIds[1][3]));
    EXPECT_FALSE(view.IsEnabled(SysTitleMenuIds[2][1]));
    view.Click(SysStatusIds[0][1]);
    ApplySystemPage4Rules(view);
    EXPECT_FALSE(view.IsEnabled(SysStatusIds[0][2]));
    // This row's digit count is capped at 2, so the 5 is stored as 2.
    view.Type(SysStatusIds[4][3], "5");
    view.Store();
    // The caption was greyed by the symbol, but its text is kept and stored, so turning the symbol
    // off again would find it unchanged.
    EXPECT_EQ("WORLD", m_Data.m_cgStatus[0].m_strText);
    EXPECT_EQ(1, m_Data.m_cgStatus[0].m_bSymbol);
    EXPECT_EQ(2, m_Data.m_cgStatus[4].m_nDigits);
}

TEST_F(SystemPagesTest, TermsKeepTheirLengthsCountingDoubleBytesAsOne)
{
    // Both terms are emptied before the page is built, so that the stored results come only from
    // what is typed here.
    m_Data.m_strlTerms[0].clear();
    m_Data.m_strlTerms[16].clear();
    cPanel panel;
    BuildSystemPage5(panel, m_Data);
    cFakePanelView view(panel);
    // Nine double-byte letters go in and eight are stored: the limit of 8 counts letters and not
    // bytes. Term 16 has a limit of 24, and there the 25 letters typed last leave the earlier 24
    // in place.
    view.Type(SysTermIds[0], "ＡＢＣＤＥＦＧＨＩ");
    view.Type(SysTermIds[16], std::string(24, 'x'));
    view.Type(SysTermIds[16], std::string(25, 'y'));
    view.Store();
    EXPECT_EQ("ＡＢＣＤＥＦＧＨ", m_Data.m_strlTerms[0]);
    EXPECT_EQ(std::string(24, 'x'), m_Data.m_strlTerms[16]);
}

TEST_F(SystemPagesTest, IniKeysBindTheValueControlOfTheirKind)
{
    // The kind has to be set before the page is built, because the builder picks the value control
    // from it: a text control for row 0, an edit control for row 1 and none for row 5.
    m_Data.m_cgIniKeys[0].m_nKind = cIniKey::kText;
    m_Data.m_cgIniKeys[0].m_strDefault = "yes";
    cPanel panel;
    BuildSystemPage6(panel, m_Data);
    const sPanelCtrl* pRow0 = panel.Find(SysIniIds[0][1]);
    // The pointer is asserted first because Find can come back empty-handed, and the lines after
    // it dereference the result.
    ASSERT_TRUE(pRow0);
    EXPECT_EQ(ePanelCtrl::Text, pRow0->Kind);
    EXPECT_EQ(260, pRow0->MaxChars);
    ASSERT_TRUE(panel.Find(SysIniIds[1][1]));
    EXPECT_EQ(ePanelCtrl::Edit, panel.Find(SysIniIds[1][1])->Kind);
    EXPECT_FALSE(panel.Has(SysIniIds[5][1]));
    cFakePanelView view(panel);
    EXPECT_EQ("yes", view.Shown(SysIniIds[0][1]));
    // The number's upper limit is 99, so 150 is stored as 99. Row 5 has no value control, but its
    // key name can still be edited.
    view.Type(SysIniIds[1][1], "150");
    view.Type(SysIniIds[5][0], "Stage");
    view.Store();
    EXPECT_EQ(99, m_Data.m_cgIniKeys[1].m_nDefault);
    EXPECT_EQ("Stage", m_Data.m_cgIniKeys[5].m_strKey);
}

TEST_F(SystemPagesTest, ShortListsAreLengthenedSoEveryControlHasAField)
{
    // One list is cut to three entries and another emptied, so both a partial and an empty list
    // are covered. Fitting adds entries after those present, which is why "kept" is still at index
    // 1.
    m_Data.m_strlTerms.resize(3);
    m_Data.m_cgModes[0].m_bbGenres.clear();
    m_Data.m_strlTerms[1] = "kept";
    FitSystemLists(m_Data);
    EXPECT_EQ(static_cast<size_t>(kTermCount), m_Data.m_strlTerms.size());
    EXPECT_EQ("kept", m_Data.m_strlTerms[1]);
    EXPECT_EQ(static_cast<size_t>(kRankingGenreCount), m_Data.m_cgModes[0].m_bbGenres.size());
}

TEST_F(SystemPagesTest, StoredPagesReachTheFile)
{
    cPanel panel;
    BuildSystemPage1(panel, m_Data);
    cFakePanelView view(panel);
    // A title in double-byte characters also puts the text's encoding through the round trip to
    // the file and back.
    view.Type(kIdSysTitle, "剣と魔法");
    view.Store();
    cTempDir dir;
    ASSERT_TRUE(SaveRecordFile(m_Data, dir.File("System.dat")));
    cSystemData read;
    ASSERT_EQ(eLoadResult::Loaded, LoadRecordFile(read, dir.File("System.dat")));
    EXPECT_EQ("剣と魔法", read.m_strTitle);
    // The whole record is compared, not just the title, so a field lost in saving or loading would
    // show here as well.
    EXPECT_EQ(1, read.IsEqual(m_Data));
}

}  // namespace
