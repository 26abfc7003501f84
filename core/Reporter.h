#pragma once
// The program's messages to the user, and its questions: message boxes,
// owned like the shell's dialogs.
#include <string>

constexpr unsigned kMbOk = 0x0000;
constexpr unsigned kMbIconWarning = 0x0030;
constexpr unsigned kMbIconInformation = 0x0040;

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void ShowMessage(const std::string& textUtf8, const std::string& captionUtf8, unsigned flags) = 0;
    // A question with はい and いいえ, いいえ the default: the answer that
    // stops is the safe one to give by Enter. True only for はい.
    virtual bool Ask(const std::string& questionUtf8, const std::string& captionUtf8) = 0;
};
