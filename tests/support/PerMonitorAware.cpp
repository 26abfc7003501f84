#include "PerMonitorAware.h"

#include <windows.h>

namespace {

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and the first per-monitor
// awareness, which the manifest names after it for a Windows (and a Wine)
// without the second; MinGW's headers name them only for newer targets.
const auto kPerMonitorV2 = reinterpret_cast<void*>(static_cast<INT_PTR>(-4));
const auto kPerMonitor = reinterpret_cast<void*>(static_cast<INT_PTR>(-3));

using SetContext = void*(WINAPI*)(void*);

SetContext SetThreadContext()
{
    static const auto set = reinterpret_cast<SetContext>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetThreadDpiAwarenessContext")));
    return set;
}

} // namespace

PerMonitorAware::PerMonitorAware()
{
    if (const SetContext set = SetThreadContext()) {
        previous_ = set(kPerMonitorV2);
        if (!previous_)
            previous_ = set(kPerMonitor);
    }
}

PerMonitorAware::~PerMonitorAware()
{
    if (previous_)
        SetThreadContext()(previous_);
}
