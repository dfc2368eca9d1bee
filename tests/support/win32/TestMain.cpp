// Tests in the Windows tree run with the programs' own platform layer.

#include <gtest/gtest.h>

#include "framework/win32/Win32Platform.h"
#include "support/IndexErrorGuard.h"

int main(int argc, char** argv)
{
    InstallWin32Platform();
    testing::InitGoogleTest(&argc, argv);
    InstallIndexErrorGuard();
    return RUN_ALL_TESTS();
}
