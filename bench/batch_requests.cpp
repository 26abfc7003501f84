// tomelo.exe's batch with one kind of its requests taken out, to find by
// measurement which one costs more per item as the batch grows. The kind
// is named by TOMELO_BENCH_WITHOUT:
//   long-names   the long-name search (and the folder listings that stand in
//                for it) answers with the name as given
//   attributes   an item's attributes say "a file" (the date folder's are
//                still asked)
//   clock        the clock is read once for the batch
//   copy         the shell's copy reports success and copies nothing
//   owner        the shell's dialogs are owned by a hidden window of their
//                own, not by the application's window with its taskbar
//                button
// Anything else takes nothing out. Every request that remains is timed
// (bench/RequestTimes.h). bench/batch_requests.sh runs it.
#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>

#include "Application.h"
#include "Forwarding.h"
#include "ListingLongNameFinder.h"
#include "PathParts.h"
#include "RequestTimes.h"
#include "Startup.h"
#include "WinClock.h"
#include "WinFileNames.h"
#include "WinFolderLister.h"
#include "WinLongNameFinder.h"
#include "WinSystem.h"

namespace {

// The name the bench gives its date folder.
constexpr char kDateFolder[] = "dated";

RequestTimes times;

class BenchFiles final : public ForwardingFileSystem {
public:
    BenchFiles(FileSystem& inner, bool attributes, bool copies)
        : ForwardingFileSystem(inner), attributes_(attributes), copies_(copies)
    {
    }
    std::uint32_t FileAttributes(const std::string& path) override
    {
        const bool dateFolder = ExtractFileName(path) == kDateFolder;
        if (!attributes_ && !dateFolder)
            return 0x20;   // FILE_ATTRIBUTE_ARCHIVE: a file
        const LARGE_INTEGER since = RequestTimes::Now();
        const std::uint32_t attributes = ForwardingFileSystem::FileAttributes(path);
        times.Add(dateFolder ? "date-folder-attributes" : "attributes", since);
        return attributes;
    }
    bool MakeDirectory(const std::string& path) override
    {
        const LARGE_INTEGER since = RequestTimes::Now();
        const bool made = ForwardingFileSystem::MakeDirectory(path);
        times.Add("make-folder", since);
        return made;
    }
    // Without copies the date folder stays empty: kept, it shows the
    // launcher that the batch ran to its end.
    bool RemoveEmptyFolder(const std::string& path) override
    {
        return copies_ && ForwardingFileSystem::RemoveEmptyFolder(path);
    }

private:
    bool attributes_;
    bool copies_;
};

class BenchCopier final : public ForwardingCopier {
public:
    BenchCopier(Copier& inner, bool copy) : ForwardingCopier(inner), copy_(copy) {}
    ShellResult FileOperation(const ShellRequest& request) override
    {
        if (!copy_)
            return ShellResult{0, false};
        const LARGE_INTEGER since = RequestTimes::Now();
        const ShellResult result = ForwardingCopier::FileOperation(request);
        times.Add("copy", since);
        return result;
    }

private:
    bool copy_;
};

class BenchFinder final : public LongNameFinder {
public:
    explicit BenchFinder(bool search) : search_(search) {}
    LongName Find(const std::string& path) override
    {
        if (!search_)
            return LongName{LongName::Status::Found, ExtractFileName(path)};
        const LARGE_INTEGER since = RequestTimes::Now();
        LongName found = inner_.Find(path);
        times.Add("long-names", since);
        return found;
    }

private:
    bool search_;
    // As the program searches.
    WinLongNameFinder oneByOne_;
    WinFolderLister lister_;
    ListingLongNameFinder inner_{oneByOne_, lister_};
};

class TimedClock final : public Clock {
public:
    DateTime Now() const override
    {
        const LARGE_INTEGER since = RequestTimes::Now();
        const DateTime now = inner_.Now();
        times.Add("clock", since);
        return now;
    }

private:
    WinClock inner_;
};

class OnceReadClock final : public Clock {
public:
    DateTime Now() const override { return now_; }

private:
    DateTime now_ = WinClock().Now();
};

} // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int)
{
    const char* without = std::getenv("TOMELO_BENCH_WITHOUT");
    const std::string out = without ? without : "";
    TApplication application;
    const HWND hidden = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    WinSystem machine(out == "owner" ? hidden : application.Handle(), application.ExeName());
    const System& sys = machine.Get();
    BenchFiles files(sys.files, out != "attributes", out != "copy");
    BenchCopier copier(sys.copier, out != "copy");
    BenchFinder finder(out != "long-names");
    TimedClock everyRead;
    OnceReadClock onceRead;
    const Clock& clock = out == "clock" ? static_cast<const Clock&>(onceRead) : everyRead;
    const System bench{{clock, sys.formatSettings}, files, copier, sys.reporter, sys.profiles, sys.exeName};
    int items = 0;
    LPWSTR* args = CommandLineToArgvW(GetCommandLineW(), &items);
    LocalFree(args);
    WinFileNames names;
    const int result = RunTomelo(application, bench, names, finder, GetCommandLineW());
    times.Write(items - 1);
    return result;
}
