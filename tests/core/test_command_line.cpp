/*
 * Checks how a command line is cut into arguments at blanks and control characters such as 0x01,
 * for bytes and for UTF-16 alike.
 */
#include <gtest/gtest.h>

#include "CommandLine.h"

namespace {

using Args = std::vector<std::string>;

Args Split(const char* line)
{
    return SplitCommandLine(std::string_view(line));
}

TEST(CommandLine, SplitsLikeTheClassLibrary)
{
    // A quote switches whether blanks separate and is itself dropped, so a"b c"d becomes ab cd.
    // One left open holds to the end of the line.
    const std::pair<const char*, Args> cases[] = {
        {"tomelo.exe", {"tomelo.exe"}},
        {"tomelo.exe a b\tc", {"tomelo.exe", "a", "b", "c"}},
        {"\"C:\\Program Files\\t.exe\" \"C:\\My Docs\\a b.txt\"", {"C:\\Program Files\\t.exe", "C:\\My Docs\\a b.txt"}},
        {"t \"\"", {"t"}},
        {"t \"\" \"\"  x", {"t", "x"}},
        {"t a\"b c\"d", {"t", "ab cd"}},
        {"t \"unclosed arg", {"t", "unclosed arg"}},
        {"t x\x01y", {"t", "x", "y"}},
        {"  t   ", {"t"}},
        {"", {}},
        // An argument that comes out empty ends the count.
        {"t \"\"\"\" a", {"t", "a"}},
        {"t \" a", {"t", " a"}},
        {"t \"", {"t"}},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Split(line), expected) << line;
}

TEST(CommandLine, WorksOnUtf16CodeUnits)
{
    const std::u16string line = u"t \"C:\\\u5831 \u544a\\x.doc\" y";
    const auto args = SplitCommandLine(std::u16string_view(line));
    // Stops on a wrong count, because the checks below index the result.
    ASSERT_EQ(args.size(), 3u);
    EXPECT_EQ(args[1], u"C:\\\u5831 \u544a\\x.doc");
    EXPECT_EQ(args[2], u"y");
}

} // namespace
