#include <gtest/gtest.h>

#include "Fakes.h"
#include "Messages.h"
#include "PathParts.h"
#include "uPath.h"

namespace {

// One path and what the four splitting functions give for it. filePath keeps the closing
// separator; fileDir drops it, except where that would change the meaning, as in "C:\".
struct PathCase {
    const char* path;
    const char* filePath;
    const char* fileName;
    const char* fileExt;
    const char* fileDir;
};

// The extension starts at the last dot of the name, so "archive.tar.gz" gives ".gz" and the dot in
// "C:\Data.old\notes" counts for nothing. filePath and fileName put together give the path back.
TEST(PathParts, SplitLikeTheClassLibrary)
{
    // 表 and ソ are here because their second byte in Shift_JIS is that of a backslash. In UTF-8 no
    // byte of a longer character equals an ASCII delimiter, so a plain byte search is right. The
    // lone \xE8 must come through unchanged as a name.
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
    // The only dot lies in the folder's name, so there is nothing to replace and the new extension
    // is appended.
    EXPECT_EQ(ChangeFileExt("C:\\Data.old\\notes", ".x"), "C:\\Data.old\\notes.x");
    // The leading dot is also the last one, so the whole name counts as the extension and nothing
    // is left.
    EXPECT_EQ(ChangeFileExt(".profile", ""), "");
    EXPECT_EQ(ChangeFileExt("a.tar.gz", ""), "a.tar");
}

// The result is a zero-based byte index, and npos if none of the given bytes occurs.
TEST(PathParts, LastDelimiterFindsTheLastOfTheGivenBytes)
{
    EXPECT_EQ(LastDelimiter("\\:", "C:\\a\\b"), 4u);
    EXPECT_EQ(LastDelimiter("*?", "abc"), std::string::npos);
    // The bytes are a, |, three for 表, then |, so the last delimiter is at 5. Counting characters
    // would give 3.
    EXPECT_EQ(LastDelimiter("|", "a|表|"), 5u);
}

// What a path comes to on the ordinary paths that the shell's copy takes.
TEST(PathForm, TellsAnOrdinaryPathARootNoOrdinaryFormAndAnUnreachableComponent)
{
    using enum PathForm;
    // ordinary is the expected path for Ordinary and Root and is empty for the other two forms.
    struct Case { const char* path; PathForm form; const char* ordinary; };
    const Case cases[] = {
        {"C:\\work\\report.doc", Ordinary, "C:\\work\\report.doc"},
        {"\\\\server\\share\\a.txt", Ordinary, "\\\\server\\share\\a.txt"},
        {"\\\\?\\C:\\work\\report.doc", Ordinary, "C:\\work\\report.doc"},
        {"\\\\?\\c:\\報告書\\\U0001F600.txt", Ordinary, "c:\\報告書\\\U0001F600.txt"},
        {"\\\\?\\UNC\\server\\share\\a.txt", Ordinary, "\\\\server\\share\\a.txt"},
        {"\\\\?\\unc\\server\\share\\a.txt", Ordinary, "\\\\server\\share\\a.txt"},
        {"\\\\?\\Unc\\server\\share\\a.txt", Ordinary, "\\\\server\\share\\a.txt"},
        // A root, never the current folder of the drive.
        {"\\\\?\\C:", Root, "C:\\"},
        {"\\\\?\\C:\\", Root, "C:\\"},
        {"\\\\?\\uNc\\server\\share", Root, "\\\\server\\share"},
        {"\\\\?\\UNC\\server\\share\\", Root, "\\\\server\\share\\"},
        // No ordinary path names these.
        {"\\\\?\\Volume{26a21bda-a627-11d7-9931-806e6f6e6963}\\a.txt", NoOrdinaryForm, ""},
        {"\\\\?\\GLOBALROOT\\Device\\HarddiskVolumeShadowCopy1\\a.txt", NoOrdinaryForm, ""},
        {"\\\\?\\C:report.doc", NoOrdinaryForm, ""},
        {"\\\\?\\UNC\\", NoOrdinaryForm, ""},
        {"\\\\?\\", NoOrdinaryForm, ""},
        {"\\\\.\\C:\\work\\report.doc", NoOrdinaryForm, ""},
        {"\\\\.\\PhysicalDrive0", NoOrdinaryForm, ""},
        {"\\\\.\\UNC\\server\\share\\a.txt", NoOrdinaryForm, ""},
        {"\\\\.", NoOrdinaryForm, ""},
        {"//?/C:/work/a.txt", NoOrdinaryForm, ""},
        {"\\\\?/C:\\work\\a.txt", NoOrdinaryForm, ""},
        // The ordinary form would read another name.
        {"\\\\?\\C:\\work\\trail.", Unreachable, ""},
        {"\\\\?\\C:\\sp \\a.txt", Unreachable, ""},
        {"\\\\?\\C:\\work\\..\\a.txt", Unreachable, ""},
        {"\\\\?\\C:\\work\\NUL .txt", Unreachable, ""},
        {"\\\\?\\C:/work", Unreachable, ""},
        {"\\\\?\\unc\\server\\share\\con", Unreachable, ""},
    };
    for (const Case& c : cases) {
        const OrdinaryPath found = OrdinaryFormOf(c.path);
        EXPECT_EQ(found.form, c.form) << c.path;
        // The path is checked for the failing forms too: it must be empty, so that no
        // half-converted path can be used by mistake.
        EXPECT_EQ(found.path, c.ordinary) << c.path;
    }
}

TEST(PathForm, EachPathWithoutAnOrdinaryFormIsRefusedWithItsOwnMessage)
{
    // With its closing dot this component is 261 units long and breaks two rules at once. The
    // length is reported, not the dot.
    const std::string longName(260, 'x');
    struct Case { std::string path; const char* sentence; };
    const Case cases[] = {
        {"\\\\?\\C:\\work\\report.doc", nullptr},
        {"\\\\?\\C:", kRootSentence},
        {"\\\\?\\unc\\server\\share\\", kRootSentence},
        {"\\\\?\\GLOBALROOT\\Device\\a.txt", kNoOrdinaryFormSentence},
        {"\\\\.\\C:\\work\\report.doc", kNoOrdinaryFormSentence},
        {"\\\\?\\C:\\work\\trail.", kTrailingDotSentence},
        {"\\\\?\\C:\\work\\" + longName + ".", kTooLongSentence},
    };
    for (const Case& c : cases) {
        // A new reporter for each case makes the count of messages belong to that path alone.
        FakeReporter shell;
        const auto ordinary = OrdinaryFormOrRefuse(c.path, shell);
        if (!c.sentence) {
            // A path that can be used must come back just as OrdinaryFormOf gives it, and in
            // silence.
            EXPECT_EQ(ordinary, OrdinaryFormOf(c.path).path) << c.path;
            EXPECT_TRUE(shell.messages.empty()) << c.path;
            continue;
        }
        EXPECT_EQ(ordinary, std::nullopt) << c.path;
        ASSERT_EQ(shell.messages.size(), 1u) << c.path;
        // The message shows the path as it was given, prefix included, not a converted one.
        EXPECT_EQ(shell.messages[0].text, PathMessage(c.sentence, c.path));
        EXPECT_EQ(shell.messages[0].caption, "トメロ");
        EXPECT_EQ(shell.messages[0].flags, kMbOk | kMbIconWarning);
    }
}

// Trimming stops as soon as a root is left. "C:\\" with two backslashes is no root itself, but it
// is cut to "C:\" and not to "C:", which would mean the drive's current folder. Elsewhere a mixed
// run such as "\/\" goes entirely.
TEST(Roots, AreDrivesAndSharesWithOrWithoutTheirBackslash)
{
    struct Case { const char* path; bool root; const char* trimmed; };
    const Case cases[] = {
        {"C:\\", true, "C:\\"},
        {"C:", true, "C:"},
        {"C:\\\\", false, "C:\\"},
        {"c:/", true, "c:/"},
        {"\\\\server\\share", true, "\\\\server\\share"},
        {"\\\\server\\share\\", true, "\\\\server\\share\\"},
        {"\\\\?\\C:\\", true, "\\\\?\\C:\\"},
        {"\\\\?\\UNC\\server\\share", true, "\\\\?\\UNC\\server\\share"},
        {"\\\\?\\unc\\server\\share", true, "\\\\?\\unc\\server\\share"},
        {"\\\\?\\Unc\\server\\share\\", true, "\\\\?\\Unc\\server\\share\\"},
        {"C:\\Docs\\reports\\", false, "C:\\Docs\\reports"},
        {"C:\\Docs\\reports\\/\\", false, "C:\\Docs\\reports"},
        {"C:\\Docs", false, "C:\\Docs"},
        {"\\\\server\\share\\dir\\", false, "\\\\server\\share\\dir"},
        {"\\\\?\\C:\\Docs\\", false, "\\\\?\\C:\\Docs"},
        {"report.doc", false, "report.doc"},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsRoot(c.path), c.root) << c.path;
        EXPECT_EQ(WithoutTrailingSeparators(c.path), c.trimmed) << c.path;
    }
}

} // namespace
