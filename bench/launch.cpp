// Times two programs against each other inside Wine, from CreateProcessW to
// the end of the wait on the child (the wine launcher outside sees a
// program's end only in steps of about 50 ms). Rounds alternate; after each
// run a folder is removed, so that every run makes the same copies.
// Usage: launch ROUNDS FOLDER-TO-REMOVE "COMMAND A" "COMMAND B"
//        launch --window ROUNDS "COMMAND A" "COMMAND B"
//        launch --phases ROUNDS "COMMAND A" "COMMAND B"
// The second form times each program until its window is visible with its
// first paint done (the process idle for input), then ends it.
// Prints each round's times and ratio, then the median ratio and its spread.
// The third does the same with bench builds that mark their phases
// (bench/startup_phases.cpp) and prints each program's median time per
// phase.
#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "StartupPhaseRecord.h"

namespace {

// A child started, with the counter read just before.
struct Child {
    PROCESS_INFORMATION process{};
    LARGE_INTEGER start{};
    bool started = false;

    explicit Child(const std::wstring& commandLine)
    {
        std::wstring line = commandLine;
        STARTUPINFOW si{};
        si.cb = sizeof si;
        QueryPerformanceCounter(&start);
        started = CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &process);
    }
    ~Child()
    {
        if (started) {
            CloseHandle(process.hThread);
            CloseHandle(process.hProcess);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    double ElapsedMs() const
    {
        LARGE_INTEGER frequency, now;
        QueryPerformanceFrequency(&frequency);
        QueryPerformanceCounter(&now);
        return 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
    }
};

double RunMs(const std::wstring& commandLine)
{
    const Child child(commandLine);
    if (!child.started)
        return -1;
    WaitForSingleObject(child.process.hProcess, INFINITE);
    return child.ElapsedMs();
}

struct Search {
    DWORD process;
    bool found;
};

BOOL CALLBACK FindShownWindow(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    RECT r{};
    GetWindowRect(window, &r);
    // The application's own window has no size: only its taskbar button shows.
    if (process == search->process && IsWindowVisible(window) && r.right - r.left > 0) {
        search->found = true;
        return FALSE;
    }
    return TRUE;
}

// Until the window shows, painted; what reads the child before it ends
// gets it and the counter's reading at that moment.
using BeforeEnd = std::function<void(const Child&, std::int64_t shownAt)>;

double ShowMs(const std::wstring& commandLine, const BeforeEnd& beforeEnd = {})
{
    const Child child(commandLine);
    if (!child.started)
        return -1;
    WaitForInputIdle(child.process.hProcess, 30000);
    Search search{child.process.dwProcessId, false};
    for (int tries = 0; tries < 10000 && !search.found; ++tries) {
        EnumWindows(FindShownWindow, reinterpret_cast<LPARAM>(&search));
        if (!search.found)
            Sleep(1);
    }
    const double ms = child.ElapsedMs();
    LARGE_INTEGER shownAt;
    QueryPerformanceCounter(&shownAt);
    if (beforeEnd && search.found)
        beforeEnd(child, shownAt.QuadPart);
    TerminateProcess(child.process.hProcess, 0);
    WaitForSingleObject(child.process.hProcess, INFINITE);
    return search.found ? ms : -1;
}

void Remove(const std::wstring& folder)
{
    const std::wstring from = folder + L'\0';
    SHFILEOPSTRUCTW op{};
    op.wFunc = FO_DELETE;
    op.pFrom = from.c_str();
    op.fFlags = FOF_NO_UI;
    SHFileOperationW(&op);
}

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

void Report(const std::vector<double>& a, const std::vector<double>& b, const std::vector<double>& ratios)
{
    const auto [low, high] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("median %.1f ms : %.1f ms, median ratio %.3f (spread %.3f to %.3f over %zu rounds)\n", Median(a),
                Median(b), Median(ratios), *low, *high, ratios.size());
}

int Windows(int rounds, const wchar_t* first, const wchar_t* second)
{
    std::vector<double> a, b, ratios;
    for (int r = 0; r < rounds; ++r) {
        a.push_back(ShowMs(first));
        b.push_back(ShowMs(second));
        if (a.back() < 0 || b.back() < 0) {
            std::fprintf(stderr, "a window did not show\n");
            return 1;
        }
        ratios.push_back(a.back() / b.back());
        std::printf("round %2d: %8.1f ms : %8.1f ms  ratio %.3f\n", r + 1, a.back(), b.back(), ratios.back());
    }
    Report(a, b, ratios);
    return 0;
}

// One start split into phases: from the process's creation to each mark,
// and from the last mark to the window shown and painted.
using Phases = std::vector<std::pair<std::string, double>>;

Phases ReadPhases(const Child& child, std::int64_t shownAt)
{
    wchar_t name[64];
    std::swprintf(name, 64, kPhaseMappingFormat, static_cast<unsigned>(child.process.dwProcessId));
    Phases phases;
    HANDLE mapping = OpenFileMappingW(FILE_MAP_READ, FALSE, name);
    if (!mapping)
        return phases;
    const auto* records = static_cast<const PhaseRecord*>(MapViewOfFile(mapping, FILE_MAP_READ, 0, 0, 0));
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    const auto ms = [&](std::int64_t from, std::int64_t to) {
        return 1000.0 * static_cast<double>(to - from) / static_cast<double>(frequency.QuadPart);
    };
    std::int64_t last = child.start.QuadPart;
    for (int i = 0; records && i < kMaxPhases && records[i].name[0]; ++i) {
        phases.emplace_back(records[i].name, ms(last, records[i].counter));
        last = records[i].counter;
    }
    phases.emplace_back("first paint, idle", ms(last, shownAt));
    if (records)
        UnmapViewOfFile(records);
    CloseHandle(mapping);
    return phases;
}

void PrintPhases(const wchar_t* program, const std::vector<Phases>& runs)
{
    std::printf("%ls\n", program);
    if (runs.empty() || runs.front().empty())
        return;
    // Each phase's median, and the median time from the start to its end:
    // where a gap opens shows in the second column even when a phase's
    // time is skewed.
    double total = 0;
    std::vector<double> since(runs.size(), 0.0);
    for (size_t i = 0; i < runs.front().size(); ++i) {
        std::vector<double> times;
        std::vector<double> ends;
        for (size_t r = 0; r < runs.size(); ++r)
            if (i < runs[r].size()) {
                times.push_back(runs[r][i].second);
                since[r] += runs[r][i].second;
                ends.push_back(since[r]);
            }
        const double median = Median(times);
        total += median;
        std::printf("  %-28s %8.2f ms %8.1f ms\n", runs.front()[i].first.c_str(), median, Median(ends));
    }
    std::printf("  %-28s %8.2f ms\n", "sum of the medians", total);
}

int PhaseTables(int rounds, const wchar_t* first, const wchar_t* second)
{
    std::vector<Phases> a, b;
    // The whole start of each, as --window times it: the phases' medians
    // need not add up to the median start.
    std::vector<double> totalA, totalB, ratios;
    for (int r = 0; r < rounds; ++r) {
        for (auto [command, runs, totals] : {std::tuple{first, &a, &totalA}, std::tuple{second, &b, &totalB}}) {
            Phases phases;
            const double ms =
                ShowMs(command, [&](const Child& child, std::int64_t shownAt) { phases = ReadPhases(child, shownAt); });
            if (ms < 0 || phases.size() < 2) {
                std::fprintf(stderr, ms < 0 ? "round %d: no window shown by %ls\n" : "round %d: no phases from %ls\n",
                             r + 1, command);
                return 1;
            }
            runs->push_back(phases);
            totals->push_back(ms);
        }
        ratios.push_back(totalA.back() / totalB.back());
    }
    PrintPhases(first, a);
    PrintPhases(second, b);
    std::printf("the same builds, whole starts: ");
    Report(totalA, totalB, ratios);
    return 0;
}

int wmain(int argc, wchar_t** argv)
{
    if (argc == 5 && std::wstring(argv[1]) == L"--phases")
        return PhaseTables(_wtoi(argv[2]), argv[3], argv[4]);
    if (argc == 5 && std::wstring(argv[1]) == L"--window")
        return Windows(_wtoi(argv[2]), argv[3], argv[4]);
    if (argc != 5) {
        std::fprintf(stderr, "usage: launch [--window|--phases] ROUNDS [FOLDER] \"COMMAND A\" \"COMMAND B\"\n");
        return 2;
    }
    const int rounds = _wtoi(argv[1]);
    std::vector<double> a, b, ratios;
    // A run that made no copies measured nothing.
    const auto made = [&] { return GetFileAttributesW(argv[2]) != INVALID_FILE_ATTRIBUTES; };
    for (int r = 0; r < rounds; ++r) {
        Remove(argv[2]);
        a.push_back(RunMs(argv[3]));
        if (!made()) {
            std::fprintf(stderr, "the first program made no copies\n");
            return 1;
        }
        Remove(argv[2]);
        b.push_back(RunMs(argv[4]));
        if (!made()) {
            std::fprintf(stderr, "the second program made no copies\n");
            return 1;
        }
        ratios.push_back(a.back() / b.back());
        std::printf("round %2d: %8.1f ms : %8.1f ms  ratio %.3f\n", r + 1, a.back(), b.back(), ratios.back());
    }
    Remove(argv[2]);
    Report(a, b, ratios);
    return 0;
}
