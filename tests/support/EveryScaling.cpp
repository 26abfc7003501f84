/*
 * Checks window sizes in two layers of processes. The outer function sets one dpi of the table at
 * a time and starts this test program again with that dpi in an environment variable. In the
 * child, the inner function reads the variable, opens the real windows and measures them, first at
 * the system's dpi and then on a pretended second monitor. The forms reach that monitor through
 * plain function pointers, so its data is static and must be filled in before a window is opened.
 */
#include "EveryScaling.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "Dpi.h"
#include "MainLayout.h"
#include "OptionLayout.h"
#include "PerMonitorAware.h"
#include "SystemDpi.h"
#include "TestSystem.h"
#include "WholeForm.h"
#include "WinTestBed.h"
#include "WindowDriver.h"
#include "uGlobal.h"
#include "uMain.h"
#include "uOption.h"

namespace {

// Carries the dpi to the child as decimal digits; its presence alone tells a process that it is
// such a child.
constexpr wchar_t kSystemDpiVariable[] = L"TOMELO_TEST_SYSTEM_DPI";

// Stored where no monitor reaches, beyond the far corner: the place rule
// takes the window's size to bring it back whole. File-name mode shows the
// longer sample.
constexpr char kStoredFarOff[] = "[Section]\r\nHistoryType=0\r\nNormalPosTop=100000\r\nNormalPosLeft=100000\r\n";

// A second monitor right of the first: Wine's virtual display has one, so
// the forms ask these for their monitors and each one's dpi.
struct TwoMonitors {
    static inline ScreenRect first;
    static inline ScreenRect second;
    static inline UINT firstDpi = kLayoutDpi;
    static inline UINT secondDpi = kLayoutDpi;

    static std::vector<ScreenRect> List() { return {first, second}; }
    // The rectangle's centre decides: with second.left at 1920, a window from 1800 to 2200 has its
    // centre at 2000 and gets secondDpi, though part of it lies on the first monitor.
    static UINT DpiAt(const RECT& r) { return (r.left + r.right) / 2 >= second.left ? secondDpi : firstDpi; }
};

ScreenRect WorkArea()
{
    RECT work{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    return ScreenRect{work.left, work.top, work.right, work.bottom};
}

// Whether the window lies whole on the monitor's area at the layout's size
// framed at dpi.
::testing::AssertionResult WholeOnTheWorkArea(HWND window, const ScreenRect& area, UINT dpi)
{
    RECT r;
    GetWindowRect(window, &r);
    const SIZE size = FramedSize(window, Scale(kMainLayout.clientWidth, dpi), Scale(kMainLayout.clientHeight, dpi), dpi);
    // The size may be one pixel off for rounding, but the edges get no such allowance: a window
    // one pixel outside the area fails.
    if (std::abs(r.right - r.left - size.cx) <= 1 && std::abs(r.bottom - r.top - size.cy) <= 1 && r.left >= area.left &&
        r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "at " << r.left << "," << r.top << "–" << r.right << "," << r.bottom
                                         << " on the work area " << area.left << "," << area.top << "–" << area.right
                                         << "," << area.bottom << ", framed at " << dpi << " dpi " << size.cx << "×"
                                         << size.cy;
}

// The dialog shown modally over its owner, as the option button shows it:
// whether it is whole at dpi while it is up.
::testing::AssertionResult ModalDialogWholeAt(TApplication& app, HWND owner, UINT dpi)
{
    TOption dialog(app, owner, &TwoMonitors::DpiAt);
    ::testing::AssertionResult whole = ::testing::AssertionFailure() << "never shown";
    // Set up before ShowModal, which returns only once the dialog is closed: the step measures it
    // while it is up and then closes it. Should the step not run, the result stays the failure it
    // began as.
    const TimerSteps steps({[&] {
        whole = WholeAt(dialog.Handle(), kOptionLayout, dpi);
        dialog.Close();
    }});
    dialog.ShowModal();
    return whole;
}

} // namespace

void ExpectBothWindowsWholeAtTheSystemDpiOfThisRun()
{
    const wchar_t* set = _wgetenv(kSystemDpiVariable);
    if (!set)
        GTEST_SKIP() << "a part of the test of every system dpi, which runs it in a process of its own at each";
    const UINT systemDpi = static_cast<UINT>(std::wcstoul(set, nullptr, 10));
    // Comes before the work area is read and any window is made, since Windows gives a thread its
    // coordinates according to its awareness.
    const PerMonitorAware aware;
    ASSERT_TRUE(aware.Made()) << "no dpi awareness per thread here";
    ASSERT_EQ(DpiOf(nullptr), systemDpi) << "the system's dpi set for this run did not take";
    RealSystem real;
    TempFolder temp;
    ResetSettings();
    real.system.exeName = temp.Utf8() + "tomelo.exe";
    // Beside the pretended tomelo.exe in the temporary folder, so the stored place is the one
    // written here and not a user's own.
    const std::wstring ini = temp.Wide() + L"tomelo.ini";
    TwoMonitors::first = WorkArea();
    TwoMonitors::firstDpi = systemDpi;
    {
        SCOPED_TRACE("made at the system's dpi, then sent each dpi");
        WriteBytes(ini, kStoredFarOff);
        const auto window = OpenMainWindow(real.app, real.system);
        EXPECT_TRUE(WholeAt(window->Handle(), kMainLayout, systemDpi));
        EXPECT_TRUE(WholeOnTheWorkArea(window->Handle(), TwoMonitors::first, systemDpi));
        TOption option(real.app, window->Handle());
        option.Show();
        EXPECT_TRUE(WholeAt(option.Handle(), kOptionLayout, systemDpi));
        for (const UINT dpi : kScalingDpis) {
            ChangeDpiAsWindowsDoes(window->Handle(), dpi);
            ChangeDpiAsWindowsDoes(option.Handle(), dpi);
            EXPECT_TRUE(WholeAt(window->Handle(), kMainLayout, dpi)) << "sent " << dpi;
            EXPECT_TRUE(WholeAt(option.Handle(), kOptionLayout, dpi)) << "sent " << dpi;
        }
    }
    const ScreenRect& first = TwoMonitors::first;
    // Touches the first monitor's right edge and shares its top: a work area of 0,0–1920,1040 puts
    // the second at 1920,0–4480,1440.
    TwoMonitors::second = ScreenRect{first.right, first.top, first.right + 2560, first.top + 1440};
    for (const UINT dpi : kScalingDpis) {
        // Windows made at the system's own dpi were measured in the first part.
        if (dpi == systemDpi)
            continue;
        SCOPED_TRACE("made on a second monitor at " + std::to_string(dpi));
        TwoMonitors::secondDpi = dpi;
        ResetSettings();
        // Written anew each round, so that a round does not depend on what an earlier window may
        // have stored.
        WriteBytes(ini, kStoredFarOff);
        const auto window = OpenMainWindow(real.app, real.system, &TwoMonitors::List, &TwoMonitors::DpiAt);
        EXPECT_TRUE(WholeAt(window->Handle(), kMainLayout, dpi));
        EXPECT_TRUE(WholeOnTheWorkArea(window->Handle(), TwoMonitors::second, dpi));
        EXPECT_TRUE(ModalDialogWholeAt(real.app, window->Handle(), dpi));
    }
    PumpMessages();
    ResetSettings();
}

void ExpectWholeAtEverySystemDpi(const std::string& test)
{
    SKIP_ON_WINDOWS("sets HKCU\\Control Panel\\Desktop\\LogPixels to choose the dpi, which works so only in a Wine prefix");
    for (const UINT dpi : kScalingDpis) {
        const SystemDpi system(dpi);
        ASSERT_TRUE(system.Made());
        // The exit code alone would not do: Google Test also exits with 0 when the test was
        // skipped or the filter matched nothing, so the output must hold the OK line with the
        // test's name.
        const OwnRun run = RunThisTestProgram(test, kSystemDpiVariable, std::to_wstring(dpi));
        // Run, not filtered away nor skipped, and passed.
        EXPECT_TRUE(run.finished && run.exitCode == 0 && run.output.find("[       OK ] " + test) != std::string::npos)
            << "at system dpi " << dpi << ", exit code " << run.exitCode << ":\n"
            << run.output;
    }
}
