/*
 * Cuts paths into folder, name and extension on the string alone, without asking the disk. Each
 * path routine gets one index from LastDelimiter and cuts there. That search runs backwards, so it
 * first has the whole string walked forwards to mark trail bytes.
 */
#include "AnsiPath.h"

#include <string_view>
#include <vector>

namespace {

// Marks the bytes that stand second in a double-byte character; only a walk
// from the start can tell them apart from single bytes of the same value.
std::vector<bool> TrailBytes(const std::string& s, const CodePage& cp)
{
    std::vector<bool> trail(s.size(), false);
    for (size_t i = 0; i < s.size(); ++i) {
        if (cp.IsLeadByte(static_cast<unsigned char>(s[i])) && i + 1 < s.size()) {
            trail[i + 1] = true;
            // Steps over the trail byte, which could otherwise pass for a lead byte and shift
            // every later pairing.
            ++i;
        }
    }
    return trail;
}

} // namespace

size_t LastDelimiter(std::string_view delimiters, const std::string& s, const CodePage& cp)
{
    const std::vector<bool> trail = TrailBytes(s, cp);
    for (size_t i = s.size(); i-- > 0;) {
        // A zero byte in s never matches, even if delimiters holds one.
        if (s[i] != '\0' && !trail[i] && delimiters.find(s[i]) != std::string_view::npos)
            return i;
    }
    return std::string::npos;
}

namespace {

bool IsSingleByteDelimiter(std::string_view delimiters, const std::string& s, size_t i, const CodePage& cp)
{
    // The bounds test must come first, as it guards both indexings.
    return i < s.size() && !TrailBytes(s, cp)[i] && delimiters.find(s[i]) != std::string_view::npos;
}

} // namespace

std::string ExtractFilePath(const std::string& path, const CodePage& cp)
{
    const size_t i = LastDelimiter("\\:", path, cp);
    return i == std::string::npos ? std::string() : path.substr(0, i + 1);
}

std::string ExtractFileName(const std::string& path, const CodePage& cp)
{
    const size_t i = LastDelimiter("\\:", path, cp);
    return i == std::string::npos ? path : path.substr(i + 1);
}

std::string ExtractFileExt(const std::string& path, const CodePage& cp)
{
    // Backslash and colon end the search too: "a.b\c" stops at the backslash, so the folder's dot
    // gives no extension.
    const size_t i = LastDelimiter(".\\:", path, cp);
    return (i != std::string::npos && path[i] == '.') ? path.substr(i) : std::string();
}

std::string ExtractFileDir(const std::string& path, const CodePage& cp)
{
    size_t i = LastDelimiter("\\:", path, cp);
    if (i == std::string::npos)
        return std::string();
    // "C:\" and "\\" keep their backslash: without it they would name something else.
    if (i > 0 && path[i] == '\\' && !IsSingleByteDelimiter("\\:", path, i - 1, cp))
        return path.substr(0, i);
    // Reached by "C:\a", which gives "C:\", and by "C:a", which gives "C:".
    return path.substr(0, i + 1);
}

std::string ChangeFileExt(const std::string& path, const std::string& ext, const CodePage& cp)
{
    const size_t i = LastDelimiter(".\\:", path, cp);
    // Without an extension the whole path stays and ext is appended.
    const size_t keep = (i != std::string::npos && path[i] == '.') ? i : path.size();
    return path.substr(0, keep) + ext;
}
