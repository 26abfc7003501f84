#include "Western.h"

#include "ChildProcess.h"
#include "DialogAnswerer.h"
#include "WinTestBed.h"

namespace {

const wchar_t kReport[] = L"報告書.txt";
const wchar_t kData[] = L"データ";
const wchar_t kInside[] = L"中身.txt";

} // namespace

JapaneseItems::JapaneseItems(const std::wstring& folder) : report(folder + kReport), data(folder + kData)
{
    WriteBytes(report, WideToUtf8(kReport));
    CreateDirectoryW(data.c_str(), nullptr);
    WriteBytes(data + L"\\" + kInside, WideToUtf8(kInside));
}

void ExpectCopies(const std::wstring& folder, const std::wstring& reportCopy, const std::wstring& dataCopy)
{
    EXPECT_EQ(ReadBytes(folder + reportCopy), WideToUtf8(kReport)) << WideToUtf8(reportCopy);
    EXPECT_TRUE(IsFolder(folder + dataCopy)) << WideToUtf8(dataCopy);
    EXPECT_EQ(ReadBytes(folder + dataCopy + L"\\" + kInside), WideToUtf8(kInside)) << WideToUtf8(dataCopy);
}

void ExpectItemsIntact(const JapaneseItems& items)
{
    EXPECT_EQ(ReadBytes(items.report), WideToUtf8(kReport));
    EXPECT_EQ(ReadBytes(items.data + L"\\" + kInside), WideToUtf8(kInside));
}

std::wstring MakeProgramFolder(const std::wstring& base, bool withExe)
{
    const std::wstring folder = base + L"トメロ\\";
    CreateDirectoryW(folder.c_str(), nullptr);
    if (withExe) {
        EXPECT_TRUE(CopyFileW(BuiltTomeloExe().c_str(), (folder + L"tomelo.exe").c_str(), FALSE));
    }
    return folder;
}

void WriteSettings(const std::wstring& programFolder, const std::string& body1252)
{
    WriteBytes(programFolder + L"tomelo.ini", "[Section]\r\n" + body1252);
}
