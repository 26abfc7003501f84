#pragma once
#include <string>

// The system's ANSI code page and Windows' conversion into it, apart, so
// that a test can stand in a system whose code page is another one and whose
// conversion refuses what Windows documents it refuses.
class AnsiConverter {
public:
    virtual ~AnsiConverter() = default;
    // The code page's number, as GetACP gives it.
    virtual unsigned CodePage() const = 0;
    // WideCharToMultiByte, with its arguments and its result.
    virtual int WideToMultiByte(unsigned codePage, unsigned long flags, const wchar_t* wide, int wideUnits,
                                char* out, int outBytes, const char* defaultChar, int* usedDefault) const = 0;
};

// This machine's code page and conversion.
class SystemAnsiConverter final : public AnsiConverter {
public:
    unsigned CodePage() const override;
    int WideToMultiByte(unsigned codePage, unsigned long flags, const wchar_t* wide, int wideUnits, char* out,
                        int outBytes, const char* defaultChar, int* usedDefault) const override;
};
