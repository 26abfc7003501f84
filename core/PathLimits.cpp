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

// A path of the copy, too long for what the copy does with it: read or
// write a file, or list a folder and make its copy.
const std::string* TooLongEnd(const std::string& from, const std::string& to, bool isFolder)
{
    if (AtLeast(to, isFolder ? kMaxFolderPathUnits : kMaxPathUnits))
        return &to;
    if (AtLeast(from, isFolder ? kMaxListedFolderUnits : kMaxPathUnits))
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

// The tree of a folder item as the shell's copy walks it: depth first,
// every link to a folder followed. It stops at the first link that would
// make the copy endless, and keeps the first path too long on the way.
class CopyWalk {
public:
    CopyWalk(const std::string& item, const System& sys) : sys_(sys) { stretches_.push_back({item, {}, {}}); }

    void Walk(const std::string& from, const std::string& to)
    {
        sys_.copier.WhileMeasuring();
        sys_.files.ListFolder(from, [&](const FolderEntry& entry) {
            // Inside a folder too: one of many entries, or a slow share, must
            // not keep the windows from answering.
            sys_.copier.WhileMeasuring();
            Visit(entry, from, to);
            return loop.kind == CopyObstacle::Kind::None;
        });
    }

    CopyObstacle loop;     // the first link that makes the copy endless
    std::string tooLong;   // the first path too long

private:
    void Visit(const FolderEntry& entry, const std::string& from, const std::string& to)
    {
        const std::string fromEntry = from + "\\" + entry.name;
        const std::string toEntry = to + "\\" + entry.name;
        if (tooLong.empty()) {
            if (const std::string* end = TooLongEnd(fromEntry, toEntry, entry.isFolder))
                tooLong = *end;
        }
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
                    loop = CopyObstacle{kind, fromEntry};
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
        Walk(fromEntry, toEntry);
        if (entry.isLink)
            stretches_.pop_back();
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

    const System& sys_;
    std::vector<Stretch> stretches_;
    std::set<std::string> walked_;   // folded final paths of the links' folders
};

} // namespace

CopyObstacle ObstacleToCopy(const std::string& source, bool sourceIsFolder, const std::string& folderToMake,
                            const std::string& destination, const System& sys)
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
        CopyWalk walk(source, sys);
        walk.Walk(source, destination);
        sys.copier.MeasuringDone();
        if (walk.loop.kind != CopyObstacle::Kind::None)
            return walk.loop;
        if (tooLong.empty())
            tooLong = walk.tooLong;
    }
    if (tooLong.empty())
        return {};
    return {CopyObstacle::Kind::TooLong, tooLong};
}
