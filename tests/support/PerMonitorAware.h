#pragma once
// While it lives, the windows that this thread makes are per-monitor aware
// (v2, else v1), as tomelo.exe's manifest makes the program's: the test
// programs have no such manifest, and Windows would make their windows at
// 96 dpi and stretch them on a monitor at 150 %. Windows also gives a thread
// the sizes of other windows at its own awareness, so the test keeps it
// while it measures. Before Windows 10 1607 (no awareness per thread) it
// changes nothing, and Made() says so.
class PerMonitorAware {
public:
    PerMonitorAware();
    ~PerMonitorAware();
    PerMonitorAware(const PerMonitorAware&) = delete;
    PerMonitorAware& operator=(const PerMonitorAware&) = delete;

    bool Made() const { return previous_ != nullptr; }

private:
    void* previous_ = nullptr;
};
