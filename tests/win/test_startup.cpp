/*
 * Runs the program's start as a user would trigger it, from a command line to dated copies on the
 * real disk, and tests its parts alone: resolving long names, expanding wildcards, refusing
 * unusable paths, and the application window. The fixture builds a System from real services, with
 * a copier that also records its sources, so a test can check both which items were taken and what
 * appeared in the temporary folder. RunTomelo reads tomelo.ini there, so a test writes that file
 * before the run. Expected names rest on a clock that stands at 14 February 2004, and a
 * DialogAnswerer must exist before a message box may appear.
 */
#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "VolumeSkips.h"
#include "Exception.h"
#include "Arguments.h"
#include "Fakes.h"
#include "Messages.h"
#include "Startup.h"
#include "WinFileNames.h"
#include "ListingLongNameFinder.h"
#include "Messages.h"
#include "WinFolderLister.h"
#include "WinLongNameFinder.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "Wildcards.h"
#include "uGlobal.h"
#include "uPath.h"

namespace {

// The real shell, but any look at the second item fails.
class FailingFiles final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    // Throws for paths that contain b.txt and forwards the others, so the items around the failing
    // one meet the ordinary file system.
    std::uint32_t FileAttributes(const std::string& p) override
    {
        if (p.find("b.txt") != std::string::npos) {
            ++failures;
            throw Exception("boom");
        }
        return ForwardingFileSystem::FileAttributes(p);
    }
    // Shows how often the failing item was looked at; 1 means the run did not come back to it.
    int failures = 0;
};

// Shares one set of real services between whole runs and direct calls to the core's functions, and
// resets the global settings around each test because a run loads them from the file.
class Startup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSettings();
        system.exeName = temp.Utf8() + "tomelo.exe";
    }
    void TearDown() override
    {
        PumpMessages();
        ResetSettings();
    }
    // The content is the name itself in UTF-8, so a copy can be traced to its source. The name may
    // include a subfolder, which must already exist.
    std::wstring MakeFile(const std::wstring& name)
    {
        WriteBytes(temp.Wide() + name, WideToUtf8(name));
        return temp.Wide() + name;
    }
    std::string Resolve(const std::wstring& path)
    {
        return ResolveLongName(WideToUtf8(path), finder);
    }
    // Gives the 8.3 form of an existing path. A path that does not exist gives an empty string,
    // because the call then returns 0; on a volume without aliases the long path comes back.
    static std::wstring ShortPath(const std::wstring& path)
    {
        std::wstring out(1024, L'\0');
        // On success the call returns the length without the terminating null, which is the size
        // the string needs.
        out.resize(GetShortPathNameW(path.c_str(), out.data(), 1024));
        return out;
    }
    // Begins with the program's name, as a Windows command line does, and quotes each item so that
    // blanks in a path do not split it.
    static std::wstring Quoted(const std::vector<std::wstring>& items)
    {
        std::wstring line = L"tomelo.exe";
        for (const auto& i : items)
            line += L" \"" + i + L"\"";
        return line;
    }

    // The core's decisions on an argument, asked as the program asks them.
    std::optional<std::string> ItemFromArgument(const std::wstring& argument, LongNameFinder& search, Reporter& messages)
    {
        // The leading :: reaches the program's function; the bare name would find this member
        // instead.
        return ::ItemFromArgument(WideToUtf8(argument), names, search, messages);
    }
    // Expands one argument with the given pattern in place of the stored one. The mode and the
    // position of the date still come from the global settings, so a test sets HistoryType and
    // DateAddPosition before the call.
    std::vector<std::wstring> ExpandWildcards(const std::wstring& argument, const std::string& pattern,
                                              const System& sys)
    {
        // What it says is kept, not shown.
        said.messages.clear();
        // The same services as sys, except that messages go to said, so no dialog waits for an
        // answer.
        const System quiet{{sys.clock, sys.formatSettings}, sys.files, sys.copier, said, sys.profiles, sys.exeName};
        std::vector<std::wstring> items;
        for (const std::string& item : ExpandArgument(WideToUtf8(argument), WithPattern(DatingRuleFromSettings(), pattern), names, quiet))
            items.push_back(Utf8ToWide(item));
        return items;
    }
    // Holds only what the latest call of ExpandWildcards reported.
    FakeReporter said;

    RealSystem real;
    RecordingCopier shell{real.copier};
    // Declared after real and shell because it is built from them, and members are initialised in
    // the order of their declaration. The executable's path stays empty until SetUp.
    System system{{real.clock, real.formatSettings}, real.files, shell, real.reporter, real.profiles, ""};
    WinFileNames names;
    WinLongNameFinder finder;
    TempFolder temp;
};

TEST_F(Startup, ThreeArgumentsAreDatedInTheirOrderWithTheStoredPattern)
{
    WriteBytes(temp.Wide() + L"tomelo.ini", "[Section]\r\nHistoryType=0\r\nDateFormat=yy-mm-dd\r\n");
    // Deliberately not in alphabetical order, so that sorted processing would show.
    const std::vector<std::wstring> items = {MakeFile(L"c.txt"), MakeFile(L"a.txt"), MakeFile(L"b.txt")};
    const std::string iniBefore = ReadBytes(temp.Wide() + L"tomelo.ini");
    DialogAnswerer answerer;
    EXPECT_EQ(RunTomelo(real.app, system, names, finder, Quoted(items)), 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(shell.Sources(),
              (std::vector<std::string>{WideToUtf8(items[0]), WideToUtf8(items[1]), WideToUtf8(items[2])}));
    // The pattern yy-mm-dd gives 04-02-14, and without a DateAddPosition in the file the date goes
    // in front of the name.
    EXPECT_EQ(ReadBytes(temp.Wide() + L"04-02-14a.txt"), "a.txt");
    // A batch only reads the settings; the file must come through byte for byte.
    EXPECT_EQ(ReadBytes(temp.Wide() + L"tomelo.ini"), iniBefore);
}

TEST_F(Startup, AnExceptionEndsTheRunWithOneErrorBox)
{
    FailingFiles failing(real.files);
    // Differs from the fixture's system only in its file system.
    System sys{{real.clock, real.formatSettings}, failing, shell, real.reporter, real.profiles, system.exeName};
    const std::vector<std::wstring> items = {MakeFile(L"a.txt"), MakeFile(L"b.txt"), MakeFile(L"c.txt")};
    DialogAnswerer answerer;
    EXPECT_EQ(RunTomelo(real.app, sys, names, finder, Quoted(items)), 0);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"win_tests");
    // The exception's text is "boom"; the error box adds the closing period.
    EXPECT_EQ(answerer.Dialogs()[0].text, L"boom.");
    EXPECT_EQ(failing.failures, 1);
    EXPECT_TRUE(Exists(temp.Wide() + L"2004-02-14\\a.txt"));
    EXPECT_FALSE(Exists(temp.Wide() + L"2004-02-14\\b.txt"));
    // c.txt itself is fine, but it comes after the failure and so is never dated; a.txt, done
    // before it, keeps its copy.
    EXPECT_FALSE(Exists(temp.Wide() + L"2004-02-14\\c.txt"));
}

TEST_F(Startup, TheDialogsOfABatchCanBeReachedFromTheTaskbar)
{
    // Already dated today: the copy engine's message.
    WriteBytes(temp.Wide() + L"tomelo.ini", "[Section]\r\nHistoryType=0\r\n");
    const std::wstring dated = MakeFile(L"2004-02-14report.doc");
    DialogAnswerer answerer;
    EXPECT_EQ(RunTomelo(real.app, system, names, finder, Quoted({dated})), 0);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].owner, real.app.Handle());
    // A dialog owned by a window without a taskbar button could be lost behind other windows, so
    // the owner has to be reachable too.
    EXPECT_TRUE(answerer.Dialogs()[0].reachableFromTaskbar);
    wchar_t text[32] = {};
    GetWindowTextW(real.app.Handle(), text, 32);
    EXPECT_STREQ(text, L"トメロ・・・");
    // The title, which an error box of the batch shows, stays unset.
    EXPECT_EQ(real.app.Title(), L"win_tests");
}

// Names that the Japanese code page cannot hold: Korean, accented Latin, a
// character past U+FFFF and an en dash.
const wchar_t* const kWorldNames[] = {L"한국어2001-01-01.txt", L"café.txt", L"\U0001F600.txt", L"Report – final.txt"};

TEST_F(Startup, EveryNameIsDatedInBothModes)
{
    std::vector<std::wstring> items;
    for (const wchar_t* name : kWorldNames)
        items.push_back(MakeFile(name));
    // If é were reduced to e on the way, café.txt would lead to this file instead. The checks at
    // the end make sure that it was neither dated nor changed.
    const std::wstring lookAlike = MakeFile(L"cafe.txt");
    DialogAnswerer answerer;

    WriteBytes(temp.Wide() + L"tomelo.ini", "[Section]\r\nHistoryType=0\r\nDateAddPosition=1\r\n");
    RunTomelo(real.app, system, names, finder, Quoted(items));
    // Switches to dated folders for a second run over the same originals, which the first run has
    // only copied.
    WriteBytes(temp.Wide() + L"tomelo.ini", "[Section]\r\nHistoryType=1\r\n");
    RunTomelo(real.app, system, names, finder, Quoted(items));

    EXPECT_TRUE(answerer.Dialogs().empty());
    // With DateAddPosition=1 the date goes before the extension. The first name already carries
    // 2001-01-01, which is replaced rather than joined by a second date.
    const wchar_t* const dated[] = {L"한국어2004-02-14.txt", L"café2004-02-14.txt", L"\U0001F6002004-02-14.txt",
                                    L"Report – final2004-02-14.txt"};
    for (size_t i = 0; i < items.size(); ++i) {
        const std::string bytes = WideToUtf8(kWorldNames[i]);
        EXPECT_EQ(ReadBytes(temp.Wide() + dated[i]), bytes) << bytes;
        // In a dated folder the item keeps its name unchanged, the old date included.
        EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\" + kWorldNames[i]), bytes) << bytes;
        EXPECT_EQ(ReadBytes(items[i]), bytes);
    }
    EXPECT_FALSE(Exists(temp.Wide() + L"cafe2004-02-14.txt"));
    EXPECT_FALSE(Exists(temp.Wide() + L"2004-02-14\\cafe.txt"));
    EXPECT_EQ(ReadBytes(lookAlike), "cafe.txt");
}

TEST_F(Startup, ANameThatIsNotValidUtf16IsNamedAndSkipped)
{
    // D800 is the first half of a surrogate pair with no second half after it, so the name has no
    // valid UTF-8 form.
    const std::wstring bad = temp.Wide() + L"x\xD800" L".txt";
    const std::wstring plain = MakeFile(L"plain.txt");
    DialogAnswerer answerer;
    RunTomelo(real.app, system, names, finder, Quoted({bad, plain}));
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kInvalidNameSentence, temp.Wide() + L"x\xFFFD" L".txt"));
    // The bad name costs only itself: the next argument is still dated, and the bad one never
    // reaches the copier.
    EXPECT_EQ(shell.Sources(), std::vector<std::string>{WideToUtf8(plain)});
}

TEST_F(Startup, AnAliasIsDatedUnderItsLongNameWhateverItsCharacters)
{
    const std::wstring folder = temp.Wide() + L"データ한";
    CreateDirectoryW(folder.c_str(), nullptr);
    const std::wstring item = MakeFile(L"データ한\\Report–1.doc");
    // Checked only once the item exists; without aliases ShortPath would return the long path and
    // the test would prove nothing.
    SKIP_UNLESS_SHORT_NAMES_IN(temp.Wide());
    const auto path = ItemFromArgument(ShortPath(item), finder, real.reporter);
    ASSERT_TRUE(path);
    EXPECT_EQ(*path, WideToUtf8(item));
}

TEST_F(Startup, ResolutionOnTheRealDisk)
{
    CreateDirectoryW((temp.Wide() + L"Docs").c_str(), nullptr);
    const std::wstring item = MakeFile(L"Docs\\2004-02-13report.doc");
    std::wstring upper = temp.Wide();
    CharUpperW(upper.data());
    // Everything else is in upper case, so a lower-case drive letter in the result can only be the
    // one that was typed.
    upper[0] = L'c';
    // Mixed case: the stored case comes back, the drive letter stays.
    std::string expected = WideToUtf8(temp.Wide()) + "Docs\\2004-02-13report.doc";
    expected[0] = 'c';
    EXPECT_EQ(Resolve(upper + L"DOCS\\2004-02-13REPORT.DOC"), expected);
    // Edges: bare drive, root, trailing backslash.
    EXPECT_EQ(Resolve(L"C:"), "C:");
    EXPECT_EQ(Resolve(L"C:\\"), "C:\\");
    // With a trailing backslash there is no last name to look up, and the path returns as typed,
    // with DOCS still in upper case.
    EXPECT_EQ(Resolve(upper + L"DOCS\\"), WideToUtf8(upper + L"DOCS\\"));
    // A missing component: it and all before it stay, all after it resolved.
    EXPECT_EQ(Resolve(upper + L"MISSING\\X.TXT"), WideToUtf8(upper + L"MISSING\\X.TXT"));
    // An 8.3 alias becomes the long name: last, where a volume without
    // aliases skips.
    SKIP_UNLESS_SHORT_NAMES_IN(temp.Wide());
    const std::wstring alias = ShortPath(item);
    // Makes sure that an alias is really being resolved, since a path equal to the item would pass
    // the next line by itself.
    EXPECT_NE(alias, item);
    EXPECT_EQ(Resolve(alias), WideToUtf8(item));
}

// A batch of many items from one folder is answered from a listing of it;
// every answer must be what the system's search gives for the same name.
TEST_F(Startup, ABatchsListingOfAFolderGivesWhatTheSearchGivesForEveryName)
{
    for (int i = 0; i < 40; ++i)
        MakeFile(L"item" + std::to_wstring(i) + L".txt");
    // Does not fit the 8.3 form and holds Japanese characters, so it can be asked for by its
    // alias, by its long name and in another case.
    const std::wstring longName = MakeFile(L"Long Report \u5831\u544A.docx");
    MakeFile(L"ab\u00E9.txt");
    WinFolderLister lister;
    WinLongNameFinder oneByOne;
    // Sits between the listing finder and the real search and counts the questions that are passed
    // on, which tells an answer from the listing apart from one found by searching.
    struct Counting final : LongNameFinder {
        LongNameFinder& inner;
        int searches = 0;
        explicit Counting(LongNameFinder& f) : inner(f) {}
        // The comma raises the count first and then returns the inner finder's answer.
        LongName Find(const std::string& path) override { return ++searches, inner.Find(path); }
    } counted(oneByOne);
    ListingLongNameFinder listing(counted, lister);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(listing.Find(temp.Utf8() + "ITEM" + std::to_string(i) + ".TXT").name,
                  "item" + std::to_string(i) + ".txt");
    // The names before number kFirstListingAt are searched one by one; from that number on the
    // folder's listing answers, so the count stops one short of it.
    EXPECT_EQ(counted.searches, static_cast<int>(ListingLongNameFinder::kFirstListingAt) - 1)
        << "the names in another case are answered from the listing";
    // Made after the listing: found all the same.
    const std::wstring later = MakeFile(L"made later.txt");
    std::vector<std::wstring> asked = {ShortPath(longName), L"LONG REPORT \u5831\u544A.DOCX", L"AB\u00C9.TXT",
                                       ShortPath(later), later, temp.Wide() + L"missing.txt",
                                       temp.Wide() + L"item7.TXT"};
    // These two were entered as bare names and get their folder here; the other entries are full
    // paths already.
    asked[1] = temp.Wide() + asked[1];
    asked[2] = temp.Wide() + asked[2];
    for (const std::wstring& path : asked) {
        SCOPED_TRACE(WideToUtf8(path));
        // Asked directly and not through the counter, as the reference for the listing's answer.
        // The status is compared as well, so a missing file must be reported in the same way.
        const LongName expected = oneByOne.Find(WideToUtf8(path));
        const LongName found = listing.Find(WideToUtf8(path));
        EXPECT_EQ(found.status, expected.status);
        EXPECT_EQ(found.name, expected.name);
    }
    // Without aliases the names above were asked by their long names only.
    SKIP_UNLESS_SHORT_NAMES_IN(temp.Wide());
    EXPECT_NE(ShortPath(longName), longName) << "the long name has an alias to be asked by";
}

TEST(WinFolderLister, ListsEveryEntryWithItsAliasOrNothingPastTheLimit)
{
    TempFolder temp;
    for (int i = 0; i < 5; ++i)
        WriteBytes(temp.Wide() + L"f" + std::to_wstring(i) + L".txt", "x");
    WriteBytes(temp.Wide() + L"a rather long name.text", "x");
    WinFolderLister lister;
    // The folder holds exactly six entries, so a limit equal to the number still gives the full
    // list.
    const auto all = lister.List(temp.Utf8(), 6);
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 6u);
    const auto longOne = std::find_if(all->begin(), all->end(), [](const ListedName& n) {
        // The long name is an optional, so an entry without one simply does not match.
        return n.longName == std::optional<std::string>("a rather long name.text");
    });
    ASSERT_NE(longOne, all->end());
    EXPECT_FALSE(longOne->alias.empty());
    // One below the number of entries gives no list at all rather than the first five, so a caller
    // cannot mistake a partial list for the folder.
    EXPECT_FALSE(lister.List(temp.Utf8(), 5));
    EXPECT_FALSE(lister.List(temp.Utf8() + "missing\\", 100));
}

TEST_F(Startup, RelativeArgumentsAreMadeAbsoluteFirst)
{
    const std::wstring item = MakeFile(L"Report.doc");
    wchar_t previous[MAX_PATH] = {};
    // The current folder belongs to the whole process, so it is saved here and restored before the
    // expectations, ahead of the tests that follow.
    GetCurrentDirectoryW(MAX_PATH, previous);
    SetCurrentDirectoryW(temp.Wide().c_str());
    const auto relative = ItemFromArgument(L"report.doc", finder, real.reporter);
    // "C:report.doc" means the file in the current folder of drive C, not in its root; this works
    // because the temporary folder is on that drive.
    const auto driveRelative = ItemFromArgument(L"C:report.doc", finder, real.reporter);
    SetCurrentDirectoryW(previous);
    // The argument was typed in lower case, so the result also shows that the stored case,
    // Report.doc, is restored.
    EXPECT_EQ(relative, WideToUtf8Exact(item));
    EXPECT_EQ(driveRelative, WideToUtf8Exact(item));
}

TEST_F(Startup, AWildcardStandsForEveryMatchSortedIgnoringCase)
{
    // The double quotes belong to the file and are stripped on reading. What remains, '_d', is
    // literal text, so the copies get the suffix _d and no date.
    WriteBytes(temp.Wide() + L"tomelo.ini", "[Section]\r\nHistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'_d'\"\r\n");
    for (const wchar_t* name : {L"c.txt", L"B.txt", L"a.txt", L"skip.doc"})
        MakeFile(name);
    CreateDirectoryW((temp.Wide() + L"sub.txt").c_str(), nullptr);
    DialogAnswerer answerer;
    EXPECT_EQ(RunTomelo(real.app, system, names, finder, Quoted({temp.Wide() + L"*.txt"})), 0);
    EXPECT_TRUE(answerer.Dialogs().empty());
    const std::string dir = temp.Utf8();
    // By character code B.txt would come before a.txt. The folder sub.txt matches like a file and
    // is dated as well.
    EXPECT_EQ(shell.Sources(),
              (std::vector<std::string>{dir + "a.txt", dir + "B.txt", dir + "c.txt", dir + "sub.txt"}));
    EXPECT_TRUE(IsFolder(temp.Wide() + L"sub_d.txt"));
}

TEST_F(Startup, AWildcardThatMatchesNothingIsRefusedNamingTheArgumentAsTyped)
{
    EXPECT_TRUE(ExpandWildcards(temp.Wide() + L"*.none", DateFormat, system).empty());
    // An argument without a wildcard passes through as typed, without being made absolute at this
    // stage.
    EXPECT_EQ(ExpandWildcards(L"plain.txt", DateFormat, system), std::vector<std::wstring>{L"plain.txt"});
    MakeFile(L"q1.txt");
    // Only the last component is searched; "?" counts like "*".
    EXPECT_EQ(ExpandWildcards(temp.Wide() + L"q?.txt", DateFormat, system),
              std::vector<std::wstring>{temp.Wide() + L"q1.txt"});
    EXPECT_EQ(ExpandWildcards(temp.Wide() + L".", DateFormat, system), std::vector<std::wstring>{temp.Wide() + L"."});

    const std::wstring plain = MakeFile(L"plain.txt");
    DialogAnswerer answerer;
    // The wildcard without a match comes first, so the copy of plain.txt shows that the refusal
    // does not end the batch.
    EXPECT_EQ(RunTomelo(real.app, system, names, finder, L"tomelo.exe \"" + temp.Wide() + L"*.none\" \"" + plain + L"\""), 0);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kNoMatchSentence, temp.Wide() + L"*.none"));
    EXPECT_EQ(answerer.Dialogs()[0].ownerClass, L"TomeloApplication");
    EXPECT_EQ(shell.Sources(), std::vector<std::string>{WideToUtf8(plain)});
}

TEST_F(Startup, AWildcardLeavesOutHiddenAndSystemItemsAndTodaysCopies)
{
    for (const wchar_t* name : {L"a.txt", L"h.txt", L"s.txt", L"b2004-02-14.txt"})
        MakeFile(name);
    SetFileAttributesW((temp.Wide() + L"h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
    SetFileAttributesW((temp.Wide() + L"s.txt").c_str(), FILE_ATTRIBUTE_SYSTEM);
    // Folders named exactly like a date, one for today and one for the day before; the two modes
    // below judge them differently.
    CreateDirectoryW((temp.Wide() + L"2004-02-14").c_str(), nullptr);
    CreateDirectoryW((temp.Wide() + L"2004-02-13").c_str(), nullptr);
    const std::wstring all = temp.Wide() + L"*";
    const std::wstring dir = temp.Wide();

    // Folder mode: today's date folder is no item, nor an earlier one.
    HistoryType = true;
    // The file b2004-02-14.txt stays in: in this mode only folders named by the pattern count as
    // earlier results.
    EXPECT_EQ(ExpandWildcards(all, "yyyy-mm-dd", system),
              (std::vector<std::wstring>{dir + L"a.txt", dir + L"b2004-02-14.txt"}));
    // File-name mode: a copy made today is no item, whatever its kind.
    HistoryType = false;
    DateAddPosition = 1;
    // Here the folder of the day before becomes an ordinary item, while today's folder and
    // b2004-02-14.txt both carry today's date and drop out.
    EXPECT_EQ(ExpandWildcards(all, "yyyy-mm-dd", system),
              (std::vector<std::wstring>{dir + L"2004-02-13", dir + L"a.txt"}));
    // Matches that are all left out are no match at all.
    EXPECT_EQ(ExpandWildcards(temp.Wide() + L"?.txt", "yyyy-mm-dd", system),
              std::vector<std::wstring>{dir + L"a.txt"});
    EXPECT_TRUE(ExpandWildcards(temp.Wide() + L"h*", "yyyy-mm-dd", system).empty());
    EXPECT_TRUE(ExpandWildcards(temp.Wide() + L"s.*", "yyyy-mm-dd", system).empty());
    EXPECT_TRUE(ExpandWildcards(temp.Wide() + L"b*.txt", "yyyy-mm-dd", system).empty());
    // The count covers the last call alone, because each expansion clears the messages first.
    ASSERT_EQ(said.messages.size(), 1u);
    // The files do exist here, so the message says that all of them are earlier copies rather than
    // that nothing matched.
    EXPECT_EQ(said.messages[0].text, PathMessage(kAllEarlierCopiesSentence, WideToUtf8(temp.Wide() + L"b*.txt")));
}

TEST_F(Startup, AWildcardIsThePatternAsTypedAndLeavesOutNamesEndingInADotOrABlank)
{
    for (const wchar_t* name : {L"noext", L"with.txt", L"ab", L"ab.txt"})
        MakeFile(name);
    // Only through \\?\ do such names come to be; no ordinary path reaches them.
    for (const wchar_t* name : {L"trail.", L"blank "})
        WriteBytes(L"\\\\?\\" + temp.Wide() + name, "unreachable");
    const std::wstring dir = temp.Wide();
    HistoryType = false;
    // With the pattern '-x' a copy would be called ab-x.txt. No name above ends that way, so
    // nothing is left out as an earlier copy.
    DateAddPosition = 1;
    struct Case { const wchar_t* typed; std::vector<std::wstring> matches; };
    const Case cases[] = {
        {L"*.", {dir + L"ab", dir + L"noext"}},
        {L"a?.", {dir + L"ab"}},
        {L"*.txt", {dir + L"ab.txt", dir + L"with.txt"}},
        {L"*", {dir + L"ab", dir + L"ab.txt", dir + L"noext", dir + L"with.txt"}},
        {L"tra*", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExpandWildcards(dir + c.typed, "'-x'", system), c.matches) << WideToUtf8(c.typed);
    // Deleted through the same prefix that created them, since an ordinary path would lose the dot
    // or the blank and miss the file.
    for (const wchar_t* name : {L"trail.", L"blank "})
        DeleteFileW((L"\\\\?\\" + temp.Wide() + name).c_str());
}

TEST(Wildcards, MatchTheLongNameAsTheFileSearchDoes)
{
    // One pattern and one long name, with the answer expected from the name alone.
    struct Case { const wchar_t* pattern; const wchar_t* name; bool matches; };
    const Case cases[] = {
        // The search also matches the 8.3 alias (REPORT~1.DOC): a long name
        // must match on its own.
        {L"*.doc", L"report.docx", false},
        {L"*.doc", L"report.doc", true},
        {L"*.DOC", L"Report.doc", true},
        {L"*", L"README", true},
        {L"*.*", L"README", true},
        {L"*.*", L"a.b.c", true},
        {L"*.", L"README", true},
        {L"*.", L"a.txt", false},
        {L"*.txt", L"a.b.txt", true},
        {L"a?.txt", L"a.txt", true},
        {L"a?.txt", L"ab.txt", true},
        {L"a?.txt", L"abc.txt", false},
        {L"a?c", L"abc", true},
        {L"a?c", L"ac", false},
        {L"*x*y*z*", L"axbyczd", true},
        {L"*x*y*z*", L"axbzcyd", false},
        {L"報告*", L"報告書.doc", true},
        {L"データ?.txt", L"データ1.txt", true},
    };
    // Taken together, the cases show that "?" may stand for nothing before a dot, as in a?.txt
    // with a.txt, but needs a character elsewhere, so a?c does not match ac. "*.*" accepts README
    // although it has no dot.
    for (const Case& c : cases)
        EXPECT_EQ(MatchesWildcard(c.pattern, c.name), c.matches) << WideToUtf8(c.pattern) << " " << WideToUtf8(c.name);
    // Many stars over a long name still end at once.
    EXPECT_FALSE(MatchesWildcard(std::wstring(40, L'*') + L"b", std::wstring(255, L'a')));
}

TEST_F(Startup, AnArgumentEndingInASeparatorNamesTheFolderItself)
{
    CreateDirectoryW((temp.Wide() + L"reports").c_str(), nullptr);
    // One backslash, a forward slash and a doubled backslash must all lead to the folder's bare
    // path, whose last component is the name to be dated.
    for (const wchar_t* typed : {L"reports\\", L"reports/", L"reports\\\\"}) {
        const auto path = ItemFromArgument(temp.Wide() + typed, finder, real.reporter);
        EXPECT_EQ(path, temp.Utf8() + "reports") << WideToUtf8(typed);
    }
    // A root keeps its backslash, because "C:" alone would mean the current folder of the drive.
    EXPECT_EQ(ItemFromArgument(L"C:\\", finder, real.reporter), "C:\\");
}

TEST_F(Startup, APathWithoutAnOrdinaryFormOrARootBehindThePrefixIsRefusedNamingIt)
{
    const std::wstring item = MakeFile(L"a.txt");
    struct Case { std::wstring typed; const char* sentence; };
    const Case cases[] = {
        // The root, not the current folder of drive C.
        {L"\\\\?\\C:", kRootSentence},
        {L"\\\\.\\" + item, kNoOrdinaryFormSentence},
        {L"\\\\?\\GLOBALROOT\\Device\\HarddiskVolume1\\a.txt", kNoOrdinaryFormSentence},
        {L"\\\\?\\Volume{26a21bda-a627-11d7-9931-806e6f6e6963}\\a.txt", kNoOrdinaryFormSentence},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(WideToUtf8(c.typed));
        // A new one for each case, so the count of dialogs starts from zero.
        DialogAnswerer answerer;
        EXPECT_EQ(ItemFromArgument(c.typed, finder, real.reporter), std::nullopt);
        // Fatal, because the lines below read the first dialog.
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
        EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(c.sentence, c.typed));
    }
    DialogAnswerer answerer;
    // Behind the prefix stands an ordinary path with a drive, so only the prefix is dropped and
    // nothing is reported.
    EXPECT_EQ(ItemFromArgument(L"\\\\?\\" + item, finder, real.reporter), WideToUtf8(item));
    EXPECT_TRUE(answerer.Dialogs().empty());
}

TEST(ApplicationWindow, CloseOnTheBatchsTaskbarButtonAsksTheBatchToEnd)
{
    TApplication app;
    EXPECT_FALSE(app.CloseRequested());
    // Sent, not posted: the window has handled the message when the call returns, so the flag can
    // be read at once. The default handling of WM_CLOSE would destroy the window.
    SendMessageW(app.Handle(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(app.CloseRequested());
    // It still owns the dialogs of the item at hand.
    EXPECT_TRUE(IsWindow(app.Handle()));
}

// Windows replaces the command of a program's first ShowWindow with the
// one of the shortcut that started it; Wine does not, so the window's state
// would pass either way: what the program asks of Windows is checked.
int g_showWindowMessages = 0;
// Runs before each message sent to a window of the hooked thread. A hook procedure has no
// parameter for the caller's data, so the count is a global.
LRESULT CALLBACK CountShowWindow(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HC_ACTION && reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_SHOWWINDOW)
        ++g_showWindowMessages;
    // Passes the call on whatever the message was, so other hooks still get it.
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

TEST(ApplicationWindow, TheBatchsButtonIsShownWhereAskedWithoutAShowWindowAShortcutCouldChange)
{
    TApplication app;
    // Cleared after the window is created, so that only ShowTaskbarButton is measured.
    g_showWindowMessages = 0;
    // Limited to this thread, which is why no module handle is needed for the procedure.
    const HHOOK hook = SetWindowsHookExW(WH_CALLWNDPROC, CountShowWindow, nullptr, GetCurrentThreadId());
    app.ShowTaskbarButton(L"トメロ・・・", ScreenPoint{400, 300});
    UnhookWindowsHookEx(hook);
    EXPECT_EQ(g_showWindowMessages, 0);
    EXPECT_TRUE(IsWindowVisible(app.Handle()));
    EXPECT_FALSE(IsZoomed(app.Handle()));
    RECT r{};
    GetWindowRect(app.Handle(), &r);
    EXPECT_EQ(r.left, 400);
    EXPECT_EQ(r.top, 300);
    // The window has no width: it is there for its taskbar button and as an owner of dialogs, not
    // to be seen.
    EXPECT_EQ(r.right - r.left, 0);
}

TEST(DefaultTitle, IsTheExecutablesNameInLowerCaseButItsFirstLetter)
{
    // The folder and the extension go, and the letters after the first become lower case.
    EXPECT_EQ(DefaultTitle(L"C:\\Program Files\\Tomelo\\TOMELO.EXE"), L"Tomelo");
    // The first letter is kept as it is, not raised to a capital.
    EXPECT_EQ(DefaultTitle(L"C:\\x\\tomelo.exe"), L"tomelo");
    // The dot in the folder's name must not be taken for the start of an extension.
    EXPECT_EQ(DefaultTitle(L"C:\\a.b\\MyApp"), L"Myapp");
}

TEST(ClosingPeriod, IsAddedUnlessTheMessageEndsInOneOrBelowIt)
{
    // The last character is compared with the period by its code: せ and the c of "abc" lie above
    // U+002E and get a period, while "!" is U+0021, below it, and does not.
    EXPECT_EQ(WithClosingPeriod(L"書き込めません"), L"書き込めません.");
    EXPECT_EQ(WithClosingPeriod(L"done."), L"done.");
    EXPECT_EQ(WithClosingPeriod(L"done!"), L"done!");
    EXPECT_EQ(WithClosingPeriod(L"abc"), L"abc.");
    // An empty message has no last character to compare and stays empty.
    EXPECT_EQ(WithClosingPeriod(L""), L"");
}

} // namespace
