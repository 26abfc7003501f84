#pragma once
#include "LongNameFinder.h"

// The system's file search, in UTF-16 so that no long name comes back as a
// best-fit look-alike or with question marks.
class WinLongNameFinder final : public LongNameFinder {
public:
    LongName Find(const std::string& path) override;
};
