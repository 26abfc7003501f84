#include "Settings.h"

#include "PathParts.h"
#include "IniFile.h"

namespace {
constexpr const char* kSection = "Section";
constexpr const char* kDefaultDateFormat = "yyyy-mm-dd";
}

bool HistoryType = true;
int DateAddPosition = 0;
std::string DateFormat = kDefaultDateFormat;
bool AskOverWrite = true;
int NormalPosTop = 0;
int NormalPosLeft = 0;
bool StayOnTop = true;

void ResetSettings()
{
    HistoryType = true;
    DateAddPosition = 0;
    DateFormat = kDefaultDateFormat;
    AskOverWrite = true;
    NormalPosTop = 0;
    NormalPosLeft = 0;
    StayOnTop = true;
}

std::string SettingsFilePath(const System& sys)
{
    return ExtractFilePath(sys.exeName) + "tomelo.ini";
}

void ReadSettings(const System& sys)
{
    const TIniFile ini(SettingsFilePath(sys), sys.profiles);
    HistoryType = ini.ReadBool(kSection, "HistoryType", true);
    DateAddPosition = ini.ReadInteger(kSection, "DateAddPosition", 0);
    DateFormat = ini.ReadString(kSection, "DateFormat", kDefaultDateFormat);
    AskOverWrite = ini.ReadBool(kSection, "AskOverWrite", true);
    NormalPosTop = ini.ReadInteger(kSection, "NormalPosTop", 0);
    NormalPosLeft = ini.ReadInteger(kSection, "NormalPosLeft", 0);
    StayOnTop = ini.ReadBool(kSection, "StayOnTop", true);
}

void WriteSettings(const System& sys)
{
    TIniFile ini(SettingsFilePath(sys), sys.profiles);
    ini.WriteBool(kSection, "HistoryType", HistoryType);
    ini.WriteInteger(kSection, "DateAddPosition", DateAddPosition);
    ini.WriteString(kSection, "DateFormat", DateFormat);
    ini.WriteBool(kSection, "AskOverWrite", AskOverWrite);
    ini.WriteInteger(kSection, "NormalPosTop", NormalPosTop);
    ini.WriteInteger(kSection, "NormalPosLeft", NormalPosLeft);
    ini.WriteBool(kSection, "StayOnTop", StayOnTop);
}
