#pragma once
#include <string>

// What the system's file search reports for one path.
struct LongName {
    enum class Status {
        Found,
        NotFound,
        // Found, but its long name has no exact form in the program's text
        // (not valid UTF-16).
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
