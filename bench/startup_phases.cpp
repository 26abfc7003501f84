// The bench build's marks: each one's name and performance-counter reading
// go into shared memory named after the process, which bench/launch.cpp
// --phases reads once the window is shown and painted. The counter is the
// same for every process, so the launcher can put its own readings (the
// process started, the window idle) in the same table.
#include "StartupPhases.h"

#include <windows.h>

#include <cwchar>
#include <cstring>

#include "StartupPhaseRecord.h"

namespace {

PhaseRecord* Records()
{
    static PhaseRecord* records = [] {
        wchar_t name[64];
        std::swprintf(name, 64, kPhaseMappingFormat, static_cast<unsigned>(GetCurrentProcessId()));
        HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                            sizeof(PhaseRecord) * kMaxPhases, name);
        return mapping ? static_cast<PhaseRecord*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0)) : nullptr;
    }();
    return records;
}

} // namespace

void MarkPhase(const char* name)
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    static int count = 0;
    PhaseRecord* records = Records();
    if (!records || count >= kMaxPhases)
        return;
    std::strncpy(records[count].name, name, sizeof records[count].name - 1);
    records[count].counter = now.QuadPart;
    ++count;
}
