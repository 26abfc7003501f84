#pragma once
#include <string>

// What the system's file search reports for one path.
struct LongName {
    enum class Status {
        Found,
        NotFound,
        // Found, but the ANSI code page cannot hold its long name exactly.
        Unrepresentable,
    };
    Status status = Status::NotFound;
    std::string name;   // the entry's long name as stored on disk, when Found
};

class LongNameFinder {
public:
    virtual ~LongNameFinder() = default;
    virtual LongName Find(const std::string& path) = 0;
};
