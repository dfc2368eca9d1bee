#pragma once
// The tests of what the programs do when memory runs out fill the address
// space of a 32-bit program (2 GB, the programs as shipped) with stages
// and pictures; a 64-bit build of the same sources finds room for all of
// them and has nothing of the kind to show. Such a test ends here, skipped,
// in a 64-bit build.

#include <gtest/gtest.h>

#define MQ_SKIP_UNLESS_32_BIT_ADDRESS_SPACE()                                                  \
    if (sizeof(void*) > 4) {                                                                   \
        GTEST_SKIP() << "a 64-bit program has room for what fills a 32-bit program's memory"; \
    }
