/*
 * Checks how a path is cut into folder, name and extension, and how an extension is changed, when
 * the code page decides which bytes are backslashes. The table runs with the Shift-JIS page, where
 * 0x5C can be the second half of a character. Later tests read such bytes with a single-byte page
 * too, and cut a character in half.
 */
#include <gtest/gtest.h>

#include "AnsiPath.h"
#include "Fakes.h"

namespace {

const ShiftJisCodePage sjis;

struct PathCase {
    const char* path;
    const char* filePath;
    const char* fileName;
    const char* fileExt;
    const char* fileDir;
};

TEST(AnsiPath, SplitsLikeTheClassLibrary)
{
    const PathCase cases[] = {
        {"C:\\Docs\\report.doc", "C:\\Docs\\", "report.doc", ".doc", "C:\\Docs"},
        {"C:\\report.doc", "C:\\", "report.doc", ".doc", "C:\\"},
        {"C:report.doc", "C:", "report.doc", ".doc", "C:"},
        {"report", "", "report", "", ""},
        {"C:\\Data.old\\notes", "C:\\Data.old\\", "notes", "", "C:\\Data.old"},
        {"C:\\Docs\\archive.tar.gz", "C:\\Docs\\", "archive.tar.gz", ".gz", "C:\\Docs"},
        {"C:\\Docs\\", "C:\\Docs\\", "", "", "C:\\Docs"},
        {"\\\\server\\share\\a.txt", "\\\\server\\share\\", "a.txt", ".txt", "\\\\server\\share"},
        {"\\\\x", "\\\\", "x", "", "\\\\"},
        {"", "", "", "", ""},
        // 表 (0x95 0x5C) and ソ (0x83 0x5C): their second byte is never a backslash.
        {"C:\\\x95\x5c", "C:\\", "\x95\x5c", "", "C:\\"},
        {"C:\\\x83\x5c\\a.b", "C:\\\x83\x5c\\", "a.b", ".b", "C:\\\x83\x5c"},
        {"C:\\a\\\x83\x5c.txt", "C:\\a\\", "\x83\x5c.txt", ".txt", "C:\\a"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path, sjis), c.filePath) << c.path;
        EXPECT_EQ(ExtractFileName(c.path, sjis), c.fileName) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path, sjis), c.fileExt) << c.path;
        EXPECT_EQ(ExtractFileDir(c.path, sjis), c.fileDir) << c.path;
    }
}

TEST(AnsiPath, ChangeFileExtReplacesOnlyTheNamesExtension)
{
    EXPECT_EQ(ChangeFileExt("C:\\Docs\\report.doc", "", sjis), "C:\\Docs\\report");
    EXPECT_EQ(ChangeFileExt("C:\\Docs\\report.doc", ".txt", sjis), "C:\\Docs\\report.txt");
    EXPECT_EQ(ChangeFileExt("C:\\Data.old\\notes", ".x", sjis), "C:\\Data.old\\notes.x");
    // The last dot begins the extension even as the first character, so the whole of .profile is
    // replaced, while a.tar.gz loses only .gz.
    EXPECT_EQ(ChangeFileExt(".profile", "", sjis), "");
    EXPECT_EQ(ChangeFileExt("a.tar.gz", "", sjis), "a.tar");
}

TEST(AnsiPath, ASingleByteCodePageTreatsEveryByteAlone)
{
    const SingleByteCodePage latin;
    // On its own 0x5C is a backslash and the name starts after it; paired with the lead byte 0x95
    // it belongs to the name.
    EXPECT_EQ(ExtractFileName("C:\\\x95\x5c" "x", latin), "x");
    EXPECT_EQ(ExtractFileName("C:\\\x95\x5c" "x", sjis), "\x95\x5c" "x");
}

TEST(AnsiPath, LeadByteAtTheVeryEndStaysAByte)
{
    // A cut double-byte character: its lone lead byte is an ordinary byte.
    EXPECT_EQ(ExtractFileName("C:\\a\x95", sjis), "a\x95");
    EXPECT_EQ(ExtractFilePath("a\\\x95", sjis), "a\\");
    // Followed by a backslash, the same byte makes 表: no separator there.
    EXPECT_EQ(ExtractFilePath("\x95\\b", sjis), "");
}

} // namespace
