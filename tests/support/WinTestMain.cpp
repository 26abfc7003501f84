// The Windows tests' entry point: every test runs under the guard against
// dialogs that nobody answers.
#include <gtest/gtest.h>

#include "UnexpectedDialogs.h"

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new UnexpectedDialogGuard);
    return RUN_ALL_TESTS();
}
