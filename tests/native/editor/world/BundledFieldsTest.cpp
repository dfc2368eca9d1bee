// The bundled project in the editor's pages: every field of every page of
// the database window (and of its frame, pattern and position dialogs), of
// the system settings and project options sheets and of the world map's
// event and settings dialogs, bound to each of the project's records,
// shows its value within its control's range (once the page's rules have
// set the ranges), so that looking at a record and pressing OK changes
// nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/database/DbAnimeRules.h"
#include "editor/database/DbEffectRules.h"
#include "editor/database/DbFileRules.h"
#include "editor/database/DbTablePage.h"
#include "editor/stage/ProjectData.h"
#include "editor/world/PrjOptionRules.h"
#include "editor/world/SystemRules.h"
#include "editor/world/WorldMapRules.h"
#include "framework/BmpFile.h"
#include "framework/FormatString.h"
#include "native/editor/database/FakePanelView.h"
#include "sample/SampleProject.h"
#include "support/FakePrompt.h"
#include "support/TestFiles.h"

namespace {

namespace fs = std::filesystem;

using Rules = std::function<void(iPanelView&)>;
// The expected result of each comparison below: a list with no shifted field. Comparing whole
// lists, and not just a flag, makes a failure print which controls changed and how.
const std::vector<std::string> kNone;

// The quotes keep an empty text visible as "" in a failure message and set the text 5 apart from
// the number 5, which %g prints bare.
std::string FieldText(const sPanelField& field)
{
    // A null pointer marks a field that holds no text, and that field is read as a number instead.
    if (const std::string* pText = field.Text()) {
        return "\"" + *pText + "\"";
    }
    std::string text;
    FormatString(text, "%g", field.Get());
    return text;
}

// A panel's controls shown from their fields, the page's rules run on them
// and stored back, as OK with no edit does: the fields that changed, each
// as "1036: 0 -> 1".
std::vector<std::string> ShiftedFields(const cPanel& panel, const Rules& rules = {})
{
    // Copies of the texts are taken before the view exists, because storing writes through the
    // same fields into the bound record. Controls without a field get an entry too, so that
    // before[i] and Ctrls()[i] keep naming the same control.
    std::vector<std::string> before;
    for (const sPanelCtrl& c : panel.Ctrls()) {
        before.push_back(FieldText(c.Field));
    }
    cFakePanelView view(panel);
    // An empty std::function tests as false, and calling it would throw. Pages without rules rely
    // on this check. The rules have to run before the store, since a value can only be held to a
    // range that has already been set.
    if (rules) {
        rules(view);
    }
    // From here on the fields hold what OK would leave in the record, so reading them again shows
    // each value that a control's range or a rule altered.
    view.Store();
    std::vector<std::string> shifted;
    for (size_t i = 0; i < panel.Ctrls().size(); ++i) {
        const sPanelCtrl& c = panel.Ctrls()[i];
        if (c.Field.Type != ePanelField::None && FieldText(c.Field) != before[i]) {
            shifted.push_back(std::to_string(c.Id) + ": " + before[i] + " -> " + FieldText(c.Field));
        }
    }
    return shifted;
}

// The sample project is written to disk once for the suite but loaded again for each test, because
// the checks store into the loaded records. A value shifted in one test therefore cannot reach the
// next one.
class BundledFieldsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_pFolder = std::make_unique<cTempDir>();
        sSampleConfig config;
        config.Folder = s_pFolder->Path();
        std::string failed;
        ASSERT_EQ(eSampleResult::Ok, WriteSampleProject(config, &failed)) << failed;
    }
    // Dropped here and not at program exit. By now each test's TearDown has left the folder, which
    // matters because Windows does not remove a directory that is still current.
    static void TearDownTestSuite() { s_pFolder.reset(); }
    void SetUp() override
    {
        // Loading is given no folder, and one test opens a bitmap by a relative path, so the
        // sample folder has to be current before either happens. The old path is kept for
        // TearDown.
        m_OldFolder = fs::current_path();
        fs::current_path(s_pFolder->Path());
        cFakePrompt prompt;
        LoadProjectData(m_Project, &prompt);
        // The streamed m_Errors[0] is evaluated only when the assertion fails, that is when the
        // list has at least one entry.
        ASSERT_TRUE(prompt.m_Errors.empty()) << prompt.m_Errors[0];
    }
    // GoogleTest calls this even when SetUp stopped at its assertion, so the old directory comes
    // back in that case too.
    void TearDown() override { fs::current_path(m_OldFolder); }

    // Every row a page shows, each bound to the page's panel.
    template <class T, class Build>
    void ExpectRowsKept(cCheckedVector<T>& table, eDbPage page, Build build, const Rules& rules = {})
    {
        const sDbPageSpec& spec = DbPageSpec(page);
        // The first Hidden rows are passed over: with Hidden at 1 the loop starts at row 1. A
        // table no longer than that runs no check at all.
        for (int32_t row = spec.Hidden; row < static_cast<int32_t>(table.size()); ++row) {
            cPanel panel;
            build(panel, table.At(row));
            EXPECT_EQ(kNone, ShiftedFields(panel, rules)) << "page " << page << " row " << row;
        }
    }
    // Every element of a row's list, each bound to its dialog's panel.
    template <class T, class Build>
    static void ExpectEachKept(cCheckedVector<T>& list, Build build, const std::string& where)
    {
        // Unlike the page rows, a list's elements are checked from index 0 and without rules.
        for (int32_t i = 0; i < static_cast<int32_t>(list.size()); ++i) {
            cPanel panel;
            build(panel, list.At(i));
            EXPECT_EQ(kNone, ShiftedFields(panel)) << where << " line " << i;
        }
    }

    static std::unique_ptr<cTempDir> s_pFolder;
    fs::path m_OldFolder;
    cProjectData m_Project;
};

std::unique_ptr<cTempDir> BundledFieldsTest::s_pFolder;

TEST_F(BundledFieldsTest, DatabasePagesAndTheirDialogs)
{
    cDatabase& db = m_Project.m_Database;
    const int32_t charaBmpRows = static_cast<int32_t>(db.m_cgBmpCharaExc.size());
    const Rules sample = [charaBmpRows](iPanelView& view) { UpdateSampleCtrls(view, charaBmpRows); };
    const Rules nameFromPath = [](iPanelView& view) { ApplyNameFromFile(view, kIdDbNameFromFile, kIdDbPath); };

    // An animation set's sample graphic is its first animation's.
    for (int32_t row = 0; row < static_cast<int32_t>(db.m_cgAnimeSet.size()); ++row) {
        // The sets are walked by hand because the panel also needs a graphic derived from the row.
        // Reading front() requires each set to hold at least one animation. The graphic is
        // declared before the panel and so outlives it.
        cDbAnimeSet& set = db.m_cgAnimeSet.At(row);
        sSampleGraphic graphic;
        graphic.LoadFrom(set.m_cgPattern.front());
        cPanel panel;
        BuildAnimeSetPanel(panel, set, graphic);
        EXPECT_EQ(kNone, ShiftedFields(panel, sample)) << "animation set " << row;
        // Its pattern dialog shows each animation with the set's graphic.
        for (cDbAnime& anime : set.m_cgPattern) {
            // The set's sample is copied into a duplicate, so the loaded animation stays
            // untouched. Equality means the animation already carries its set's sample, so opening
            // the pattern dialog would alter nothing.
            cDbAnime edited = anime;
            CopySetSample(set, edited);
            EXPECT_TRUE(edited.IsEqual(anime)) << "animation set " << row << ": " << anime.m_strName;
            ExpectEachKept(anime.m_cgFrame, &BuildPatternPanel, "animation set " + std::to_string(row));
        }
    }
    ExpectRowsKept(db.m_cgAnime, kPageAnime, &BuildAnimePanel, sample);
    // Frame lists are checked from row 1 here, so row 0 of the animation table is left out,
    // whereas the sets above start at row 0.
    for (int32_t row = 1; row < static_cast<int32_t>(db.m_cgAnime.size()); ++row) {
        ExpectEachKept(db.m_cgAnime.At(row).m_cgFrame, &BuildPatternPanel, "animation " + std::to_string(row));
    }
    ExpectRowsKept(db.m_cgBmpCharaExc, kPageCharaBmp, &BuildCharaBmpPanel, [](iPanelView& view) {
        ApplyNameFromFile(view, kIdDbNameFromFile, kIdDbPath);
        UpdateCharaBmpCtrls(view);
    });
    // This page takes its name from the kIdSwordLeft control and not from kIdDbPath, so the shared
    // nameFromPath rule does not fit it.
    ExpectRowsKept(db.m_cgSwordType, kPageSwordType, &BuildSwordTypePanel,
                   [](iPanelView& view) { ApplyNameFromFile(view, kIdDbNameFromFile, kIdSwordLeft); });
    for (int32_t row = 0; row < static_cast<int32_t>(db.m_cgSwordType.size()); ++row) {
        ExpectEachKept(db.m_cgSwordType.At(row).m_cgPos, &BuildSwordPosPanel, "sword type " + std::to_string(row));
    }
    ExpectRowsKept(db.m_cgEffect, kPageEffect, &BuildEffectPanel, nameFromPath);
    for (int32_t row = 1; row < static_cast<int32_t>(db.m_cgEffect.size()); ++row) {
        ExpectEachKept(db.m_cgEffect.At(row).m_cgFrame, &BuildEffectFramePanel, "effect " + std::to_string(row));
    }
    // The parameters take the ranges of the row's effect type.
    ExpectRowsKept(
        db.m_cgCharaEffect, kPageCharaEffect,
        [](cPanel& panel, cDbKindEffect& row) { BuildKindEffectPanel(panel, row, CharaEffectKinds, true); },
        [](iPanelView& view) { cKindEffectPanel(CharaEffectKinds, true).Apply(view, true, false); });
    // The kinds and the flag given to the builder have to match those given to Apply. Otherwise
    // the ranges would be set for other parameters than the ones the panel was built with.
    ExpectRowsKept(
        db.m_cgScrEffect, kPageScrEffect,
        [](cPanel& panel, cDbKindEffect& row) { BuildKindEffectPanel(panel, row, ScrEffectKinds, false); },
        [](iPanelView& view) { cKindEffectPanel(ScrEffectKinds, false).Apply(view, true, false); });
    // Pictures, sounds and music share one row type and one builder. The last argument is false
    // for pictures and true for the other two.
    ExpectRowsKept(
        db.m_cgPicture, kPagePicture, [](cPanel& panel, cDbFileRow& row) { BuildFileRowPanel(panel, row, false); },
        nameFromPath);
    ExpectRowsKept(
        db.m_cgSound, kPageSound, [](cPanel& panel, cDbFileRow& row) { BuildFileRowPanel(panel, row, true); },
        nameFromPath);
    ExpectRowsKept(
        db.m_cgBgm, kPageBgm, [](cPanel& panel, cDbFileRow& row) { BuildFileRowPanel(panel, row, true); },
        nameFromPath);
}

TEST_F(BundledFieldsTest, SystemSettingsPages)
{
    cSystemData& data = m_Project.m_System;
    // The lists are fitted on a copy. Equality shows that they already have the lengths the pages
    // need, so the pages below can be bound to the loaded data as it stands.
    cSystemData fitted = data;
    FitSystemLists(fitted);
    EXPECT_TRUE(fitted.IsEqual(data));
    const std::vector<std::string> music = MusicChoiceItems(m_Project.m_Database);
    // Page 3 receives a pointer to this list, so it has to stay alive while that page's panel is
    // in use.
    const struct {
        std::function<void(cPanel&)> Build;
        Rules Apply;
    } kPages[kSystemPageCount] = {
        {[&](cPanel& panel) { BuildSystemPage1(panel, data); }, &ApplySystemPage1Rules},
        {[&](cPanel& panel) { BuildSystemPage2(panel, data); }, &ApplySystemPage2Rules},
        {[&](cPanel& panel) { BuildSystemPage3(panel, data, &music); }, &ApplySystemPage3Rules},
        {[&](cPanel& panel) { BuildSystemPage4(panel, data); }, &ApplySystemPage4Rules},
        {[&](cPanel& panel) { BuildSystemPage5(panel, data); }, {}},
        {[&](cPanel& panel) { BuildSystemPage6(panel, data); }, {}},
    };
    // The table counts from 0 and the message from 1, so a failure at index 2 reads "page 3".
    for (int32_t page = 0; page < kSystemPageCount; ++page) {
        cPanel panel;
        kPages[page].Build(panel);
        EXPECT_EQ(kNone, ShiftedFields(panel, kPages[page].Apply)) << "page " << page + 1;
    }
}

TEST_F(BundledFieldsTest, ProjectOptionPages)
{
    cPrjOption& option = m_Project.m_Option;
    cPanel general;
    BuildPrjGeneralPanel(general, option);
    EXPECT_EQ(kNone, ShiftedFields(general, &ApplyPrjGeneralRules));
    cPrjInheritShadow shadow;
    cPanel inherit;
    // The builder returns false and leaves the panel empty when the flag counts do not fit.
    // Without this assertion an empty panel would pass the next check with nothing compared.
    ASSERT_TRUE(BuildPrjInheritPanel(inherit, option, shadow));
    EXPECT_EQ(kNone, ShiftedFields(inherit));
}

TEST_F(BundledFieldsTest, WorldMapEventAndSettingsDialogs)
{
    cWorldMap& map = m_Project.m_WorldMap;
    sBmpInfo icons;
    // The path is relative to the sample folder that SetUp made current. The bitmap's height then
    // decides the list of graphic names offered to the event pages.
    ASSERT_EQ(eBmpResult::Ok, ReadBmpInfo(ReadFileBytes("bmp\\WorldEvent.bmp"), icons));
    const std::vector<std::string> graphics = EventGraphicNames(icons.Height);
    const std::vector<std::string> variables = ConditionVariableNames(m_Project.m_VarNames);
    // Every page of every event on the map and of every template.
    auto expectEventsKept = [&](cCheckedVector<cWorldEvent>& events, const char* what) {
        for (int32_t e = 0; e < static_cast<int32_t>(events.size()); ++e) {
            cWorldEvent& event = events.At(e);
            for (int32_t p = 0; p < static_cast<int32_t>(event.m_cgPages.size()); ++p) {
                cPanel panel;
                BuildWorldEventPanel(panel, event, event.m_cgPages.At(p), &graphics, &variables);
                EXPECT_EQ(kNone, ShiftedFields(panel, &UpdateWorldEventCtrls)) << what << " " << e << " page " << p;
            }
        }
    };
    expectEventsKept(map.m_cgEvents, "event");
    expectEventsKept(map.m_cgTemplates, "template");
    // The builder gets local copies of the map's size, apart from the map itself. They are
    // declared before the panel and so outlive it.
    int32_t width = map.m_nWidth;
    int32_t height = map.m_nHeight;
    cPanel settings;
    BuildWorldSettingsPanel(settings, map, width, height);
    EXPECT_EQ(kNone, ShiftedFields(settings));
}

}  // namespace
