/*
 * Sets up GoogleTest and the index error guard before the tests run.
 */
#include <gtest/gtest.h>

#include "support/IndexErrorGuard.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    InstallIndexErrorGuard();
    return RUN_ALL_TESTS();
}
