#pragma once
#include <string>
#include <string_view>
#include <vector>

// The class library's split of a command line into arguments: blanks and
// control characters separate them, a double-quoted stretch keeps its blanks,
// the quotes themselves are dropped, and an empty pair of quotes gives no
// argument. The count ends at the first argument that comes out empty.
// Works on any code unit (bytes or UTF-16): only units up to 0x20 and the
// double quote mean anything here.
template <typename Char>
std::vector<std::basic_string<Char>> SplitCommandLine(std::basic_string_view<Char> line)
{
    using String = std::basic_string<Char>;
    auto isBlank = [](Char c) { return static_cast<unsigned long>(c) <= 0x20; };
    std::vector<String> args;
    size_t p = 0;
    const size_t end = line.size();
    for (;;) {
        for (;;) {
            while (p < end && line[p] != 0 && isBlank(line[p]))
                ++p;
            if (p + 1 < end && line[p] == Char('"') && line[p + 1] == Char('"'))
                p += 2;
            else
                break;
        }
        String arg;
        while (p < end && line[p] != 0 && !isBlank(line[p])) {
            if (line[p] == Char('"')) {
                ++p;
                while (p < end && line[p] != 0 && line[p] != Char('"'))
                    arg.push_back(line[p++]);
                if (p < end && line[p] == Char('"'))
                    ++p;
            } else {
                arg.push_back(line[p++]);
            }
        }
        if (arg.empty())
            return args;
        args.push_back(std::move(arg));
    }
}
