// The path routines: the parts put back together give the path, and no split
// falls inside a UTF-8 character.
#include <string>

#include "AnsiPath.h"
#include "FuzzSupport.h"

namespace {

bool EndsWithSeparator(const std::string& s) { return !s.empty() && (s.back() == '\\' || s.back() == ':'); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const fuzz::Utf8CodePage cp;
    fuzz::Input in(data, size);
    const std::string ext = in.Line();
    const std::string path = in.Rest();

    const std::string dir = ExtractFilePath(path, cp);
    const std::string name = ExtractFileName(path, cp);
    const std::string oldExt = ExtractFileExt(path, cp);
    const std::string stem = ChangeFileExt(path, "", cp);
    const std::string folder = ExtractFileDir(path, cp);

    FUZZ_CHECK(dir + name == path);
    FUZZ_CHECK(dir.empty() || EndsWithSeparator(dir));
    FUZZ_CHECK(name.find_first_of("\\:") == std::string::npos);
    FUZZ_CHECK(stem + oldExt == path);
    FUZZ_CHECK(oldExt.empty() || (oldExt[0] == '.' && oldExt.find_first_of("\\:") == std::string::npos));
    FUZZ_CHECK(oldExt.size() <= name.size());
    FUZZ_CHECK(oldExt.empty() || oldExt.find('.', 1) == std::string::npos);
    FUZZ_CHECK(ChangeFileExt(path, ext, cp) == stem + ext);
    // The folder is the directory part, less its closing backslash unless a root needs it.
    FUZZ_CHECK(folder == dir || (folder + "\\" == dir && !folder.empty() && !EndsWithSeparator(folder)));

    const std::size_t last = LastDelimiter("\\:", path, cp);
    FUZZ_CHECK(last == std::string::npos ? dir.empty() : last + 1 == dir.size());

    if (fuzz::IsWellFormedUtf8(path)) {
        FUZZ_CHECK(fuzz::IsCharBoundary(path, dir.size()));
        FUZZ_CHECK(fuzz::IsCharBoundary(path, stem.size()));
        FUZZ_CHECK(fuzz::IsCharBoundary(path, folder.size()));
        FUZZ_CHECK(fuzz::IsWellFormedUtf8(name) && fuzz::IsWellFormedUtf8(oldExt));
    }
    return 0;
}
