#include "Wildcards.h"

#include <windows.h>

#include <vector>

namespace {

// The file system's own wildcards, which the search makes of the prompt's:
// a "*" before a dot stops at the name's last dot, a "?" matches nothing at
// a dot or the end, and a dot before a wildcard or at the end may match the
// end of the name.
constexpr wchar_t kDosStar = L'<';
constexpr wchar_t kDosQm = L'>';
constexpr wchar_t kDosDot = L'"';

std::wstring FileSystemPattern(const std::wstring& pattern)
{
    std::wstring out = pattern;
    for (size_t i = 0; i < pattern.size(); ++i) {
        const wchar_t next = i + 1 < pattern.size() ? pattern[i + 1] : L'\0';
        if (pattern[i] == L'?')
            out[i] = kDosQm;
        else if (pattern[i] == L'.' && (next == L'?' || next == L'*' || next == L'\0'))
            out[i] = kDosDot;
        else if (pattern[i] == L'*' && next == L'.')
            out[i] = kDosStar;
    }
    return out;
}

bool SameIgnoringCase(wchar_t a, wchar_t b)
{
    return a == b || CompareStringOrdinal(&a, 1, &b, 1, TRUE) == CSTR_EQUAL;
}

class Matcher {
public:
    Matcher(const std::wstring& pattern, const std::wstring& name)
        : pattern_(pattern), name_(name), lastDot_(name.rfind(L'.')),
          known_((pattern.size() + 1) * (name.size() + 1), kUnknown)
    {
    }

    // Each pair of places is worked out once, so that many stars cost no
    // more than one pass per place.
    bool Match(size_t p, size_t n)
    {
        signed char& known = known_[p * (name_.size() + 1) + n];
        if (known == kUnknown)
            known = MatchHere(p, n) ? 1 : 0;
        return known == 1;
    }

private:
    static constexpr signed char kUnknown = -1;

    bool MatchHere(size_t p, size_t n)
    {
        if (p == pattern_.size())
            return n == name_.size();
        const wchar_t c = pattern_[p];
        const bool atEnd = n == name_.size();
        switch (c) {
        case L'*':
            for (size_t k = n; k <= name_.size(); ++k)
                if (Match(p + 1, k))
                    return true;
            return false;
        case kDosStar: {
            // Never past the last dot: what follows must match from there.
            const size_t limit = lastDot_ == std::wstring::npos ? name_.size() : lastDot_;
            for (size_t k = n; k <= limit || k == n; ++k)
                if (Match(p + 1, k))
                    return true;
            return false;
        }
        case kDosQm:
            if (atEnd || name_[n] == L'.') {
                size_t q = p;
                while (q < pattern_.size() && pattern_[q] == kDosQm)
                    ++q;
                return Match(q, n);
            }
            return Match(p + 1, n + 1);
        case kDosDot:
            if (atEnd)
                return Match(p + 1, n);
            return name_[n] == L'.' && Match(p + 1, n + 1);
        default:
            return !atEnd && SameIgnoringCase(c, name_[n]) && Match(p + 1, n + 1);
        }
    }

    const std::wstring& pattern_;
    const std::wstring& name_;
    size_t lastDot_;
    std::vector<signed char> known_;
};

} // namespace

bool MatchesWildcard(const std::wstring& pattern, const std::wstring& name)
{
    const std::wstring fs = FileSystemPattern(pattern);
    return Matcher(fs, name).Match(0, 0);
}
