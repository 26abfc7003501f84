// The program's UTF-8 road against the ANSI road it replaced, on names that
// code page 932 holds.
#include <gtest/gtest.h>

#include <random>

#include "Fakes.h"
#include "ShiftJis.h"
#include "Utf8.h"
#include "uGlobal.h"

namespace {

// A random name of ASCII and of characters whose second byte in code page
// 932 may look like a digit's neighbour, a backslash or an underscore.
std::string RandomName(std::mt19937& random)
{
    static const char* const ascii[] = {"a", "Z", "0", "2", "4", "9", "-", "_", " ", ".", "(", ")", "x"};
    std::uniform_int_distribution<size_t> length(0, 8);
    std::uniform_int_distribution<size_t> kind(0, 2);
    std::string name;
    for (size_t n = length(random); n > 0; --n) {
        if (kind(random) == 0)
            name += kShiftJisCharacters[std::uniform_int_distribution<size_t>(0, kShiftJisCharacterCount - 1)(random)];
        else
            name += ascii[std::uniform_int_distribution<size_t>(0, std::size(ascii) - 1)(random)];
    }
    return name;
}

// Patterns whose date text holds only digits and bytes 0x20-0x3F: no
// second byte of code page 932 is among them, so the roads must agree.
const char* const kAgreeingPatterns[] = {"yyyy-mm-dd", "yyyymmdd", "yy.mm.dd", "(yyyy)", "yyyy mm", "", "dd", "yy=mm;"};
// Patterns whose date text a second byte can match: the ANSI road may cut a
// character there, the UTF-8 road never.
const char* const kSplittingPatterns[] = {"_yyyy", "yyyy\\\\", "[yy]", "yyyy'年'", "'ソ'yy", "~dd"};

TEST(TwoRoads, AgreeOnEveryNameCodePage932HoldsWhereTheDateTextIsDigitsAndPunctuation)
{
    FakeSystem fake;
    std::mt19937 random(20040214);
    for (int round = 0; round < 3000; ++round) {
        const std::string name = RandomName(random) + (round % 3 == 0 ? "" : ".t" + RandomName(random));
        const char* pattern = kAgreeingPatterns[round % std::size(kAgreeingPatterns)];
        const int position = round % 2;
        const std::string path = "C:\\Docs\\" + name;
        const std::string utf8 = MakeDatedName(path, pattern, position, fake.utf8System);
        const std::string ansi = MakeDatedName(ToShiftJis(path), pattern, position, fake.system);
        ASSERT_EQ(utf8, FromShiftJis(ansi)) << "\"" << name << "\" with \"" << pattern << "\" at " << position;
    }
}

TEST(TwoRoads, TheUtf8RoadNeverSplitsACharacter)
{
    FakeSystem fake;
    std::mt19937 random(1868);
    for (int round = 0; round < 3000; ++round) {
        const std::string name = RandomName(random) + "." + RandomName(random);
        const char* pattern = kSplittingPatterns[round % std::size(kSplittingPatterns)];
        const std::string dated = MakeDatedName("C:\\" + name, pattern, round % 2, fake.utf8System);
        ASSERT_TRUE(IsWellFormedUtf8(dated)) << "\"" << name << "\" with \"" << pattern << "\"";
        // Whatever was taken off the name was whole characters of it.
        ASSERT_TRUE(IsWellFormedUtf8(StripDate(name, pattern, round % 2, fake.utf8System)));
    }
}

TEST(TwoRoads, TheAnsiRoadCouldCutACharacterInTwoAndTheUtf8RoadDoesNot)
{
    FakeSystem fake;
    // ダ is 0x83 0x5F in code page 932: its second byte is the pattern's "_".
    const std::string ansi = MakeDatedName(ToShiftJis("C:\\xダ2003.txt"), "_yyyy", 1, fake.system);
    EXPECT_EQ(ansi, "x\x83_2004.txt");   // shows as xダ2004.txt, with ダ's halves torn apart
    EXPECT_EQ(MakeDatedName("C:\\xダ2003.txt", "_yyyy", 1, fake.utf8System), "xダ2003_2004.txt");
}

} // namespace
