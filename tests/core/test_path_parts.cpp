#include <gtest/gtest.h>

#include "PathParts.h"

namespace {

struct PathCase {
    const char* path;
    const char* filePath;
    const char* fileName;
    const char* fileExt;
    const char* fileDir;
};

TEST(PathParts, SplitLikeTheClassLibrary)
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
        // Characters of every length, and a byte that starts none.
        {"C:\\報告書\\表ソ.txt", "C:\\報告書\\", "表ソ.txt", ".txt", "C:\\報告書"},
        {"C:\\\U0001F600\\a.b", "C:\\\U0001F600\\", "a.b", ".b", "C:\\\U0001F600"},
        {"C:\\a\\\xE8", "C:\\a\\", "\xE8", "", "C:\\a"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath) << c.path;
        EXPECT_EQ(ExtractFileName(c.path), c.fileName) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.fileExt) << c.path;
        EXPECT_EQ(ExtractFileDir(c.path), c.fileDir) << c.path;
    }
}

TEST(PathParts, ChangeFileExtReplacesOnlyTheNamesExtension)
{
    EXPECT_EQ(ChangeFileExt("C:\\Docs\\report.doc", ""), "C:\\Docs\\report");
    EXPECT_EQ(ChangeFileExt("C:\\Docs\\report.doc", ".txt"), "C:\\Docs\\report.txt");
    EXPECT_EQ(ChangeFileExt("C:\\Data.old\\notes", ".x"), "C:\\Data.old\\notes.x");
    EXPECT_EQ(ChangeFileExt(".profile", ""), "");
    EXPECT_EQ(ChangeFileExt("a.tar.gz", ""), "a.tar");
}

TEST(PathParts, LastDelimiterFindsTheLastOfTheGivenBytes)
{
    EXPECT_EQ(LastDelimiter("\\:", "C:\\a\\b"), 4u);
    EXPECT_EQ(LastDelimiter("*?", "abc"), std::string::npos);
    EXPECT_EQ(LastDelimiter("|", "a|表|"), 5u);
}

} // namespace
