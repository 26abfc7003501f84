#pragma once
#include <string>

// What the system's file search reports for one path.
struct LongName {
    enum class Status {
        Found,
        NotFound,
        // Found, but its long name is not valid UTF-16 (an unpaired
        // surrogate), so it has no UTF-8 form.
        NotValidUtf16,
    };
    Status status = Status::NotFound;
    std::string name;   // the entry's long name as stored on disk, when Found
};

class LongNameFinder {
public:
    virtual ~LongNameFinder() = default;
    virtual LongName Find(const std::string& path) = 0;
};
