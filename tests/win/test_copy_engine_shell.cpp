#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "DialogAnswerer.h"
#include "PathLimits.h"
#include "TestSystem.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "uGlobal.h"

namespace {

// Counts the folders the engine makes, passing everything to the real disk.
class CountingFiles final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    bool MakeDirectory(const std::string& p) override
    {
        ++made;
        return ForwardingFileSystem::MakeDirectory(p);
    }
    int made = 0;
};

// Keeps what the real shell reports of the last copy.
class LastResultCopier final : public ForwardingCopier {
public:
    using ForwardingCopier::ForwardingCopier;
    ShellResult FileOperation(const ShellRequest& r) override
    {
        lastResult = ForwardingCopier::FileOperation(r);
        return lastResult;
    }
    ShellResult lastResult{-1, false};
};

class ShellCopy : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Every item handed to the engine is left exactly as it was.
        for (const auto& [path, bytes] : sources)
            EXPECT_EQ(ReadBytes(path), bytes) << WideToUtf8(path);
    }

    std::wstring MakeFile(const std::wstring& name)
    {
        const std::wstring path = temp.Wide() + name;
        const std::string bytes = WideToUtf8(name) + " contents";
        WriteBytes(path, bytes);
        sources.emplace_back(path, bytes);
        return path;
    }
    std::wstring MakeFolder(const std::wstring& name)
    {
        const std::wstring path = temp.Wide() + name;
        CreateDirectoryW(path.c_str(), nullptr);
        return path;
    }
    void Process(const std::wstring& path, const char* pattern = "yyyy-mm-dd")
    {
        ProcessItem(WideToUtf8(path), WithPattern(rule, pattern), system);
    }

    RealSystem real;
    CountingFiles files{real.files};
    LastResultCopier copier{real.copier};
    System system{{real.clock, real.formatSettings}, files, copier, real.reporter, real.profiles, real.app.ExeName()};
    TempFolder temp;
    std::vector<std::pair<std::wstring, std::string>> sources;
    DatingRule rule = StartingDatingRule();
};

TEST_F(ShellCopy, FileIntoANewDateFolder)
{
    const std::wstring source = MakeFile(L"report.doc");
    DialogAnswerer answerer;
    Process(source);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_TRUE(IsFolder(temp.Wide() + L"2004-02-14"));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\report.doc"), ReadBytes(source));
    EXPECT_EQ(files.made, 1);
}

TEST_F(ShellCopy, FolderWithItsContentsIntoTheDateFolder)
{
    const std::wstring folder = MakeFolder(L"Project");
    const std::wstring inner = MakeFile(L"Project\\notes.txt");
    DialogAnswerer answerer;
    Process(folder);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\Project\\notes.txt"), ReadBytes(inner));
}

TEST_F(ShellCopy, DatedSiblingAtTheStartAndAtTheEnd)
{
    rule.dateFolder = false;
    const std::wstring source = MakeFile(L"2004-02-13report.doc");
    DialogAnswerer answerer;
    rule.place = DatePlaceOf(0);
    Process(source);
    rule.place = DatePlaceOf(1);
    Process(source);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14report.doc"), ReadBytes(source));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-13report2004-02-14.doc"), ReadBytes(source));
    EXPECT_EQ(files.made, 0);
}

TEST_F(ShellCopy, JapaneseNameWithABackslashByte)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    const std::wstring folder = MakeFolder(L"表");
    const std::wstring source = MakeFile(L"表\\報告書2004-02-13.doc");
    DialogAnswerer answerer;
    Process(source);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(ReadBytes(folder + L"\\報告書2004-02-14.doc"), ReadBytes(source));
}

TEST_F(ShellCopy, SameNameShowsTheMessageAndCopiesNothing)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    const std::wstring source = MakeFile(L"report2004-02-14.doc");
    DialogAnswerer answerer;
    Process(source);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text,
              L"日付を付けた場合も同一ファイル名 \"report2004-02-14.doc\" となる為、コピーを作成できませんでした。");
    EXPECT_EQ(copier.lastResult.code, -1) << "the shell was asked to copy";
}

TEST_F(ShellCopy, FileWhereTheDateFolderShouldBe)
{
    const std::wstring source = MakeFile(L"report.doc");
    const std::wstring blocker = MakeFile(L"2004-02-14");
    DialogAnswerer answerer(IDOK);
    Process(source);
    // The folder is attempted and fails; the shell's copy then fails too.
    EXPECT_EQ(files.made, 1);
    EXPECT_FALSE(IsFolder(blocker));
    EXPECT_NE(copier.lastResult.code, 0);
}

TEST_F(ShellCopy, TheItemBeingTodaysDateFolderIsNotCopiedAndOnlyWindowsShellSaysSo)
{
    const std::wstring folder = MakeFolder(L"2004-02-14");
    MakeFile(L"2004-02-14\\a.txt");
    // Windows 10 and 11 say so in the copy engine's interrupted-action
    // dialog, which has no OK: the answerer takes its nearest, Skip.
    DialogAnswerer answerer(IDOK);
    Process(folder);
    // The folder exists, so none is made; the shell will not copy a folder
    // into itself: Windows' shell says so in a box, Wine's quietly does
    // nothing.
    EXPECT_EQ(files.made, 0);
    EXPECT_EQ(answerer.Dialogs().size(), RunsUnderWine() ? 0u : 1u);
    std::vector<std::wstring> entries;
    for (const auto& e : std::filesystem::recursive_directory_iterator(std::filesystem::path(folder)))
        entries.push_back(e.path().filename().wstring());
    EXPECT_EQ(entries, std::vector<std::wstring>{L"a.txt"});
}

TEST_F(ShellCopy, SameItemTwiceOnOneDayAsksBeforeReplacing)
{
    const std::wstring source = MakeFile(L"report.doc");
    {
        DialogAnswerer answerer;
        Process(source);
        EXPECT_TRUE(answerer.Dialogs().empty());
    }
    const std::wstring copy = temp.Wide() + L"2004-02-14\\report.doc";
    WriteBytes(copy, "first generation, edited");
    // Windows' replace-or-skip dialog has no Yes and No: No is its "Skip
    // this file", Yes its "Replace the file in the destination".
    {
        DialogAnswerer answerer(IDNO);
        Process(source);
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(ReadBytes(copy), "first generation, edited");
    }
    {
        DialogAnswerer answerer(IDYES);
        Process(source);
        ASSERT_EQ(answerer.Dialogs().size(), 1u);
        EXPECT_EQ(ReadBytes(copy), ReadBytes(source));
    }
    EXPECT_EQ(files.made, 1);
}

TEST_F(ShellCopy, NamesThatDifferOnlyInCaseAreDifferentNames)
{
    rule.dateFolder = false;
    // "V2004-02-14" is not today's "v2004-02-14": nothing is stripped.
    const std::wstring source = MakeFile(L"V2004-02-14report.doc");
    DialogAnswerer answerer;
    Process(source, "'v'yyyy-mm-dd");
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(ReadBytes(temp.Wide() + L"v2004-02-14V2004-02-14report.doc"), ReadBytes(source));
}

// A name that fills the path to the wanted length; the leading date keeps
// the dated sibling exactly as long as its source.
std::wstring NameFilling(const std::wstring& folder, size_t length)
{
    const std::wstring head = L"2004-02-13";
    const std::wstring tail = L".txt";
    return head + std::wstring(length - folder.size() - head.size() - tail.size(), L'x') + tail;
}

TEST_F(ShellCopy, PathOf259UnitsIsCopiedWholeToItsDatedNameOf259)
{
    rule.dateFolder = false;
    const std::wstring name = NameFilling(temp.Wide(), 259);
    const std::wstring source = MakeFile(name);
    DialogAnswerer answerer;
    Process(source);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_EQ(copier.lastResult.code, 0);
    const std::wstring dated = temp.Wide() + L"2004-02-14" + name.substr(10);
    ASSERT_EQ(dated.size(), 259u);
    EXPECT_EQ(ReadBytes(dated), ReadBytes(source));
}

TEST_F(ShellCopy, PathOf300UnitsIsRefusedBeforeTheShellIsAsked)
{
    rule.dateFolder = false;
    const std::wstring folder = MakeFolder(std::wstring(120, L'd')) + L"\\";
    const std::wstring name = NameFilling(folder, 300);
    const std::wstring source = MakeFile(folder.substr(temp.Wide().size()) + name);
    ASSERT_EQ(source.size(), 300u);
    DialogAnswerer answerer(IDOK);
    Process(source);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kTooLongSentence, source));
    EXPECT_EQ(copier.lastResult.code, -1) << "the shell was asked";
    // Nothing beside the item: no copy, least of all at a cut name.
    WIN32_FIND_DATAW found;
    HANDLE h = FindFirstFileW((folder + L"*").c_str(), &found);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    int entries = 0;
    do {
        if (wcscmp(found.cFileName, L".") && wcscmp(found.cFileName, L".."))
            ++entries;
    } while (FindNextFileW(h, &found));
    FindClose(h);
    EXPECT_EQ(entries, 1);
}

// The shell's copy follows a link to a folder (Wine's follows a host's
// symlink), so the measuring goes through it too: a link to the item's
// parent would nest copies down to the path's limit, for minutes.
TEST_F(ShellCopy, AFolderWithALinkToItsParentIsRefusedBeforeAnythingIsMadeItsLinkMadeOnWinesHostUnderWine)
{
    const std::wstring folder = MakeFolder(L"proj");
    MakeFile(L"proj\\notes.txt");
    const FolderLink up(folder + L"\\up", temp.Wide().substr(0, temp.Wide().size() - 1));
    ASSERT_EQ(up.Failure(), "");
    DialogAnswerer answerer(IDOK);
    Process(folder);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].caption, L"トメロ");
    EXPECT_EQ(answerer.Dialogs()[0].text, PathMessageW(kLinkLoopSentence, folder + L"\\up"));
    EXPECT_EQ(copier.lastResult.code, -1) << "the shell was asked to copy";
    EXPECT_EQ(files.made, 0);
    EXPECT_FALSE(Exists(temp.Wide() + L"2004-02-14"));
}

// Windows puts junctions in every profile, in ProgramData and at the
// drive's root that lead above themselves, each with an entry that denies
// listing through it to Everyone: the copy cannot follow them, so they
// make nothing endless, and such a folder can be dated.
TEST_F(ShellCopy, AJunctionToItsParentThatDeniesListingThroughItIsNoLoopAndWithoutTheDenyIsOneOnWindowsOnly)
{
    SKIP_UNDER_WINE("Wine takes the deny entry on the link (a host's symlink) and lists through it all the same");
    const std::wstring folder = MakeFolder(L"proj");
    MakeFile(L"proj\\notes.txt");
    const std::wstring link = folder + L"\\Application Data";
    const FolderLink up(link, temp.Wide().substr(0, temp.Wide().size() - 1), FolderLink::Kind::Junction);
    ASSERT_EQ(up.Failure(), "");
    const std::string item = WideToUtf8(folder);
    const std::string copy = temp.Utf8() + "2004-02-14\\proj";
    EXPECT_EQ(ObstacleToCopy(item, true, "", copy, real.system).kind, CopyObstacle::Kind::LinkAboveItem);
    ASSERT_TRUE(DenyListingThrough(link)) << GetLastError();
    EXPECT_FALSE(real.files.CanReadFolder(WideToUtf8(link)));
    // A path through it can still be used.
    EXPECT_NE(real.files.FinalPath(WideToUtf8(link)), "");
    const CopyObstacle obstacle = ObstacleToCopy(item, true, "", copy, real.system);
    EXPECT_EQ(obstacle.kind, CopyObstacle::Kind::None) << obstacle.path;
}

TEST_F(ShellCopy, AFolderThatALinkLeadsToIsMeasuredThroughItItsLinkMadeOnWinesHostUnderWine)
{
    const std::wstring folder = MakeFolder(L"proj");
    const std::wstring elsewhere = MakeFolder(L"elsewhere");
    // Short enough where it is, and through the link at the source; its copy
    // in the date folder would reach 260 units.
    const std::wstring name(240 - temp.Wide().size(), L'n');
    WriteBytes(elsewhere + L"\\" + name, "n");
    const FolderLink link(folder + L"\\ext", elsewhere);
    ASSERT_EQ(link.Failure(), "");
    DialogAnswerer answerer(IDOK);
    Process(folder);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_EQ(answerer.Dialogs()[0].text,
              PathMessageW(kTooLongSentence, temp.Wide() + L"2004-02-14\\proj\\ext\\" + name));
    EXPECT_EQ(copier.lastResult.code, -1) << "the shell was asked to copy";
    EXPECT_EQ(files.made, 0);
}

// Windows' shell reports a source that another process holds open without
// sharing (the user cancels its "in use" question, or skips it); Wine's
// copies nothing, says nothing and reports success. So the shell's word is
// given here as Windows gives it, and the folders are the real ones.
class ReportingCancel final : public ForwardingCopier {
public:
    using ForwardingCopier::ForwardingCopier;
    ShellResult FileOperation(const ShellRequest& r) override
    {
        ForwardingCopier::FileOperation(r);
        return ShellResult{0, true};
    }
};

TEST_F(ShellCopy, ACancelledCopyLeavesNoEmptyDateFolderButNeverRemovesOneWithContents)
{
    ReportingCancel cancelling{real.copier};
    const System sys{{real.clock, real.formatSettings}, real.files, cancelling, real.reporter, real.profiles,
                     real.app.ExeName()};
    const std::wstring locked = MakeFile(L"locked.txt");
    HANDLE held = CreateFileW(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    {
        // Windows' shell asks about the file in use: the user cancels (the
        // copy engine's dialog's own Cancel).
        DialogAnswerer answerer(IDCANCEL);
        ProcessItem(WideToUtf8(locked), WithPattern(rule, "'dated'"), sys);
    }
    EXPECT_FALSE(Exists(temp.Wide() + L"dated")) << "an empty date folder was left behind";

    // A folder item whose copy stopped half way: what was copied stays.
    const std::wstring tree = MakeFolder(L"tree");
    WriteBytes(tree + L"\\a.txt", "a");
    ProcessItem(WideToUtf8(tree), WithPattern(rule, "'dated'"), sys);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"dated\\tree\\a.txt"), "a");
    CloseHandle(held);
}

} // namespace

namespace {

// A folder's second copy of the day goes onto the first by its contents
// (proj\*). Windows documents a wildcard in the name position and no rule
// that leaves hidden or system entries out of it; Wine's copy takes them,
// desktop.ini among them. Named whole with FOF_MULTIDESTFILES, Wine nests
// the folder inside its first copy instead.
TEST_F(ShellCopy, AFoldersSecondCopyTakesItsHiddenAndSystemFilesOntoTheFirst)
{
    rule.dateFolder = false;
    rule.place = DatePlaceOf(1);
    const std::wstring proj = MakeFolder(L"proj") + L"\\";
    const wchar_t* names[] = {L"a.txt", L"h.txt", L"desktop.ini"};
    auto write = [&](const char* generation) {
        for (const wchar_t* name : names) {
            SetFileAttributesW((proj + name).c_str(), FILE_ATTRIBUTE_NORMAL);
            WriteBytes(proj + name, generation);
        }
        SetFileAttributesW((proj + L"h.txt").c_str(), FILE_ATTRIBUTE_HIDDEN);
        SetFileAttributesW((proj + L"desktop.ini").c_str(), FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
    };
    write("first");
    {
        DialogAnswerer answerer;
        Process(temp.Wide() + L"proj", "'-gen'");
    }
    write("second");
    {
        DialogAnswerer answerer(IDYES);
        Process(temp.Wide() + L"proj", "'-gen'");
    }
    for (const wchar_t* name : names)
        EXPECT_EQ(ReadBytes(temp.Wide() + L"proj-gen\\" + name), "second") << WideToUtf8(name);
    EXPECT_FALSE(Exists(temp.Wide() + L"proj-gen\\proj"));
}

} // namespace

namespace {

// A disk that takes its time to list each folder.
class SlowListing final : public ForwardingFileSystem {
public:
    using ForwardingFileSystem::ForwardingFileSystem;
    void ListFolder(const std::string& path, const EntryVisitor& visit) override
    {
        const DWORD start = GetTickCount();
        while (GetTickCount() - start < 250) {
        }
        ForwardingFileSystem::ListFolder(path, visit);
    }
};

// Says when the measure is over.
class MeasureWatch final : public ForwardingCopier {
public:
    using ForwardingCopier::ForwardingCopier;
    void MeasuringDone() override
    {
        measured = true;
        ForwardingCopier::MeasuringDone();
    }
    std::atomic<bool> measured{false};
};

// While a folder of many folders is measured on the windows' own thread,
// another thread asks the owner window, as Windows does before it calls a
// window "not responding": each probe is answered within a second.
TEST_F(ShellCopy, TheWindowsAnswerWhileAFolderIsMeasuredAndTheCopyStillHappens)
{
    const std::wstring proj = MakeFolder(L"proj") + L"\\";
    for (int i = 0; i < 8; ++i) {
        CreateDirectoryW((proj + L"d" + std::to_wstring(i)).c_str(), nullptr);
        WriteBytes(proj + L"d" + std::to_wstring(i) + L"\\a.txt", "a");
    }
    // One path inside is too long for the copy: still refused, measured or not.
    const std::wstring deep = proj + L"d0\\" + std::wstring(240 - proj.size(), L'x');
    SlowListing slow{real.files};
    MeasureWatch watch{real.copier};
    const System sys{{real.clock, real.formatSettings}, slow, watch, real.reporter, real.profiles, real.app.ExeName()};
    const HWND owner = real.app.Handle();
    std::atomic<bool>& done = watch.measured;
    std::atomic<int> answered{0};
    std::atomic<int> unanswered{0};
    std::thread probe([&] {
        while (!done) {
            DWORD_PTR result = 0;
            if (SendMessageTimeoutW(owner, WM_NULL, 0, 0, SMTO_NORMAL, 1000, &result))
                ++answered;
            else
                ++unanswered;
        }
    });
    {
        DialogAnswerer answerer;
        ProcessItem(WideToUtf8(temp.Wide() + L"proj"), WithPattern(rule, "yyyy-mm-dd"), sys);
        EXPECT_TRUE(answerer.Dialogs().empty());
    }
    done = true;
    probe.join();
    // The shell's own copy is the shell's to keep answering: only the
    // measure, the program's own work, was probed.
    EXPECT_GT(answered.load(), 0);
    EXPECT_EQ(unanswered.load(), 0);
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\proj\\d7\\a.txt"), "a");

    CreateDirectoryW(deep.c_str(), nullptr);
    WriteBytes(deep + L"\\" + std::wstring(20, L'y') + L".txt", "deep");
    DialogAnswerer answerer;
    ProcessItem(WideToUtf8(temp.Wide() + L"proj"), WithPattern(rule, "'second'"), sys);
    ASSERT_EQ(answerer.Dialogs().size(), 1u);
    EXPECT_NE(answerer.Dialogs()[0].text.find(L"長すぎる"), std::wstring::npos);
    EXPECT_FALSE(Exists(temp.Wide() + L"second"));
}

// Asks the dialogs' owner, after each folder listed, for its cursor as a
// mouse moving over it would: answered with the wait cursor, or left to the
// window's class.
class CursorProbe final : public ForwardingFileSystem {
public:
    CursorProbe(FileSystem& inner, HWND window) : ForwardingFileSystem(inner), window_(window) {}
    void ListFolder(const std::string& path, const EntryVisitor& visit) override
    {
        ForwardingFileSystem::ListFolder(path, visit);
        answers.push_back(Probe());
    }
    bool Probe() const
    {
        SetCursor(nullptr);
        return SendMessageW(window_, WM_SETCURSOR, reinterpret_cast<WPARAM>(window_),
                            MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)) &&
               GetCursor() == LoadCursorW(nullptr, IDC_WAIT);
    }
    std::vector<bool> answers;

private:
    HWND window_;
};

TEST_F(ShellCopy, TheOwnerShowsTheWaitCursorAtEachMouseMoveWhileALongMeasureLastsAndNotAfter)
{
    const std::wstring proj = MakeFolder(L"proj") + L"\\";
    for (int i = 0; i < 4; ++i)
        CreateDirectoryW((proj + L"d" + std::to_wstring(i)).c_str(), nullptr);
    SlowListing slow{real.files};
    CursorProbe probe{slow, real.app.Handle()};
    const System sys{{real.clock, real.formatSettings}, probe, real.copier, real.reporter, real.profiles,
                     real.app.ExeName()};
    DialogAnswerer answerer;
    ProcessItem(WideToUtf8(temp.Wide() + L"proj"), WithPattern(rule, "yyyy-mm-dd"), sys);
    EXPECT_TRUE(answerer.Dialogs().empty());
    // Five folders of 250 ms each: the measure shows that it works after
    // 300 ms, and the window says so at every mouse move until it ends.
    ASSERT_EQ(probe.answers.size(), 5u);
    EXPECT_TRUE(probe.answers.back());
    EXPECT_FALSE(probe.Probe());
}

} // namespace
