#include "PathLimits.h"

#include <set>
#include <vector>

#include "AsciiCase.h"
#include "PathParts.h"
#include "Utf8.h"

namespace {

bool AtLeast(const std::string& path, std::size_t units)
{
    return Utf16Length(path) >= units;
}

// How long a path of the copy may not be, for what the copy does with it:
// at the source read a file or list a folder, at the copy write a file or
// make a folder.
std::size_t SourceLimit(bool isFolder) { return isFolder ? kMaxListedFolderUnits : kMaxPathUnits; }
std::size_t CopyLimit(bool isFolder) { return isFolder ? kMaxFolderPathUnits : kMaxPathUnits; }

// A path of the copy, too long for what the copy does with it.
const std::string* TooLongEnd(const std::string& from, const std::string& to, bool isFolder)
{
    if (AtLeast(to, CopyLimit(isFolder)))
        return &to;
    if (AtLeast(from, SourceLimit(isFolder)))
        return &from;
    return nullptr;
}

// Whether a link to target leads to folder or to a folder above it: target
// is folder, or a beginning of it that ends a component. Both are final
// paths; a root keeps its backslash (C:\ is above C:\work). Final paths
// come from the file system's own names, so they differ at most in the case
// of ASCII letters (a drive's letter, say).
bool LeadsAtOrAbove(const std::string& target, const std::string& folder)
{
    std::string_view above = target;
    while (!above.empty() && above.back() == '\\')
        above.remove_suffix(1);
    if (above.empty())
        return false;
    const std::string a = AsciiLowered(above);
    const std::string f = AsciiLowered(folder);
    return f.starts_with(a) && (f.size() == a.size() || f[a.size()] == '\\');
}

} // namespace

// The tree of a folder item as the shell's copy walks it: depth first,
// every link to a folder followed. It stops at the first link that would
// make the copy endless, and notes on the way what any destination needs
// to know of the paths' lengths.
class CopyWalk {
public:
    CopyWalk(const std::string& item, bool withTimes, const System& sys)
        : withTimes_(withTimes), sys_(sys)
    {
        stretches_.push_back({item, {}, {}});
    }

    void Walk(const std::string& from, const std::string& below)
    {
        sys_.copier.WhileMeasuring();
        sys_.files.ListFolder(from, [&](const FolderEntry& entry) {
            // Inside a folder too: one of many entries, or a slow share, must
            // not keep the windows from answering.
            sys_.copier.WhileMeasuring();
            Visit(entry, from, below);
            return found.loop.kind == CopyObstacle::Kind::None;
        });
    }

    WalkedFolder found;

private:
    void Visit(const FolderEntry& entry, const std::string& from, const std::string& below)
    {
        const std::string fromEntry = from + "\\" + entry.name;
        const std::string belowEntry = below + "\\" + entry.name;
        Note(fromEntry, belowEntry, entry.isFolder);
        if (withTimes_)
            NoteTime(fromEntry);
        if (!entry.isFolder)
            return;
        if (entry.isLink) {
            if (const CopyObstacle::Kind kind = LoopOf(entry.target, from); kind != CopyObstacle::Kind::None) {
                // Only a link that the copy can list through its own path
                // leads it round: Windows' compatibility junctions (a
                // profile's "Application Data") point above themselves but
                // deny listing through them, and the copy reports that one
                // entry. Asked of loops alone, so nothing else costs more.
                if (sys_.files.CanReadFolder(fromEntry))
                    found.loop = CopyObstacle{kind, fromEntry};
                return;
            }
            // A folder that two links lead to is copied twice, and ends
            // both times; measured once, the walk ends soon however the
            // links cross.
            if (!walked_.insert(AsciiLowered(entry.target)).second)
                return;
        }
        // Its search pattern would be too long to list it: it is too long
        // itself, and so is all below it.
        if (AtLeast(fromEntry, kMaxListedFolderUnits))
            return;
        if (entry.isLink)
            stretches_.push_back({fromEntry, entry.target, from});
        Walk(fromEntry, belowEntry);
        if (entry.isLink)
            stretches_.pop_back();
    }

    // The copy's end of an entry is the destination and its path below the
    // item: how near that comes to its limit is all a destination needs.
    void Note(const std::string& fromEntry, const std::string& belowEntry, bool isFolder)
    {
        const std::size_t at = visited_++;
        if (found.fromTooLong_.empty() && AtLeast(fromEntry, SourceLimit(isFolder))) {
            found.fromTooLong_ = fromEntry;
            found.fromTooLongAt_ = at;
        }
        const std::ptrdiff_t overLimit = static_cast<std::ptrdiff_t>(Utf16Length(belowEntry)) -
                                         static_cast<std::ptrdiff_t>(CopyLimit(isFolder));
        if (found.nearest_.empty() || overLimit > found.nearest_.back().overLimit)
            found.nearest_.push_back({at, overLimit, belowEntry});
    }

    void NoteTime(const std::string& path)
    {
        const std::optional<DateTime> written = sys_.files.LastWriteTime(path);
        if (written && (!found.newest || *found.newest < *written))
            found.newest = written;
    }

    // A part of the walk reached by ordinary folders from its start (the
    // item, or a link followed): each folder in it has the final path of
    // the start, then the names walked since.
    struct Stretch {
        std::string from;
        std::string final;
        std::string linkHolder;   // the folder of the link it starts at
    };

    std::string FinalPathIn(Stretch& stretch, const std::string& from)
    {
        // The item's own final path is asked for only once a link is met,
        // so that an ordinary tree costs nothing more.
        if (stretch.final.empty()) {
            stretch.final = sys_.files.FinalPath(stretch.from);
            if (stretch.final.empty())
                stretch.final = stretch.from;
        }
        return stretch.final + from.substr(stretch.from.size());
    }

    // Whether a link in the folder from, leading to target, makes the copy
    // endless: target is the item or above it, or at or above a folder that
    // the walk is inside of. Of each stretch, the deepest folder walked
    // stands for all of it: what is above one of them is above that one.
    CopyObstacle::Kind LoopOf(const std::string& target, const std::string& from)
    {
        if (LeadsAtOrAbove(target, FinalPathIn(stretches_.front(), stretches_.front().from)))
            return CopyObstacle::Kind::LinkAboveItem;
        for (std::size_t i = 0; i < stretches_.size(); ++i) {
            const std::string& deepest = i + 1 < stretches_.size() ? stretches_[i + 1].linkHolder : from;
            if (LeadsAtOrAbove(target, FinalPathIn(stretches_[i], deepest)))
                return CopyObstacle::Kind::LinkAboveItself;
        }
        return CopyObstacle::Kind::None;
    }

    bool withTimes_;
    const System& sys_;
    std::size_t visited_ = 0;
    std::vector<Stretch> stretches_;
    std::set<std::string> walked_;   // folded final paths of the links' folders
};

std::string WalkedFolder::TooLongFor(const std::string& destination) const
{
    const auto units = static_cast<std::ptrdiff_t>(Utf16Length(destination));
    for (const Nearest& entry : nearest_) {
        // Of one entry, the copy's end is said first.
        if (entry.at > fromTooLongAt_)
            break;
        if (entry.overLimit + units >= 0)
            return destination + entry.below;
    }
    return fromTooLong_;
}

WalkedFolder WalkFolder(const std::string& item, bool withTimes, const System& sys)
{
    CopyWalk walk(item, withTimes, sys);
    if (!AtLeast(item, kMaxListedFolderUnits))
        walk.Walk(item, "");
    sys.copier.MeasuringDone();
    return std::move(walk.found);
}

CopyObstacle ObstacleToCopy(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                            const std::string& destination, const System& sys, const WalkedFolder* walked)
{
    std::string tooLong;
    // A dated name within the path's limit may yet be more than a name holds.
    if (Utf16Length(ExtractFileName(destination)) > kMaxNameUnits)
        tooLong = destination;
    else if (AtLeast(source, kMaxPathUnits))
        tooLong = source;
    else if (!folderToMake.empty() && AtLeast(folderToMake, kMaxFolderPathUnits))
        tooLong = folderToMake;
    else if (const std::string* end = TooLongEnd(source, destination, sourceIsFolder))
        tooLong = *end;
    // Walked whenever it can be listed: an endless copy is the thing to say,
    // whatever else is too long.
    if (sourceIsFolder && !AtLeast(source, kMaxListedFolderUnits)) {
        std::optional<WalkedFolder> walkedNow;
        if (!walked)
            walked = &walkedNow.emplace(WalkFolder(source, false, sys));
        if (walked->loop.kind != CopyObstacle::Kind::None)
            return walked->loop;
        if (tooLong.empty())
            tooLong = walked->TooLongFor(destination);
    }
    if (tooLong.empty())
        return {};
    return {CopyObstacle::Kind::TooLong, tooLong};
}
