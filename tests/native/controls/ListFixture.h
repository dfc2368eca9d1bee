#pragma once
// A record list on a list box of the tests' own, bound to one-letter rows:
// the settings of the editor's kinds of lists, and a fixture whose tear-down
// checks that no record or flag index went past the end (such an index
// would close the main window).

#include <gtest/gtest.h>

#include <memory>

#include "FakeListBox.h"
#include "controls/RecordListModel.h"
#include "support/ReportLogFixture.h"

namespace listtest {

struct sRow {
    std::string Name;
    int32_t Value = 0;
    void Reset()
    {
        Name = "(reset)";
        Value = 0;
    }
};

inline void RowText(std::string& text, int32_t, const sRow& row)
{
    text = row.Name;
}

inline const std::string kEnd(64, '-');

inline sListSettings Extended(int32_t min = 0, int32_t max = 99)
{
    sListSettings s;
    s.bExtended = true;
    s.MinCount = min;
    s.MaxCount = max;
    s.bEndLine = true;
    return s;
}

// A table of the database: record 0 hidden, numbered lines.
inline sListSettings Table(int32_t max = 999)
{
    sListSettings s = Extended(1, max);
    s.Offset = 1;
    s.bNumbered = true;
    return s;
}

inline sListSettings Single(bool bEndLine, int32_t min = 0)
{
    sListSettings s;
    s.MinCount = min;
    s.MaxCount = 99;
    s.bEndLine = bEndLine;
    return s;
}

class ListModelTest : public cReportLogTest {
protected:
    // One record per letter of names, bound as a copy of m_Source with
    // m_Target as the edit target.
    void Build(const sListSettings& settings, const std::string& names, bool bTarget = true)
    {
        m_Source.clear();
        for (char c : names) {
            m_Source.push_back({std::string(1, c), 0});
        }
        m_Box = std::make_unique<cFakeListBox>(settings.bExtended);
        cCtrlListInit<sRow> init;
        init.Set(1, &m_Source, &m_Working, bTarget ? &m_Target : nullptr, RowText, settings);
        m_List.Attach(m_Box.get(), init);
    }
    void TearDown() override
    {
        EXPECT_TRUE(m_Platform.m_Closes.empty()) << "an index went past the end";
        cReportLogTest::TearDown();
    }
    // The user clicks a line; the dialog reads the selection.
    int Click(int32_t line)
    {
        m_Box->Click(line);
        return m_List.ReadSelection();
    }
    int CtrlClick(int32_t line)
    {
        m_Box->CtrlClick(line);
        return m_List.ReadSelection();
    }
    static std::string Names(const cCheckedVector<sRow>& rows)
    {
        std::string names;
        for (const sRow& row : rows) {
            names += row.Name.size() == 1 ? row.Name : "[" + row.Name + "]";
        }
        return names;
    }
    std::string Working() const { return Names(m_Working); }

    cCheckedVector<sRow> m_Source;
    cCheckedVector<sRow> m_Working;
    sRow m_Target;
    std::unique_ptr<cFakeListBox> m_Box;
    cRecordListModel<sRow> m_List;
};
}  // namespace listtest
