/*
 * Counts the calls to the replaced operator new and can make a chosen one throw std::bad_alloc.
 * Both classes share the global counters: their constructors reset them through StartCount and
 * their destructors stop the count. A second object made while one lives would therefore restart
 * the first one's count.
 */
#include "AllocationFailure.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_bCounting{false};
std::atomic<int64_t> g_Count{0};
std::atomic<int64_t> g_FailAt{0};  // 0: none fails
std::atomic<bool> g_bFailed{false};

void StartCount(int64_t failAt)
{
    g_Count = 0;
    g_FailAt = failAt;
    g_bFailed = false;
    // Switched on last, so that no allocation is held against the previous count or limit.
    g_bCounting = true;
}

}  // namespace

// The library's operator new (malloc, and the new handler while it fails),
// with the count in front of it.
void* operator new(std::size_t size)
{
    // The count rises before the comparison, so the first allocation is number 1 and a g_FailAt of
    // 0 matches none. Testing for equality lets the allocations after the chosen one through.
    if (g_bCounting.load(std::memory_order_relaxed) && ++g_Count == g_FailAt.load()) {
        g_bFailed = true;
        throw std::bad_alloc();
    }
    for (;;) {
        if (void* p = std::malloc(size != 0 ? size : 1)) {
            return p;
        }
        const std::new_handler handler = std::get_new_handler();
        if (!handler) {
            throw std::bad_alloc();
        }
        handler();
    }
}

cAllocationCount::cAllocationCount()
{
    StartCount(0);
}

cAllocationCount::~cAllocationCount()
{
    g_bCounting = false;
}

int64_t cAllocationCount::Count() const
{
    return g_Count.load();
}

cAllocationFailure::cAllocationFailure(int64_t n)
{
    StartCount(n);
}

cAllocationFailure::~cAllocationFailure()
{
    g_bCounting = false;
    g_FailAt = 0;
}

bool cAllocationFailure::Failed() const
{
    return g_bFailed.load();
}
