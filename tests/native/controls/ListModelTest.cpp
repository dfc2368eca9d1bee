// The record list's rules on a list box of the tests' own: lines and
// numbering, current line and selection, the working copy, and the editing
// operations with their limits. Every test also checks that no record or
// flag index went past the end (such an index would close the main window).

#include <ostream>

#include "ListFixture.h"

namespace {

using namespace listtest;

TEST_F(ListModelTest, LinesAreNumberedToTheWidthOfTheLastNumberAndEndWithTheEndLine)
{
    sListSettings numbered = Extended();
    numbered.bNumbered = true;
    Build(numbered, "ABCDEFGHI");
    EXPECT_EQ("1 A", m_Box->m_Lines.front());
    EXPECT_EQ("9 I", m_Box->m_Lines[8]);
    EXPECT_EQ(kEnd, m_Box->m_Lines.back());

    Build(numbered, "ABCDEFGHIJ");
    EXPECT_EQ("01 A", m_Box->m_Lines.front());
    EXPECT_EQ("10 J", m_Box->m_Lines[9]);
    EXPECT_EQ(11u, m_Box->m_Lines.size());

    // Record 0 of a table is never listed: line 0 shows record 1.
    Build(Table(), "0AB");
    EXPECT_EQ((std::vector<std::string>{"1 A", "2 B", kEnd}), m_Box->m_Lines);
    EXPECT_EQ("A", m_Target.Name);
    Click(1);
    EXPECT_EQ(2, m_List.GetCurIndex());

    Build(Table(), "0");
    EXPECT_EQ(std::vector<std::string>{kEnd}, m_Box->m_Lines);
}

TEST_F(ListModelTest, MakingALineCurrentStaysWithinTheLines)
{
    Build(Single(false, 1), "ABC");
    m_List.SetCurIndex(-1, false);
    EXPECT_EQ(0, m_List.m_Cur);  // no line is not allowed
    m_List.SetCurIndex(5, false);
    EXPECT_EQ(-1, m_List.m_Cur);
    EXPECT_EQ(-1, m_Box->m_CurSel);

    Build(Extended(), "ABC");
    m_List.SetCurIndex(7, true);
    EXPECT_EQ(3, m_List.m_Cur);  // the last flag's line
    EXPECT_EQ("A", m_Target.Name);
}

TEST_F(ListModelTest, ShowingTheDataAgainPicksALineWhenNoRecordIsCurrent)
{
    // Index offset 0: the last record's line.
    Build(Extended(), "ABC");
    EXPECT_EQ(0, Click(3));
    m_List.DataToCtrl();
    EXPECT_EQ(2, m_List.m_Cur);
    EXPECT_EQ("C", m_Target.Name);
    EXPECT_EQ(std::vector<int32_t>{2}, m_Box->SelectedLines());

    // Index offset 1: the end line, and the edit target keeps its contents.
    Build(Table(), "0AB");
    Click(2);
    m_Target.Name = "kept";
    m_List.DataToCtrl();
    EXPECT_EQ(2, m_List.m_Cur);
    EXPECT_EQ("kept", m_Target.Name);

    Build(Table(), "0");
    m_List.DataToCtrl();
    EXPECT_EQ(0, m_List.m_Cur);
    EXPECT_TRUE(m_List.IsEndLine(0));
}

TEST_F(ListModelTest, ReadingTheSelectionFollowsTheSelectedLinesAndBlanksOnTheEndLine)
{
    Build(Extended(), "ABCD");
    EXPECT_EQ(1, Click(1));
    EXPECT_EQ(1, CtrlClick(3));
    EXPECT_EQ("D", m_Target.Name);
    // The caret left on a line it just unselected: the first selected line.
    EXPECT_EQ(1, CtrlClick(3));
    EXPECT_EQ(1, m_List.m_Cur);
    EXPECT_EQ("B", m_Target.Name);
    EXPECT_EQ(1, m_Box->GetCaretIndex());

    m_Target.Value = 9;
    EXPECT_EQ(0, Click(4));
    EXPECT_EQ("", m_Target.Name);  // a default record
    EXPECT_EQ(0, m_Target.Value);
}

TEST_F(ListModelTest, AListLeftWithNothingSelectedGetsItsSelectionBack)
{
    Build(Extended(), "ABCD");
    Click(2);
    m_List.SyncSelection();
    CtrlClick(2);
    EXPECT_TRUE(m_Box->SelectedLines().empty());
    m_List.SyncSelection();
    EXPECT_EQ(std::vector<int32_t>{2}, m_Box->SelectedLines());
    EXPECT_EQ(2, m_List.m_Cur);

    // The data lost records: the flags of the lost lines go.
    m_Source.resize(2);
    m_List.DataToCtrl();
    m_List.SyncSelection();
    EXPECT_EQ(3u, m_List.m_Flags.size());
    EXPECT_EQ(std::vector<int32_t>{1}, m_Box->SelectedLines());
    EXPECT_EQ("B", m_Target.Name);
}

TEST_F(ListModelTest, EditsStayInTheWorkingCopyUntilTheyAreStored)
{
    Build(Extended(), "AB");
    ASSERT_EQ(1, m_List.Append());
    EXPECT_EQ("AB[]", Working());
    EXPECT_EQ("AB", Names(m_Source));
    m_List.CtrlToData();
    EXPECT_EQ("AB[]", Names(m_Source));
    ASSERT_EQ(1, m_List.Append());
    m_List.DataToCtrl();  // unstored edits are dropped
    EXPECT_EQ("AB[]", Working());

    // A committed edit target reaches the working copy only.
    Click(0);
    m_Target.Name = "Z";
    EXPECT_EQ(1, m_List.CommitCurrent());
    EXPECT_EQ("ZB[]", Working());
    EXPECT_EQ("AB[]", Names(m_Source));
    Click(3);
    EXPECT_EQ(0, m_List.CommitCurrent());  // the end line holds no record
}

TEST_F(ListModelTest, ATableRefusesToShrinkBelowOneRecordOrGrowBeyondItsMaximum)
{
    Build(Table(), "0A");
    Click(0);
    EXPECT_EQ(0, m_List.Delete(-1, false));
    EXPECT_EQ(0, m_List.Cut());
    EXPECT_EQ("0A", Working());
    EXPECT_EQ(2, m_Box->m_Beeps);

    Build(Table(3), "0ABC");
    Click(0);
    ASSERT_EQ(1, m_List.Copy());
    EXPECT_EQ(0, m_List.Insert());
    EXPECT_EQ(0, m_List.Append());
    EXPECT_EQ(0, m_List.Paste());
    EXPECT_EQ("0ABC", Working());
    EXPECT_EQ(3, m_Box->m_Beeps);
    EXPECT_EQ(0, m_List.SetCount(4));
    EXPECT_EQ(1, m_List.SetCount(1));
    EXPECT_EQ("0A", Working());
}

TEST_F(ListModelTest, DeletingTheLastRecordMovesTheCurrentLineUp)
{
    Build(Single(false), "ABC");
    Click(2);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("AB", Working());
    EXPECT_EQ(1, m_List.m_Cur);
    EXPECT_EQ(1, m_Box->m_CurSel);
    EXPECT_EQ("B", m_Target.Name);

    // The only record: the edit target is reset and no line is current ...
    Build(Single(false), "A");
    Click(0);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("", Working());
    EXPECT_EQ("(reset)", m_Target.Name);
    EXPECT_EQ(-1, m_Box->m_CurSel);

    // ... or the end line, when the list shows one.
    Build(Single(true), "A");
    Click(0);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ(0, m_Box->m_CurSel);
    EXPECT_TRUE(m_List.IsEndLine(m_List.m_Cur));

    // Extended selection: the end line stays current and selected.
    Build(Extended(), "A");
    Click(0);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("", Working());
    EXPECT_EQ("(reset)", m_Target.Name);
    EXPECT_EQ(std::vector<int32_t>{0}, m_Box->SelectedLines());
    // Nothing left to delete.
    EXPECT_EQ(0, m_List.Delete(-1, false));
}

TEST_F(ListModelTest, DeletingSeveralLinesLeavesTheRecordAfterTheCurrentOneSelected)
{
    Build(Extended(), "ABCDEFG");
    Click(2);
    CtrlClick(3);
    CtrlClick(5);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("ABEG", Working());
    EXPECT_EQ(3, m_List.m_Cur);
    EXPECT_EQ("G", m_Target.Name);
    EXPECT_EQ(std::vector<int32_t>{3}, m_Box->SelectedLines());

    // The minimum stops the deletion after the record that reached it.
    Build(Extended(2), "ABCD");
    Click(0);
    CtrlClick(1);
    CtrlClick(2);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("CD", Working());
    EXPECT_EQ(std::vector<int32_t>{0}, m_Box->SelectedLines());
    EXPECT_EQ("C", m_Target.Name);

    // Only the current line's record.
    Build(Extended(), "ABCD");
    Click(1);
    CtrlClick(2);
    ASSERT_EQ(1, m_List.Delete(-1, true));
    EXPECT_EQ("ABD", Working());
}

TEST_F(ListModelTest, CuttingASelectionAtTheEndLeavesTheEndLineCurrent)
{
    Build(Extended(), "ABCD");
    Click(2);
    CtrlClick(3);
    CtrlClick(4);  // the end line too
    ASSERT_EQ(1, m_List.Cut());
    EXPECT_EQ("AB", Working());
    EXPECT_EQ("CD", Names(m_List.Clipboard()));
    EXPECT_TRUE(m_List.IsEndLine(m_List.m_Cur));
    EXPECT_EQ("(reset)", m_Target.Name);
    EXPECT_EQ(std::vector<int32_t>{2}, m_Box->SelectedLines());

    // Pasted back on the end line, after the last record.
    ASSERT_EQ(1, m_List.Paste());
    EXPECT_EQ("ABCD", Working());
    EXPECT_EQ("C", m_Target.Name);
}

TEST_F(ListModelTest, CopyTakesTheSelectedRecordsOnlyAndPasteInsertsThemBeforeTheCurrentLine)
{
    Build(Extended(), "ABC");
    Click(1);
    CtrlClick(3);
    ASSERT_EQ(1, m_List.Copy());
    EXPECT_EQ("B", Names(m_List.Clipboard()));
    Click(0);
    ASSERT_EQ(1, m_List.Paste());
    EXPECT_EQ("BABC", Working());
    EXPECT_EQ("B", m_Target.Name);

    // Nothing selected: the clipboard empties.
    CtrlClick(0);
    ASSERT_EQ(1, m_List.Copy());
    EXPECT_TRUE(m_List.Clipboard().empty());

    // Single selection: the end line holds nothing to copy.
    Build(Single(true), "AB");
    Click(2);
    EXPECT_EQ(0, m_List.Copy());
    EXPECT_EQ(1, m_Box->m_Beeps);
}

TEST_F(ListModelTest, PastingAnEmptyClipboardOnTheEndLineChangesNothing)
{
    for (const sListSettings& settings : {Extended(), Single(true)}) {
        Build(settings, "AB");
        Click(2);
        m_Target.Name = "kept";
        EXPECT_EQ(1, m_List.Paste());
        EXPECT_EQ("AB", Working());
        EXPECT_EQ("kept", m_Target.Name);
    }
}

TEST_F(ListModelTest, APasteThatWouldPassTheMaximumIsRefusedWhole)
{
    Build(Extended(0, 4), "ABC");
    Click(0);
    CtrlClick(1);
    ASSERT_EQ(1, m_List.Copy());
    EXPECT_EQ(0, m_List.Paste());
    EXPECT_EQ("ABC", Working());
    EXPECT_EQ(1, m_Box->m_Beeps);
}

TEST_F(ListModelTest, InsertAndAppendAddDefaultRecords)
{
    Build(Extended(), "AB");
    Click(2);  // the end line: at the end
    ASSERT_EQ(1, m_List.Insert());
    EXPECT_EQ("AB[]", Working());
    Click(1);
    ASSERT_EQ(1, m_List.Insert());
    EXPECT_EQ("A[]B[]", Working());
    EXPECT_EQ("", m_Target.Name);

    // No current line: before the first record.
    Build(Single(false), "AB");
    m_List.SetCurIndex(-1, false);
    ASSERT_EQ(1, m_List.Insert());
    EXPECT_EQ("[]AB", Working());

    // Append makes the new line current.
    Build(Single(true), "AB");
    Click(0);
    ASSERT_EQ(1, m_List.Append());
    EXPECT_EQ("AB[]", Working());
    EXPECT_EQ(2, m_Box->m_CurSel);
}

TEST_F(ListModelTest, ClearResetsTheSelectedRecordsAndKeepsTheirNumber)
{
    Build(Extended(), "ABC");
    Click(0);
    CtrlClick(2);
    ASSERT_EQ(1, m_List.ClearData());
    EXPECT_EQ("[(reset)]B[(reset)]", Working());
    EXPECT_EQ("(reset)", m_Target.Name);
}

TEST_F(ListModelTest, SettingTheCountKeepsTheCurrentLineOnARecord)
{
    Build(Single(true), "ABCDE");
    Click(4);
    ASSERT_EQ(1, m_List.SetCount(2));
    EXPECT_EQ("AB", Working());
    EXPECT_EQ(0, m_List.m_Cur);
    EXPECT_EQ("A", m_Target.Name);
    ASSERT_EQ(1, m_List.SetCount(4));
    EXPECT_EQ("AB[][]", Working());
    EXPECT_EQ(0, m_List.SetCount(100));
    EXPECT_EQ(0, m_List.SetCount(-1));
    EXPECT_EQ(2, m_Box->m_Beeps);
    ASSERT_EQ(1, m_List.SetCount(0));
    EXPECT_EQ("(reset)", m_Target.Name);
}

TEST_F(ListModelTest, AListWithoutEditTargetOrSourceEditsItsVectorInPlace)
{
    m_Working = {{"A", 1}, {"B", 2}};
    m_Box = std::make_unique<cFakeListBox>(true);
    cCtrlListInit<sRow> init;
    init.Set(1, nullptr, &m_Working, nullptr, RowText, {.bExtended = true, .MaxCount = 99, .bEndLine = true});
    m_List.Attach(m_Box.get(), init);
    Click(0);
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("B", Working());
    EXPECT_EQ("", m_Target.Name);
}

// How a page gives a list the rows of another record.
enum class eNewRows {
    Browsed,        // the sheet steps to another entry: the first line made current, then the rows loaded
    AnotherFlow,    // another flow chosen: its rows copied in, then the first line made current
    AnotherRecord,  // a database page shows another record, whose child rows the list edits in place
};

struct sNewRowsCase {
    const char* Name;
    bool bCopy;  // a copy of the page's rows with the page's record as edit target; else in place
    sListSettings Settings;
    eNewRows How;
};

void PrintTo(const sNewRowsCase& row, std::ostream* os)
{
    *os << row.Name;
}

class ListNewRowsTest : public ListModelTest, public ::testing::WithParamInterface<sNewRowsCase> {
protected:
    static cCheckedVector<sRow> Rows(const std::string& names)
    {
        cCheckedVector<sRow> rows;
        for (char c : names) {
            rows.push_back({std::string(1, c), 0});
        }
        return rows;
    }
    void Bind(const sNewRowsCase& row, const std::string& names)
    {
        (row.bCopy ? m_Source : m_Working) = Rows(names);
        m_Box = std::make_unique<cFakeListBox>(true);
        cCtrlListInit<sRow> init;
        init.Set(1, row.bCopy ? &m_Source : nullptr, &m_Working, row.bCopy ? &m_Target : nullptr, RowText,
                 row.Settings);
        m_List.Attach(m_Box.get(), init);
    }
    // The other record's rows, given to the list as the page gives them.
    void Load(const sNewRowsCase& row, const std::string& names)
    {
        const cCheckedVector<sRow> rows = Rows(names);
        switch (row.How) {
        case eNewRows::Browsed:
            m_List.SetCurIndex(0, true);
            if (row.bCopy) {
                m_Source = rows;
                m_List.DataToCtrl();
            } else {
                m_Working = rows;
                m_List.Refresh();
            }
            break;
        case eNewRows::AnotherFlow:
            m_Working = rows;
            m_List.Refresh();
            m_List.SetCurIndex(0, true);
            break;
        case eNewRows::AnotherRecord:
            m_Working = rows;
            m_List.SetCurIndex(0, false);
            m_List.DataToCtrl();
            break;
        }
        m_List.SyncSelection();
    }
};

// Line 2 of one record's rows selected in a scrolled list; another
// record's rows given: only its first line is selected and in view, and
// 削除 after a right click on that line takes that one row.
TEST_P(ListNewRowsTest, OnlyTheCurrentLineOfTheNewRowsIsSelected)
{
    const sNewRowsCase& row = GetParam();
    Bind(row, "abc");
    m_Box->m_Top = 1;
    Click(1);
    Load(row, "wxyz");
    EXPECT_EQ(std::vector<int32_t>{0}, m_Box->SelectedLines());
    EXPECT_EQ(0, m_Box->GetTopIndex());

    ASSERT_EQ(1, m_List.SelectLine(0));
    ASSERT_EQ(1, m_List.Delete(-1, false));
    EXPECT_EQ("xyz", Working());
}

sListSettings Numbered(sListSettings s)
{
    s.bNumbered = true;
    return s;
}

const sNewRowsCase kNewRowsCases[] = {
    {"FlowListBrowsed", true, Numbered(Extended(1, 999)), eNewRows::Browsed},
    {"CommandListAfterAnotherFlow", false, Extended(0, 999), eNewRows::AnotherFlow},
    {"ConditionListAfterAnotherFlow", false, Extended(), eNewRows::AnotherFlow},
    {"KeyConditionListAfterAnotherFlow", false, Extended(), eNewRows::AnotherFlow},
    {"AppearanceConditionsBrowsed", false, Extended(), eNewRows::Browsed},
    {"EffectFramesOfAnotherEffect", false, Extended(1, 99), eNewRows::AnotherRecord},
};

INSTANTIATE_TEST_SUITE_P(Lists, ListNewRowsTest, ::testing::ValuesIn(kNewRowsCases),
                         [](const ::testing::TestParamInfo<sNewRowsCase>& info) {
                             return std::string(info.param.Name);
                         });

}  // namespace
