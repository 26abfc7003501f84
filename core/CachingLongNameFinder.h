#pragma once
#include <map>
#include <string>

#include "LongNameFinder.h"

// Remembers what the search reported for each path, for one batch: the items
// of a batch mostly share their folders, and each search of a folder costs a
// trip to the file system.
class CachingLongNameFinder final : public LongNameFinder {
public:
    explicit CachingLongNameFinder(LongNameFinder& inner) : inner_(inner) {}
    LongName Find(const std::string& path) override
    {
        const auto known = cache_.find(path);
        if (known != cache_.end())
            return known->second;
        return cache_.emplace(path, inner_.Find(path)).first->second;
    }

private:
    LongNameFinder& inner_;
    std::map<std::string, LongName> cache_;
};
