// What the built tomelo.exe carries: its manifest, its version resource, and
// nothing that would make two builds of one commit differ.
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "MainLayout.h"
#include "Version.h"
#include "WinText.h"

namespace {

// The version's four integer parts as the build derived them from
// project(VERSION), by the function whose table is test_version_parts.cmake.
constexpr unsigned kParts[] = {TOMELO_VERSION_COMMAS};
static_assert(std::size(kParts) == 4);

std::string Dotted(const unsigned (&parts)[4])
{
    return std::to_string(parts[0]) + "." + std::to_string(parts[1]) + "." + std::to_string(parts[2]) + "." +
           std::to_string(parts[3]);
}

std::string ReadAll(const std::wstring& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class Module {
public:
    explicit Module(const std::wstring& path)
        : handle_(LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~Module()
    {
        if (handle_)
            FreeLibrary(handle_);
    }
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    HMODULE get() const { return handle_; }

private:
    HMODULE handle_;
};

std::string ManifestOf(const std::wstring& exe)
{
    const Module module(exe);
    if (!module.get())
        return {};
    HRSRC info = FindResourceW(module.get(), MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    if (!info)
        return {};
    HGLOBAL data = LoadResource(module.get(), info);
    const auto* bytes = static_cast<const char*>(LockResource(data));
    return bytes ? std::string(bytes, SizeofResource(module.get(), info)) : std::string();
}

std::vector<char> VersionInfoOf(const std::wstring& exe)
{
    DWORD ignored = 0;
    std::vector<char> block(GetFileVersionInfoSizeW(exe.c_str(), &ignored));
    if (block.empty() || !GetFileVersionInfoW(exe.c_str(), 0, static_cast<DWORD>(block.size()), block.data()))
        block.clear();
    return block;
}

std::wstring StringValue(std::vector<char>& block, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\041104B0\\") + name;
    if (!VerQueryValueW(block.data(), key.c_str(), &value, &length) || !value)
        return L"<missing>";
    return static_cast<const wchar_t*>(value);
}

TEST(Resources, TheManifestNamesTheProgramWithAVersionWindowsAccepts)
{
    const std::string manifest = ManifestOf(BuiltTomeloExe());
    ASSERT_FALSE(manifest.empty()) << "no RT_MANIFEST 1 in " << WideToUtf8(BuiltTomeloExe());

    std::smatch identity;
    ASSERT_TRUE(std::regex_search(manifest, identity,
                                  std::regex(R"(<assemblyIdentity type="win32" name="Tomelo" version="([^"]*)\"/>)")));
    const std::string version = identity[1];
    EXPECT_EQ(version, TOMELO_VERSION_DOTTED);
    EXPECT_EQ(version, Dotted(kParts));
    // Windows refuses to start a program whose manifest has another form.
    EXPECT_TRUE(std::regex_match(version, std::regex(R"(\d{1,5}\.\d{1,5}\.\d{1,5}\.\d{1,5})"))) << version;

    EXPECT_NE(manifest.find(R"(<requestedExecutionLevel level="asInvoker" uiAccess="false"/>)"), std::string::npos);
    EXPECT_NE(manifest.find(R"(name="Microsoft.Windows.Common-Controls" version="6.0.0.0")"), std::string::npos);
    EXPECT_NE(manifest.find("PerMonitorV2"), std::string::npos);
    EXPECT_EQ(manifest.find('@'), std::string::npos) << "a placeholder was left unfilled";
}

TEST(Resources, TheVersionResourceAndTheCaptionShareOneVersion)
{
    std::vector<char> block = VersionInfoOf(BuiltTomeloExe());
    ASSERT_FALSE(block.empty());

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
    EXPECT_EQ(fixed->dwFileVersionMS, static_cast<DWORD>(MAKELONG(kParts[1], kParts[0])));
    EXPECT_EQ(fixed->dwFileVersionLS, static_cast<DWORD>(MAKELONG(kParts[3], kParts[2])));
    EXPECT_EQ(fixed->dwProductVersionMS, fixed->dwFileVersionMS);
    EXPECT_EQ(fixed->dwProductVersionLS, fixed->dwFileVersionLS);

    EXPECT_EQ(StringValue(block, L"FileVersion"), Utf8ToWide(TOMELO_VERSION_DOTTED));
    const std::wstring asWritten = StringValue(block, L"ProductVersion");
    EXPECT_EQ(asWritten, Utf8ToWide(TOMELO_VERSION));
    EXPECT_EQ(StringValue(block, L"ProductName"), L"トメロ");
    EXPECT_EQ(StringValue(block, L"OriginalFilename"), L"tomelo.exe");

    // The caption shows the version as the resource writes it.
    EXPECT_EQ(std::wstring(kMainLayout.caption), L"トメロ… Ver" + asWritten);
}

TEST(Resources, TheExecutableCarriesNoTimeStampAndNoBuildFolder)
{
    const std::string exe = ReadAll(BuiltTomeloExe());
    ASSERT_GT(exe.size(), sizeof(IMAGE_DOS_HEADER));
    IMAGE_DOS_HEADER dos;
    memcpy(&dos, exe.data(), sizeof dos);
    ASSERT_EQ(dos.e_magic, IMAGE_DOS_SIGNATURE);
    IMAGE_FILE_HEADER header;
    ASSERT_GT(exe.size(), dos.e_lfanew + sizeof(DWORD) + sizeof header);
    memcpy(&header, exe.data() + dos.e_lfanew + sizeof(DWORD), sizeof header);
    EXPECT_EQ(header.TimeDateStamp, 0u);

    // No file of the source tree or of the build is named from a folder
    // above it: such a name holds one of these, where the build keeps it
    // relative ("core/uPath.cpp", "generated/Version.h"). The folders
    // themselves are not compiled in, so that the test programs of two
    // builds in different folders are the same bytes (the test kit).
    for (const char* folder : {"/core/", "/win/", "/app/", "/components/", "/generated/", "/CMakeFiles/"}) {
        EXPECT_EQ(exe.find(folder), std::string::npos) << folder;
        std::string wide;
        for (const char* c = folder; *c; ++c)
            wide += std::string{*c, '\0'};
        EXPECT_EQ(exe.find(wide), std::string::npos) << folder << " as UTF-16";
    }
}

}  // namespace
