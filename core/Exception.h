#pragma once
#include <stdexcept>
#include <string>

// The class library's exception: what reaches the user's error box.
// The message is UTF-8, like every text inside the program.
class Exception : public std::runtime_error {
public:
    explicit Exception(const std::string& messageUtf8) : std::runtime_error(messageUtf8) {}
    std::string Message() const { return what(); }
};
