// The path routines: the parts put back together give the path, and no split
// falls inside a UTF-8 character.
#include <string>

#include "FuzzSupport.h"
#include "PathParts.h"

namespace {

bool EndsWithSeparator(const std::string& s) { return !s.empty() && (s.back() == '\\' || s.back() == ':'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::string ext = in.Line();
    const std::string path = in.Rest();

    const std::string dir = ExtractFilePath(path);
    const std::string name = ExtractFileName(path);
    const std::string oldExt = ExtractFileExt(path);
    const std::string stem = ChangeFileExt(path, "");
    const std::string folder = ExtractFileDir(path);

    FUZZ_CHECK(dir + name == path);
    FUZZ_CHECK(dir.empty() || EndsWithSeparator(dir));
    FUZZ_CHECK(name.find_first_of("\\:") == std::string::npos);
    FUZZ_CHECK(stem + oldExt == path);
    FUZZ_CHECK(oldExt.empty() || (oldExt[0] == '.' && oldExt.find_first_of("\\:") == std::string::npos));
    FUZZ_CHECK(oldExt.size() <= name.size());
    FUZZ_CHECK(oldExt.empty() || oldExt.find('.', 1) == std::string::npos);
    FUZZ_CHECK(ChangeFileExt(path, ext) == stem + ext);
    // The folder is the directory part, less its closing backslash unless a root needs it.
    FUZZ_CHECK(folder == dir || (folder + "\\" == dir && !folder.empty() && !EndsWithSeparator(folder)));

    // The last delimiter is one, and none comes after it.
    const std::size_t last = LastDelimiter("\\:", path);
    if (last != std::string::npos) {
        FUZZ_CHECK(path[last] == '\\' || path[last] == ':');
        FUZZ_CHECK(path.find_first_of("\\:", last + 1) == std::string::npos);
    } else {
        FUZZ_CHECK(path.find_first_of("\\:") == std::string::npos);
    }

    if (fuzz::IsWellFormedUtf8(path)) {
        FUZZ_CHECK(fuzz::IsCharBoundary(path, dir.size()));
        FUZZ_CHECK(fuzz::IsCharBoundary(path, stem.size()));
        FUZZ_CHECK(fuzz::IsCharBoundary(path, folder.size()));
        FUZZ_CHECK(fuzz::IsWellFormedUtf8(name) && fuzz::IsWellFormedUtf8(oldExt));
    }
    return 0;
}
