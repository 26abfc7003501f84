/*
 * Passes both calls straight to Windows, so a result of 0 from WideCharToMultiByte and its
 * GetLastError code reach the caller unchanged.
 */
#include "AnsiConverter.h"

#include <windows.h>

unsigned SystemAnsiConverter::CodePage() const
{
    return GetACP();
}

int SystemAnsiConverter::WideToMultiByte(unsigned codePage, unsigned long flags, const wchar_t* wide, int wideUnits,
                                         char* out, int outBytes, const char* defaultChar, int* usedDefault) const
{
    return WideCharToMultiByte(codePage, flags, wide, wideUnits, out, outBytes, defaultChar, usedDefault);
}
