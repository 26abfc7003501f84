// Long-name resolution with a finder that answers anything: it ends, each
// search is for a shorter path, and a drive's "X:\" stays at the front.
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "uPath.h"

namespace {

// Each answer comes from the input: a status, then a name of up to 15 bytes
// that may hold anything, separators and nothing at all included. Once the
// input runs out every path is found, so that the walk goes on as far as it can.
class AnsweringFinder final : public LongNameFinder {
public:
    explicit AnsweringFinder(fuzz::Input& in) : in_(in) {}
    std::vector<std::string> searched;

    LongName Find(const std::string& path) override
    {
        // Each search is for a shorter path than the one before, so the walk ends.
        FUZZ_CHECK(!path.empty());
        FUZZ_CHECK(searched.empty() || path.size() < searched.back().size());
        searched.push_back(path);
        if (in_.Empty())
            return {LongName::Status::Found, "~"};
        const std::uint8_t b = in_.Byte();
        LongName answer;
        answer.status = b % 3 == 0 ? LongName::Status::NotFound
                      : b % 3 == 1 ? LongName::Status::Found
                                   : LongName::Status::NotValidUtf16;
        for (int n = (b >> 2) & 15; n > 0; --n)
            answer.name.push_back(static_cast<char>(in_.Byte()));
        return answer;
    }

private:
    fuzz::Input& in_;
};

bool StartsWithDrive(const std::string& s)
{
    return s.size() >= 3 && ((s[0] >= 'A' && s[0] <= 'Z') || (s[0] >= 'a' && s[0] <= 'z')) && s[1] == ':' && s[2] == '\\';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::Input in(data, size);
    const std::string path = in.Line();
    AnsweringFinder finder(in);

    const std::string resolved = ResolveLongName(path, finder);

    FUZZ_CHECK(finder.searched.empty() || finder.searched[0] == path);
    if (StartsWithDrive(path))
        FUZZ_CHECK(resolved.compare(0, 3, path, 0, 3) == 0);
    if (finder.searched.empty())
        FUZZ_CHECK(resolved == path);
    return 0;
}
