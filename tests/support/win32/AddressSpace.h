#pragma once
// The tests of what the programs do when memory runs out fill the address
// space of a 32-bit program (2 GB, the programs as shipped) with stages
// and pictures. A 64-bit build of the same sources shows the same when its
// address space is capped to about that room (tools/wine-run.sh,
// MQ_ADDRESS_SPACE_KB, which the Windows tests' registration sets for the
// suites that use this), and has nothing of the kind to show without: such
// a test ends here, skipped, in a 64-bit program with room to spare.

#include <gtest/gtest.h>

// Whether this program has no more address space than a 32-bit program:
// it is one, or its space is capped so. The programs it starts have the
// same room (they get the cap from it).
bool HasA32BitProgramsRoom();

#define MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE()                                                         \
    if (!HasA32BitProgramsRoom()) {                                                                   \
        GTEST_SKIP() << "this 64-bit program has more room than a 32-bit program; run it with its " \
                        "address space capped (MQ_ADDRESS_SPACE_KB)";                                 \
    }
