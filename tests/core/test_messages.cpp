// The shape of the program's messages: a long path in lines, never a box
// wider than the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Messages.h"
#include "Utf8.h"

namespace {

std::string Join(const std::vector<std::string>& lines)
{
    std::string joined;
    for (const std::string& line : lines)
        joined += line;
    return joined;
}

TEST(PathLines, AreBrokenAfterBackslashesAndGiveThePathBack)
{
    const std::string longName(130, 'n');
    struct Case { std::string path; std::vector<std::string> lines; };
    const Case cases[] = {
        {"C:\\Docs\\report.doc", {"C:\\Docs\\report.doc"}},
        {"", {}},
        // A component that would cross the 60th unit starts a line.
        {"C:\\" + std::string(50, 'a') + "\\" + std::string(10, 'b') + "\\c.txt",
         {"C:\\" + std::string(50, 'a') + "\\", std::string(10, 'b') + "\\c.txt"}},
        // Exactly 60 units stay on one line.
        {"C:\\" + std::string(57, 'a'), {"C:\\" + std::string(57, 'a')}},
        // A component longer than a line is cut between characters.
        {"C:\\" + longName, {"C:\\" + longName.substr(0, 57), longName.substr(57, 60), longName.substr(117)}},
        // A share's leading backslashes stay together.
        {"\\\\server\\share\\x", {"\\\\server\\share\\x"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PathLines(c.path), c.lines) << c.path;
        EXPECT_EQ(Join(PathLines(c.path)), c.path);
    }
}

TEST(PathLines, NeverCutACharacterAndCountUnits)
{
    // あ is three bytes and one unit; the emoji four bytes and two units.
    std::string path = "C:\\";
    for (int i = 0; i < 40; ++i)
        path += "あ\U0001F600";
    const std::vector<std::string> lines = PathLines(path);
    EXPECT_EQ(Join(lines), path);
    ASSERT_GT(lines.size(), 1u);
    for (const std::string& line : lines) {
        EXPECT_TRUE(IsWellFormedUtf8(line)) << line;
        EXPECT_LE(Utf16Length(line), kPathLineUnits);
    }
    EXPECT_EQ(Utf16Length(lines[0]), 60u);   // C:\ and 19 pairs of one and two, then あ
}

TEST(PathMessage, IsTheSentenceABlankLineAndThePathsLines)
{
    const std::string path = "C:\\" + std::string(70, 'x');
    EXPECT_EQ(PathMessage(kTooLongSentence, path),
              std::string(kTooLongSentence) + "\n\nC:\\" + std::string(57, 'x') + "\n" + std::string(13, 'x'));
}

TEST(PathMessage, APathOfMoreThanEightLinesShowsItsFirstFourAndLastThree)
{
    // Components of 59 units and a backslash: one line each.
    std::string path = "C:";
    for (char c = 'a'; path.size() < 60 * 12; ++c)
        path += "\\" + std::string(58, c);
    const std::vector<std::string> lines = PathLines(path);
    for (std::size_t count : {8u, 9u, 12u}) {
        std::string shown;
        std::vector<std::string> cut(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(count));
        for (const std::string& line : cut)
            shown += line;
        std::string expected = std::string(kTooLongSentence) + "\n";
        if (count <= 8) {
            for (const std::string& line : cut)
                expected += "\n" + line;
        } else {
            for (std::size_t i = 0; i < 4; ++i)
                expected += "\n" + cut[i];
            expected += "\n…";
            for (std::size_t i = count - 3; i < count; ++i)
                expected += "\n" + cut[i];
        }
        ASSERT_EQ(PathLines(shown).size(), count);
        EXPECT_EQ(PathMessage(kTooLongSentence, shown), expected) << count;
    }
}

} // namespace
