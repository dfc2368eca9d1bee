#pragma once
// Running out of memory as a failure the program can take back. When an
// allocation through operator new fails, the C++ runtime needs memory of
// its own to throw std::bad_alloc: the exception object, and, the first
// time, the unwinder's tables and the lock of its emergency pool, which
// the 32-bit Windows runtime makes on first use. With none left the
// throw fails in turn and throws again until the stack runs out, and the
// program dies without a word.
//
// A reserve set aside while memory is plentiful is given back the moment
// an allocation fails, and then std::bad_alloc is thrown: the throw has
// the reserve to work with, and the code that catches it (which puts its
// data back as it was and tells the user) finds a little room. The
// reserve is made again once there is room for it (Renew, from the
// program's idle loop).
//
// One reserve serves the process: it installs the operator new handler
// for as long as it lives. Any thread may use up the reserve; the
// program's main thread owns and renews it.

#include <cstddef>

class cMemoryReserve {
public:
    static constexpr size_t kDefaultBytes = size_t(4) << 20;

    explicit cMemoryReserve(size_t bytes = kDefaultBytes);
    ~cMemoryReserve();
    cMemoryReserve(const cMemoryReserve&) = delete;
    cMemoryReserve& operator=(const cMemoryReserve&) = delete;

    // Sets the reserve aside again when a failure used it up; true when it
    // is held (false: memory is still too short for it).
    bool Renew();
    // Whether the reserve is held (false since a failure used it up).
    bool IsHeld() const;

private:
    size_t m_Bytes;
};
