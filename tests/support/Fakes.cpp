/*
 * Answers the core's questions about disk, shell, file names and profiles from containers that a
 * test fills, and logs many of the calls for the test to look at. The copier holds a reference to
 * the fake disk and enters landed copies there; the file names can read the same disk through a
 * pointer, so a later wildcard search sees those copies. The profile service has two stores, and a
 * file held as bytes is answered from them before the key lists are looked at. Paths are compared
 * as exact strings, so a test must spell them as the core does.
 */
#include "Fakes.h"

#include "JapaneseEras.h"
#include "ProfileText.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    // With both ends given, std::equal also compares the lengths, so a prefix is not equal. The
    // casts keep bytes above 0x7F from reaching tolower as negative values, which it does not
    // allow.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

bool GlobMatches(std::string_view pattern, std::string_view name)
{
    if (pattern.empty())
        return name.empty();
    // The star either stands for nothing or swallows one byte and stays in force. For "*.txt" on
    // "a.txt", ".txt" first fails on "a.txt", then the star takes the "a" and the rest matches.
    // "*.*" needs a dot in the name.
    if (pattern[0] == '*')
        return GlobMatches(pattern.substr(1), name) || (!name.empty() && GlobMatches(pattern, name.substr(1)));
    return !name.empty() &&
           (pattern[0] == '?' ||
            std::tolower(static_cast<unsigned char>(pattern[0])) == std::tolower(static_cast<unsigned char>(name[0]))) &&
           GlobMatches(pattern.substr(1), name.substr(1));
}

} // namespace

std::string FakeFileNames::FullPath(const std::string& path)
{
    const bool absolute = (path.size() >= 2 && path[1] == ':') || path.starts_with("\\\\");
    if (absolute)
        return path;
    // From "C:\cwd\", "." gives "C:\cwd" without the separator, and both ".\a.txt" and "a.txt"
    // give "C:\cwd\a.txt".
    if (path == ".")
        return currentFolder.substr(0, currentFolder.size() - 1);
    return currentFolder + (path.starts_with(".\\") ? path.substr(2) : path);
}

std::vector<MatchedEntry> FakeFileNames::Matching(const std::string& folder, const std::string& pattern)
{
    std::vector<MatchedEntry> matches;
    if (const auto it = folders.find(folder); it != folders.end()) {
        for (const MatchedEntry& entry : it->second) {
            if (GlobMatches(pattern, entry.name))
                matches.push_back(entry);
        }
    }
    if (!disk)
        return matches;
    // The disk holds whole paths, so folder must end in its separator for the rest to be a bare
    // name. Under "C:\a\", "C:\a\b.txt" leaves "b.txt", while "C:\a\b\c.txt" leaves "b\c.txt" and
    // is passed over as lying deeper. An entry that is also laid out in this object's own folders
    // comes twice.
    for (const auto& [entries, isFolder] : {std::pair{&disk->files, false}, std::pair{&disk->folders, true}}) {
        for (const std::string& path : *entries) {
            if (!path.starts_with(folder))
                continue;
            const std::string name = path.substr(folder.size());
            if (!name.empty() && name.find('\\') == std::string::npos && GlobMatches(pattern, name))
                matches.push_back(MatchedEntry{name, isFolder});
        }
    }
    return matches;
}

// Only the sign of the result counts, as a difference between digits returns whatever compare
// gives. Names that differ only in case or in leading zeros, such as "a07" and "A7", give 0.
int FakeFileNames::ExplorerOrder(std::string_view a, std::string_view b) const
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            // A run of digits by its value: without its leading zeros, the
            // longer run is the greater, and of two as long the first digit
            // that differs says.
            const std::size_t runA = a.find_first_not_of("0123456789", i);
            const std::size_t runB = b.find_first_not_of("0123456789", j);
            std::string_view x = a.substr(i, runA == std::string_view::npos ? std::string_view::npos : runA - i);
            std::string_view y = b.substr(j, runB == std::string_view::npos ? std::string_view::npos : runB - j);
            // Moves on by the whole run before the zeros are cut from the views, so the zeros are
            // passed too.
            i += x.size();
            j += y.size();
            // In a run of zeros alone nothing is found, and the smaller of npos and the size
            // empties it, so "0" equals "00". For "007" and "10", "7" is shorter than "10" and
            // comes first.
            x.remove_prefix(std::min(x.find_first_not_of('0'), x.size()));
            y.remove_prefix(std::min(y.find_first_not_of('0'), y.size()));
            if (x.size() != y.size())
                return x.size() < y.size() ? -1 : 1;
            if (const int c = x.compare(y); c != 0)
                return c;
            continue;
        }
        const auto x = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(a[i++])));
        const auto y = static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(b[j++])));
        if (x != y)
            return x < y ? -1 : 1;
    }
    // Here at least one name has run out with no difference found; the one with bytes left is the
    // greater, so "a" comes before "a1".
    const bool aLeft = i < a.size();
    const bool bLeft = j < b.size();
    return aLeft == bLeft ? 0 : aLeft ? 1 : -1;
}

std::string FakeFileNames::Folded(std::string_view name) const
{
    std::string folded(name);
    for (char& c : folded)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

DateTime Valentine2004()
{
    return DateTime{2004, 2, 14, 9, 5, 7, 8};
}

FormatSettings TestFormatSettings()
{
    FormatSettings fs;
    fs.dateSeparator = "/";
    fs.timeSeparator = ":";
    fs.shortDateFormat = "yyyy/mm/dd";
    fs.longDateFormat = "dddd, mmmm d, yyyy";
    fs.shortTimeFormat = "h:mm";
    fs.longTimeFormat = "h:mm:ss";
    fs.timeAMString = "AM";
    fs.timePMString = "PM";
    fs.shortMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    fs.longMonthNames = {"January", "February", "March",     "April",   "May",      "June",
                         "July",    "August",   "September", "October", "November", "December"};
    fs.shortDayNames = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    fs.longDayNames = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    fs.eras = JapaneseEras();
    return fs;
}

std::uint32_t FakeFileSystem::FileAttributes(const std::string& path)
{
    // Logged whether or not the path exists. Links are not followed here, and a path entered both
    // as folder and as file answers as a folder.
    queried.push_back(path);
    if (folders.count(path))
        return kFileAttributeDirectory;
    if (files.count(path))
        return 0x20;
    return kInvalidFileAttributes;
}

bool FakeFileSystem::MakeDirectory(const std::string& path)
{
    // A failed attempt is logged too. The parent need not exist.
    madeDirectories.push_back(path);
    if (files.count(path) || folders.count(path))
        return false;
    folders.insert(path);
    return true;
}

void FakeFileSystem::AddLink(const std::string& link, const std::string& target)
{
    // The link must hold a backslash: "C:\a\link" is entered as "link" in the listing of "C:\a", a
    // key without a closing separator.
    const std::size_t slash = link.rfind('\\');
    links[link] = target;
    listings[link.substr(0, slash)].push_back(FolderEntry{link.substr(slash + 1), true, true, target});
}

std::string FakeFileSystem::Resolved(const std::string& path) const
{
    if (links.empty())
        return path;
    // Component by component, as the file system follows them; a target is
    // a final path, with no link on its way.
    std::string resolved;
    // With a link from "C:\k" to "D:\t", "C:\k\x" grows to "C:", then to "C:\k", which becomes
    // "D:\t", and ends as "D:\t\x". Each look-up uses the path resolved so far, so a link lying
    // inside "D:\t" must be entered under that final path.
    for (std::size_t at = 0;;) {
        const std::size_t end = path.find('\\', at);
        resolved += path.substr(at, end == std::string::npos ? std::string::npos : end - at);
        bool root = false;
        if (const auto link = links.find(resolved); link != links.end()) {
            resolved = link->second;
            // A target such as "D:\" brings its own separator; adding another would give "D:\\x",
            // which no entry matches.
            root = resolved.ends_with('\\');
        }
        if (end == std::string::npos)
            return resolved;
        if (!root)
            resolved += '\\';
        at = end + 1;
    }
}

void FakeFileSystem::ListFolder(const std::string& path, const EntryVisitor& visit)
{
    // The path is logged and checked as it was asked, before its links are resolved; only the
    // look-up of the entries follows them.
    listed.push_back(path);
    // A folder that cannot be read lists as nothing, as an empty one does.
    if (unreadable.count(path))
        return;
    const auto it = listings.find(Resolved(path));
    if (it == listings.end())
        return;
    // A copy: a visitor may change the listings (a test's disk behind the
    // program's back).
    const std::vector<FolderEntry> entries = it->second;
    for (const FolderEntry& entry : entries) {
        // Counted before the visit, so the entry at which a visitor stops is included: stopping at
        // the second of three gives 2.
        ++entriesHanded;
        if (!visit(entry))
            return;
    }
}

bool FakeFileSystem::CanReadFolder(const std::string& path)
{
    return !unreadable.count(path);
}

std::string FakeFileSystem::FinalPath(const std::string& path)
{
    finalPathsAsked.push_back(path);
    const std::string resolved = Resolved(path);
    // The links come first, so a key of finalPaths must be the path as it stands after them.
    const auto it = finalPaths.find(resolved);
    return it == finalPaths.end() ? resolved : it->second;
}

bool FakeFileSystem::RemoveEmptyFolder(const std::string& path)
{
    // The separator keeps "C:\ab" from counting as inside "C:\a". Anything at any depth blocks the
    // removal, but listings are not consulted. Unlike MakeDirectory, only a success is logged.
    const std::string inside = path + "\\";
    for (const std::set<std::string>* entries : {&files, &folders})
        for (const std::string& entry : *entries)
            if (entry.starts_with(inside))
                return false;
    if (folders.erase(path) == 0)
        return false;
    removedFolders.push_back(path);
    return true;
}

ShellResult FakeCopier::FileOperation(const ShellRequest& request)
{
    // Taken before the request is added, so that the first request gets results[0]. The request is
    // logged even when the call then throws, and in that case nothing lands and onRequest is not
    // called.
    const std::size_t index = requests.size();
    requests.push_back(request);
    if (throwOnFileOperation)
        throw std::runtime_error("shell failure");
    const ShellResult result = index < results.size() ? results[index] : ShellResult{};
    if (result.Succeeded() && copiesLand) {
        // The request's lists end in zeros, so the path is what stands before the first; only the
        // first source of a list lands.
        const std::string from = request.from.substr(0, request.from.find('\0'));
        const std::string to = request.to.substr(0, request.to.find('\0'));
        // Into an existing folder the copy keeps its source's name: "C:\a\x.txt" to the folder
        // "D:\b" lands as "D:\b\x.txt". Otherwise the destination is itself the new path.
        disk_.files.insert(disk_.folders.count(to) ? to + "\\" + from.substr(from.rfind('\\') + 1) : to);
    }
    // Runs after the copy has landed, and also when the result reports a failure.
    if (onRequest)
        onRequest(disk_);
    return result;
}

const std::string* FakeProfileService::Find(const std::string& file, const std::string& section,
                                            const std::string& key) const
{
    // The file's name must match exactly; section and key ignore ASCII case. The pointer leads
    // into the stored vector, so a later WriteString that adds a key to that section can leave it
    // dangling.
    const auto f = files.find(file);
    if (f == files.end())
        return nullptr;
    for (const auto& [name, keys] : f->second) {
        if (!SameIgnoringCase(name, section))
            continue;
        for (const auto& [k, v] : keys)
            if (SameIgnoringCase(k, key))
                return &v;
    }
    return nullptr;
}

namespace {

// The fake code page's characters beyond ASCII, with their bytes.
const std::pair<const char*, const char*> kFakeCodePage[] = {
    {"年", "\x94\x4E"}, {"月", "\x8C\x8E"}, {"日", "\x93\xFA"}, {"ﾃ", "\xC3"}, {"ｽ", "\xBD"},
};

bool IsFakeLeadByte(unsigned char b)
{
    // The half-width characters' bytes, 0xC3 and 0xBD, lie between the two ranges and so stand
    // alone.
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

} // namespace

std::optional<std::string> InFakeCodePage(std::string_view utf8)
{
    std::string bytes;
    for (std::size_t i = 0; i < utf8.size();) {
        if (static_cast<unsigned char>(utf8[i]) < 0x80) {
            bytes += utf8[i++];
            continue;
        }
        bool held = false;
        for (const auto& [character, inCodePage] : kFakeCodePage) {
            if (utf8.substr(i).starts_with(character)) {
                bytes += inCodePage;
                i += std::string_view(character).size();
                held = true;
                break;
            }
        }
        // One character without an entry refuses the whole text; no part of it is returned.
        if (!held)
            return std::nullopt;
    }
    return bytes;
}

std::string FromFakeCodePage(std::string_view bytes)
{
    std::string text;
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80) {
            text += bytes[i++];
            continue;
        }
        // The second byte of a pair can look like ASCII: 0x4E in 年 is "N", so it must be taken
        // together with its lead byte. A lead byte at the very end has no partner and is read
        // alone, which gives U+FFFD.
        const std::size_t length = IsFakeLeadByte(b) && i + 1 < bytes.size() ? 2 : 1;
        const std::string_view character = bytes.substr(i, length);
        std::string found = "\xEF\xBF\xBD";
        for (const auto& [utf8, inCodePage] : kFakeCodePage) {
            if (character == inCodePage)
                found = utf8;
        }
        text += found;
        i += length;
    }
    return text;
}

std::optional<std::string> FakeProfileService::FileBytes(const std::string& file)
{
    // Only files held as bytes are found; one that exists as key lists gives nothing.
    const auto it = disk.find(file);
    if (it == disk.end())
        return std::nullopt;
    return it->second;
}

bool FakeProfileService::ReplaceWhole(const std::string& file, const std::string& bytes)
{
    if (replaceFails)
        return false;
    // From here on the file is read from these bytes, even if key lists for it exist, and
    // WriteString throws for it.
    disk[file] = bytes;
    replaced.push_back(file);
    return true;
}

std::string FakeProfileService::GetString(const std::string& file, const std::string& section,
                                          const std::string& key, const std::string& def, size_t bufferSize)
{
    readKeys.push_back(key);
    if (const auto it = disk.find(file); it != disk.end()) {
        // One byte of the buffer is kept for the closing zero, so a bufferSize of 4 leaves three.
        // It must be at least 1, as 0 would wrap round to the largest size and cut nothing.
        const ProfileSection keys = SectionOfText(FromFakeCodePage(it->second), section, bufferSize - 1);
        const std::string* value = keys.Find(key);
        return value ? *value : def.substr(0, bufferSize - 1);
    }
    const std::string* value = Find(file, section, key);
    if (!value)
        return def.substr(0, bufferSize - 1);
    // Cut after ValueAsRead, so the limit applies to what the caller gets and not to what was
    // stored.
    return ValueAsRead(*value).substr(0, bufferSize - 1);
}

ProfileSection FakeProfileService::GetSection(const std::string& file, const std::string& section,
                                              size_t bufferSize)
{
    readSections.push_back(section);
    if (const auto it = disk.find(file); it != disk.end())
        return SectionOfText(FromFakeCodePage(it->second), section, bufferSize - 1);
    ProfileSection keys;
    const auto f = files.find(file);
    if (f == files.end())
        return keys;
    // Sections whose names differ only in case are joined, and the limit applies to each value by
    // itself, not to the section as a whole.
    for (const auto& [name, lines] : f->second)
        if (SameIgnoringCase(name, section))
            for (const auto& [key, value] : lines)
                keys.Add(key, ValueAsRead(value).substr(0, bufferSize - 1));
    return keys;
}

bool FakeProfileService::WriteString(const std::string& file, const std::string& section, const std::string& key,
                                     const std::string& value)
{
    // Throws instead of returning false, so that a test cannot take this for a write that failed.
    if (disk.count(file))
        throw std::logic_error("the fake writes no key into a file of bytes: " + file);
    // Compared with case, unlike the look-up below; the failed key is not logged as written.
    if (!failAtKey.empty() && key == failAtKey)
        return false;
    writtenKeys.push_back(key);
    // The cast is sound because files is not const in this method. An existing key keeps its place
    // and its first spelling, and only the value changes.
    if (std::string* existing = const_cast<std::string*>(Find(file, section, key))) {
        *existing = value;
        return true;
    }
    files[file][section].emplace_back(key, value);
    return true;
}

std::optional<DateTime> FakeFileSystem::LastWriteTime(const std::string& path)
{
    // The path as given comes first, so a link can have a time of its own; without one it takes
    // its target's.
    auto it = writeTimesUtc.find(path);
    if (it == writeTimesUtc.end())
        it = writeTimesUtc.find(Resolved(path));
    if (it == writeTimesUtc.end())
        return std::nullopt;
    return AddMinutes(it->second, utcOffsetMinutes);
}

namespace {

// Days since 1 March of year 0, and back (Howard Hinnant's civil calendar).
long long DaysFromCivil(long long y, int m, int d)
{
    // Years are counted from March, which puts the leap day last, so January and February belong
    // to the year before: 14 February 2004 counts in 2003.
    y -= m <= 2;
    // Division truncates towards zero, so a negative year is first moved down by 399 to land in
    // the right era of 400 years.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0, 31, 61 and so on. 14
    // February is 337 + 13 = 350, and for 2004 the whole comes to 731930.
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    return era * 146097 + yoe * 365 + yoe / 4 - yoe / 100 + doy;
}

void CivilFromDays(long long z, DateTime& t)
{
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days before dividing by 365; the last term keeps an era's final day in
    // year 399 instead of 400. From 731930, doe is 1445, yoe 3 and doy 350, which leads back to 14
    // February 2004.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
}

} // namespace

DateTime AddMinutes(DateTime t, int minutes)
{
    long long total = DaysFromCivil(t.year, t.month, t.day) * 1440 + t.hour * 60 + t.minute + minutes;
    // Rounds down for negative totals as well, so that inDay stays from 0 to 1439: a total of -1
    // gives day -1 and 23:59.
    long long days = total >= 0 ? total / 1440 : (total - 1439) / 1440;
    const long long inDay = total - days * 1440;
    // Only hour and minute change here, and the date below; seconds and anything finer stay. 600
    // minutes before 09:05 on 14 February is 23:05 on the 13th.
    t.hour = static_cast<int>(inDay / 60);
    t.minute = static_cast<int>(inDay % 60);
    CivilFromDays(days, t);
    return t;
}
