#include "framework/MemoryReserve.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// The reserve's memory, taken by whichever thread's allocation fails
// first. The handler has no context of its own to find it in.
std::atomic<void*> g_pReserve{nullptr};

// operator new's handler: the reserve goes back to the heap, then the
// failed allocation is reported as it would be without a handler.
void GiveBackReserve()
{
    std::free(g_pReserve.exchange(nullptr));
    throw std::bad_alloc();
}

}  // namespace

cMemoryReserve::cMemoryReserve(size_t bytes) : m_Bytes(bytes)
{
    Renew();
    std::set_new_handler(&GiveBackReserve);
}

cMemoryReserve::~cMemoryReserve()
{
    std::set_new_handler(nullptr);
    std::free(g_pReserve.exchange(nullptr));
}

bool cMemoryReserve::Renew()
{
    if (g_pReserve.load() != nullptr) {
        return true;
    }
    void* pBlock = std::malloc(m_Bytes);
    if (!pBlock) {
        return false;
    }
    void* pNone = nullptr;
    if (!g_pReserve.compare_exchange_strong(pNone, pBlock)) {
        std::free(pBlock);
    }
    return true;
}

bool cMemoryReserve::IsHeld() const
{
    return g_pReserve.load() != nullptr;
}
