// The command-line split, on bytes and on UTF-16 units, against a small
// reference that reads the line as the class library does: up to its zero.
#include <string>
#include <string_view>
#include <vector>

#include "CommandLine.h"
#include "FuzzSupport.h"

namespace {

// Walks a zero-ended copy of the line, so that reading one unit past the end
// finds the zero, just as the class library's pointer walk does.
template <typename Char>
std::vector<std::basic_string<Char>> ReferenceSplit(std::basic_string<Char> line)
{
    const std::size_t zero = line.find(Char(0));
    if (zero != std::basic_string<Char>::npos)
        line.resize(zero);
    const Char* p = line.c_str();
    auto blank = [](Char c) { return c != 0 && static_cast<unsigned long>(c) <= 0x20; };
    std::vector<std::basic_string<Char>> args;
    for (;;) {
        while (blank(*p) || (p[0] == Char('"') && p[1] == Char('"')))
            p += blank(*p) ? 1 : 2;
        std::basic_string<Char> arg;
        bool quoted = false;
        while (*p != 0 && (quoted || !blank(*p))) {
            if (*p == Char('"'))
                quoted = !quoted;
            else
                arg += *p;
            ++p;
        }
        if (arg.empty())
            return args;
        args.push_back(arg);
    }
}

template <typename Char>
void Check(const std::basic_string<Char>& line)
{
    const auto args = SplitCommandLine(std::basic_string_view<Char>(line));
    FUZZ_CHECK(args == ReferenceSplit(line));
    for (const auto& arg : args) {
        FUZZ_CHECK(!arg.empty());
        FUZZ_CHECK(arg.find(Char('"')) == std::basic_string<Char>::npos);
        FUZZ_CHECK(arg.find(Char(0)) == std::basic_string<Char>::npos);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    Check(bytes);

    // The same bytes as UTF-16 units (without a sign: 0xFF is U+00FF, no
    // blank) give the same arguments, unit for unit.
    std::u16string wide;
    for (unsigned char c : bytes)
        wide += static_cast<char16_t>(c);
    const auto byteArgs = SplitCommandLine(std::string_view(bytes));
    const auto wideArgs = SplitCommandLine(std::u16string_view(wide));
    FUZZ_CHECK(wideArgs.size() == byteArgs.size());
    for (std::size_t k = 0; k < wideArgs.size(); ++k) {
        std::u16string widened;
        for (unsigned char c : byteArgs[k])
            widened += static_cast<char16_t>(c);
        FUZZ_CHECK(wideArgs[k] == widened);
    }

    // Pairs of bytes as UTF-16 units, so that units above 0xFF take part.
    std::u16string units;
    for (std::size_t k = 0; k + 1 < size; k += 2)
        units += static_cast<char16_t>(data[k] | data[k + 1] << 8);
    Check(units);
    return 0;
}
