#pragma once
// Code page 932 for the few characters the tests write, so that the same
// names can be walked on both roads without a system conversion.
#include <string>

// Every character of utf8 must be ASCII or one of the table's; anything
// else fails the calling test.
std::string ToShiftJis(const std::string& utf8);
std::string FromShiftJis(const std::string& sjis);

// The table's characters, whose second byte in code page 932 looks like an
// ASCII character (ソ 表 能 予 ダ ポ ー) or not (年 報 告 書 ｱ), in UTF-8.
extern const char* const kShiftJisCharacters[];
extern const size_t kShiftJisCharacterCount;
