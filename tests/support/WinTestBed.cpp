#include "WinTestBed.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <fstream>

#include <sddl.h>

#include "FindHandle.h"
#include "KernelHandle.h"
#include "LeftBehind.h"

namespace {

// The temporary folder in its long form, with its closing separator. Hosted
// Windows runners give %TEMP% by an 8.3 alias (C:\Users\RUNNER~1\...),
// while the program turns every argument into its long form: the tests'
// paths, made from this folder, must be long too to compare with its own.
std::wstring LongTemporaryFolder()
{
    wchar_t base[MAX_PATH + 1] = {};
    GetTempPathW(MAX_PATH + 1, base);
    std::wstring folder = LongForm(base);
    // A folder that cannot be read stays as given: making the run's folder
    // in it fails, as it would have.
    if (folder.empty())
        return base;
    if (folder.back() != L'\\')
        folder += L'\\';
    return folder;
}

// Every temporary folder of a test run lies in one of the run's own, so that
// a run that is stopped leaves that one folder behind at most.
class RunFolder {
public:
    RunFolder()
    {
        path_ = LongTemporaryFolder() + kRunFolderPrefix + std::to_wstring(GetCurrentProcessId()) + L"\\";
        CreateDirectoryW(path_.c_str(), nullptr);
        RecordMade({LeftThing::Kind::Folder, path_, {}});
    }
    ~RunFolder()
    {
        RemoveFolderTree(path_);
        RecordUndone({LeftThing::Kind::Folder, path_, {}});
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;
    const std::wstring& Path() const { return path_; }

private:
    std::wstring path_;
};

const std::wstring& RunFolderPath()
{
    static const RunFolder folder;
    return folder.Path();
}

} // namespace

std::wstring LongForm(const std::wstring& path)
{
    std::wstring out(32768, L'\0');
    const DWORD length = GetLongPathNameW(path.c_str(), out.data(), static_cast<DWORD>(out.size()));
    out.resize(length < out.size() ? length : 0);
    return out;
}

TempFolder::TempFolder()
{
    static unsigned counter = 0;
    for (;;) {
        wide_ = RunFolderPath() + std::to_wstring(++counter) + L"\\";
        if (CreateDirectoryW(wide_.c_str(), nullptr))
            break;
        // No temporary folder at all: every test would fail, none should hang.
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            std::fprintf(stderr, "cannot make a temporary folder in %ls (error %lu)\n", RunFolderPath().c_str(),
                         GetLastError());
            std::abort();
        }
    }
}

TempFolder::~TempFolder()
{
    RemoveFolderTree(wide_);
}

namespace {

using UnixFileName = char*(CDECL*)(const wchar_t*);
using DosFileName = wchar_t*(CDECL*)(const char*);

// Wine's kernel32 gives the host's path of a Windows path and back; Windows
// has neither.
template <typename Function>
Function WineFunction(const char* name)
{
    return reinterpret_cast<Function>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), name)));
}

std::string UnixPath(const std::wstring& path)
{
    const auto toUnix = WineFunction<UnixFileName>("wine_get_unix_file_name");
    char* unix = toUnix ? toUnix(path.c_str()) : nullptr;
    if (!unix)
        return {};
    std::string result(unix);
    HeapFree(GetProcessHeap(), 0, unix);
    return result;
}

// Starts a program (a host's program too, under Wine) without waiting: Wine
// gives no handle to wait on for a host's process.
bool Start(const std::wstring& program, std::wstring commandLine)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &process))
        return false;
    if (process.hProcess)
        CloseHandle(process.hProcess);
    if (process.hThread)
        CloseHandle(process.hThread);
    return true;
}

// Starts one of the host's programs (Wine runs a host's executable named by
// its Windows path) with its arguments, each quoted as Wine splits a
// command line; false when it cannot be started.
bool RunOnHost(const char* program, std::initializer_list<std::string> arguments)
{
    const auto toDos = WineFunction<DosFileName>("wine_get_dos_file_name");
    wchar_t* dos = toDos ? toDos(program) : nullptr;
    if (!dos)
        return false;
    const std::wstring path(dos);
    HeapFree(GetProcessHeap(), 0, dos);
    std::wstring line = Utf8ToWide(std::strrchr(program, '/') + 1);
    for (const std::string& argument : arguments)
        line += L" \"" + Utf8ToWide(argument) + L"\"";
    return Start(path, line);
}

// Waits, with a bound, for a path to be there or to be gone.
bool WaitFor(const std::wstring& path, bool there)
{
    for (int i = 0; i < 500; ++i) {
        if (Exists(path) == there)
            return true;
        Sleep(20);
    }
    return false;
}

} // namespace

FolderLink::FolderLink(std::wstring link, const std::wstring& target, Kind kind) : link_(std::move(link))
{
    if (RunsUnderWine()) {
        const std::string unixLink = UnixPath(link_);
        const std::string unixTarget = UnixPath(target);
        onHost_ = !unixLink.empty() && !unixTarget.empty();
        if (!onHost_ || !RunOnHost("/bin/ln", {"-s", unixTarget, unixLink}) || !WaitFor(link_, true))
            failure_ = "the host's ln made no link " + WideToUtf8(link_);
        return;
    }
    if (kind == Kind::Any &&
        CreateSymbolicLinkW(link_.c_str(), target.c_str(),
                            SYMBOLIC_LINK_FLAG_DIRECTORY | SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        Exists(link_))
        return;
    // No right to make a symbolic link: a junction needs none.
    wchar_t system[MAX_PATH] = {};
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring cmd = std::wstring(system) + L"\\cmd.exe";
    if (!Start(cmd, L"cmd.exe /c mklink /J \"" + link_ + L"\" \"" + target + L"\"") || !WaitFor(link_, true))
        failure_ = "neither a symbolic link nor a junction could be made at " + WideToUtf8(link_);
}

FolderLink::~FolderLink()
{
    if (!failure_.empty())
        return;
    if (onHost_) {
        // Wine's RemoveDirectoryW looks into the folder the symlink leads to.
        RunOnHost("/bin/rm", {UnixPath(link_)});
    } else {
        // A link's folder goes alone, never what it leads to.
        RemoveDirectoryW(link_.c_str());
    }
    WaitFor(link_, false);
}

bool DenyListingThrough(const std::wstring& link)
{
    // The link's own object, opened without following it.
    const KernelHandle file(CreateFileW(link.c_str(), READ_CONTROL | WRITE_DAC,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return false;
    // Protected, so that nothing is inherited into it; set on the handle
    // alone, so that nothing is passed on to what it leads to.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(D;;0x1;;;WD)(A;;FA;;;WD)", SDDL_REVISION_1,
                                                              &descriptor, nullptr))
        return false;
    const bool set = SetKernelObjectSecurity(file.Get(), DACL_SECURITY_INFORMATION, descriptor) != FALSE;
    LocalFree(descriptor);
    return set;
}

void WriteBytes(const std::wstring& path, const std::string& bytes)
{
    std::ofstream out(std::filesystem::path(path), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool SetWriteTime(const std::wstring& path, const FILETIME& written)
{
    // Backup semantics open a folder as well as a file.
    const KernelHandle item(CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                        nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return item && SetFileTime(item.Get(), nullptr, nullptr, &written);
}

bool SetLocalWriteTime(const std::wstring& path, const SYSTEMTIME& local)
{
    SYSTEMTIME utc{};
    FILETIME written{};
    return TzSpecificLocalTimeToSystemTime(nullptr, &local, &utc) && SystemTimeToFileTime(&utc, &written) &&
           SetWriteTime(path, written);
}

bool IsFolder(const std::wstring& path)
{
    const DWORD a = GetFileAttributesW(path.c_str());
    return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

std::wstring PathMessageW(const char* sentence, const std::wstring& path)
{
    return Utf8ToWide(PathMessage(sentence, WideToUtf8(path)));
}
