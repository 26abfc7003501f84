#pragma once
#include <string>
#include "DatingRule.h"
#include "Exception.h"
#include "System.h"

// The program's settings, one variable per key of tomelo.ini, holding their
// start values until ReadSettings runs.
extern bool HistoryType;        // true: into a date folder; false: dated name
extern int DateAddPosition;     // 0: date at the start of the name; else at the end
extern std::string DateFormat;  // date format pattern, UTF-8
extern bool AskOverWrite;       // kept for the file's sake; nothing consults it
extern int NormalPosTop;
extern int NormalPosLeft;
extern bool StayOnTop;
extern int DateSource;          // 1: the item's last write; else today (DateBasisOf)

// The rule of the settings' start values.
DatingRule StartingDatingRule();
// The rule that a batch or a drop starting now dates its items by.
DatingRule DatingRuleFromSettings();

// Puts every setting back to its start value.
void ResetSettings();

// tomelo.ini in the executable's own folder; empty when the executable has
// no exact name (an empty exeName).
std::string SettingsFilePath(const System& sys);

// Missing file or keys, or no exact name for the executable, leave the start
// values; nothing is reported.
void ReadSettings(const System& sys);
// OK's refusal of a settings file saved as UTF-8 that holds a character
// the code page cannot: the message is the product's warning naming the
// file, and nothing was written.
class SettingsFileRefused : public Exception {
public:
    using Exception::Exception;
};

// Raises Exception at the first key that cannot be written; the keys before
// it are written, the rest are not. Without an exact name for the executable
// nothing is written and the file's name alone is in the message.
void WriteSettings(const System& sys);
