#pragma once
// Time spent in each kind of request of a batch, summed with the
// performance counter, for the bench builds of tomelo's batch and of the
// floor: written as one line to the file that TOMELO_BENCH_TIMES names.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>

class RequestTimes {
public:
    // Time from construction to Write is the whole.
    RequestTimes() { QueryPerformanceCounter(&start_); }

    // Adds the time from `since` to now to the kind.
    void Add(const char* kind, const LARGE_INTEGER& since)
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        Kind& k = kinds_[kind];
        k.ticks += now.QuadPart - since.QuadPart;
        ++k.count;
    }

    static LARGE_INTEGER Now()
    {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        return now;
    }

    // "<program> without=<kind> items=<n> whole=<ms> <kind>=<ms>/<count> ..."
    // on a line of its own.
    void Write(int items) const
    {
        const char* file = std::getenv("TOMELO_BENCH_TIMES");
        if (!file)
            return;
        LARGE_INTEGER frequency;
        QueryPerformanceFrequency(&frequency);
        const auto ms = [&](long long ticks) { return 1000.0 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart); };
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        const wchar_t* name = wcsrchr(path, L'\\') ? wcsrchr(path, L'\\') + 1 : path;
        const char* without = std::getenv("TOMELO_BENCH_WITHOUT");
        if (FILE* out = std::fopen(file, "a")) {
            std::fprintf(out, "%ls without=%s items=%d whole=%.3f", name, without ? without : "nothing", items,
                         ms(Now().QuadPart - start_.QuadPart));
            for (const auto& [name, k] : kinds_)
                std::fprintf(out, " %s=%.3f/%d", name.c_str(), ms(k.ticks), k.count);
            std::fprintf(out, "\n");
            std::fclose(out);
        }
    }

private:
    struct Kind {
        long long ticks = 0;
        int count = 0;
    };
    LARGE_INTEGER start_{};
    std::map<std::string, Kind> kinds_;
};
