// The test kit's report: the facts of the system that the tests ran on, and
// each test program, run under a time limit, with its result read from its
// output. run-tests.cmd calls it:
//   test-report facts           the report's head, with a UTF-8 BOM
//   test-report check NAME...   whether the programs can start and write here
//   test-report run NAME        runs NAME.exe, its output into logs\NAME.log,
//                               and undoes what it left if it was ended
//   test-report summary PASSED FAILED REPORT
//                               the report's last line; where to find it
//   test-report press-a-key     the line before the window waits for a key
// The report goes to standard output, in UTF-8 with CR LF line ends, in
// English. What the user should see at once goes to standard error, in
// Japanese and then in English, as the users who run the kit read Japanese:
// run-tests.cmd itself stays ASCII, since cmd reads a script in the
// console's code page.
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "GtestLog.h"
#include "KernelHandle.h"
#include "KitText.h"
#include "KitVersion.h"
#include "LeftBehind.h"
#include "WindowsName.h"

namespace {

// As ctest's bound for each program.
constexpr unsigned kDefaultLimitSeconds = 600;

void Print(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

// To the console as UTF-16 (WriteConsoleW), which shows Japanese and any
// name whatever the console's code page; redirected, as UTF-8 bytes.
void Say(const std::string& text)
{
    HANDLE console = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0, written = 0;
    if (GetConsoleMode(console, &mode)) {
        const std::wstring wide = Widen(text);
        WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        return;
    }
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
}

template <typename F>
F Export(const wchar_t* module, const char* name)
{
    HMODULE handle = GetModuleHandleW(module);
    if (!handle)
        handle = LoadLibraryW(module);
    return handle ? reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(handle, name))) : nullptr;
}

std::string Hex(unsigned value)
{
    char text[16];
    std::snprintf(text, sizeof text, "0x%04X", value);
    return text;
}

std::string SystemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring message = text ? text : L"";
    LocalFree(text);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return "error " + std::to_string(error) + (message.empty() ? "" : ": " + Narrow(message));
}

std::wstring KitFolder()
{
    std::wstring path(32768, L'\0');
    path.resize(GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size())));
    return path.substr(0, path.find_last_of(L'\\') + 1);
}

unsigned LimitSeconds()
{
    const char* text = std::getenv("TOMELO_TEST_TIMEOUT");
    if (!text || !*text)
        return kDefaultLimitSeconds;
    char* end = nullptr;
    const unsigned long value = std::strtoul(text, &end, 10);
    return *end == '\0' && value > 0 && value <= 86400 ? static_cast<unsigned>(value) : kDefaultLimitSeconds;
}

// ---- the facts

const char* MachineName(USHORT machine)
{
    switch (machine) {
    case IMAGE_FILE_MACHINE_AMD64: return "x64";
    case IMAGE_FILE_MACHINE_I386: return "x86";
    case 0xAA64: return "ARM64";  // IMAGE_FILE_MACHINE_ARM64
    case IMAGE_FILE_MACHINE_ARMNT: return "ARM";
    default: return "other";
    }
}

const char* ArchitectureName(WORD architecture)
{
    switch (architecture) {
    case PROCESSOR_ARCHITECTURE_AMD64: return "x64";
    case PROCESSOR_ARCHITECTURE_INTEL: return "x86";
    case 12: return "ARM64";  // PROCESSOR_ARCHITECTURE_ARM64
    default: return "other";
    }
}

// The machine that Windows itself runs on. GetNativeSystemInfo tells an x64
// program emulated on an ARM64 PC that the machine is x64; IsWow64Process2
// (Windows 10 1511 and later) tells the truth.
std::string WindowsArchitecture()
{
    using IsWow64Process2Fn = BOOL(WINAPI*)(HANDLE, USHORT*, USHORT*);
    if (auto isWow64 = Export<IsWow64Process2Fn>(L"kernel32.dll", "IsWow64Process2")) {
        USHORT process = 0, native = 0;
        if (isWow64(GetCurrentProcess(), &process, &native))
            return std::string(MachineName(native)) + " (IsWow64Process2)";
    }
    SYSTEM_INFO info{};
    GetNativeSystemInfo(&info);
    return std::string(ArchitectureName(info.wProcessorArchitecture)) + " (GetNativeSystemInfo)";
}

std::wstring RegistryText(HKEY key, const wchar_t* name)
{
    wchar_t value[256] = {};
    DWORD size = sizeof value - sizeof(wchar_t), type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size) != ERROR_SUCCESS ||
        type != REG_SZ)
        return {};
    return value;
}

// Windows 10 and 11 are both 10.0: the build tells them apart, the product
// type a server, and the display version (23H2) and the build's revision
// (UBR) say which update.
std::string WindowsVersion()
{
    using RtlGetVersionFn = LONG(WINAPI*)(OSVERSIONINFOEXW*);
    OSVERSIONINFOEXW version{};
    version.dwOSVersionInfoSize = sizeof version;
    if (auto get = Export<RtlGetVersionFn>(L"ntdll.dll", "RtlGetVersion"))
        get(&version);
    WindowsRelease release;
    release.major = version.dwMajorVersion;
    release.minor = version.dwMinorVersion;
    release.build = version.dwBuildNumber;
    release.server = version.wProductType != 0 && version.wProductType != VER_NT_WORKSTATION;
    std::string text = std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) +
                       " build " + std::to_string(version.dwBuildNumber);
    HKEY key = nullptr;
    // Read only; the 64-bit view, also from the 32-bit kit.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion", 0,
                      KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) == ERROR_SUCCESS) {
        DWORD ubr = 0, size = sizeof ubr, type = 0;
        if (RegQueryValueExW(key, L"UBR", nullptr, &type, reinterpret_cast<BYTE*>(&ubr), &size) == ERROR_SUCCESS &&
            type == REG_DWORD)
            text += "." + std::to_string(ubr);
        release.productName = Narrow(RegistryText(key, L"ProductName"));
        release.displayVersion = Narrow(RegistryText(key, L"DisplayVersion"));
        if (release.displayVersion.empty())
            release.displayVersion = Narrow(RegistryText(key, L"ReleaseId"));  // before 20H2
        RegCloseKey(key);
    }
    if (version.szCSDVersion[0])
        text += " " + Narrow(version.szCSDVersion);
    const std::string name = WindowsName(release);
    return text + (name.empty() ? "" : " (" + name + ")");
}

// Whether the programs run elevated: some of what the tests see (a mapped
// drive, the user's folders) differs for an administrator's full token.
std::string Elevation()
{
    KernelHandle token;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, token.Put()))
        return "unknown (" + SystemMessage(GetLastError()) + ")";
    TOKEN_ELEVATION elevation{};
    TOKEN_ELEVATION_TYPE type = TokenElevationTypeDefault;
    DWORD size = 0;
    if (!GetTokenInformation(token.Get(), TokenElevation, &elevation, sizeof elevation, &size))
        return "unknown (" + SystemMessage(GetLastError()) + ")";
    GetTokenInformation(token.Get(), TokenElevationType, &type, sizeof type, &size);
    const char* kind = type == TokenElevationTypeFull      ? "the full token of an administrator (run as administrator)"
                       : type == TokenElevationTypeLimited ? "an administrator's token as UAC filters it"
                                                           : "a token that UAC does not split";
    return std::string(elevation.TokenIsElevated ? "yes" : "no") + ", " + kind;
}

// The temporary folder as the test programs get it (GetTempPath, which may
// give 8.3 aliases), and its long form where that differs.
std::string TemporaryFolder()
{
    wchar_t temp[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, temp);
    if (length == 0 || length > MAX_PATH)
        return "none (" + SystemMessage(GetLastError()) + ")";
    std::wstring text(32768, L'\0');
    text.resize(GetLongPathNameW(temp, text.data(), static_cast<DWORD>(text.size())));
    std::string out = Narrow(temp);
    if (!text.empty() && text != temp)
        out += " (long form " + Narrow(text) + ")";
    return out;
}

const char* CalendarName(int calendar)
{
    switch (calendar) {
    case CAL_GREGORIAN: return "Gregorian";
    case CAL_GREGORIAN_US: return "Gregorian (US English)";
    case CAL_JAPAN: return "Japanese era";
    case CAL_TAIWAN: return "Taiwan";
    case CAL_KOREA: return "Korean Tangun era";
    case CAL_HIJRI: return "Hijri";
    case CAL_THAI: return "Thai Buddhist";
    case CAL_HEBREW: return "Hebrew";
    case CAL_GREGORIAN_ME_FRENCH: return "Gregorian (Middle East French)";
    case CAL_GREGORIAN_ARABIC: return "Gregorian (Arabic)";
    case CAL_GREGORIAN_XLIT_ENGLISH: return "Gregorian (transliterated English)";
    case CAL_GREGORIAN_XLIT_FRENCH: return "Gregorian (transliterated French)";
    case 23: return "Um Al-Qura";  // CAL_UMALQURA
    default: return "other";
    }
}

std::string Locale()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    wchar_t calendar[16] = {};
    GetLocaleInfoEx(name, LOCALE_ICALENDARTYPE, calendar, 16);
    const int type = _wtoi(calendar);
    return Narrow(name) + ", calendar " + std::to_string(type) + " " + CalendarName(type);
}

using DpiForMonitorFn = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
struct DpiWalk {
    DpiForMonitorFn dpiFor;
    int system;
    std::string text;
};

// A named CALLBACK, not a lambda: a 32-bit lambda is not __stdcall.
BOOL CALLBACK EachMonitor(HMONITOR monitor, HDC, RECT* area, LPARAM data)
{
    auto& w = *reinterpret_cast<DpiWalk*>(data);
    UINT x = 0, y = 0;
    std::string dpi;
    if (w.dpiFor && SUCCEEDED(w.dpiFor(monitor, 0 /* MDT_EFFECTIVE_DPI */, &x, &y)))
        dpi = std::to_string(x);
    else
        dpi = std::to_string(w.system) + " (the system's)";
    w.text += "; " + std::to_string(area->right - area->left) + "x" + std::to_string(area->bottom - area->top) + " at " +
              std::to_string(area->left) + "," + std::to_string(area->top) + ": " + dpi;
    return TRUE;
}

// Each monitor's own dpi needs a process that is aware of it (else Windows
// gives 96, or the system's); GetDpiForMonitor is Windows 8.1's, from
// shcore.dll, so both are looked up.
std::string Dpis()
{
    using ContextFn = BOOL(WINAPI*)(HANDLE);
    using AwarenessFn = HRESULT(WINAPI*)(int);
    const auto perMonitorV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
    auto context = Export<ContextFn>(L"user32.dll", "SetProcessDpiAwarenessContext");
    if (!context || !context(perMonitorV2)) {
        auto awareness = Export<AwarenessFn>(L"shcore.dll", "SetProcessDpiAwareness");
        if (!awareness || FAILED(awareness(2)))  // PROCESS_PER_MONITOR_DPI_AWARE
            SetProcessDPIAware();
    }
    HDC screen = GetDC(nullptr);
    const int system = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);

    DpiWalk walk{Export<DpiForMonitorFn>(L"shcore.dll", "GetDpiForMonitor"), system, {}};
    EnumDisplayMonitors(nullptr, nullptr, EachMonitor, reinterpret_cast<LPARAM>(&walk));
    return "system " + std::to_string(system) + (walk.text.empty() ? "; no monitor" : walk.text);
}

std::string Now()
{
    SYSTEMTIME local{}, utc{};
    GetLocalTime(&local);
    GetSystemTime(&utc);
    char text[64];
    std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u local, %02u:%02u UTC", local.wYear, local.wMonth,
                  local.wDay, local.wHour, local.wMinute, local.wSecond, utc.wHour, utc.wMinute);
    return text;
}

// The report's head, also shown on the console.
int Facts()
{
    std::string facts;
    const auto Print = [&facts](const std::string& line) { facts += line; };
    Print("Tomelo test kit " TOMELO_KIT_VERSION " (commit " TOMELO_KIT_COMMIT ")\r\n");
    Print("Date: " + Now() + "\r\n");
    using WineVersionFn = const char*(__cdecl*)();
    const auto wine = Export<WineVersionFn>(L"ntdll.dll", "wine_get_version");
    Print("System: " + (wine ? "Wine " + std::string(wine()) + " (not Windows itself)" : std::string("Windows")) +
          "\r\n");
    Print("Windows version: " + WindowsVersion() + "\r\n");
    Print("Architecture: Windows " + WindowsArchitecture() + ", test programs " + (sizeof(void*) == 8 ? "x64" : "x86") +
          "\r\n");
    Print("ANSI code page: " + std::to_string(GetACP()) + ", OEM code page: " + std::to_string(GetOEMCP()) + "\r\n");
    const LANGID ui = GetUserDefaultUILanguage();
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    LCIDToLocaleName(MAKELCID(ui, SORT_DEFAULT), name, LOCALE_NAME_MAX_LENGTH, 0);
    Print("UI language: " + Narrow(name) + " (" + Hex(ui) + ")\r\n");
    Print("User locale: " + Locale() + "\r\n");
    Print("dpi: " + Dpis() + "\r\n");
    const char* myFolders = std::getenv("TOMELO_TESTS_USE_MY_FOLDERS");
    Print(std::string("TOMELO_TESTS_USE_MY_FOLDERS: ") +
          (myFolders ? "\"" + std::string(myFolders) + "\"" : std::string("not set")) + "\r\n");
    Print("Time limit per program: " + std::to_string(LimitSeconds()) + " s (TOMELO_TEST_TIMEOUT)\r\n");
    Print("Elevated: " + Elevation() + "\r\n");
    Print("Temporary folder: " + TemporaryFolder() + "\r\n");
    Print("Kit folder: " + Narrow(KitFolder()) + "\r\n");
    // The report holds Japanese (failure messages): a BOM lets Notepad and
    // the mail programs it is attached to read it as UTF-8.
    ::Print("\xEF\xBB\xBF" + facts);
    Say(facts);
    return 0;
}

// ---- the programs

// Starts a program suspended, its output (standard output and error) into
// `output`; it inherits no other handle, so that nothing it leaves running
// holds the console's pipe.
bool StartSuspended(const std::wstring& program, HANDLE output, HANDLE input, PROCESS_INFORMATION& started,
                    DWORD& error)
{
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOEXW info{};
    info.StartupInfo.cb = sizeof info;
    info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    info.StartupInfo.hStdInput = input;
    info.StartupInfo.hStdOutput = output;
    info.StartupInfo.hStdError = output;
    HANDLE inherited[2] = {output, input};
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> list(size);
    auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(list.data());
    DWORD flags = CREATE_SUSPENDED;
    if (size && InitializeProcThreadAttributeList(attributes, 1, 0, &size) &&
        UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited,
                                  nullptr, nullptr)) {
        info.lpAttributeList = attributes;
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    }
    const std::wstring folder = KitFolder();
    const BOOL ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, flags, nullptr,
                                   folder.c_str(), &info.StartupInfo, &started);
    error = ok ? 0 : GetLastError();
    if (info.lpAttributeList)
        DeleteProcThreadAttributeList(attributes);
    return ok;
}

KernelHandle OpenNul()
{
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    return KernelHandle(
        CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit, OPEN_EXISTING, 0, nullptr));
}

std::string ReadFileBytes(const std::wstring& path)
{
    KernelHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                  nullptr, OPEN_EXISTING, 0, nullptr));
    std::string bytes;
    if (!file)
        return bytes;
    char chunk[65536];
    DWORD got = 0;
    while (ReadFile(file.Get(), chunk, sizeof chunk, &got, nullptr) && got > 0)
        bytes.append(chunk, got);
    return bytes;
}

std::string Indented(const std::string& text)
{
    std::string out = "      ";
    for (char c : text)
        out += c == '\n' ? std::string("\r\n      ") : std::string(1, c);
    return out + "\r\n";
}

// Why a program of the kit may not start. cmd and this program start them
// with CreateProcess, which the mark of the web does not stop: unblocking
// the zip is no help here, and only lets run-tests.cmd itself open without
// a warning.
const char* const kCannotStart =
    "Windows がテスト プログラムの起動を許しませんでした。次の順に確かめてください。\r\n"
    "1. スマート アプリ コントロール（Windows 11）は署名のないプログラムを止め、個別に許可できません。"
    "オフの PC で実行してください。\r\n"
    "2. Microsoft Defender などのウイルス対策ソフトが止めたり隔離したりしていないか"
    "（Windows セキュリティ →「ウイルスと脅威の防止」→「保護の履歴」）。\r\n"
    "3. ダウンロードが壊れていないか。zip を配布元の SHA256SUMS と照らし"
    "（certutil -hashfile <zip> SHA256）、展開し直してください。\r\n"
    "Windows did not let the test programs start. Check, in this order:\r\n"
    "1. Smart App Control (Windows 11) blocks unsigned programs and cannot be told to allow one: run the kit on\r\n"
    "   a PC where it is off.\r\n"
    "2. Microsoft Defender or another antivirus may have blocked or quarantined it (Windows Security, Virus &\r\n"
    "   threat protection, Protection history).\r\n"
    "3. The download may be damaged: check the zip against SHA256SUMS (certutil -hashfile <zip> SHA256) and\r\n"
    "   unpack it again.\r\n";

const char* const kCannotWrite =
    "このフォルダにテスト プログラムが書き込めません。「コントロールされたフォルダー アクセス」"
    "（Windows セキュリティ →「ランサムウェア防止」）は、ドキュメント、デスクトップ、ピクチャに"
    "知らないプログラムを書き込ませません。その外のフォルダ（C:\\tomelo-tests など）に展開して"
    "実行するか、その設定で test-report.exe を許可してください。\r\n"
    "The test programs cannot write into this folder. Controlled Folder Access (Windows Security, Ransomware\r\n"
    "protection) keeps unknown programs out of Documents, Desktop and Pictures: unpack the kit into a folder\r\n"
    "outside them (for example C:\\tomelo-tests) and run it there, or allow test-report.exe in its settings.\r\n";

const char* const kNoTestsRan = "テストは実行しませんでした。\r\nNo tests ran.\r\n";

// Whether each program can be started here and its output written beside
// it; says what to do when not. 0: all can; 3: said why not.
int Check(int count, char** names)
{
    const std::wstring folder = KitFolder();
    const std::wstring probe = folder + L"logs\\check.log";
    CreateDirectoryW((folder + L"logs").c_str(), nullptr);
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    KernelHandle output(
        CreateFileW(probe.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, 0, nullptr));
    if (!output) {
        Say("Cannot write " + Narrow(probe) + " (" + SystemMessage(GetLastError()) + ").\r\n" + kCannotWrite +
            kNoTestsRan);
        return 3;
    }
    KernelHandle nul = OpenNul();
    int status = 0;
    for (int i = 0; i < count; ++i) {
        const std::wstring program = folder + Widen(names[i]) + L".exe";
        PROCESS_INFORMATION started{};
        DWORD error = 0;
        if (!StartSuspended(program, output.Get(), nul.Get(), started, error)) {
            Say("Cannot start " + Narrow(program) + " (" + SystemMessage(error) + ").\r\n");
            status = 3;
            continue;
        }
        // It never ran: ended before its first instruction.
        TerminateProcess(started.hProcess, 0);
        WaitForSingleObject(started.hProcess, 10000);
        CloseHandle(started.hThread);
        CloseHandle(started.hProcess);
    }
    output.Reset();
    DeleteFileW(probe.c_str());
    if (status)
        Say(std::string(kCannotStart) + kNoTestsRan);
    return status;
}

// Ends a program that outran its limit, and every process of its job, and
// waits for them all: what they hold open would keep what they left from
// being undone.
void EndAll(HANDLE job, HANDLE process)
{
    std::deque<KernelHandle> members;
    if (job) {
        struct {
            JOBOBJECT_BASIC_PROCESS_ID_LIST list;
            ULONG_PTR more[255];
        } ids{};
        ids.list.NumberOfAssignedProcesses = 256;
        if (QueryInformationJobObject(job, JobObjectBasicProcessIdList, &ids, sizeof ids, nullptr)) {
            for (DWORD i = 0; i < ids.list.NumberOfProcessIdsInList && i < 256; ++i)
                members.emplace_back(OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(ids.list.ProcessIdList[i])));
        }
        TerminateJobObject(job, ERROR_TIMEOUT);
    }
    TerminateProcess(process, ERROR_TIMEOUT);
    WaitForSingleObject(process, 30000);
    for (const KernelHandle& member : members) {
        if (member)
            WaitForSingleObject(member.Get(), 30000);
    }
}

// Undoes what the program's record leaves open, newest first: a program
// ended at its limit (or by a crash) ran none of its destructors. Writes
// each to the report; gives how many were undone and how many stay.
std::pair<int, int> UndoLeftBehind(const std::wstring& recordPath)
{
    const std::vector<LeftThing> open = Outstanding(ReadFileBytes(recordPath));
    int undone = 0, stayed = 0;
    for (auto thing = open.rbegin(); thing != open.rend(); ++thing) {
        if (Undo(*thing)) {
            ++undone;
            Print("  left behind, undone: " + Describe(*thing) + "\r\n");
        } else {
            ++stayed;
            Print("  left behind, could not be undone: " + Describe(*thing) + "\r\n");
        }
    }
    DeleteFileW(recordPath.c_str());
    return {undone, stayed};
}

// Runs one program under the limit, its output into logs\NAME.log; writes
// its part of the report. 0 when it passed.
int Run(const std::string& name)
{
    const std::wstring folder = KitFolder();
    const std::wstring program = folder + Widen(name) + L".exe";
    const std::wstring logPath = folder + L"logs\\" + Widen(name) + L".log";
    const std::wstring recordPath = folder + L"logs\\" + Widen(name) + L".record";
    const std::string logName = "logs\\" + name + ".log";
    const unsigned limit = LimitSeconds();

    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    KernelHandle output(CreateFileW(logPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                                    CREATE_ALWAYS, 0, nullptr));
    if (!output) {
        const std::string why = "cannot write " + Narrow(logPath) + ": " + SystemMessage(GetLastError());
        Print(name + ": FAILED (" + why + ")\r\n");
        Say("      失敗: ログを書き込めません。\r\n      FAILED: " + why + "\r\n");
        return 1;
    }
    // The tests write what they make on the PC into this record, which
    // the program and every process that it starts inherit.
    DeleteFileW(recordPath.c_str());
    SetEnvironmentVariableW(kRecordVariable, recordPath.c_str());
    KernelHandle nul = OpenNul();
    PROCESS_INFORMATION started{};
    DWORD error = 0;
    if (!StartSuspended(program, output.Get(), nul.Get(), started, error)) {
        const std::string why = "it did not start: " + SystemMessage(error);
        Print(name + ": FAILED (" + why + ")\r\n");
        Say("      失敗: 起動しませんでした。\r\n      FAILED: " + why + "\r\n" + kCannotStart);
        return 1;
    }
    KernelHandle process(started.hProcess), thread(started.hThread);
    // A job holds the programs that the test program starts (tomelo.exe),
    // so that a program ended at the limit leaves none of them running. A
    // job inside a job needs Windows 8: on Windows 7 in a job only the test
    // program itself is ended.
    KernelHandle job(CreateJobObjectW(nullptr, nullptr));
    if (job) {
        JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
        limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
        SetInformationJobObject(job.Get(), JobObjectExtendedLimitInformation, &limits, sizeof limits);
        if (!AssignProcessToJobObject(job.Get(), process.Get()))
            job.Reset();
    }
    const ULONGLONG start = GetTickCount64();
    ResumeThread(thread.Get());
    const bool timedOut = WaitForSingleObject(process.Get(), limit * 1000) == WAIT_TIMEOUT;
    if (timedOut)
        EndAll(job.Get(), process.Get());
    const ULONGLONG took = GetTickCount64() - start;
    DWORD exitCode = 0;
    GetExitCodeProcess(process.Get(), &exitCode);
    output.Reset();

    const GtestLog log = ReadGtestLog(ReadFileBytes(logPath));
    const bool passed = !timedOut && exitCode == 0 && log.ran >= 0 && log.failures.empty();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f s", took / 1000.0);
    char byo[32];
    std::snprintf(byo, sizeof byo, "%.1f 秒", took / 1000.0);
    const std::string running = log.unfinished.test.empty() ? std::string("no test") : log.unfinished.test;
    std::string line = name + ": " + (passed ? "passed" : "FAILED") + " in " + seconds + " (";
    if (timedOut)
        line += "timed out after the limit of " + std::to_string(limit) + " s, in " + running + ", and ended";
    else
        line += "exit code " + ExitCodeText(exitCode);
    if (log.ran >= 0)
        line += "; " + std::to_string(log.ran) + " tests ran, " + std::to_string(log.passed) + " passed, " +
                std::to_string(log.failures.size()) + " failed, " + std::to_string(log.skips.size()) + " skipped";
    else if (!timedOut)
        line += "; it ended before its summary";
    Print(line + ")\r\n");
    const auto [undone, stayed] = UndoLeftBehind(recordPath);
    for (const GtestOutcome& f : log.failures)
        Print("  failed: " + f.test + "\r\n" + Indented(f.message));
    if (!log.unfinished.test.empty())
        Print(std::string(timedOut ? "  timed out in: " : "  did not finish: ") + log.unfinished.test + "\r\n" +
              Indented(log.unfinished.message));
    for (const GtestOutcome& s : log.skips)
        Print("  skipped: " + s.test + "\r\n" + Indented(s.message));

    std::string said;
    if (passed) {
        said = "      成功（" + std::string(byo) + "）\r\n      passed in " + seconds + "\r\n";
    } else if (timedOut) {
        said = "      失敗: 制限時間 " + std::to_string(limit) + " 秒を過ぎたので終了させました（実行中のテスト: " +
               running + "。制限時間は TOMELO_TEST_TIMEOUT で変えられます）。" + logName + " を見てください。\r\n" +
               "      FAILED in " + seconds + ": timed out in " + running + " (the limit is " +
               std::to_string(limit) + " s, TOMELO_TEST_TIMEOUT); see " + logName + "\r\n";
    } else {
        said = "      失敗（" + std::string(byo) + "、終了コード " + ExitCodeText(exitCode) + "）。" + logName +
               " を見てください。\r\n      FAILED in " + seconds + ", exit code " + ExitCodeText(exitCode) +
               "; see " + logName + "\r\n";
    }
    if (undone)
        said += "      テストが残したもの " + std::to_string(undone) + " 件を元に戻しました（レポートに記載）。\r\n" +
                "      undid " + std::to_string(undone) + " things that it left (listed in the report)\r\n";
    if (stayed)
        said += "      テストが残したもの " + std::to_string(stayed) + " 件を元に戻せませんでした（レポートに記載）。\r\n" +
                "      could not undo " + std::to_string(stayed) + " things that it left (listed in the report)\r\n";
    Say(said);
    return passed ? 0 : 1;
}

// The report's last line, and on the console where the report is.
int Summary(const std::string& passed, const std::string& failed, const std::string& report)
{
    Print("\r\nTest programs: " + passed + " passed, " + failed + " failed\r\n");
    const std::string folder = Narrow(KitFolder());
    const std::string path = folder + report;
    const std::string logs = folder + "logs";
    Say("\r\nテスト プログラム: 成功 " + passed + "、失敗 " + failed + "\r\n" + "Test programs: " + passed +
        " passed, " + failed + " failed\r\n\r\n" + "レポートは \"" + path + "\"、各プログラムの出力は \"" + logs +
        "\" にあります。不具合を報告するときは、このレポートを添付してください。\r\n" + "The report is \"" + path +
        "\" and each program's output is in \"" + logs + "\". Attach the report to a fault report.\r\n");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // CR LF as written: a text-mode stdout would make "\r\n" CR CR LF.
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "facts" && argc == 2)
        return Facts();
    if (command == "check" && argc >= 3)
        return Check(argc - 2, argv + 2);
    if (command == "run" && argc == 3)
        return Run(argv[2]);
    if (command == "summary" && argc == 5)
        return Summary(argv[2], argv[3], argv[4]);
    if (command == "press-a-key" && argc == 2) {
        Say("何かキーを押すと、このウィンドウを閉じます。\r\nPress a key to close this window.\r\n");
        return 0;
    }
    std::fputs("usage: test-report facts | test-report check NAME... | test-report run NAME\n"
               "       test-report summary PASSED FAILED REPORT | test-report press-a-key\n",
               stderr);
    return 2;
}
