#pragma once
#include "CodePage.h"

// The system's ANSI code page.
class WinCodePage final : public CodePage {
public:
    bool IsLeadByte(unsigned char byte) const override;
    std::string ToUtf8(const std::string& ansi) const override;
    std::size_t Utf16Length(const std::string& ansi) const override;
};
