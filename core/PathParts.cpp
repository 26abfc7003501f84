#include "PathParts.h"

namespace {

bool IsDelimiterAt(std::string_view delimiters, const std::string& s, size_t i)
{
    return i < s.size() && s[i] != '\0' && delimiters.find(s[i]) != std::string_view::npos;
}

} // namespace

size_t LastDelimiter(std::string_view delimiters, const std::string& s)
{
    for (size_t i = s.size(); i-- > 0;) {
        if (IsDelimiterAt(delimiters, s, i))
            return i;
    }
    return std::string::npos;
}

std::string ExtractFilePath(const std::string& path)
{
    const size_t i = LastDelimiter("\\:", path);
    return i == std::string::npos ? std::string() : path.substr(0, i + 1);
}

std::string ExtractFileName(const std::string& path)
{
    const size_t i = LastDelimiter("\\:", path);
    return i == std::string::npos ? path : path.substr(i + 1);
}

std::string ExtractFileExt(const std::string& path)
{
    const size_t i = LastDelimiter(".\\:", path);
    return (i != std::string::npos && path[i] == '.') ? path.substr(i) : std::string();
}

std::string ExtractFileDir(const std::string& path)
{
    size_t i = LastDelimiter("\\:", path);
    if (i == std::string::npos)
        return std::string();
    // "C:\" and "\\" keep their backslash: without it they would name something else.
    if (i > 0 && path[i] == '\\' && !IsDelimiterAt("\\:", path, i - 1))
        return path.substr(0, i);
    return path.substr(0, i + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext)
{
    const size_t i = LastDelimiter(".\\:", path);
    const size_t keep = (i != std::string::npos && path[i] == '.') ? i : path.size();
    return path.substr(0, keep) + ext;
}
