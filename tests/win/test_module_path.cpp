#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <vector>

#include "ModulePath.h"
#include "WinText.h"

namespace {

// Short names as a volume keeps them; every path asked for is recorded.
struct ShortNames {
    std::map<std::wstring, std::wstring> known;
    std::vector<std::wstring> asked;

    ShortPathOf Provider()
    {
        return [this](const std::wstring& path) -> std::optional<std::wstring> {
            asked.push_back(path);
            const auto found = known.find(path);
            if (found == known.end())
                return std::nullopt;
            return found->second;
        };
    }
};

TEST(ExactModulePath, TheSameFileOrNothing)
{
    const std::wstring lone = L"C:\\a\xD800" L"b";   // a folder name with an unpaired surrogate
    const struct {
        const char* what;
        std::wstring module;
        std::map<std::wstring, std::wstring> shortNames;
        std::optional<std::string> exact;
    } cases[] = {
        {"plain", L"C:\\Tomelo\\tomelo.exe", {}, "C:\\Tomelo\\tomelo.exe"},
        {"Japanese and Korean", L"D:\\トメロ\\한\\tomelo.exe", {}, "D:\\トメロ\\한\\tomelo.exe"},
        {"a pair past U+FFFF", L"C:\\\U0001F600\\tomelo.exe", {}, "C:\\\U0001F600\\tomelo.exe"},
        {"lone surrogate, the folder's short path", lone + L"\\tomelo.exe", {{lone, L"C:\\AB~1"}},
         "C:\\AB~1\\tomelo.exe"},
        {"lone low surrogate deeper up", L"C:\\x\xDC00\\sub\\tomelo.exe", {{L"C:\\x\xDC00\\sub", L"C:\\X~1\\sub"}},
         "C:\\X~1\\sub\\tomelo.exe"},
        {"no short path", lone + L"\\tomelo.exe", {}, std::nullopt},
        {"an empty short path", lone + L"\\tomelo.exe", {{lone, L""}}, std::nullopt},
        {"a short path that is not exact either", lone + L"\\tomelo.exe", {{lone, L"C:\\A\xD800~1"}}, std::nullopt},
        {"the program's own name, its short path", L"C:\\A\\t\xD800.exe", {{L"C:\\A\\t\xD800.exe", L"C:\\A\\T~1.EXE"}},
         "C:\\A\\T~1.EXE"},
        {"the program's own name, no short path", L"C:\\A\\t\xD800.exe", {}, std::nullopt},
    };
    for (const auto& c : cases) {
        ShortNames names{c.shortNames, {}};
        EXPECT_EQ(ExactModulePath(c.module, names.Provider()), c.exact) << c.what;
    }
}

TEST(ExactModulePath, AValidPathIsTakenAsItIsWithoutAShortName)
{
    ShortNames names{{{L"C:\\Long folder", L"C:\\LONGFO~1"}}, {}};
    EXPECT_EQ(ExactModulePath(L"C:\\Long folder\\tomelo.exe", names.Provider()),
              std::optional<std::string>("C:\\Long folder\\tomelo.exe"));
    EXPECT_TRUE(names.asked.empty());
}

TEST(ExactModulePath, TheRealShortPathNamesTheSameFolder)
{
    wchar_t system[MAX_PATH] = {};
    ASSERT_GT(GetSystemDirectoryW(system, MAX_PATH), 0u);
    const std::optional<std::wstring> shortPath = ShortPathName(system);
    ASSERT_TRUE(shortPath);
    EXPECT_EQ(GetFileAttributesW(shortPath->c_str()), GetFileAttributesW(system));
    EXPECT_EQ(ShortPathName(std::wstring(system) + L"\\no such folder"), std::nullopt);
}

} // namespace
