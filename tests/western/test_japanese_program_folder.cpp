// The program kept in a folder with a Japanese name on an English Windows
// finds its settings file beside it, which stays in code page 1252.
#include "ChildProcess.h"
#include "DialogAnswerer.h"
#include "MainLayout.h"
#include "WinTestBed.h"
#include "Western.h"

namespace {

class JapaneseProgramFolder : public WesternTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WesternTest::SetUp());
        program = MakeProgramFolder(temp.Wide(), true);
        ini = program + L"tomelo.ini";
    }

    TempFolder temp;
    std::wstring program;
    std::wstring ini;
};

TEST_F(JapaneseProgramFolder, BatchModeDatesWithThePatternStoredBesideIt)
{
    // A pattern not found would leave the default: a folder of today's date.
    const struct {
        const char* stored;   // code page 1252 bytes
        const wchar_t* folder;
    } cases[] = {
        {"'dated'", L"dated"},
        {"'\xE9t\xE9'", L"été"},
    };
    const std::wstring item = temp.Wide() + L"a.txt";
    WriteBytes(item, "a");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        WriteSettings(program, std::string("HistoryType=1\r\nDateFormat=\"") + c.stored + "\"\r\n");
        const std::string before = ReadBytes(ini);
        const ChildRun run = RunChild(L"\"" + program + L"tomelo.exe\" a.txt", temp.Wide());
        EXPECT_TRUE(run.finished);
        EXPECT_TRUE(run.dialogs.empty());
        EXPECT_EQ(ReadBytes(temp.Wide() + c.folder + L"\\a.txt"), "a");
        EXPECT_EQ(ReadBytes(ini), before) << "batch mode wrote the settings file";
    }
}

TEST_F(JapaneseProgramFolder, OkInTheWindowWritesBesideItInCodePage1252)
{
    WriteSettings(program, "HistoryType=0\r\nDateFormat=\"'\xE9t\xE9'\"\r\n");
    std::wstring shownPattern;
    const ChildRun run = RunChild(L"\"" + program + L"tomelo.exe\"", temp.Wide(), IDOK, [&](HWND window) {
        if (!IsMainWindow(window))
            return;
        // Sent, not GetWindowTextW: that reads no control of another process.
        wchar_t text[64] = {};
        SendMessageW(GetDlgItem(window, kDateFormat), WM_GETTEXT, 64, reinterpret_cast<LPARAM>(text));
        shownPattern = text;
        PostMessageW(GetDlgItem(window, IDOK), BM_CLICK, 0, 0);
    });
    EXPECT_TRUE(run.finished);
    EXPECT_TRUE(run.dialogs.empty());
    EXPECT_EQ(shownPattern, L"'été'");
    const std::string written = ReadBytes(ini);
    EXPECT_NE(written.find("HistoryType=0"), std::string::npos) << written;
    EXPECT_NE(written.find("DateFormat=\"'\xE9t\xE9'\""), std::string::npos) << written;
    EXPECT_NE(written.find("NormalPosLeft="), std::string::npos) << written;
}

} // namespace
