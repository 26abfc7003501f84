/*
 * Checks in one table which texts StrToIntDef reads as a 32-bit number and which give the caller's
 * default.
 */
#include <gtest/gtest.h>

#include "StrToInt.h"

namespace {

TEST(StrToIntDef, ReadsDecimalAndDollarHexOrGivesTheDefault)
{
    // No readable case yields 99, so the default cannot pass for a result. Hex may fill all 32
    // bits and wrap ($FFFFFFFF is -1), while decimal 2147483648 is refused.
    const std::pair<const char*, int> cases[] = {
        {"0", 0}, {"1", 1}, {"-20", -20}, {"+5", 5}, {"   42", 42}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"$1", 1}, {"$ff", 255}, {"$FFFFFFFF", -1}, {"$80000000", -2147483647 - 1}, {"-$1", -1}, {"$00000010", 16},
        // Unreadable: the default.
        {"", 99}, {" ", 99}, {"-", 99}, {"one", 99}, {"1st", 99}, {"1 ", 99}, {"true", 99},
        {"2147483648", 99}, {"-2147483649", 99}, {"99999999999999999999", 99},
        {"$", 99}, {"$123456789", 99}, {"$fg", 99}, {"0x1", 99}, {"x1", 99}, {"1.5", 99}, {"\t1", 99},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StrToIntDef(text, 99), expected) << '"' << text << '"';
}

} // namespace
