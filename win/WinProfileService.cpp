#include "WinProfileService.h"

#include <windows.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "KernelHandle.h"
#include "WinText.h"

namespace {

// The whole value: the buffer grows until the service no longer fills it.
std::wstring ReadWhole(const std::wstring& file, const std::wstring& section, const std::wstring& key,
                       const std::wstring& def)
{
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        const DWORD n = GetPrivateProfileStringW(section.c_str(), key.c_str(), def.c_str(), buffer.data(),
                                                 static_cast<DWORD>(buffer.size()), file.c_str());
        if (n + 1 < buffer.size() || buffer.size() >= (1u << 24))
            return std::wstring(buffer.data(), n);
        buffer.resize(buffer.size() * 2);
    }
}

// The bytes the character takes in the ANSI code page ("?" for one it
// cannot hold).
size_t AnsiBytes(const std::wstring& character)
{
    const int n = WideCharToMultiByte(CP_ACP, 0, character.data(), static_cast<int>(character.size()), nullptr, 0,
                                      nullptr, nullptr);
    return n > 0 ? static_cast<size_t>(n) : 1;
}

// As much of value as an ANSI buffer of that many bytes holds with its
// terminating zero; a character that would be cut in two is left out whole.
std::wstring CutToAnsiBuffer(const std::wstring& value, size_t bufferSize)
{
    size_t bytes = 0;
    size_t i = 0;
    while (i < value.size()) {
        const size_t units = CharUnits(value, i);
        const size_t more = AnsiBytes(value.substr(i, units));
        if (bytes + more + 1 > bufferSize)
            break;
        bytes += more;
        i += units;
    }
    return value.substr(0, i);
}

// The section's lines, each ended by a zero: the buffer grows until the
// service no longer fills it.
std::vector<wchar_t> SectionLines(const std::wstring& file, const std::wstring& section)
{
    std::vector<wchar_t> buffer(4096);
    for (;;) {
        const DWORD n =
            GetPrivateProfileSectionW(section.c_str(), buffer.data(), static_cast<DWORD>(buffer.size()), file.c_str());
        if (n + 2 < buffer.size() || buffer.size() >= (1u << 24)) {
            buffer.resize(n);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Writes all the bytes to a new file; false when any of it fails.
bool WriteNewFile(const std::wstring& path, const std::string& bytes)
{
    const KernelHandle file(
        CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file)
        return false;
    DWORD written = 0;
    return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size() && FlushFileBuffers(file.Get());
}

// Keys as the service matches them.
bool SameKey(std::string_view a, std::string_view b)
{
    return SameIgnoringCase(std::string(a), std::string(b));
}

} // namespace

ProfileSection WinProfileService::GetSection(const std::string& file, const std::string& section, size_t bufferSize)
{
    ProfileSection keys(SameKey);
    const std::vector<wchar_t> lines = SectionLines(Utf8ToWide(file), Utf8ToWide(section));
    for (auto line = lines.begin(); line != lines.end();) {
        const auto end = std::find(line, lines.end(), L'\0');
        if (auto entry = EntryOfLine(WideToUtf8(std::wstring(line, end)))) {
            const std::wstring value = CutToAnsiBuffer(Utf8ToWide(entry->second), bufferSize);
            keys.Add(std::move(entry->first), WideToUtf8(value));
        }
        line = end == lines.end() ? end : end + 1;
    }
    return keys;
}

std::string WinProfileService::GetString(const std::string& file, const std::string& section,
                                         const std::string& key, const std::string& def, size_t bufferSize)
{
    const std::wstring value = ReadWhole(Utf8ToWide(file), Utf8ToWide(section), Utf8ToWide(key), Utf8ToWide(def));
    return WideToUtf8(CutToAnsiBuffer(value, bufferSize));
}

bool WinProfileService::WriteString(const std::string& file, const std::string& section, const std::string& key,
                                    const std::string& value)
{
    return WritePrivateProfileStringW(Utf8ToWide(section).c_str(), Utf8ToWide(key).c_str(),
                                      Utf8ToWide(value).c_str(), Utf8ToWide(file).c_str()) != FALSE;
}

std::optional<std::string> WinProfileService::FileBytes(const std::string& file)
{
    const KernelHandle handle(CreateFileW(Utf8ToWide(file).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                          nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    LARGE_INTEGER size{};
    // A settings file is small; one larger than a profile file can be is
    // no settings file to read here.
    if (!handle || !GetFileSizeEx(handle.Get(), &size) || size.QuadPart > (1 << 24))
        return std::nullopt;
    std::string bytes(static_cast<size_t>(size.QuadPart), '\0');
    DWORD read = 0;
    if (!::ReadFile(handle.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
        return std::nullopt;
    bytes.resize(read);
    return bytes;
}

std::optional<std::string> WinProfileService::InCodePage(const std::string& text)
{
    return WideToAnsi(Utf8ToWide(text));
}

bool WinProfileService::ReplaceWhole(const std::string& file, const std::string& bytes)
{
    // Beside the file, on its volume, so that the move is a rename: the
    // file is either as it was or the new one whole.
    const std::wstring path = Utf8ToWide(file);
    const std::wstring written = path + L".new";
    if (WriteNewFile(written, bytes) &&
        MoveFileExW(written.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    DeleteFileW(written.c_str());
    return false;
}
