#include "Settings.h"

#include "IniFile.h"
#include "Messages.h"
#include "PathParts.h"
#include "ProfileText.h"

namespace {
constexpr const char* kFileName = "tomelo.ini";
constexpr const char* kSection = "Section";
constexpr const char* kDefaultDateFormat = "yyyy-mm-dd";
constexpr bool kDefaultHistoryType = true;
constexpr int kDefaultDateAddPosition = 0;
}

bool HistoryType = kDefaultHistoryType;
int DateAddPosition = kDefaultDateAddPosition;
std::string DateFormat = kDefaultDateFormat;
bool AskOverWrite = true;
int NormalPosTop = 0;
int NormalPosLeft = 0;
bool StayOnTop = true;
int DateSource = 0;

void ResetSettings()
{
    HistoryType = kDefaultHistoryType;
    DateAddPosition = kDefaultDateAddPosition;
    DateFormat = kDefaultDateFormat;
    AskOverWrite = true;
    NormalPosTop = 0;
    NormalPosLeft = 0;
    StayOnTop = true;
    DateSource = 0;
}

DatingRule StartingDatingRule()
{
    return DatingRule{kDefaultHistoryType, DatePlaceOf(kDefaultDateAddPosition), kDefaultDateFormat};
}

DatingRule DatingRuleFromSettings()
{
    return DatingRule{HistoryType, DatePlaceOf(DateAddPosition), DateFormat, DateBasisOf(DateSource)};
}

std::string SettingsFilePath(const System& sys)
{
    if (sys.exeName.empty())
        return std::string();
    return ExtractFilePath(sys.exeName) + kFileName;
}

void ReadSettings(const System& sys)
{
    // Without the executable's exact name no settings file can be named; a
    // bare file name would be taken from the current folder, another file.
    if (sys.exeName.empty())
        return;
    // A file saved as UTF-8 is read here: the profile service would read it
    // in the code page, and after a UTF-8 mark not find the section on the
    // first line. Any other file with one request for the section: each
    // request of its own reads the file again.
    const std::string path = SettingsFilePath(sys);
    const auto bytes = sys.profiles.FileBytes(path);
    const TIniSection section =
        bytes && IsUtf8Profile(*bytes)
            ? TIniSection(SectionOfText(Utf8ProfileText(*bytes), kSection, kMaxProfileValueBytes))
            : TIniFile(path, sys.profiles).ReadSection(kSection);
    HistoryType = section.ReadBool("HistoryType", kDefaultHistoryType);
    DateAddPosition = section.ReadInteger("DateAddPosition", kDefaultDateAddPosition);
    DateFormat = section.ReadString("DateFormat", kDefaultDateFormat);
    AskOverWrite = section.ReadBool("AskOverWrite", true);
    NormalPosTop = section.ReadInteger("NormalPosTop", 0);
    NormalPosLeft = section.ReadInteger("NormalPosLeft", 0);
    StayOnTop = section.ReadBool("StayOnTop", true);
    // A value this program does not know dates as before: today.
    DateSource = SettingOf(DateBasisOf(section.ReadInteger("DateSource", 0)));
}

void WriteSettings(const System& sys)
{
    if (sys.exeName.empty())
        throw CannotWrite(kFileName);
    const std::string path = SettingsFilePath(sys);
    const StoredKeys keys = {
        {"HistoryType", BoolText(HistoryType)},
        {"DateAddPosition", std::to_string(DateAddPosition)},
        {"DateFormat", DateFormat},
        {"AskOverWrite", BoolText(AskOverWrite)},
        {"NormalPosTop", std::to_string(NormalPosTop)},
        {"NormalPosLeft", std::to_string(NormalPosLeft)},
        {"StayOnTop", BoolText(StayOnTop)},
        // Last, so that a file of the first seven keys reads as it always did.
        {"DateSource", std::to_string(DateSource)},
    };
    // The profile service would write its keys in the code page among lines
    // in UTF-8: the file is written whole, in the code page, in one step.
    if (const auto bytes = sys.profiles.FileBytes(path); bytes && IsUtf8Profile(*bytes)) {
        StoredKeys stored;
        for (const auto& [key, value] : keys)
            stored.emplace_back(key, ProfileValue(value));
        const auto inCodePage = sys.profiles.InCodePage(WithKeys(Utf8ProfileText(*bytes), kSection, stored));
        if (!inCodePage)
            throw SettingsFileRefused(PathMessage(kUnheldSettingsSentence, path));
        if (!sys.profiles.ReplaceWhole(path, *inCodePage))
            throw CannotWrite(path);
        return;
    }
    TIniFile ini(path, sys.profiles);
    for (const auto& [key, value] : keys)
        ini.WriteString(kSection, key, value);
}
