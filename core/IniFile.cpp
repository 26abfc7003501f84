#include "IniFile.h"

#include "Exception.h"
#include "StrToInt.h"

namespace {
// The read buffer holds the longest value and the terminating zero.
constexpr size_t kReadBufferSize = kMaxProfileValueBytes + 1;

// A hexadecimal "0x" is read as the class library's "$".
int IntegerOf(std::string text, int def)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text.replace(0, 2, "$");
    return StrToIntDef(text, def);
}

} // namespace

Exception CannotWrite(const std::string& fileUtf8)
{
    return Exception(fileUtf8 + " に書き込めません");
}

TIniFile::TIniFile(std::string fileName, ProfileService& service)
    : fileName_(std::move(fileName)), service_(service)
{
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    return service_.GetString(fileName_, section, key, def, kReadBufferSize);
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    return IntegerOf(ReadString(section, key, ""), def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

TIniSection TIniFile::ReadSection(const std::string& section) const
{
    return TIniSection(service_.GetSection(fileName_, section, kReadBufferSize));
}

TIniSection::TIniSection(ProfileSection keys) : keys_(std::move(keys)) {}

std::string TIniSection::ReadString(const std::string& key, const std::string& def) const
{
    const std::string* value = keys_.Find(key);
    return value ? *value : def;
}

int TIniSection::ReadInteger(const std::string& key, int def) const
{
    return IntegerOf(ReadString(key, ""), def);
}

bool TIniSection::ReadBool(const std::string& key, bool def) const
{
    return ReadInteger(key, def ? 1 : 0) != 0;
}

// The profile service drops the blanks around a value and one pair of
// enclosing quotes when it reads it back; such a value is stored inside a
// pair of double quotes, so that what is read is what was written.
std::string ProfileValue(const std::string& value)
{
    if (value.empty())
        return value;
    const bool blankAtAnEnd = value.front() == ' ' || value.front() == '\t' || value.back() == ' ' || value.back() == '\t';
    const bool enclosed = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front();
    return blankAtAnEnd || enclosed ? "\"" + value + "\"" : value;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    if (!service_.WriteString(fileName_, section, key, ProfileValue(value)))
        throw CannotWrite(fileName_);
}

std::string BoolText(bool value)
{
    return value ? "1" : "0";
}
