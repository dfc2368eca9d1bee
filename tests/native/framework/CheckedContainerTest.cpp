/*
 * Feeds good and bad indexes to the checked list and vectors and looks at three results: the
 * element handed back, the lines from ReportLines(), and the entries in m_Platform.m_Closes.
 * Report lines read as index, then element count and element size in bytes. The vectors fall back
 * to row 0, or to a default element when empty, while the list has one default element for its bad
 * indexes.
 */
#include <gtest/gtest.h>

#include "support/ReportLogFixture.h"
#include "support/IndexErrorGuard.h"
#include "framework/CheckedList.h"
#include "framework/CheckedVector.h"
#include "framework/CompactVector.h"

namespace {

// The default of -7 tells a properly constructed element from zeroed memory, which would read 0.
struct Row {
    int32_t value = -7;
    char pad[8] = {};
};

// Every test here makes index errors on purpose.
class CheckedContainerTest : public cReportLogTest {
protected:
    // As a member of the derived fixture it is built after the base part and destroyed before it,
    // so it spans the whole test body.
    const cExpectedIndexErrors m_Expected;
};

TEST_F(CheckedContainerTest, BadVectorIndexReportsClosesAndYieldsRowZero)
{
    cCheckedVector<Row> rows(3);
    rows[0].value = 10;
    rows[2].value = 12;

    EXPECT_EQ(12, rows.At(2).value);
    EXPECT_TRUE(m_Platform.m_Closes.empty());

    // Row 0 holds 10 and row 2 holds 12, so clamping 3 to the last row would show up as 12.
    EXPECT_EQ(10, rows.At(-1).value);
    EXPECT_EQ(10, rows.At(3).value);
    const std::string size = std::to_string(sizeof(Row));
    EXPECT_EQ((std::vector<std::string>{"err V[-1] ( 3 , " + size + " )", "err V[3] ( 3 , " + size + " )"}),
              ReportLines());
    EXPECT_EQ((std::vector<bool>{true, true}), m_Platform.m_Closes);
}

TEST_F(CheckedContainerTest, FrameworkTablesPostClose)
{
    cCheckedVector<int32_t, eIndexClose::PostClose> table(2);
    table.At(5);
    // PostClose is recorded as false, the default close mode as true.
    EXPECT_EQ((std::vector<bool>{false}), m_Platform.m_Closes);
    EXPECT_EQ((std::vector<std::string>{"err V[5] ( 2 , 4 )"}), ReportLines());
}

// An empty vector has no element 0: every kind of container reports, closes
// and hands out a default element, fresh each time, instead of throwing.
TEST_F(CheckedContainerTest, EmptyVectorYieldsAFreshDefaultElement)
{
    cCheckedVector<Row> rows;
    Row& fallback = rows.At(0);
    EXPECT_EQ(-7, fallback.value);
    // Writing 3 here must not leak into the next bad access, which has to read -7 again.
    fallback.value = 3;
    EXPECT_EQ(-7, rows.At(4).value);

    cCheckedVector<Row, eIndexClose::PostClose> table;
    EXPECT_EQ(-7, table.At(0).value);
    EXPECT_EQ((std::vector<bool>{true, true, false}), m_Platform.m_Closes);
    const std::string size = std::to_string(sizeof(Row));
    EXPECT_EQ((std::vector<std::string>{"err V[0] ( 0 , " + size + " )", "err V[4] ( 0 , " + size + " )",
                                        "err V[0] ( 0 , " + size + " )"}),
              ReportLines());
}

TEST_F(CheckedContainerTest, BadListIndexYieldsTheSameDefaultElementEveryTime)
{
    cCheckedList<Row> list(2);
    list.At(1).value = 5;
    EXPECT_EQ(5, list.At(1).value);

    Row& first = list.At(2);
    first.value = 99;
    Row& second = list.At(-3);
    // Addresses are compared because equal values alone would not prove that both indexes share
    // one element.
    EXPECT_EQ(&first, &second);
    const std::string size = std::to_string(sizeof(Row));
    EXPECT_EQ((std::vector<std::string>{"err L[2] ( 2 , " + size + " )", "err L[-3] ( 2 , " + size + " )"}),
              ReportLines());
    EXPECT_EQ((std::vector<bool>{true, true}), m_Platform.m_Closes);
}

TEST_F(CheckedContainerTest, CompactVectorCopiesDeeplyAndChecksItsIndexes)
{
    cCompactVector<Row> rows;
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(rows.begin(), rows.end());
    EXPECT_EQ(sizeof(void*), sizeof rows);  // one pointer while empty

    rows.resize(2);
    rows[1].value = 3;
    cCompactVector<Row> copy = rows;
    copy[1].value = 4;
    EXPECT_EQ(3, rows[1].value);
    // The rows go from {-7, 3} to {-7, 9, 3}; erasing the first two then leaves only the 3.
    rows.insert(rows.begin() + 1, Row{9, {}});
    ASSERT_EQ(3u, rows.size());
    EXPECT_EQ(9, rows[1].value);
    rows.erase(rows.begin(), rows.begin() + 2);
    ASSERT_EQ(1u, rows.size());
    EXPECT_EQ(3, rows[0].value);

    // A bad index is reported and yields row 0, as cCheckedVector's does.
    EXPECT_EQ(3, rows.At(5).value);
    cCompactVector<Row> none;
    EXPECT_EQ(-7, none.At(0).value);
    // One line comes from rows.At(5) and one from none.At(0).
    EXPECT_EQ(2u, ReportLines().size());
}

}  // namespace
