#include "WinProfileService.h"

#include <windows.h>

#include <vector>

std::string WinProfileService::GetString(const std::string& file, const std::string& section,
                                         const std::string& key, const std::string& def, size_t bufferSize)
{
    std::vector<char> buffer(bufferSize, '\0');
    const DWORD n = GetPrivateProfileStringA(section.c_str(), key.c_str(), def.c_str(), buffer.data(),
                                             static_cast<DWORD>(buffer.size()), file.c_str());
    return std::string(buffer.data(), n);
}

bool WinProfileService::WriteString(const std::string& file, const std::string& section, const std::string& key,
                                    const std::string& value)
{
    return WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()) != FALSE;
}
