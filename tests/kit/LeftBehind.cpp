#include "LeftBehind.h"

#include <algorithm>

#include "FindHandle.h"
#include "KernelHandle.h"
#include "KitText.h"

namespace {

const char* KindName(LeftThing::Kind kind)
{
    switch (kind) {
    case LeftThing::Kind::Folder: return "folder";
    case LeftThing::Kind::Drive: return "drive";
    case LeftThing::Kind::Shortcut: return "shortcut";
    }
    return "";
}

// One line a thing, its fields apart by tabs, which no path holds.
void Append(const char* what, const LeftThing& thing)
{
    wchar_t record[32768];
    const DWORD length = GetEnvironmentVariableW(kRecordVariable, record, 32768);
    if (length == 0 || length >= 32768)
        return;
    const std::string line = std::string(what) + "\t" + KindName(thing.kind) + "\t" + Narrow(thing.path) + "\t" +
                             Narrow(thing.other) + "\n";
    // Appended whole by one write, so that the threads and processes of a
    // run can share the record.
    const KernelHandle file(CreateFileW(record, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                        nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    DWORD written = 0;
    if (file)
        WriteFile(file.Get(), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos)
            return fields;
        start = tab + 1;
    }
}

bool Exists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW record;
    // Closed before the folder itself is removed.
    if (const FindHandle search(FindFirstFileW((folder + L"\\*").c_str(), &record));
        search.Get() != INVALID_HANDLE_VALUE) {
        do {
            if (IsDotEntry(record.cFileName))
                continue;
            const std::wstring path = folder + L"\\" + record.cFileName;
            const DWORD attributes = record.dwFileAttributes;
            if ((attributes & FILE_ATTRIBUTE_DIRECTORY) && !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
                RemoveTree(path);
            } else {
                SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                if (attributes & FILE_ATTRIBUTE_DIRECTORY)
                    RemoveDirectoryW(path.c_str());
                else
                    DeleteFileW(path.c_str());
            }
        } while (FindNextFileW(search.Get(), &record));
    }
    RemoveDirectoryW(folder.c_str());
}

// Whether the drive is mapped to this target, among the mappings that
// QueryDosDevice lists for it, newest first.
bool Mapped(const std::wstring& drive, const std::wstring& target)
{
    std::vector<wchar_t> targets(65536, L'\0');
    const DWORD got = QueryDosDeviceW(drive.c_str(), targets.data(), static_cast<DWORD>(targets.size()));
    for (const wchar_t* t = targets.data(); got && *t; t += wcslen(t) + 1) {
        if (target == t)
            return true;
    }
    return false;
}

} // namespace

void RecordMade(const LeftThing& thing)
{
    Append("made", thing);
}

void RecordUndone(const LeftThing& thing)
{
    Append("undone", thing);
}

std::vector<LeftThing> Outstanding(const std::string& record)
{
    std::vector<LeftThing> open;
    size_t start = 0;
    while (start < record.size()) {
        const size_t end = record.find('\n', start);
        if (end == std::string::npos)
            break;  // a line cut short by the program's end
        const std::vector<std::string> fields = Fields(record.substr(start, end - start));
        start = end + 1;
        if (fields.size() != 4)
            continue;
        LeftThing thing;
        if (fields[1] == "folder")
            thing.kind = LeftThing::Kind::Folder;
        else if (fields[1] == "drive")
            thing.kind = LeftThing::Kind::Drive;
        else if (fields[1] == "shortcut")
            thing.kind = LeftThing::Kind::Shortcut;
        else
            continue;
        thing.path = Widen(fields[2]);
        thing.other = Widen(fields[3]);
        if (thing.path.empty())
            continue;
        if (fields[0] == "made") {
            open.push_back(thing);
        } else if (fields[0] == "undone") {
            const auto made = std::find(open.rbegin(), open.rend(), thing);
            if (made != open.rend())
                open.erase(std::next(made).base());
        }
    }
    return open;
}

bool Undo(const LeftThing& thing)
{
    switch (thing.kind) {
    case LeftThing::Kind::Folder:
        RemoveFolderTree(thing.path);
        return !Exists(thing.path);
    case LeftThing::Kind::Drive:
        RemoveDosDrive(thing.path, thing.other);
        return !Mapped(thing.path, thing.other);
    case LeftThing::Kind::Shortcut:
        PutShortcutBack(thing.path, thing.other);
        return thing.other.empty() ? !Exists(thing.path) : !Exists(thing.other) && Exists(thing.path);
    }
    return false;
}

std::string Describe(const LeftThing& thing)
{
    switch (thing.kind) {
    case LeftThing::Kind::Folder:
        return "temporary folder " + Narrow(thing.path);
    case LeftThing::Kind::Drive:
        return "drive letter " + Narrow(thing.path) + " (" + Narrow(thing.other) + ")";
    case LeftThing::Kind::Shortcut:
        return thing.other.empty() ? "the test's shortcut " + Narrow(thing.path)
                                   : "your shortcut " + Narrow(thing.path) + ", kept aside as " + Narrow(thing.other);
    }
    return {};
}

void RemoveFolderTree(const std::wstring& folder)
{
    std::wstring path = folder;
    while (!path.empty() && path.back() == L'\\')
        path.pop_back();
    RemoveTree(path.starts_with(L"\\\\?\\") ? path : L"\\\\?\\" + path);
}

bool RemoveDosDrive(const std::wstring& drive, const std::wstring& storedTarget)
{
    // The stored target is the NT path, so it is passed raw.
    return DefineDosDeviceW(DDD_RAW_TARGET_PATH | DDD_EXACT_MATCH_ON_REMOVE | DDD_REMOVE_DEFINITION |
                                DDD_NO_BROADCAST_SYSTEM,
                            drive.c_str(), storedTarget.c_str()) != FALSE;
}

void PutShortcutBack(const std::wstring& path, const std::wstring& aside)
{
    if (aside.empty())
        DeleteFileW(path.c_str());
    else
        MoveOver(aside, path);
}

bool MoveOver(const std::wstring& from, const std::wstring& to)
{
    for (int tries = 0; tries < 40; ++tries) {
        if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING))
            return true;
        const DWORD error = GetLastError();
        if (error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED)
            return false;
        Sleep(50);
    }
    return false;
}
