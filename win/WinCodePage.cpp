#include "WinCodePage.h"

#include <windows.h>

#include "WinText.h"

bool WinCodePage::IsLeadByte(unsigned char byte) const
{
    return IsDBCSLeadByte(byte) != FALSE;
}

std::string WinCodePage::ToUtf8(const std::string& ansi) const
{
    return WideToUtf8(AnsiToWide(ansi));
}

std::size_t WinCodePage::Utf16Length(const std::string& ansi) const
{
    return AnsiToWide(ansi).size();
}
