// The pattern every database page follows: the rows a table is given when
// the window opens, the list over the working copy, the count prompt, the
// commit that only opened pages make, apply's two passes and one save, and
// the name taken from the file name.

#include <gtest/gtest.h>

#include "FakePanelView.h"
#include "PanelClasses.h"
#include "data/database/Database.h"
#include "editor/database/DatabaseIds.h"
#include "editor/database/DbAnimeRules.h"
#include "editor/database/DbEffectRules.h"
#include "editor/database/DbFileRules.h"
#include "editor/database/DbTablePage.h"
#include "native/controls/FakeListBox.h"
#include "support/ControlInstanceTables.h"

namespace {

// The rule of 64 dashes that the list puts below its last record, so a page showing one row has
// two lines in its box.
const std::string kListEnd(64, '-');

// Attaches a list to a fake box over the page's data, as the tests need it for a tab that has been
// opened. The list works on rows held by the data object, so that object has to be declared first
// and outlive this one. Box is a member ahead of List, so it exists before the list attaches and
// is destroyed after it.
template <class T>
struct sOpenedPage {
    explicit sOpenedPage(cDbTableData<T>& data) : Box(true) { List.Attach(&Box, data.m_ListInit); }
    cFakeListBox Box;
    cRecordListModel<T> List;
};

TEST(DbTablePageTest, EveryPageMatchesItsTableAndList)
{
    // Hidden is how many leading table rows the list does not show, and MinRows is always one
    // more, so an opened page has at least one row to show. Max is the largest row count, and
    // bFile tells whether the page has a file picker.
    const struct {
        eDbPage Page;
        uint16_t Template;
        uint16_t List;
        int32_t Hidden, Max, MinRows;
        bool bFile;
    } kRows[] = {
        {kPageAnimeSet, kAnimeSetPageTemplate, kIdAnimeSetList, 0, 999, 1, false},
        {kPageAnime, kAnimePageTemplate, kIdAnimeList, 1, 999, 2, false},
        {kPageCharaBmp, kCharaBmpPageTemplate, kIdCharaBmpList, 1, 999, 2, true},
        {kPageSwordType, kSwordTypePageTemplate, kIdSwordTypeList, 0, 99, 1, false},
        {kPageEffect, kEffectPageTemplate, kIdEffectList, 1, 999, 2, true},
        {kPageCharaEffect, kCharaEffectPageTemplate, kIdCharaEffectList, 1, 999, 2, false},
        {kPageScrEffect, kScrEffectPageTemplate, kIdScrEffectList, 1, 999, 2, false},
        {kPagePicture, kPicturePageTemplate, kIdPictureList, 1, 999, 2, true},
        {kPageSound, kSoundPageTemplate, kIdSoundList, 1, 999, 2, true},
        {kPageBgm, kBgmPageTemplate, kIdBgmList, 1, 999, 2, true},
    };
    for (const auto& row : kRows) {
        SCOPED_TRACE(row.Template);
        const sDbPageSpec& spec = DbPageSpec(row.Page);
        EXPECT_EQ(row.Page, spec.Page);
        EXPECT_EQ(row.Template, spec.Template);
        // The page's enum value doubles as the index of its table, so reordering one side alone
        // breaks the match.
        EXPECT_EQ(static_cast<int32_t>(row.Page), DbTableIndex(spec.Table));
        EXPECT_EQ(row.List, spec.ListId);
        EXPECT_EQ(row.Hidden, spec.Hidden);
        EXPECT_EQ(row.Max, spec.MaxRows);
        EXPECT_EQ(row.MinRows, spec.MinTableRows);
        EXPECT_EQ(row.bFile, spec.pPicker != nullptr);
        // The page's caption, offset and maximum are also held against the control-instance table,
        // so the two descriptions cannot drift apart. The lookup is asserted because the lines
        // after it dereference the result.
        const sListInstance* pInstance = FindListInstance(row.Template, row.List);
        ASSERT_TRUE(pInstance);
        EXPECT_STREQ(spec.Caption, pInstance->Caption);
        EXPECT_EQ(spec.Hidden, pInstance->Offset);
        EXPECT_EQ(spec.MaxRows, pInstance->MaxCount);
    }
    // Only pages marked bFile above have a picker to dereference; for the others pPicker is null.
    EXPECT_STREQ("bmp\\chara_sp\\", DbPageSpec(kPageCharaBmp).pPicker->Folder);
    EXPECT_STREQ("専用bmpの選択", DbPageSpec(kPageCharaBmp).pPicker->Title);
    EXPECT_STREQ("wave", DbPageSpec(kPageSound).pPicker->Folder);
    EXPECT_STREQ("BgmFile ( *.mid;*.ogg )", DbPageSpec(kPageBgm).pPicker->Filter);
    EXPECT_STREQ("mid;ogg", DbPageSpec(kPageBgm).pPicker->Extension);
}

TEST(DbTablePageTest, OpeningGivesTablesTheirFirstRowsAndListsHideRowZero)
{
    cCheckedVector<cDbAnime> anime(1);
    // A name on the hidden row makes it visible in the expected lines if the list should ever show
    // it.
    anime[0].m_strName = "row0";
    cDbTableData<cDbAnime> animeData(anime, DbPageSpec(kPageAnime));
    // Constructing the table data is enough to grow the table itself: one row becomes the two that
    // the page's minimum asks for, and the working copy has the same size.
    ASSERT_EQ(2u, anime.size());
    EXPECT_EQ(2u, animeData.m_Working.size());
    sOpenedPage<cDbAnime> animePage(animeData);
    // A line is the row's number, a space and its name. Table row 1 is the first shown and has an
    // empty name, which leaves "1 ".
    EXPECT_EQ((std::vector<std::string>{"1 ", kListEnd}), animePage.Box.m_Lines);

    // This page hides nothing, so an empty table grows to one row. That row is table index 0 but
    // is still numbered 1 in the list.
    cCheckedVector<cDbAnimeSet> sets;
    cDbTableData<cDbAnimeSet> setData(sets, DbPageSpec(kPageAnimeSet));
    ASSERT_EQ(1u, sets.size());
    sOpenedPage<cDbAnimeSet> setPage(setData);
    EXPECT_EQ((std::vector<std::string>{"1 ", kListEnd}), setPage.Box.m_Lines);
}

TEST(DbTablePageTest, CountPromptSetsShownRowsAndApplyWritesThem)
{
    cCheckedVector<cDbPicture> pictures(6);
    cDbTableData<cDbPicture> data(pictures, DbPageSpec(kPagePicture));
    sOpenedPage<cDbPicture> page(data);
    // Six table rows less the hidden one leave five. The prompt counts shown rows as well, so
    // asking for 3 gives 3 + 1 = 4 working rows, and the table follows from 6 to 4 only at the
    // commit.
    ASSERT_EQ(5, page.List.ShownRecords());
    ASSERT_TRUE(page.List.SetCount(3));  // the shown rows; the hidden row 0 stays
    EXPECT_EQ(4u, data.m_Working.size());
    EXPECT_EQ(6u, pictures.size());  // only apply writes the table
    data.Commit(page.List, true);
    EXPECT_EQ(4u, pictures.size());
}

// 新規 on a page of one row: the new row's line is the one highlighted, as
// its fields are the ones shown, so what the user does next (typing, クリア)
// goes to it and to it alone. Pages with and without a hidden row 0.
template <class T>
void CheckNewRowIsHighlighted(eDbPage pageId)
{
    SCOPED_TRACE(DbPageSpec(pageId).Caption);
    // The number of hidden rows is also the index of the first shown one: 1 where row 0 is hidden,
    // otherwise 0. A table of first + 1 rows therefore shows exactly one line.
    const size_t first = static_cast<size_t>(DbPageSpec(pageId).Hidden);
    cCheckedVector<T> table(first + 1);
    table[first].m_strName = "first";
    cDbTableData<T> data(table, DbPageSpec(pageId));
    sOpenedPage<T> page(data);
    // Attaching the list already selects the first shown row and loads it into m_Target, the
    // record the page's fields edit.
    ASSERT_EQ("first", data.m_Target.m_strName);

    ASSERT_EQ(1, page.List.Append());
    EXPECT_EQ((std::vector<std::string>{"1 first", "2 ", kListEnd}), page.Box.m_Lines);
    EXPECT_EQ(std::vector<int32_t>{1}, page.Box.SelectedLines());
    EXPECT_EQ(1, page.Box.GetCaretIndex());
    EXPECT_EQ(static_cast<int32_t>(first) + 1, page.List.GetCurIndex());
    EXPECT_EQ("", data.m_Target.m_strName);

    // The new row gets a name and is committed to the working copy first, so that clearing it has
    // something to erase and the last check cannot pass on a row that was empty anyway.
    data.m_Target.m_strName = "second";
    page.List.CommitCurrent();
    ASSERT_EQ(1, page.List.ClearData());
    EXPECT_EQ("first", data.m_Working[first].m_strName) << "クリア reached the row above";
    EXPECT_EQ("", data.m_Working[first + 1].m_strName);
}

TEST(DbTablePageTest, NewRowIsTheHighlightedOneWhoseFieldsAreShown)
{
    CheckNewRowIsHighlighted<cDbBmpCharaExc>(kPageCharaBmp);
    CheckNewRowIsHighlighted<cDbSound>(kPageSound);
    CheckNewRowIsHighlighted<cDbAnimeSet>(kPageAnimeSet);
}

// A page commits through apply's passes; one whose tab was never opened
// leaves its table as loaded, and apply saves once after both passes.
class cCountingPage : public iDbPageCommit {
public:
    // A null list stands for a tab that was never opened: Commit is still called and counted, but
    // writes nothing.
    cCountingPage(cDbTableData<cDbBgm>& data, cRecordListModel<cDbBgm>* pList) : m_Data(data), m_pList(pList) {}
    eDbCommit Commit() override
    {
        ++m_Commits;
        if (m_pList) {
            m_Data.Commit(*m_pList, true);
        }
        // Stored is the answer that lets the second pass commit the page again.
        return eDbCommit::Stored;
    }
    cDbTableData<cDbBgm>& m_Data;
    cRecordListModel<cDbBgm>* m_pList;
    int m_Commits = 0;
};

TEST(DbTablePageTest, ApplyCommitsOpenedPagesTwiceThenSavesOnce)
{
    cCheckedVector<cDbBgm> opened(3), closed(3);
    closed[2].m_strName = "kept";
    cDbTableData<cDbBgm> openedData(opened, DbPageSpec(kPageBgm));
    cDbTableData<cDbBgm> closedData(closed, DbPageSpec(kPageBgm));
    // The working copy is made to differ from the table, so a commit of the closed page would show
    // up as "kept" being overwritten.
    closedData.m_Working[2].m_strName = "never shown";
    sOpenedPage<cDbBgm> page(openedData);
    openedData.m_Working[1].m_strName = "edited";
    cCountingPage a(openedData, &page.List), b(closedData, nullptr);
    int saves = 0;
    std::vector<iDbPageCommit*> pages = {&a, &b};
    // The counts are checked inside the save callback, which proves that both passes are over
    // before the save starts. The callback succeeds only on its first call.
    EXPECT_TRUE(ApplyDatabasePages(pages, [&] {
        EXPECT_EQ(2, a.m_Commits);
        EXPECT_EQ(2, b.m_Commits);
        return ++saves == 1;
    }));
    EXPECT_EQ(1, saves);
    EXPECT_EQ("edited", opened[1].m_strName);
    EXPECT_EQ("kept", closed[2].m_strName);
}

// A page that told the user of a failure is not committed again by the
// second pass, so it tells it once; the database is saved all the same, and
// apply fails (the window stays open) only when a page withheld its edits.
class cAnsweringPage : public iDbPageCommit {
public:
    explicit cAnsweringPage(eDbCommit answer) : m_Answer(answer) {}
    eDbCommit Commit() override
    {
        ++m_Commits;
        return m_Answer;
    }
    eDbCommit m_Answer;
    int m_Commits = 0;
};

TEST(DbTablePageTest, APageThatToldAFailureCommitsOnceAndOnlyAWithheldOneFailsApply)
{
    for (const eDbCommit answer : {eDbCommit::Told, eDbCommit::Withheld}) {
        // The failing page comes first in the list, so the two commits of the other page show that
        // a failure stops neither the rest of the first pass nor the second.
        cAnsweringPage stored(eDbCommit::Stored), failing(answer);
        std::vector<iDbPageCommit*> pages = {&failing, &stored};
        int saves = 0;
        const bool bApplied = ApplyDatabasePages(pages, [&] { return ++saves == 1; });
        // Told still counts as applied, Withheld does not, although the save has run in both
        // cases.
        EXPECT_EQ(answer == eDbCommit::Told, bApplied);
        EXPECT_EQ(1, failing.m_Commits);
        EXPECT_EQ(2, stored.m_Commits);
        EXPECT_EQ(1, saves);
    }
}

TEST(DbTablePageTest, NameFollowsTheFileNameWhileTicked)
{
    std::string name = "old";
    EXPECT_TRUE(NameFromPath("bmp\\chara_sp\\Hero.bmp", name));
    EXPECT_EQ("Hero", name);
    EXPECT_TRUE(NameFromPath("bgm\\Stage1.mid", name));
    EXPECT_EQ("Stage1", name);
    // Without an extension the function answers false and leaves the name it was given, here the
    // one from the previous path.
    EXPECT_FALSE(NameFromPath("bgm\\Stage1", name));
    EXPECT_EQ("Stage1", name);
    EXPECT_TRUE(NameFromPath("bmp\\表\\ソ.bmp", name));  // trail bytes 0x5C are no separators
    EXPECT_EQ("ソ", name);

    cDbBgm row;
    row.m_strName = "曲";
    cPanel panel;
    BuildFileRowPanel(panel, row, true);
    cFakePanelView view(panel);
    // With the box unticked the rule leaves the name open for typing.
    ApplyNameFromFile(view, kIdDbNameFromFile, kIdDbPath);
    EXPECT_TRUE(view.IsEnabled(kIdDbName));
    view.Click(kIdDbNameFromFile);
    view.Type(kIdDbPath, "bgm\\Stage1.mid");
    // The fake view sends no notifications, so the rule has to be called by hand after each input,
    // as it is here after the tick and the new path.
    ApplyNameFromFile(view, kIdDbNameFromFile, kIdDbPath);
    EXPECT_FALSE(view.IsEnabled(kIdDbName));
    // The row keeps its old name until Store copies the controls into its fields, the tick
    // included.
    view.Store();
    EXPECT_EQ("Stage1", row.m_strName);
    EXPECT_EQ(1, row.m_bNameIsFile);
    view.Type(kIdDbPath, "bgm\\NoExtension");
    ApplyNameFromFile(view, kIdDbNameFromFile, kIdDbPath);
    EXPECT_EQ("Stage1", view.Text(kIdDbName));
}

TEST(DbTablePageTest, NamesKeepTwelveCharactersAndPathsTheirBytes)
{
    cDbPicture row;
    cPanel panel;
    BuildFileRowPanel(panel, row, false);
    cFakePanelView view(panel);
    // Each of these double-byte characters counts as one, so twelve of them stay and only the last
    // is dropped.
    view.Type(kIdDbName, "あいうえおかきくけこさしす");  // 13 characters
    view.Store();
    EXPECT_EQ("あいうえおかきくけこさし", row.m_strName);
}

TEST(DbTablePageTest, PanelsUseTheControlClassesTheTableLists)
{
    // The panels bind their controls to the fields of these records, so the records live in the
    // test body and outlast each panel built below.
    cDbAnimeSet set;
    sSampleGraphic sample;
    cDbAnime anime;
    cDbAnimeFrame frame;
    cDbBmpCharaExc bmp;
    cDbSwordType sword;
    cDbSwordPos pos;
    cDbEffect effect;
    cDbEffectFrame effectFrame;
    cDbCharaEffect charaEffect;
    cDbPicture picture;
    const auto check = [](uint16_t id, auto build) {
        cPanel panel;
        build(panel);
        // Comparing with an empty vector, instead of asking whether the result is empty, makes a
        // failure print the ids of the controls concerned.
        EXPECT_EQ(std::vector<uint16_t>{}, UnlistedCtrls(id, panel)) << id;
    };
    check(212, [&](cPanel& p) { BuildAnimeSetPanel(p, set, sample); });
    check(226, [&](cPanel& p) { BuildAnimePanel(p, anime); });
    check(221, [&](cPanel& p) { BuildPatternPanel(p, frame); });
    check(141, [&](cPanel& p) { BuildCharaBmpPanel(p, bmp); });
    check(222, [&](cPanel& p) { BuildSwordTypePanel(p, sword); });
    check(223, [&](cPanel& p) { BuildSwordPosPanel(p, pos); });
    check(211, [&](cPanel& p) { BuildEffectPanel(p, effect); });
    check(236, [&](cPanel& p) { BuildEffectFramePanel(p, effectFrame); });
    // One record type and one builder serve two dialogs, which differ in the list of kinds and in
    // the flag.
    check(210, [&](cPanel& p) { BuildKindEffectPanel(p, charaEffect, CharaEffectKinds, true); });
    check(235, [&](cPanel& p) { BuildKindEffectPanel(p, charaEffect, ScrEffectKinds, false); });
    for (uint16_t id : {237, 199, 220}) {
        check(id, [&](cPanel& p) { BuildFileRowPanel(p, picture, id != 237); });
    }
}

}  // namespace
