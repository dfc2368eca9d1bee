#pragma once
// Memory that runs out part way through a piece of work, for the tests of
// what the game does then. The allocations through operator new are
// counted, and the one chosen fails with std::bad_alloc, once: as in a
// program whose address space is full, whose memory reserve is then given
// back, so that what follows the failure finds room. This test program's
// operator new is replaced to that end (AllocationFailure.cpp); outside a
// count it does what the library's does.

#include <cstdint>

// Counts the allocations made while it lives.
class cAllocationCount {
public:
    cAllocationCount();
    ~cAllocationCount();
    cAllocationCount(const cAllocationCount&) = delete;
    cAllocationCount& operator=(const cAllocationCount&) = delete;

    int64_t Count() const;
};

// The nth allocation from now (n from 1) fails, while the object lives.
class cAllocationFailure {
public:
    explicit cAllocationFailure(int64_t n);
    ~cAllocationFailure();
    cAllocationFailure(const cAllocationFailure&) = delete;
    cAllocationFailure& operator=(const cAllocationFailure&) = delete;

    // The chosen allocation came, and failed.
    bool Failed() const;
};
