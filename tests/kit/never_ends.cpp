// Stands in for a test program that hangs (waiting on a dialog that nobody
// answers): it passes one test, begins another and never ends it.
#include <windows.h>

#include <cstdio>

int main()
{
    std::printf("[==========] Running 2 tests from 1 test suite.\n"
                "[ RUN      ] StandIn.Passes\n"
                "[       OK ] StandIn.Passes (0 ms)\n"
                "[ RUN      ] StandIn.WaitsForever\n"
                "waiting for an answer\n");
    std::fflush(stdout);
    for (;;)
        Sleep(INFINITE);
}
