// Japanese names on an English Windows: dated like any other, by the real
// program in batch mode and in-process with the clock fixed.
#include "ChildProcess.h"
#include "DialogAnswerer.h"
#include "Startup.h"
#include "WinFileNames.h"
#include "WinLongNameFinder.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "Western.h"
#include "uGlobal.h"

namespace {

std::wstring Quoted(const std::wstring& program, const std::vector<std::wstring>& items)
{
    std::wstring line = L"\"" + program + L"\"";
    for (const auto& i : items)
        line += L" \"" + i + L"\"";
    return line;
}

// One run per way of naming: the settings as stored, the copies expected.
struct Naming {
    const char* settings;
    const wchar_t* reportCopy;
    const wchar_t* dataCopy;
};

class JapaneseNames : public WesternTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WesternTest::SetUp());
        ResetSettings();
    }
    void TearDown() override
    {
        PumpMessages();
        ResetSettings();
    }

    TempFolder temp;
    JapaneseItems items{temp.Wide()};
};

TEST_F(JapaneseNames, AreDatedByTheProgramInBothModes)
{
    // Patterns without date elements keep the real program free of today's date.
    const Naming namings[] = {
        {"HistoryType=1\r\nDateFormat=\"'dated'\"\r\n", L"dated\\報告書.txt", L"dated\\データ"},
        {"HistoryType=0\r\nDateAddPosition=0\r\nDateFormat=\"'new-'\"\r\n", L"new-報告書.txt", L"new-データ"},
        {"HistoryType=0\r\nDateAddPosition=1\r\nDateFormat=\"'-old'\"\r\n", L"報告書-old.txt", L"データ-old"},
    };
    const std::wstring program = MakeProgramFolder(temp.Wide(), true) + L"tomelo.exe";
    for (const Naming& n : namings) {
        SCOPED_TRACE(n.settings);
        WriteSettings(temp.Wide() + L"トメロ\\", n.settings);
        const ChildRun run = RunChild(Quoted(program, items.Paths()), temp.Wide(), IDOK, [](HWND window) {
            if (!IsBatchTaskbarButton(window))
                ADD_FAILURE() << "batch mode showed a window";
        });
        EXPECT_TRUE(run.finished);
        EXPECT_EQ(run.exitCode, 0u);
        EXPECT_TRUE(run.dialogs.empty()) << (run.dialogs.empty() ? "" : WideToUtf8(run.dialogs[0].text));
        ExpectCopies(temp.Wide(), n.reportCopy, n.dataCopy);
    }
    ExpectItemsIntact(items);
}

TEST_F(JapaneseNames, AreDatedInProcessAndAnOldDateBesideThemIsReplaced)
{
    RealSystem real;
    WinLongNameFinder finder;
    WinFileNames names;
    const std::wstring programFolder = MakeProgramFolder(temp.Wide(), false);
    const System system{{real.clock, real.formatSettings}, real.files, real.copier, real.reporter, real.profiles,
                        WideToUtf8(programFolder + L"tomelo.exe")};
    const std::wstring minutes = temp.Wide() + L"議事録2001-01-01.txt";
    WriteBytes(minutes, "minutes");
    const Naming namings[] = {
        {"HistoryType=1\r\n", L"2004-02-14\\報告書.txt", L"2004-02-14\\データ"},
        {"HistoryType=0\r\nDateAddPosition=0\r\n", L"2004-02-14報告書.txt", L"2004-02-14データ"},
        {"HistoryType=0\r\nDateAddPosition=1\r\n", L"報告書2004-02-14.txt", L"データ2004-02-14"},
    };
    const std::wstring minutesCopies[] = {L"2004-02-14\\議事録2001-01-01.txt", L"2004-02-14議事録2001-01-01.txt",
                                          L"議事録2004-02-14.txt"};
    DialogAnswerer answerer;
    for (size_t i = 0; i < std::size(namings); ++i) {
        SCOPED_TRACE(namings[i].settings);
        WriteSettings(programFolder, namings[i].settings);
        std::vector<std::wstring> paths = items.Paths();
        paths.push_back(minutes);
        EXPECT_EQ(RunTomelo(real.app, system, names, finder, Quoted(L"tomelo.exe", paths)), 0);
        ExpectCopies(temp.Wide(), namings[i].reportCopy, namings[i].dataCopy);
        EXPECT_EQ(ReadBytes(temp.Wide() + minutesCopies[i]), "minutes");
    }
    EXPECT_TRUE(answerer.Dialogs().empty());
    ExpectItemsIntact(items);
    EXPECT_EQ(ReadBytes(minutes), "minutes");
}

} // namespace
