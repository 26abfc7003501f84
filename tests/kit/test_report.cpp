// The test kit's report: the facts of the system that the tests ran on, and
// each test program's result from its output. run-tests.cmd calls it:
//   test-report facts
//   test-report result NAME EXIT_CODE LOG_FILE
// Both write to standard output, in UTF-8.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "GtestLog.h"

namespace {

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Narrow(const wchar_t* wide)
{
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    std::string out(bytes > 0 ? bytes - 1 : 0, '\0');
    if (bytes > 1)
        WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), bytes, nullptr, nullptr);
    return out;
}

template <typename F>
F Export(const wchar_t* module, const char* name)
{
    HMODULE handle = GetModuleHandleW(module);
    return handle ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

const char* Architecture(WORD machine)
{
    switch (machine) {
    case PROCESSOR_ARCHITECTURE_AMD64: return "x64";
    case PROCESSOR_ARCHITECTURE_INTEL: return "x86";
    case 12: return "ARM64";  // PROCESSOR_ARCHITECTURE_ARM64
    default: return "other";
    }
}

int Facts()
{
    // Windows' own version: GetVersionEx lies to programs without a
    // manifest that names the newer Windows.
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (auto get = Export<RtlGetVersionFn>(L"ntdll.dll", "RtlGetVersion"))
        get(&version);
    std::string windows = std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) +
                          " build " + std::to_string(version.dwBuildNumber);
    if (version.szCSDVersion[0])
        windows += " " + Narrow(version.szCSDVersion);

    using WineVersionFn = const char*(__cdecl*)();
    const auto wine = Export<WineVersionFn>(L"ntdll.dll", "wine_get_version");
    Print("System: " + (wine ? "Wine " + std::string(wine()) + " (not Windows itself)" : std::string("Windows")) +
          "\r\n");
    Print("Windows version: " + windows + " (RtlGetVersion)\r\n");
    Print("ANSI code page: " + std::to_string(GetACP()) + " (GetACP)\r\n");

    const LANGID ui = GetUserDefaultUILanguage();
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    LCIDToLocaleName(MAKELCID(ui, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    Print("UI language: " + Narrow(name) + " (" + Hex(ui) + ")\r\n");

    // Aware of the dpi, or Windows would report 96 to this program.
    SetProcessDPIAware();
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    Print("dpi: " + std::to_string(dpi) + "\r\n");

    SYSTEM_INFO native{};
    GetNativeSystemInfo(&native);
    Print(std::string("Architecture: Windows ") + Architecture(native.wProcessorArchitecture) +
          ", test programs " + (sizeof(void*) == 8 ? "x64" : "x86") + "\r\n");
    return 0;
}

std::string Indented(const std::string& text)
{
    std::string out = "      ";
    for (char c : text) {
        out += c == '\n' ? std::string("\r\n      ") : std::string(1, c);
    }
    return out + "\r\n";
}

int Result(const std::string& program, int exitCode, const char* logFile)
{
    std::ifstream in(logFile, std::ios::binary);
    const GtestLog log = ReadGtestLog({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
    const bool passed = exitCode == 0 && log.ran >= 0 && log.failures.empty();
    std::string line = program + ": " + (passed ? "passed" : "FAILED") + " (exit code " + std::to_string(exitCode);
    if (log.ran >= 0)
        line += "; " + std::to_string(log.ran) + " tests ran, " + std::to_string(log.passed) + " passed, " +
                std::to_string(log.failures.size()) + " failed, " + std::to_string(log.skips.size()) + " skipped";
    else
        line += "; it ended before its summary";
    Print(line + ")\r\n");
    for (const GtestOutcome& f : log.failures)
        Print("  failed: " + f.test + "\r\n" + Indented(f.message));
    if (!log.unfinished.test.empty())
        Print("  did not finish: " + log.unfinished.test + "\r\n" + Indented(log.unfinished.message));
    for (const GtestOutcome& s : log.skips)
        Print("  skipped: " + s.test + "\r\n" + Indented(s.message));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "facts" && argc == 2)
        return Facts();
    if (command == "result" && argc == 5)
        return Result(argv[2], std::atoi(argv[3]), argv[4]);
    std::fputs("usage: test-report facts | test-report result NAME EXIT_CODE LOG_FILE\n", stderr);
    return 2;
}
