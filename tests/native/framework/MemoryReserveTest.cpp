// The memory reserve: an allocation that fails gives the reserve back
// before std::bad_alloc is thrown, so that the throw and the code that
// catches it have memory to work with; the reserve is made again once
// there is room.

#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <new>

#include "framework/MemoryReserve.h"

namespace {

// More than any address space holds.
void* AllocateTooMuch()
{
    volatile size_t bytes = std::numeric_limits<size_t>::max() / 2;
    return ::operator new(bytes);
}

TEST(MemoryReserveTest, AFailedAllocationGivesTheReserveBackAndThrows)
{
    cMemoryReserve reserve(size_t(1) << 20);
    ASSERT_TRUE(reserve.IsHeld());
    EXPECT_THROW(AllocateTooMuch(), std::bad_alloc);
    EXPECT_FALSE(reserve.IsHeld());
    // A second failure with the reserve used up is still a bad_alloc.
    EXPECT_THROW(AllocateTooMuch(), std::bad_alloc);
    EXPECT_TRUE(reserve.Renew());
    EXPECT_TRUE(reserve.IsHeld());
}

TEST(MemoryReserveTest, TheHandlerLastsAsLongAsTheReserve)
{
    EXPECT_EQ(nullptr, std::get_new_handler());
    {
        cMemoryReserve reserve;
        EXPECT_NE(nullptr, std::get_new_handler());
    }
    EXPECT_EQ(nullptr, std::get_new_handler());
}

}  // namespace
