#include <gtest/gtest.h>

#include "DialogAnswerer.h"
#include "WinTestBed.h"
#include "uGlobal.h"

namespace {

class ShellCopy : public ::testing::Test {
protected:
    void SetUp() override { ResetSettings(); }
    void TearDown() override { ResetSettings(); }

    // Makes a file in the temp folder; its bytes are its own name.
    std::wstring MakeFile(const std::wstring& name)
    {
        const std::wstring path = temp.Wide() + name;
        WriteBytes(path, WideToUtf8(name) + " contents");
        return path;
    }
    std::string Ansi(const std::wstring& path) { return *WideToAnsi(path); }

    RealSystem real;
    TempFolder temp;
};

TEST_F(ShellCopy, FileIntoANewDateFolder)
{
    const std::wstring source = MakeFile(L"report.doc");
    const std::string before = ReadBytes(source);
    DialogAnswerer answerer;
    ProcessItem(Ansi(source), "yyyy-mm-dd", real.system);
    EXPECT_TRUE(answerer.Dialogs().empty());
    EXPECT_TRUE(IsFolder(temp.Wide() + L"2004-02-14"));
    EXPECT_EQ(ReadBytes(temp.Wide() + L"2004-02-14\\report.doc"), before);
    EXPECT_EQ(ReadBytes(source), before);
}

} // namespace
