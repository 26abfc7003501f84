#include "Startup.h"

#include <windows.h>

#include <string_view>

#include "Batch.h"
#include "CommandLine.h"
#include "ItemNames.h"
#include "Monitors.h"
#include "StartupPhases.h"
#include "uGlobal.h"
#include "uMain.h"
namespace {

// The text of the program's taskbar button.
constexpr wchar_t kTaskbarText[] = L"トメロ・・・";

void RunWindow(TApplication& application, const System& sys)
{
    application.SetTitle(kTaskbarText);
    TTomelo tomelo(application, sys);
    tomelo.Show();
    application.Run();
}

// The arguments in UTF-8, the one form that the batch decides on; one that
// is not valid UTF-16 is named and left out.
std::vector<std::string> ArgumentsAsText(const std::vector<std::wstring>& arguments, Reporter& messages)
{
    std::vector<std::string> texts;
    for (const std::wstring& typed : arguments) {
        if (auto text = ItemPathOrRefuse(typed, messages))
            texts.push_back(std::move(*text));
    }
    return texts;
}

} // namespace

int RunTomelo(TApplication& application, const System& sys, FileNames& names, LongNameFinder& finder,
              const std::wstring& commandLine)
{
    try {
        ReadSettings(sys);
        MarkPhase("settings file");
        auto arguments = SplitCommandLine(std::wstring_view(commandLine));
        if (arguments.size() <= 1) {
            RunWindow(application, sys);
        } else {
            arguments.erase(arguments.begin());   // the program's own path
            POINT cursor{};
            GetCursorPos(&cursor);
            application.ShowTaskbarButton(kTaskbarText,
                                          CentreOfMonitorAt({cursor.x, cursor.y}, DisplayMonitors()));
            RunBatch(ArgumentsAsText(arguments, sys.reporter), DatingRuleFromSettings(), sys, names, finder,
                     application.CloseRequested());
        }
    } catch (const std::exception& e) {
        // The rest of the arguments are dropped; the run ends here.
        application.ShowException(e);
    }
    return 0;
}
