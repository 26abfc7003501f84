#pragma once
// UTF-8 and UTF-16 for the test kit's own programs, which link none of the
// program under test.
#include <string>

std::string Narrow(const std::wstring& wide);
std::wstring Widen(const std::string& utf8);
