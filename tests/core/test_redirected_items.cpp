// The 32-bit program on 64-bit Windows: Windows' file system redirector
// sends its opens of System32 to SysWOW64, so an item there is refused
// before the shell is asked, except where Windows leaves the path alone.
#include <gtest/gtest.h>

#include "Batch.h"
#include "Fakes.h"
#include "Messages.h"
#include "Redirection.h"
#include "uGlobal.h"

namespace {

// One item, the surroundings in which it is judged, and whether it must be refused.
struct Case {
    const char* item;
    bool redirected;             // the process runs redirected
    // The folder is given for each case because the rule follows the actual Windows folder, not a
    // fixed C:\Windows: D:\WINNT\system32 is refused only when Windows is in D:\WINNT.
    const char* windowsFolder;
    bool refused;
};

// Paths are compared by whole components and in any case of the letters. So "drivers\etc" and what
// lies under it are exempt, while "drivers\etcetera" and "drivers" itself are refused, and
// "System32x" is not System32 at all. regedit.exe is matched as a complete name, so
// "regedit.exe.old" is copied.
const Case kCases[] = {
    {"C:\\Windows\\System32\\drivers\\etc\\hosts", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\drivers\\etc", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\notepad.exe", true, "C:\\Windows", true},
    {"c:\\WINDOWS\\system32\\Notepad.exe", true, "C:\\Windows", true},
    {"C:\\Windows\\System32", true, "C:\\Windows", true},
    {"C:\\Windows\\System32\\config", true, "C:\\Windows", true},
    {"C:\\Windows\\System32\\drivers", true, "C:\\Windows", true},
    {"C:\\Windows\\System32\\drivers\\etcetera", true, "C:\\Windows", true},
    {"C:\\Windows\\System32\\catroot\\a.cat", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\catroot2", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\DriverStore\\FileRepository", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\LogFiles\\WMI", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\spool\\PRINTERS", true, "C:\\Windows", false},
    {"C:\\Windows\\System32\\catroot3", true, "C:\\Windows", true},
    {"C:\\Windows\\System32x\\a.txt", true, "C:\\Windows", false},
    {"C:\\Windows\\SysWOW64\\notepad.exe", true, "C:\\Windows", false},
    {"C:\\Windows\\regedit.exe", true, "C:\\Windows", true},
    {"C:\\Windows\\regedit.exe.old", true, "C:\\Windows", false},
    {"C:\\Windows\\lastgood\\system32\\a.dll", true, "C:\\Windows", true},
    // The exempt folders are System32's only.
    {"C:\\Windows\\lastgood\\system32\\catroot\\a.cat", true, "C:\\Windows", true},
    {"C:\\Windows\\lastgood\\a.dll", true, "C:\\Windows", false},
    {"C:\\Windows\\notepad.exe", true, "C:\\Windows", false},
    {"C:\\Windows", true, "C:\\Windows", false},
    {"C:\\Windows2\\System32\\a.dll", true, "C:\\Windows", false},
    {"D:\\Windows\\System32\\a.dll", true, "C:\\Windows", false},
    {"D:\\WINNT\\system32\\a.dll", true, "D:\\WINNT", true},
    {"C:\\Windows\\System32\\a.dll", true, "D:\\WINNT", false},
    // The 64-bit program, or 32-bit Windows: every path is its own.
    {"C:\\Windows\\System32\\notepad.exe", false, "C:\\Windows", false},
    {"C:\\Windows\\regedit.exe", false, "C:\\Windows", false},
};

// Each case is checked twice: the rule alone through IsRedirectedPath, then its effect through
// DateItems. A correct rule that the batch failed to ask would pass the first check and fail the
// second.
TEST(RedirectedItems, AnItemThatTheRedirectorSendsElsewhereIsRefusedBeforeTheShellAndOthersAreCopied)
{
    DatingRule rule = StartingDatingRule();
    // File name mode with a plain numeric date gives a usable name for the items in the table, so
    // a refusal here can come only from the redirection.
    rule.dateFolder = false;
    rule.place = DatePlace::End;
    rule.pattern = "yyyymmdd";
    for (const Case& c : kCases) {
        SCOPED_TRACE(std::string(c.item) + (c.redirected ? ", redirected" : ", not redirected") + ", Windows in " +
                     c.windowsFolder);
        EXPECT_EQ(IsRedirectedPath(c.item, c.windowsFolder, c.redirected), c.refused);
        // New fakes in each round, so that the counts below belong to this item alone.
        FakeSystem fake;
        FakeFileNames names;
        // DateItems is not told about redirection directly; it learns both facts from the file
        // names object it is given.
        names.redirected = c.redirected;
        names.windowsFolder = c.windowsFolder;
        // The flag stays false, so the batch is not stopped before its one item.
        const bool stop = false;
        DateItems({c.item}, rule, fake.system, names, stop);
        if (c.refused) {
            // No request at all may have been made: a copy that was started and then reported
            // would already have touched the wrong folder.
            EXPECT_TRUE(fake.copier.requests.empty());
            ASSERT_EQ(fake.reporter.messages.size(), 1u);
            EXPECT_EQ(fake.reporter.messages[0].text, PathMessage(kRedirectedSentence, c.item));
            EXPECT_EQ(fake.reporter.messages[0].flags, kMbOk | kMbIconWarning);
        } else {
            // An item that is left alone must be copied once and in silence.
            EXPECT_EQ(fake.copier.requests.size(), 1u);
            EXPECT_TRUE(fake.reporter.messages.empty());
        }
    }
}

// The table test builds its expected text from the same constant as the program, so it would not
// notice a change of wording. Here the sentence is written out in full, followed by a blank line
// and the path, which is short enough for one line.
TEST(RedirectedItems, TheRedirectedMessageSaysWhatToUse)
{
    EXPECT_EQ(PathMessage(kRedirectedSentence, "C:\\Windows\\System32\\a.dll"),
              "次の項目は 32 ビット版のトメロからは正しく扱えない場所にあるため、コピーを作成できませんでした。"
              "64 ビット版のトメロを使ってください。\n\nC:\\Windows\\System32\\a.dll");
}

} // namespace
