#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "framework/CompactString.h"

namespace {

TEST(CompactStringTest, CopiesAreDeepAndEmptyOnesHoldNoString)
{
    static_assert(sizeof(cCompactString) == sizeof(void*));
    cCompactString name = "壁";
    cCompactString copy = name;
    copy.Edit() += "2";
    EXPECT_EQ("壁", name.str());
    EXPECT_EQ("壁2", copy.str());
    EXPECT_FALSE(name == copy);

    const cCompactString none;
    const std::string& text = none;
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(none == "");
    EXPECT_EQ(0u, none.size());
}

// A control bound to the string Edit() hands out keeps writing into this
// object whatever is assigned to it: an empty name, a copy, a moved name.
TEST(CompactStringTest, TheStringEditHandsOutStaysTheObjects)
{
    cCompactString work = "最初";
    std::string* pBound = &work.Edit();

    work = cCompactString();
    EXPECT_EQ(pBound, &work.Edit());
    EXPECT_TRUE(work.empty());

    const cCompactString other = "他";
    work = other;
    EXPECT_EQ(pBound, &work.Edit());
    EXPECT_EQ("他", *pBound);

    cCompactString moved = "移動";
    work = std::move(moved);
    EXPECT_EQ(pBound, &work.Edit());
    EXPECT_EQ("移動", *pBound);

    cCompactString empty;
    work = std::move(empty);
    EXPECT_EQ(pBound, &work.Edit());
    EXPECT_TRUE(pBound->empty());

    *pBound = "入力";
    EXPECT_EQ("入力", work.str());
    work.clear();
    EXPECT_EQ(pBound, &work.Edit());
}

}  // namespace
