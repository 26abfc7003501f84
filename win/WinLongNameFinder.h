#pragma once
#include "LongNameFinder.h"

// The system's file search through the W API. A long name that is not valid
// UTF-16 has no UTF-8 form and is reported as such.
class WinLongNameFinder final : public LongNameFinder {
public:
    LongName Find(const std::string& path) override;
};
