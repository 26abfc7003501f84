#pragma once
// The suite's English Windows (code page 1252, which holds no Japanese) and
// the Japanese items that its users hand the program.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "TestSystem.h"

// Every test here makes sure first that it runs on such a system, so that
// none passes only because the Japanese code page held its names; elsewhere
// it is skipped, and in the Western Wine prefix it fails.
class WesternTest : public ::testing::Test {
protected:
    void SetUp() override { SKIP_UNLESS_CODE_PAGE(1252); }
};

// A file and a folder with a file inside, every name Japanese, each file
// holding its own name in UTF-8.
struct JapaneseItems {
    explicit JapaneseItems(const std::wstring& folder);
    std::wstring report;   // 報告書.txt
    std::wstring data;     // データ, holding 中身.txt
    std::vector<std::wstring> Paths() const { return {report, data}; }
};

// Whether a copy of the items holds what they hold: the file under the name
// given, the folder's file inside the folder name given.
void ExpectCopies(const std::wstring& folder, const std::wstring& reportCopy, const std::wstring& dataCopy);
void ExpectItemsIntact(const JapaneseItems& items);

// The program's own folder, named in Japanese: ...\トメロ\, holding a copy of
// the built tomelo.exe when asked, so that its settings file is the test's.
std::wstring MakeProgramFolder(const std::wstring& base, bool withExe);

// A settings file as an English Windows keeps it: the body in code page 1252.
void WriteSettings(const std::wstring& programFolder, const std::string& body1252);
