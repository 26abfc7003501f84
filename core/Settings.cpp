#include "Settings.h"

#include "PathParts.h"
#include "IniFile.h"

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
    // One request for the section: each request of its own reads the file
    // again.
    const TIniSection section = TIniFile(SettingsFilePath(sys), sys.profiles).ReadSection(kSection);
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
    TIniFile ini(SettingsFilePath(sys), sys.profiles);
    ini.WriteBool(kSection, "HistoryType", HistoryType);
    ini.WriteInteger(kSection, "DateAddPosition", DateAddPosition);
    ini.WriteString(kSection, "DateFormat", DateFormat);
    ini.WriteBool(kSection, "AskOverWrite", AskOverWrite);
    ini.WriteInteger(kSection, "NormalPosTop", NormalPosTop);
    ini.WriteInteger(kSection, "NormalPosLeft", NormalPosLeft);
    ini.WriteBool(kSection, "StayOnTop", StayOnTop);
    // Last, so that a file of the first seven keys reads as it always did.
    ini.WriteInteger(kSection, "DateSource", DateSource);
}
